// Stage 6, the castle: four tiles carry two codes, one for the lever socket and one for the castle
// gate; twelve apples for the pony give the board that opens the way to the princess.
#include "stages/common/check_button.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/pickup.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags and its guard, which only the inventory's close and the icons test.
constexpr StageConventions kStage = kFlagsOnGuardedContainer.stage(6);

// A tile: five resting frames; each frame named sets its code's flag, the next one clears it.
rt::Behaviour tile(std::vector<FlagMark> marks) {
    // The tile sits three steps below the container that holds its flags. A sixth frame, where
    // marked, is the one that runs on into frame 1, so a flag set on frame 5 is cleared as the
    // tile wraps round.
    return cyclingPiece(kStage, {.positions = 5, .marks = std::move(marks), .sound = "screwwav", .toContainer = 3});
}

}  // namespace

void registerStage06(rt::Registry& r) {
    const StageConventions& s = kStage;
    // The flags live on the container, so the opener resets them through flagsFalse; a flag added
    // for a tile belongs in this list as well. The apples are held as a counter of twelve pieces,
    // with applesdone as the flag for a full count.
    bindOpener(r, s, {.container = "scene06_1534",
                      .rooms = {.frames = 4,
                                .flagsFalse = {"square01", "square02", "square03", "square04", "bsquare01", "bsquare02",
                                               "bsquare03", "bsquare04", "applesdone"}},
                      .inventory = "inventorycopy5_1621",
                      .held = {{"keyup"},
                               {"boardup", "objectboard_1625"},
                               {"appleup", "objectapples_1634",
                                Pieces{.doneFlag = "applesdone", .count = 12, .extraStops = {14}}},
                               {"crownup", "objectcrown_1631"},
                               {"leverup"}},
                      .counter = "objectminimonkeycopy4_1635"});

    r.bind("bushall_1537", movableScenery(s, {.sound = "branchwav", .stopFrame = 15}));
    // A failed test runs to frame 12 and returns to frame 1. With the key selected the clip plays
    // from "unlock", sounds on 22 and stops on 36, and the key's flag is cleared.
    r.bind("hilldoorall_1558", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey", .clearFlag = true},
                                              .testSound = {.name = kRattle},
                                              .success = PlayFrom{"unlock"},
                                              .run = {.stops = {36}, .sounds = {{22, "unlock"}}, .back = {{12, 1}}}}));
    // The counter named here is the icon the pony's take names too, so both have to change
    // together.
    r.bind("applepickup_1562", countedPickup({.counter = "objectapples"}));
    // Both flags are needed: with eleven apples found, appleup may be true but applesdone is not,
    // and the pony goes back to frame 1. On success it plays from frame 3, where the eating sound
    // starts, to its stop on 110.
    r.bind("ponyallscene_1564", wantingCharacter(s, {.take = {.flag = "appleup",
                                                              .doneFlag = "applesdone",
                                                              .icon = "objectapples"},
                                                     .success = PlayFrom{3},
                                                     .backOnRefusal = true,
                                                     .run = {.stops = {110}, .sounds = {{3, "splatsoftwav"}}}}));
    // The test is made at the click itself, so there is no failure run here and no frame that
    // leads back. Frame 2 is where a success lands, sounds and stays.
    r.bind("arrowtocastle_1581", itemTarget(s, {.take = {.flag = "boardup", .icon = "objectboard"},
                                                .testAt = TestAt::Click,
                                                .success = StopAt{2},
                                                .run = {.stops = {2}, .sounds = {{2, "splat"}}}}));

    // The tiles and the two checks that read them.
    r.bind("square_1586",
           tile({{2, "square01", true}, {3, "square01", false}, {4, "bsquare01", true}, {5, "bsquare01", false}}));
    // Across the four tiles the square flags want frames 2, 5, 3 and 4, and the bsquare flags 4,
    // 3, 5 and 2. No tile has both its flags on one frame, and each flag is cleared on the next,
    // so the two codes can't hold at once: the player sets the tiles for one check, then again for
    // the other.
    r.bind("square2_1588",
           tile({{3, "bsquare02", true}, {4, "bsquare02", false}, {5, "square02", true}, {6, "square02", false}}));
    r.bind("square3_1589",
           tile({{3, "square03", true}, {4, "square03", false}, {5, "bsquare03", true}, {6, "bsquare03", false}}));
    // Both flags are cleared by frame 5, so this tile needs no mark on frame 6.
    r.bind("square4_1590",
           tile({{2, "bsquare04", true}, {3, "bsquare04", false}, {4, "square04", true}, {5, "square04", false}}));
    // Its one hit area both fits the lever and pulls it.
    r.bind("leverplace_1599",
           fittedLever(s, {.fit = {.take = {.flag = "leverup", .icon = "objectlever", .iconFirst = false},
                                   .label = "on",
                                   .testSound = {.name = "rattle"},
                                   .lateTest = 8},
                           .pull = {.hitArea = "playnowbutton", .frames = {16}, .back = 20},
                           .check = {.frame = 16,
                                     .lock = {.flags = {"square01", "square02", "square03", "square04"}},
                                     .opens = {.path = "floordoor44"}},
                           .run = {.sounds = {{12, "LEVERfadeoutwav"}}}}));
    // It waits on frame 1 until another clip starts it, then stops open on 18.
    r.bind("floordoor_1604", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 18}));
    r.bind("castleopen_1614", drivenClip({.sounds = {{2, "screwwav"}}, .stopFrame = 10}));
    // Frame 5 is both an armed frame and the check frame. It reads the bsquare flags, so tiles
    // still set for the lever socket's code fail here.
    r.bind(
        "leverplay_1615",
        checkButton(s, {.armFrames = {5},
                        .check = {.frame = 5, .lock = {.flags = {"bsquare01", "bsquare02", "bsquare03", "bsquare04"}}},
                        .run = {.sounds = {{2, "LEVERfadeoutwav"}}},
                        .toContainer = 3}));

    // The clip runs to frame 7 before the crown counts as picked; the board below names no such
    // frame.
    r.bind("crownpicku_1606", pickup(s, {.toContainer = 3, .icon = "objectcrown", .pickedFrame = 7}));
    r.bind("boardpickup_1578", pickup(s, {.toContainer = 3, .icon = "objectboard"}));

    // No success is given, so the default stop on frame 3 applies, and that is the frame that
    // carries the finale and its sound. Moving one without the other would leave the finale
    // unreached. Without the crown she goes straight back to waiting.
    r.bind("princesall_1591",
           wantingCharacter(
               s, {.take = {.flag = "crownup", .icon = "objectcrown", .iconFirst = false},
                   .backOnRefusal = true,
                   .finale = {.frame = 3, .finale = {.pose = 14}, .sound = "splatsoftwav"}}));
}

}  // namespace game
