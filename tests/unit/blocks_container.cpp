// The container-flag blocks: init frame, inventory, icons, counter, targets, characters, tiny monkeys.
#include <gtest/gtest.h>

#include "blocks5_fixture.h"
#include "stages/common/conventions.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/scene_container.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace {

using blocks5::Stage;
using namespace game;

// The fixture stage keeps its flags and its guard on the container, as stages 5 to 9 do.
constexpr StageConventions kStage = kFlagsOnGuardedContainer.stage(5);

// Binds the classes that the tests share. Tests that need a door, a kid or a monkey bind it after
// this call and before start().
void bindStage(Stage& s) {
    // Frame 1 is the init frame and the rooms follow from frame 2. The unlock sound belongs to the
    // room on frame 3.
    s.registry.bind("ctr", sceneContainer(kStage, {.frames = 4, .flagsFalse = {"square1", "keyup"},
                                                   .roomSounds = {{3, {"unlock"}}}}));
    s.registry.bind("inv", stageInventory(kStage, {.heldFlags = {"keyup", "applesup"}}));
    s.registry.bind("icon", itemIcon(kStage, {.flag = "keyup"}));
    // Frame 1 is the empty count, so the third piece puts the icon on frame 4 and sets applesdone.
    // Frame 5 is one more stop for a piece beyond the count.
    s.registry.bind("apples",
                    counterIcon(kStage, "applesup", {.doneFlag = "applesdone", .count = 3, .extraStops = {5}}));
    // Entering frame 17 sends the counter back to 14, so further finds cycle through 14, 15 and 16
    // without passing the saving frame again.
    s.registry.bind("counter", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave5", .tailFrame = 17, .tailEnd = 14}));
}

TEST(SceneContainer, InitFrameSetsFlagsOnceAndPlaysIntoTheFirstRoom) {
    Stage s;
    bindStage(s);
    s.start();
    EXPECT_EQ(s.ctr().frame(), 2);
    EXPECT_FALSE(s.ctr().playing());
    // The names come from different places: busy and objectup from the guarded conventions,
    // square1 and keyup from the container's own list, and applesup from the inventory's held
    // flags alone. isFalse needs a flag that has been set, so an unset one would fail here.
    for (const char* f : {"busy", "objectup", "square1", "keyup", "applesup"}) EXPECT_TRUE(s.ctr().isFalse(f)) << f;
    EXPECT_EQ(s.played("gong"), 1);
    // Every entry into a room with an ambience plays it again; the init frame never comes back.
    s.ctr().gotoAndStop(3);
    // Leaving for frame 2 makes the next line a second entry into room 3, which accounts for the
    // two plays of its sound.
    s.ctr().gotoAndStop(2);
    s.ctr().gotoAndStop(3);
    EXPECT_EQ(s.played("unlock"), 2);
    EXPECT_EQ(s.played("gong"), 1);
}

TEST(StageInventory, CloseStepsBackAndOnlyAFullCloseClearsTheHeldFlags) {
    Stage s;
    bindStage(s);
    s.start();
    s.at("inventoryg.objects.objectkey").gotoAndStop(2);
    s.at("inventoryg.objects.objectapples").gotoAndStop(2);
    // Each row holds a click and the state expected after it. The rows share one stage, so each
    // starts from what the previous one left and their order matters.
    struct Step {
        const char* click;
        int inventory;
        bool keyup, applesup;
    } steps[] = {
        {"inventoryg.playnowbutton", 2, false, false},
        {"inventoryg.objects.objectkey.playnowbutton", 3, true, false},
        {"inventoryg.playnowbutton2", 2, true, false},  // the selection survives a partial close
        {"inventoryg.objects.objectapples.playnowbutton", 3, true, true},  // two items selected at once
        {"inventoryg.playnowbutton2", 2, true, true},
        {"inventoryg.playnowbutton2", 1, false, false},
    };
    for (const auto& st : steps) {
        s.release(st.click);
        EXPECT_EQ(s.at("inventoryg").frame(), st.inventory) << st.click;
        EXPECT_EQ(s.ctr().isTrue("keyup"), st.keyup) << st.click;
        EXPECT_EQ(s.ctr().isTrue("applesup"), st.applesup) << st.click;
    }
    // The inventory enters frames 2, 3, 2, 3, 2 and finally 1; the last entry is silent, which
    // leaves five.
    EXPECT_EQ(s.played("pop"), 5);  // every entry into frames 2 and 3
}

TEST(StageInventory, ItemHeldFramePopsEvenWhenTheOpenFrameWasNeverShown) {
    Stage s;
    bindStage(s);
    s.start();
    // An icon clicked while the inventory is closed sends it straight to the item-held frame.
    s.at("inventoryg.objects.objectkey").gotoAndStop(2);
    s.release("inventoryg.objects.objectkey.playnowbutton");
    EXPECT_EQ(s.at("inventoryg").frame(), 3);
    // The jump from 1 to 3 skips frame 2, so this one sound must come from frame 3 itself.
    EXPECT_EQ(s.played("pop"), 1);
    EXPECT_TRUE(s.diagnostics.empty());
}

TEST(ItemIcon, GuardVariants) {
    struct Case {
        IconGuard guard;
        bool stageSetsGuard;
        bool flag;
        int inventory;
    } cases[] = {
        {IconGuard::FlagOnly, true, true, 3},
        {IconGuard::FlagOnly, false, false, 3},  // unset guard: only the inventory moves
        {IconGuard::Both, true, true, 3},
        {IconGuard::Both, false, false, 2},
        {IconGuard::None, false, true, 3},
    };
    // FlagOnly guards the selection but still moves the inventory, Both guards the two together,
    // and None ignores the guard. With the guard unset they give: no flag and frame 3, no flag and
    // frame 2, flag and frame 3.
    for (const auto& k : cases) {
        Stage s;
        // A copy of the shared conventions, so that only the icon guard differs from case to case.
        StageConventions icons = kFlagsOnGuardedContainer;
        icons.icons = k.guard;
        // The guarded conventions make the init frame set busy and objectup to false, which opens
        // the guard. The plain ones leave both unset, and an unset guard does not count as open.
        s.registry.bind("ctr", sceneContainer(k.stageSetsGuard ? kFlagsOnGuardedContainer : kFlagsOnContainer, {.frames = 4}));
        s.registry.bind("inv", stageInventory(kFlagsOnContainer, {.heldFlags = {"keyup"}}));
        s.registry.bind("icon", itemIcon(icons, {.flag = "keyup"}));
        s.start();
        // Starting from frame 2 makes a refused click visible: the inventory stays on 2, where an
        // accepted one takes it to 3.
        s.at("inventoryg").gotoAndStop(2);
        s.at("inventoryg.objects.objectkey").gotoAndStop(2);
        s.release("inventoryg.objects.objectkey.playnowbutton");
        EXPECT_EQ(s.ctr().isTrue("keyup"), k.flag) << static_cast<int>(k.guard) << k.stageSetsGuard;
        EXPECT_EQ(s.at("inventoryg").frame(), k.inventory) << static_cast<int>(k.guard) << k.stageSetsGuard;
    }
}

// The look marks an icon as held while its flag is true: its selection names the flag and reaches the
// container, where these stages keep it.
TEST(ItemIcon, CountsAsHeldWhileItsFlagIsTrueOnTheContainer) {
    Stage s;
    bindStage(s);
    s.start();
    for (auto [path, flag] : {std::pair{"inventoryg.objects.objectkey", "keyup"},
                              std::pair{"inventoryg.objects.objectapples", "applesup"}}) {
        const rt::Selection* held = s.at(path).selection();
        // The pointer is null for a clip without a selection, so the test must stop here before
        // the lines below read through it.
        ASSERT_TRUE(held) << path;
        // Neither flag has been raised at this point, so this member tells what kind of selection
        // it is, not whether the item is held now.
        EXPECT_TRUE(held->held) << path;
        EXPECT_EQ(held->member, flag);
        // Comparing addresses proves that the step count ends on the container itself and not on
        // another clip that has a flag of the same name.
        EXPECT_EQ(&s.at(path).up(held->steps), &s.ctr()) << path;
    }
}

TEST(CounterIcon, SetsItsDoneFlagOnTheLastPiece) {
    Stage s;
    bindStage(s);
    s.start();
    rt::Clip& apples = s.at("inventoryg.objects.objectapples");
    // The fourth entry checks that a piece beyond the count leaves the done flag true.
    const char* doneAfter[] = {"unset", "unset", "true", "true"};  // after one to four pieces
    for (int piece = 1; piece <= 4; ++piece) {
        apples.nextFrame();
        EXPECT_EQ(s.ctr().get("applesdone").text(), doneAfter[piece - 1]) << piece;
    }
    // The icon now stands on frame 5, where the extra stop holds it.
    EXPECT_FALSE(apples.playing());
}

TEST(MonkeyCounter, TenthFindSavesOnceAndTheTailCyclesWithoutSaving) {
    Stage s;
    bindStage(s);
    s.start();
    rt::Clip& counter = s.at("inventoryg.objects.objectminimonkey");
    // Frames after each step, from the first find to the eighteenth.
    int frames[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 14, 15, 16};
    // Step 15 reaches frame 16; step 16 enters 17 and lands on 14 at once, so 17 is never seen as
    // a resting frame.
    for (size_t i = 0; i < std::size(frames); ++i) {
        counter.nextFrame();
        EXPECT_EQ(counter.frame(), frames[i]) << "step " << i + 1;
    }
    // Eighteen steps include two passes through the tail, yet the saved value and the sound below
    // both stay at one.
    EXPECT_EQ(s.root().get("monkeyfoundsave5").number(), 1);
    EXPECT_EQ(s.played("yey1"), 1);
}

TEST(ItemTarget, TakesOnlyItsOwnItemFromTheContainerAndRattlesBackOtherwise) {
    for (bool held : {false, true}) {
        Stage s;
        bindStage(s);
        // The test needs keyup; a success plays from "unlock" to the stop on 20, and a refusal
        // runs to 8 and returns to 1.
        s.registry.bind("door", itemTarget(kStage, {.take = {.flag = "keyup", .icon = "objectkey", .clearFlag = true},
                                                    .testSound = {.name = kRattle},
                                                    .success = PlayFrom{"unlock"},
                                                    .run = {.stops = {20}, .back = {{8, 1}}}}));
        s.start();
        s.at("inventoryg.objects.objectkey").gotoAndStop(2);
        s.at("inventoryg").gotoAndStop(3);
        // Another item is held in both cases, so the refused case shows that a wrong item does not
        // open the door.
        s.ctr().set("applesup", true);
        if (held) s.ctr().set("keyup", true);
        s.release("scene1.door.playnowbutton");
        s.ticks(30);
        EXPECT_EQ(s.at("scene1.door").frame(), held ? 20 : 1);
        EXPECT_EQ(s.at("inventoryg.objects.objectkey").frame(), held ? 1 : 2);
        EXPECT_EQ(s.at("inventoryg").frame(), held ? 1 : 3);
        EXPECT_EQ(s.ctr().isTrue("applesup"), !held);  // closing the inventory clears every listed flag
        // The sound goes with the test, so it plays once whether the door opens or not.
        EXPECT_EQ(s.played("rattlewav"), 1);
    }
}

TEST(WantingCharacter, AFailedGiveReturnsToWaitingAndTheItemIsTakenLater) {
    Stage s;
    bindStage(s);
    // The give needs both keyup and applesdone. A refusal returns the kid to frame 1, and a
    // success goes on to frame 3, which starts the finale.
    s.registry.bind("kid", wantingCharacter(kStage, {.take = {.flag = "keyup",
                                                              .doneFlag = "applesdone",
                                                              .icon = "objectkey",
                                                              .clearFlag = true},
                                                     .backOnRefusal = true,
                                                     .finale = {.frame = 3, .finale = {.pose = 5}}}));
    s.start();
    struct Try {
        bool keyup, done;
        int frame;
    } tries[] = {{false, false, 1}, {true, false, 1}, {false, true, 1}, {true, true, 3}};
    // One stage serves all four tries, so each refusal must leave the kid clickable for the next.
    // Only the last row meets both conditions.
    for (const auto& t : tries) {
        s.ctr().set("keyup", t.keyup);
        s.ctr().set("applesdone", t.done);
        s.release("scene1.kid.playnowbutton");
        s.ticks(2);
        EXPECT_EQ(s.at("scene1.kid").frame(), t.frame) << t.keyup << t.done;
    }
    // Pose 5 is the frame sadmonkey is sent to. The celebration and the save are checked on
    // GameRoot, unlike the item flags, which are on the container.
    EXPECT_EQ(s.root().at("mastermonkey.sadmonkey").frame(), 5);
    EXPECT_EQ(s.root().at("celebrations").frame(), 2);
    EXPECT_EQ(s.root().get("save5").number(), 1);
    EXPECT_TRUE(s.ctr().isFalse("keyup"));
}

// A guard reads busy and objectup where it is kept: GameRoot in stages 1-4, the container later.
TEST(WantingCharacter, ItsGuardReadsTheFlagsWhereTheyAreKept) {
    struct Case {
        Guard guard;
        bool containerBusy, rootOpen;
        int frame;
    } cases[] = {
        {Guard::None, true, false, 2},
        {Guard::Container, false, false, 2},
        {Guard::Container, true, true, 1},
        {Guard::GameRoot, false, false, 1},  // GameRoot's flags are unset here
        {Guard::GameRoot, true, true, 2},
    };
    // The item is never held, so frame 2 means only that the guard let the click through, and
    // frame 1 that it did not.
    for (const auto& k : cases) {
        Stage s;
        bindStage(s);
        s.registry.bind("kid", wantingCharacter(kStage, {.take = {.flag = "keyup", .icon = "objectkey"},
                                                         .guard = k.guard}));
        s.start();
        s.ctr().set("busy", k.containerBusy);
        // Both flags must be set to false to open the guard on GameRoot; left unset they keep it
        // shut, as the fourth case shows.
        if (k.rootOpen) {
            s.root().set("busy", false);
            s.root().set("objectup", false);
        }
        s.release("scene1.kid.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.at("scene1.kid").frame(), k.frame) << static_cast<int>(k.guard) << k.containerBusy << k.rootOpen;
    }
}

TEST(TinyMonkey, FindStepsTheCounterFlashesAndLeavesThroughItsWave) {
    Stage s;
    bindStage(s);
    // The monkey and its wave are bound apart: the monkey handles the click, and the wave takes it
    // on to frame 3.
    s.registry.bind("tm", tinyMonkey(kStage, {.voice = "mm12"}));
    s.registry.bind("wave", waveStep(5));
    s.start();
    s.release("scene1.tm.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.at("scene1.tm").frame(), 2);
    EXPECT_EQ(s.at("inventoryg.objects.objectminimonkey").frame(), 2);
    EXPECT_TRUE(s.at("inventoryg.circleflash").playing());
    EXPECT_EQ(s.played("mm12"), 1);
    s.ticks(5);
    EXPECT_EQ(s.at("scene1.tm").frame(), 3);
    EXPECT_FALSE(s.at("scene1.tm").playing());
    // The counter is read again after the monkey has left, to show that its way out does not count
    // the find a second time.
    EXPECT_EQ(s.at("inventoryg.objects.objectminimonkey").frame(), 2);
}

}  // namespace
