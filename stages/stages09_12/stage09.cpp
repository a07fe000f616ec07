// Stage 9, the dragon and the shaped keys: a lever slot over three roman dials opens the floor
// door, three keyholes open their shape doors, the reptile takes the teapot, and the wheel socket
// sets the dragon going.
#include "stages/common/container_icon.h"
#include "stages/common/container_inventory.h"
#include "stages/common/container_run.h"
#include "stages/common/container_scene.h"
#include "stages/common/container_socket.h"
#include "stages/common/container_target.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/keyhole.h"
#include "stages/common/locked_door.h"
#include "stages/common/multicode_lock.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

void registerStage09(rt::Registry& r) {
    r.bind("scene09_1908", containerScene({.frames = 5, .guard = true, .flagsFalse = {"square1", "square2", "square3"}}));
    r.bind("inventorycopy8_2004",
           containerInventory({.heldFlags = {"wheelup", "teapotup", "trianglekeyup", "squarekeyup", "roundkeyup", "leverup"},
                               .guardClose = true}));
    r.bind("objectroundkey_2013", containerIcon({.flag = "roundkeyup"}));
    r.bind("objectsquarekey_2008", containerIcon({.flag = "squarekeyup"}));
    r.bind("objecttrianglekey_2014", containerIcon({.flag = "trianglekeyup"}));
    r.bind("objectteapot_2015", containerIcon({.flag = "teapotup"}));
    r.bind("objectwheel_2018", containerIcon({.flag = "wheelup"}));
    r.bind("objectminimonkeycopy8_2019", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave9",
                                                        .tailFrame = 17, .tailEnd = 14}));

    r.bind("arrowdirection1copy3_2028", navArrow({.target = 2, .guard = Guard::None, .stepSound = "footstep"}));
    r.bind("arrowdirection2copy4_2001", navArrow({.target = 3, .guard = Guard::None, .stepSound = "footstep"}));
    r.bind("arrowdirection3copy3_2029", navArrow({.target = 4, .guard = Guard::None, .stepSound = "footstep"}));

    r.bind("leverpicukkup_1915", pickup({.icon = "objectlever", .pickedFrame = 7}));
    r.bind("roundkeypickup_1994",
           pickup({.toContainer = 3, .icon = "objectroundkey", .pickedFrame = 7}));
    r.bind("squarekeypickup_1943",
           pickup({.toContainer = 3, .icon = "objectsquarekey", .pickedFrame = 5}));
    r.bind("trianglekeypickup_1939",
           pickup({.toContainer = 3, .icon = "objecttrianglekey", .pickedFrame = 5}));
    r.bind("teapotpickup_1936",
           pickup({.toContainer = 3, .icon = "objectteapot", .pickedFrame = 7}));
    r.bind("wheelpickup_1983",
           pickup({.toContainer = 3, .icon = "objectwheel", .pickedFrame = 7}));

    // The roman dials: five positions each; the first also sounds on entering each later position.
    r.bind("romn1_1989", cyclingPiece({.positions = 5,
                                       .marks = {{3, "square1", true}, {4, "square1", false}},
                                       .sound = "screwwav",
                                       .soundFrames = {2, 3, 4, 5},
                                       .toContainer = 3}));
    r.bind("romn2_1990", cyclingPiece({.positions = 5,
                                       .marks = {{2, "square2", true}, {3, "square2", false}},
                                       .sound = "screwwav",
                                       .toContainer = 3}));
    r.bind("romn3_1991", cyclingPiece({.positions = 5,
                                       .marks = {{5, "square3", true}, {6, "square3", false}},
                                       .sound = "screwwav",
                                       .toContainer = 3}));

    // The lever slot takes the lever on a press and is pulled on a release.
    r.bind("leverall_1995", fittedSocket({.flag = "leverup",
                                          .icon = "objectlever",
                                          .fitEvent = rt::Pointer::Press,
                                          .fitSound = "rattlewav",
                                          .fitSoundAfterTest = true,
                                          .fittedLabel = "unlock",
                                          .fittedFrame = 13,
                                          .pullHit = "playnowbutton2",
                                          .pullSoundFrame = 14,
                                          .pullSound = "LEVERfadeoutwav",
                                          .testFrame = 22,
                                          .flags = {"square1", "square2", "square3"},
                                          .opens = {.path = "floordoor"},
                                          .pullBack = 32,
                                          .run = {.back = {{9, 1}}}}));
    r.bind("doorcopy_1992", runClip({.stops = {1, 17}, .sounds = {{2, "unlock"}}}));

    r.bind("keyhole1_1911", keyhole({.flag = "trianglekeyup", .icon = "objecttrianglekey", .door = "triangledoor"}));
    r.bind("keyhole2_1914", keyhole({.flag = "squarekeyup", .icon = "objectsquarekey", .door = "squaredoor"}));
    r.bind("keyhole3_1987", keyhole({.flag = "roundkeyup", .icon = "objectroundkey", .door = "rounddoor"}));
    r.bind("walldoor_1917", lockedDoor({.rattleEnd = 12, .opening = {.stops = {30}, .sounds = {{19, "unlock"}}}}));

    // Without the teapot the reptile goes back to waiting, so the teapot can be brought later.
    r.bind("reptileg_1967", wantingCharacter({.flag = "teapotup",
                                              .on = FlagsOn::Container,
                                              .icon = "objectteapot",
                                              .successPlays = true,
                                              .backOnRefusal = true,
                                              .run = {.stops = {77}},
                                              .guard = Guard::None}));

    // The wheel socket takes the wheel on a release and is pulled on a press; it has no code.
    r.bind("walwheel_1945", fittedSocket({.flag = "wheelup",
                                          .icon = "objectwheel",
                                          .fitSound = "screwwav",
                                          .fitSoundAfterTest = true,
                                          .fittedLabel = "wheelin",
                                          .fittedFrame = 8,
                                          .fittedSound = "splatsoftwav",
                                          .pullHit = "playnowbutton2",
                                          .pullEvent = rt::Pointer::Press,
                                          .pullSoundFrame = 9,
                                          .pullSound = "platformmovingwav",
                                          .testFrame = 25,
                                          .opens = {.path = "dragon"},
                                          .run = {.back = {{5, 1}}}}));

    rt::Behaviour dragon = runClip({.stops = {1}});
    addFinale(dragon, {.frame = 124, .finale = {.pose = 9, .save = "save9"}});
    r.bind("dragon_1947", dragon);

    r.bind("tinymonkeyallscene2copy4_1996", tinyMonkey({.voice = "mm01", .guard = Guard::None}));
}

}  // namespace game
