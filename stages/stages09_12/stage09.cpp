// Stage 9, the dragon and the shaped keys: a lever slot over three roman dials opens the floor
// door, three keyholes open their shape doors, the reptile takes the teapot, and the wheel socket
// sets the dragon going.
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/keyhole.h"
#include "stages/common/pickup.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags and its guard, which only the inventory's close and the icons test.
constexpr StageConventions kStage = kFlagsOnGuardedContainer.stage(9);

// A roman dial inside the lever slot's holder: five positions.
rt::Behaviour romanDial(int wanted, const char* flag, std::vector<int> soundFrames = {}) {
    return cyclingPiece(kStage, {.positions = 5, .marks = wantedFrame(wanted, flag), .sound = "screwwav",
                                 .soundFrames = std::move(soundFrames), .toContainer = 3});
}

}  // namespace

void registerStage09(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene09_1908",
                      .rooms = {.frames = 5, .flagsFalse = {"square1", "square2", "square3"}},
                      .inventory = "inventorycopy8_2004",
                      .held = {{"wheelup", "objectwheel_2018"}, {"teapotup", "objectteapot_2015"},
                               {"trianglekeyup", "objecttrianglekey_2014"}, {"squarekeyup", "objectsquarekey_2008"},
                               {"roundkeyup", "objectroundkey_2013"}, {"leverup"}},
                      .counter = "objectminimonkeycopy8_2019"});

    r.bind("roundkeypickup_1994", pickup(s, {.toContainer = 3, .icon = "objectroundkey", .pickedFrame = 7}));
    r.bind("squarekeypickup_1943", pickup(s, {.toContainer = 3, .icon = "objectsquarekey", .pickedFrame = 5}));
    r.bind("trianglekeypickup_1939", pickup(s, {.toContainer = 3, .icon = "objecttrianglekey", .pickedFrame = 5}));
    r.bind("teapotpickup_1936", pickup(s, {.toContainer = 3, .icon = "objectteapot", .pickedFrame = 7}));
    r.bind("wheelpickup_1983", pickup(s, {.toContainer = 3, .icon = "objectwheel", .pickedFrame = 7}));

    // The roman dials; the first also sounds on entering each later position.
    r.bind("romn1_1989", romanDial(3, "square1", {2, 3, 4, 5}));
    r.bind("romn2_1990", romanDial(2, "square2"));
    r.bind("romn3_1991", romanDial(5, "square3"));

    // The lever slot takes the lever on a press and is pulled on a release.
    r.bind("leverall_1995", fittedLever(s, {.fit = {.take = {.flag = "leverup", .icon = "objectlever"},
                                                    .label = "unlock",
                                                    .event = rt::Pointer::Press,
                                                    .testSound = kRattleAfterTest},
                                            .pull = {.back = 32},
                                            .check = {.frame = 22,
                                                      .lock = {.flags = {"square1", "square2", "square3"}},
                                                      .opens = {.path = "floordoor"}},
                                            .run = {.sounds = {{14, "LEVERfadeoutwav"}}, .back = {{9, 1}}}}));
    r.bind("doorcopy_1992", runClip({.stops = {1, 17}, .sounds = {{2, "unlock"}}}));

    r.bind("keyhole1_1911", keyhole(s, {.flag = "trianglekeyup", .icon = "objecttrianglekey", .door = "triangledoor"}));
    r.bind("keyhole2_1914", keyhole(s, {.flag = "squarekeyup", .icon = "objectsquarekey", .door = "squaredoor"}));
    r.bind("keyhole3_1987", keyhole(s, {.flag = "roundkeyup", .icon = "objectroundkey", .door = "rounddoor"}));

    // Without the teapot the reptile goes back to waiting, so the teapot can be brought later.
    r.bind("reptileg_1967", wantingCharacter(s, {.take = {.flag = "teapotup", .icon = "objectteapot"},
                                                 .success = PlayFrom{3},
                                                 .backOnRefusal = true,
                                                 .run = {.stops = {77}}}));

    // The wheel socket takes the wheel on a release and is pulled on a press; it has no code.
    r.bind("walwheel_1945", fittedLever(s, {.fit = {.take = {.flag = "wheelup", .icon = "objectwheel"},
                                                    .label = "wheelin",
                                                    .testSound = {.name = "screwwav", .afterTest = true}},
                                            .pull = {.event = rt::Pointer::Press, .sound = "splatsoftwav"},
                                            .check = {.frame = 25, .opens = {.path = "dragon"}},
                                            .run = {.sounds = {{9, "platformmovingwav"}}, .back = {{5, 1}}}}));

    rt::Behaviour dragon = runClip({.stops = {1}});
    addFinale(dragon, s, {.frame = 124, .finale = {.pose = 9}});
    r.bind("dragon_1947", dragon);
}

}  // namespace game
