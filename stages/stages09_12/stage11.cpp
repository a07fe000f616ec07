// Stage 11, the dinosaur and the statue: the pig for the dinosaur, a star for the side door, two
// sticks that wake the wall button and the stick slot of the stick lock, which opens the cave door,
// and the nose for the statue, whose two dials open it.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/dial_lock.h"
#include "stages/common/finale.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(11);

// In the order the pieces stand, left to right: the three sticks, then the stick slot.
const std::vector<std::string> stickLock = {"stick02", "stick03", "stick04", "stick01"};

// A stick piece turns on a press, with its step sound.
rt::Behaviour stickPiece(int wanted, const char* flag) {
    return cyclingPiece(kStage, {.positions = 3, .marks = wantedFrame(wanted, flag), .input = rt::Pointer::Press,
                                 .sound = "screwwav", .toContainer = 3});
}

// A dial of the statue: four positions.
rt::Behaviour statueDial(int wanted, const char* flag) {
    return cyclingPiece(kStage, {.positions = 4, .marks = wantedFrame(wanted, flag), .toContainer = 3});
}

// The wall button waits inert on frame 1 until a stick wakes it; then every click rattles and reads the
// stick lock once, at frame 6, and the button comes back to frame 2.
rt::Behaviour wallButton() {
    rt::Behaviour b;
    reachesContainer(b, 3);
    addRun(b, {.stops = {1, 2}, .back = {{11, 2}}});
    b.frame(2, [](rt::Clip& c) {
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [](rt::Clip& self) {
            self.play();
            self.playSound(kRattle);
        });
    });
    b.frame(6, [](rt::Clip& c) {
        if (codeRight(StageReach{c, 3}.holder(), stickLock)) c.up(2).at("cavedoor").gotoAndPlay("open");
    });
    b.declares(rt::CodeTest{.frame = 6, .steps = 3, .wantTrue = stickLock});
    return b;
}

// The side door takes either star; the first one selected in that order.
rt::Behaviour sideDoor() {
    rt::Behaviour b =
        itemTarget(kStage, {.take = {.flag = "starup", .icon = "objectstar"},
                            .success = PlayFrom{"unlock"},
                            .run = {.stops = {27}, .sounds = {{3, kRattle}, {14, "unlock"}}, .back = {{9, 1}}}});
    b.frame(2, [](rt::Clip& c) {
        StageReach reach{c, 2};
        if (!reach.isTrue("star2up")) return;
        reach.take("objectstar2");
        c.gotoAndPlay("unlock");
    });
    return b;
}

// The statue takes the nose, then reads its two dials on each click, at frame 16.
rt::Behaviour statue() {
    rt::Behaviour b = itemTarget(kStage, {.take = {.flag = "noseup", .icon = "objectnose"},
                                          .testSound = kRattleAfterTest,
                                          .success = PlayFrom{"on"},
                                          .run = {.stops = {13},
                                                  .sounds = {{14, "screwwav"}, {25, "unlock"}},
                                                  .back = {{9, 1}},
                                                  .backLabel = {{19, "on"}}}});
    const std::vector<std::string> dials = {"square01", "square02"};
    b.frame(16, [dials](rt::Clip& c) {
        if (codeRight(StageReach{c, 2}.holder(), dials)) c.gotoAndPlay("unlock");
    });
    b.declares(rt::CodeTest{.frame = 16, .steps = 2, .wantTrue = dials});
    addFinale(b, kStage, {.frame = 38, .finale = {.pose = 11}});
    return b;
}

}  // namespace

void registerStage11(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene11_2135",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"stick01", "stick02", "stick03", "stick04", "square01", "square02"},
                                .roomSounds = {{4, {"firefadeout"}}}},
                      .inventory = "inventorycopy10_2221",
                      .held = {{"stickup"}, {"stick2up", "objectstick2_2225"}, {"pigup", "objectpig_2229"},
                               {"noseup", "objectnose_2234"}, {"starup", "objectstar_2231"},
                               {"star2up", "objectstar2_2232"}},
                      .counter = "objectminimonkeycopy10_2235"});

    // The open cave door's way on to the statue.
    r.bind("arrowdirectioncave_s11",
           navArrow(s, {.target = 5, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));

    bindPickups(r, s, {{"stickpickup_2212", "objectstick"}, {"stickpickup2_2172", "objectstick2"},
                       {"starpickup_2211", "objectstar"}, {"starpickup2_2210", "objectstar2"},
                       {"pig_2178", "objectpig", 3}, {"statuenose_2155", "objectnose", 3}}, {.pickedFrame = 7});

    r.bind("stickpuzzle_2165", stickPiece(3, "stick02"));
    r.bind("stickpuzzle2_2167", stickPiece(2, "stick03"));
    r.bind("stickpuzzle3_2168", stickPiece(2, "stick04"));
    r.bind("stickpuzzleplace_2169", fittedPiece(s, {.flag = "stick01", .toContainer = 3, .right = 4, .last = 4}));
    r.bind("Buttons_2175", itemHotspot(s, {.items = {{"stickup", "objectstick"}, {"stick2up", "objectstick2"}},
                                           .toContainer = 4}));
    r.bind("wallbutt_2174", wallButton());
    r.bind("cavedoor_2159", lockedDoor({.rattleEnd = 10, .opening = {.stops = {26}, .sounds = {{16, "unlock"}}}}));
    r.bind("doorside2_2207", sideDoor());

    // Given the pig, the dinosaur plays on from its test frame: frame 2 does not run again, and
    // his run starts with frame 3 on the next tick.
    r.bind("dinoallscene_2138", wantingCharacter(s, {.take = {.flag = "pigup", .icon = "objectpig"},
                                                     .success = PlayFrom{2},
                                                     .run = {.stops = {31}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("dinoallstandshow_2152", refusalClip({.sounds = {{2, "beargrowl"}}, .endFrame = 28}));

    r.bind("square2_2205", statueDial(4, "square01"));
    r.bind("square_2209", statueDial(2, "square02"));
    r.bind("statueall_2184", statue());
}

}  // namespace game
