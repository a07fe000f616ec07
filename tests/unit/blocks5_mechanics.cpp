// The mechanics first met in stages 5 to 8: dial pieces with several codes, check buttons, the
// close-up view, step controls, the fitted lever as a socket, the locked door and the ride clip.
#include <gtest/gtest.h>

#include "blocks5_fixture.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/locked_door.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/scene_container.h"
#include "stages/common/ride_clip.h"
#include "stages/common/step_control.h"
#include "stages/common/wanting_character.h"

namespace {

using blocks5::Stage;
using namespace game;

// The fixture stage keeps its flags and its guard on the container, as stages 5 to 9 do.
constexpr StageConventions kStage = kFlagsOnGuardedContainer.stage(5);

// a1, b1 and c1 begin as false rather than unset, and the dial test relies on it: on frame 2 no
// mark for b1 has been reached yet, but its text is already expected to be false. Call this before
// start(), so that the behaviours are on the registry when the scene appears.
void bindBase(Stage& s) {
    s.registry.bind("ctr", sceneContainer(kStage, {.frames = 4, .flagsFalse = {"a1", "b1", "c1"}}));
    s.registry.bind("inv", stageInventory(kStage, {.heldFlags = {"keyup"}}));
    s.registry.bind("icon", itemIcon(kStage, {.flag = "keyup"}));
}

// A tile of two codes: code a wants frame 2, code b frame 4; frame 6 passes in the click that leaves 5.
void bindTile(Stage& s) {
    // Marks act on the frame entered, so a1 goes up on 2 and down on 3, b1 up on 4 and down on 5.
    // Without the false marks a code would stay satisfied after the dial had moved on. The clip
    // has 7 frames but only 5 positions, so a click on 5 returns to 1.
    s.registry.bind("tile", cyclingPiece(kStage, {.positions = 5,
                                                  .marks = {{2, "a1", true}, {3, "a1", false}, {4, "b1", true},
                                                            {5, "b1", false}, {6, "c1", false}},
                                                  .sound = "screwwav",
                                                  .press = "butt"}));
    s.registry.bind("press", pressAnimation("screw"));
}

TEST(DialPiece, EachCodesFlagIsTrueOnlyOnItsFrameAndFiveClicksComeRound) {
    Stage s;
    bindBase(s);
    bindTile(s);
    s.start();
    struct Step {
        int frame;
        const char *a1, *b1;
    } steps[] = {{2, "true", "false"}, {3, "false", "false"}, {4, "false", "true"}, {5, "false", "false"}, {1, "false", "false"}};
    for (const auto& st : steps) {
        s.release("scene1.tile.playnowbutton");
        // Four ticks leave time for the press look to run back to frame 1 and for the fifth click
        // to pass frame 6 on its way to 1.
        s.ticks(4);
        EXPECT_EQ(s.at("scene1.tile").frame(), st.frame);
        EXPECT_EQ(s.ctr().get("a1").text(), st.a1) << st.frame;
        EXPECT_EQ(s.ctr().get("b1").text(), st.b1) << st.frame;
    }
    EXPECT_EQ(s.played("screwwav"), 5);
    EXPECT_EQ(s.played("screw"), 5);  // the press look on each click
    EXPECT_EQ(s.at("scene1.tile.butt").frame(), 1);
}

// The check needs a1 and b1 together. With both true it sends the container to frame 3 and plays
// the box to its stop on 6; with b1 false it runs to its own frame 6 and from there back to 1, and
// the view stays open. The box exists throughout because scene1 is placed on frames 2 to 4.
TEST(CheckButton, RightCodeOpensAndLeavesTheViewWrongCodeRunsBack) {
    for (bool right : {false, true}) {
        Stage s;
        bindBase(s);
        s.registry.bind("panel", closeupPanel({.returnFrame = 3}));
        s.registry.bind("box", viewOpener({.view = "view", .run = {.stops = {6}}}));
        s.registry.bind("check", checkButton(kStage, {.check = {.lock = {.flags = {"a1", "b1"}},
                                                                .opens = {.from = From::Container, .path = "scene1.box",
                                                                          .containerFrame = 3},
                                                                .sound = "screwwav",
                                                                .soundAfterTest = true},
                                                      .run = {.back = {{6, 1}}}}));
        s.start();
        s.release("scene1.box.playnowbutton");
        EXPECT_EQ(s.ctr().frame(), 4);
        s.ctr().set("a1", true);
        s.ctr().set("b1", right);
        s.release("puzzle.check.playnowbutton");
        s.ticks(10);
        EXPECT_EQ(s.ctr().frame(), right ? 3 : 4);
        EXPECT_EQ(s.at("scene1.box").frame(), right ? 6 : 1);
        // After the right code the container is on frame 3, where the panel is not placed, so the
        // check can only be looked up in the wrong-code pass.
        if (!right) {
            EXPECT_EQ(s.at("puzzle.check").frame(), 1);
        }
        EXPECT_EQ(s.played("screwwav"), 1);
    }
}

// The panel closes to frame 3 although it was opened from the first room: the frame comes from
// returnFrame, not from where the container was. The ring takes no clicks itself; star turns it
// from 1 to 2 to 3, and on 3 the wanted frame raises c1.
TEST(CloseupView, PanelClosesToTheOpenersRoomAndEachOpeningStartsAfresh) {
    Stage s;
    bindBase(s);
    s.registry.bind("panel", closeupPanel({.returnFrame = 3}));
    s.registry.bind("box", viewOpener({.view = "view"}));
    s.registry.bind("ring", cyclingPiece(kStage, {.positions = 4, .marks = wantedFrame(3, "c1"), .clickable = false}));
    s.registry.bind("star", stepControl({.sibling = "ring"}));
    s.start();
    s.release("scene1.box.playnowbutton");
    for (int i = 0; i < 2; ++i) {
        s.release("puzzle.star.playnowbutton");
        s.ticks(6);
    }
    EXPECT_EQ(s.at("puzzle.ring").frame(), 3);
    EXPECT_TRUE(s.ctr().isTrue("c1"));
    s.release("puzzle.playnowbutton");
    EXPECT_EQ(s.ctr().frame(), 3);
    EXPECT_EQ(s.ctr().find("puzzle"), nullptr);
    s.release("scene1.box.playnowbutton");
    EXPECT_EQ(s.at("puzzle.ring").frame(), 1);  // shown afresh, while its flag keeps its value
    EXPECT_TRUE(s.ctr().isTrue("c1"));
}

// Star's hit area covers all four of its frames, so it can be released again while it runs. The
// steps do that: a release, one tick, a second release, then six ticks to let the run end, after
// which the ring has moved only from 1 to 2.
TEST(StepControl, TurnsItsRingOncePerRunEvenWhenReleasedAgainMeanwhile) {
    Stage s;
    bindBase(s);
    s.registry.bind("panel", closeupPanel({}));
    s.registry.bind("ring", cyclingPiece(kStage, {.positions = 4, .clickable = false}));
    s.registry.bind("star", stepControl({.sibling = "ring"}));
    s.start();
    s.ctr().gotoAndStop("view");
    struct Step {
        int ticks;
        bool release;
    } steps[] = {{0, true}, {1, false}, {0, true}, {6, false}};
    for (const auto& st : steps) {
        if (st.release) s.release("puzzle.star.playnowbutton");
        s.ticks(st.ticks);
    }
    EXPECT_EQ(s.at("puzzle.ring").frame(), 2);
    // Two plays are expected although the ring has turned once, so this count is not a count of
    // turns.
    EXPECT_EQ(s.played("screwwav"), 2);
    // From its last frame a turn brings the ring back to frame 1.
    s.at("puzzle.ring").gotoAndStop(4);
    s.release("puzzle.star.playnowbutton");
    s.ticks(6);
    EXPECT_EQ(s.at("puzzle.ring").frame(), 1);
}

// A socket that takes the key on frame 2 (or late, on frame 5) and whose pull tests a1 on frame 14.
void bindSocket(Stage& s) {
    // A release starts the rattle, and a successful take moves the socket to the label on, frame
    // 8, where the second hit area begins. A pull passes frame 9 with its sound and tests a1 on
    // 14: if true the socket stays there and the gate starts from unlock, otherwise it runs on to
    // 18 and returns to 8.
    s.registry.bind("socket", fittedLever(kStage, {.fit = {.take = {.flag = "keyup", .icon = "objectkey"},
                                                           .label = "on",
                                                           .testSound = {.name = kRattle},
                                                           .lateTest = 5},
                                                   .pull = {.back = 18},
                                                   .check = {.frame = 14, .lock = {.flags = {"a1"}},
                                                             .opens = {.path = "gate", .label = "unlock"}},
                                                   .run = {.sounds = {{9, "LEVERfadeoutwav"}}}}));
    // The gate has two stretches: up to 10 for the rattle, which ends back on 1, and from unlock
    // on 11 to the stop on 20. rattleEnd must stay below the label, or a plain click would run
    // into the opening.
    s.registry.bind("gate", lockedDoor({.rattleEnd = 10, .opening = {.stops = {20}, .sounds = {{12, "unlock"}}}}));
}

TEST(FittedLever, ASocketFitsTheItemOnItsTestFramesAndAWrongCodeReturnsToFitted) {
    struct Case {
        const char* name;
        int selectAfterTicks;  // -1: never selected
        bool code;
        int socket, gate;
    } cases[] = {
        {"no item", -1, true, 1, 1},
        {"item held", 0, false, 8, 1},
        {"item selected while it rattles", 2, true, 14, 20},
        {"right code", 0, true, 14, 20},
    };
    for (const auto& k : cases) {
        Stage s;
        bindBase(s);
        bindSocket(s);
        s.start();
        s.at("inventoryg.objects.objectkey").gotoAndStop(2);
        s.ctr().set("a1", k.code);
        if (k.selectAfterTicks == 0) s.ctr().set("keyup", true);
        s.release("scene1.socket.playnowbutton");
        // In the third case two ticks carry the socket past its test on frame 2 but not yet to 5,
        // so setting keyup afterwards can only succeed through the late test.
        s.ticks(k.selectAfterTicks > 0 ? k.selectAfterTicks : 1);
        if (k.selectAfterTicks > 0) s.ctr().set("keyup", true);
        s.ticks(10);
        // The pull area is present from frame 8 on. In the case with no item the socket has gone
        // back to 1, so the lookup gives null and there is nothing to pull.
        if (rt::Clip* pull = s.ctr().find("scene1.socket.playnowbutton2")) {
            (void)pull;
            s.release("scene1.socket.playnowbutton2");
        }
        s.ticks(30);
        EXPECT_EQ(s.at("scene1.socket").frame(), k.socket) << k.name;
        EXPECT_EQ(s.at("scene1.gate").frame(), k.gate) << k.name;
        EXPECT_EQ(s.played("LEVERfadeoutwav"), k.socket == 1 ? 0 : 1) << k.name;
    }
}

// Without a code the socket has no way back to add; this one is pulled on a press, not a release.
TEST(FittedLever, ASocketWithoutACodeIsPulledOnAPressAndOpensAtOnce) {
    const FittedLever wheel{.fit = {.take = {.flag = "keyup", .icon = "objectkey"}, .label = "on"},
                            .pull = {.event = rt::Pointer::Press, .sound = "screw"},
                            .check = {.frame = 14, .opens = {.path = "gate", .label = "unlock"}}};
    // pull.back is left out here, and this checks that the gap does not become an action
    // registered under frame 0.
    EXPECT_EQ(fittedLever(kStage, wheel).frames.count(0), 0u);
    Stage s;
    bindBase(s);
    s.registry.bind("socket", fittedLever(kStage, wheel));
    s.registry.bind("gate", lockedDoor({.rattleEnd = 10, .opening = {.stops = {20}, .sounds = {{12, "unlock"}}}}));
    s.start();
    s.at("inventoryg.objects.objectkey").gotoAndStop(2);
    s.ctr().set("keyup", true);
    s.release("scene1.socket.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.at("scene1.socket").frame(), 8);
    EXPECT_EQ(s.played("screw"), 1);
    s.release("scene1.socket.playnowbutton2");
    s.ticks(3);
    EXPECT_EQ(s.at("scene1.socket").frame(), 8);  // a release does not pull it
    s.press("scene1.socket.playnowbutton2");
    s.ticks(20);
    EXPECT_EQ(s.at("scene1.socket").frame(), 14);
    EXPECT_EQ(s.at("scene1.gate").frame(), 20);
    EXPECT_TRUE(s.diagnostics.empty());
}

// A lever in a room that stops on its test frame when the code is right: its hit area there takes
// the same press, which runs it back to frame 1, and the next press opens its door again.
TEST(CheckButton, ALeverStoppedOpenIsPressedBackAndOpensAgain) {
    Stage s;
    bindBase(s);
    bindSocket(s);
    // The lever's two hit areas share one name, on frames 1 and 3, so the same path presses
    // whichever is showing.
    s.registry.bind("lever", checkButton(kStage, {.event = rt::Pointer::Press,
                                                  .clickSound = "screwwav",
                                                  .armFrames = {3},
                                                  .check = {.frame = 3, .lock = {.flags = {"a1"}},
                                                            .opens = {.path = "gate", .label = "unlock"}}}));
    s.start();
    s.ctr().set("a1", true);
    rt::Clip& lever = s.at("scene1.lever");
    s.press("scene1.lever.playnowbutton");
    s.ticks(13);
    EXPECT_EQ(lever.frame(), 3);
    EXPECT_EQ(s.at("scene1.gate").frame(), 20);
    s.press("scene1.lever.playnowbutton");
    s.ticks(4);
    EXPECT_EQ(lever.frame(), 1);
    s.press("scene1.lever.playnowbutton");
    s.ticks(12);
    EXPECT_EQ(lever.frame(), 3);
    EXPECT_EQ(s.at("scene1.gate").frame(), 20);
    // The gate stood on 20 before the last press as well, so its frame alone would not show a
    // second opening. The sound on its frame 12 does: two plays mean it was sent back to unlock on
    // 11.
    EXPECT_EQ(s.played("unlock"), 2);
    EXPECT_EQ(s.played("screwwav"), 3);
    EXPECT_TRUE(s.diagnostics.empty());
}

TEST(LockedDoor, ItsOwnClickOnlyRattles) {
    Stage s;
    bindBase(s);
    bindSocket(s);
    s.start();
    s.release("scene1.gate.playnowbutton");
    // Fifteen ticks are more than the rattle needs, so a gate that ran past 10 into its opening
    // would show it by its frame and by the unlock sound.
    s.ticks(15);
    EXPECT_EQ(s.at("scene1.gate").frame(), 1);
    EXPECT_EQ(s.played("rattlewav"), 1);
    EXPECT_EQ(s.played("unlock"), 0);
}

TEST(RideClip, LegsWaitForTheirStartersAndTheFinaleRunsWithoutStopping) {
    Stage s;
    bindBase(s);
    // playsOn makes frame 2 resume playing, so a starter can send the ride there with gotoAndStop
    // and the leg still runs to 5. There the rider appears, plays from 1 to 3 and on 3 plays its
    // parent, the ride. The finale fires on 8 in passing, because stop is false, and the ride ends
    // on 12.
    s.registry.bind("ride", rideClip(kStage, {.stops = {1, 5, 12},
                                 .playsOn = {2},
                                 .run = {.sounds = {{2, "unlock"}}},
                                 .finale = {.frame = 8, .finale = {.pose = 8}, .stop = false}}));
    s.registry.bind("rider", drivingClip({.frame = 3, .playsParent = true, .sound = "screw", .run = {.stops = {6}}}));
    s.start();
    s.ticks(5);
    EXPECT_EQ(s.at("scene1.ride").frame(), 1);  // waits for its starter
    s.at("scene1.ride").gotoAndStop(2);
    s.ticks(3);
    EXPECT_EQ(s.at("scene1.ride").frame(), 5);  // the first leg ends; the rider shown there starts the next
    EXPECT_FALSE(s.at("scene1.ride").playing());
    s.ticks(20);
    EXPECT_EQ(s.at("scene1.ride").frame(), 12);
    EXPECT_EQ(s.root().get("save5").number(), 1);
    EXPECT_EQ(s.root().at("mastermonkey.sadmonkey").frame(), 8);
    EXPECT_EQ(s.played("unlock"), 1);
    EXPECT_EQ(s.played("screw"), 1);
}

// A character riding the clip waits at its stop: with its item it plays the ride on and stays put;
// without it, its refusal two levels below sends it back to waiting and the ride stays.
TEST(RideClip, ARiderWithItsItemPlaysTheRideOnAndWithoutItWaitsAgain) {
    for (bool held : {false, true}) {
        Stage s;
        bindBase(s);
        s.registry.bind("ride", rideClip(kStage, {.stops = {1, 5, 12}, .playsOn = {2}}));
        // toContainer counts parents: rider to ride, ride to scene1, scene1 to the container,
        // which holds keyup. toCharacter counts the same way, from riderno through riderhead to
        // rider.
        s.registry.bind("rider", wantingCharacter(kStage, {.take = {.flag = "keyup", .icon = "objectkey"},
                                                           .success = PlayParent{},
                                                           .toContainer = 3}));
        s.registry.bind("riderno", refusalClip({.endFrame = 3, .toCharacter = 2}));
        s.start();
        s.at("scene1.ride").gotoAndStop(2);
        s.ticks(3);
        s.at("inventoryg.objects.objectkey").gotoAndStop(2);
        // Icon and inventory start on their held frames in both passes, so the checks at the end
        // show what the click changed: a take puts both on 1, a refusal leaves them on 2 and 3.
        s.at("inventoryg").gotoAndStop(3);
        s.ctr().set("keyup", held);
        s.release("scene1.ride.rider.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.at("scene1.ride.rider").frame(), 2) << held;
        s.ticks(10);
        EXPECT_EQ(s.at("scene1.ride").frame(), held ? 12 : 5) << held;
        EXPECT_EQ(s.at("scene1.ride.rider").frame(), 1) << held;  // the refusal runs after a success too
        EXPECT_EQ(s.at("inventoryg.objects.objectkey").frame(), held ? 1 : 2) << held;
        EXPECT_EQ(s.at("inventoryg").frame(), held ? 1 : 3) << held;
        EXPECT_TRUE(s.diagnostics.empty()) << held;
    }
}

}  // namespace
