// The mechanics first met in stages 9 to 12: the socket taking several items in its three count
// forms with the step counter, the item hotspot, the fitted piece and the keyhole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/inventory.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/item_icon.h"
#include "stages/common/keyhole.h"
#include "stages/common/scene_container.h"
#include "stages/common/socket.h"
#include "container_stage.h"

namespace {

using namespace game;

// The arguments are the sounds, the inventory icons and the classes of the room. Frame ranges of
// the hit areas fix when a clip can be clicked: man only on 1, pole on 1 to 3, chain only from 2,
// and tokens through three areas that start on 2, 6 and 10.
const std::string kStage = testing_game::containerStageJson(R"("screwwav": 0.3, "rattlewav": 0.5, "unlock": 0.5)",
    {{"objecta", "icon"}, {"objectb", "icon"}, {"objectc", "icon"}, {"objecttokens", "tokens", 0}}, R"(
  "tokens": {"frames": 17, "children": [
    {"name": "playnowbutton", "class": "hit", "frames": [2, 17], "depth": 1},
    {"name": "playnowbutton2", "class": "hit", "frames": [6, 17], "depth": 2},
    {"name": "playnowbutton3", "class": "hit", "frames": [10, 17], "depth": 3}]},
  "holder": {"children": [
    {"name": "place", "class": "place", "frame": 1, "depth": 1},
    {"name": "place2", "class": "place", "frame": 1, "depth": 2},
    {"name": "door", "class": "door", "frame": 1, "depth": 3},
    {"name": "pile", "class": "pile", "frame": 1, "depth": 4},
    {"name": "man", "class": "man", "frame": 1, "depth": 5},
    {"name": "lock", "class": "lock", "frame": 1, "depth": 6},
    {"name": "piece", "class": "piece", "frame": 1, "depth": 7},
    {"name": "keyhole", "class": "keyhole", "frame": 1, "depth": 8},
    {"name": "wall", "class": "wall", "frame": 1, "depth": 9},
    {"name": "pole", "class": "pole", "frame": 1, "depth": 10},
    {"name": "chain", "class": "chain", "frame": 1, "depth": 11},
    {"name": "token", "class": "token", "frame": 1, "depth": 12}]},
  "pole": {"frames": 4, "children": [
    {"name": "inner", "class": "inner", "frames": [1, 4], "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frames": [1, 3], "depth": 2}]},
  "inner": {"frames": 4},
  "chain": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frames": [2, 6], "depth": 1}]},
  "token": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "place": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "door": {"frames": 6},
  "pile": {"frames": 4, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 4], "depth": 1}]},
  "man": {"frames": 5, "children": [
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1},
    {"name": "ta", "class": "tool", "frames": [1, 2], "depth": 2},
    {"name": "tb", "class": "tool", "frames": [1, 2], "depth": 3}]},
  "tool": {"frames": 2},
  "lock": {"frames": 2, "children": [{"name": "spot", "class": "spot", "frame": 1, "depth": 1}]},
  "spot": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "piece": {"frames": 5, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 5], "depth": 1}]},
  "keyhole": {"frames": 13, "labels": {"unlock": 13},
              "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "wall": {"frames": 20, "labels": {"unlock": 12}})");

// List order is test order: with a and b both selected, a is taken. The flag names are one letter
// plus "up", which Stage::select() builds itself, so a new item has to follow that pattern.
const std::vector<SocketItem> kItems = {{.flag = "aup", .icon = "objecta"},
                                        {.flag = "bup", .icon = "objectb"},
                                        {.flag = "cup", .icon = "objectc"}};
// The done-flag form: each tool taken raises its done flag and shows in the taker's hands.
const std::vector<SocketItem> kTools = {{.flag = "aup", .icon = "objecta", .done = "adone", .shows = "ta"},
                                        {.flag = "bup", .icon = "objectb", .done = "bdone", .shows = "tb"}};

// The fixture stage keeps its flags on the container, which keeps no guard, as stages 10 on do.
constexpr const StageConventions& kConventions = kFlagsOnContainer;

// GameRoot stops on its init frame; every class of the room is bound to its block.
void bindStage(rt::Registry& r) {
    const StageConventions& s = kConventions;
    r.bind("GameRoot", testing_game::stopping());
    // p1 is not among the flags set to false, and the fitted piece test relies on that: it expects
    // p1 to be unset until the right position is first reached.
    r.bind("ctr", sceneContainer(s, {.frames = 2, .flagsFalse = {"adone", "bdone"}}));
    r.bind("inv", stageInventory(s, {.heldFlags = {"aup", "bup", "cup"}}));
    // One class serves objecta, objectb and objectc, so its behaviour cannot carry a flag for
    // each. The tests set the flags through select() instead of clicking the icons.
    r.bind("icon", itemIcon(s, {.flag = "unused"}));
    r.bind("place", socket(s, {.items = kItems, .counter = "door", .takenFrame = 2, .takenSound = "screwwav"}));
    // The first two takes leave the counter waiting on 2 and then 3; the third runs it through 4
    // and 5, where unlock sounds, to the stop on 6.
    rt::Behaviour door = stepCounter({.waiting = 3});
    addRun(door, {.stops = {6}, .sounds = {{5, "unlock"}}});
    r.bind("door", door);
    // Each take plays the pile on, and the stops on 2, 3 and 4 hold it after one frame; without
    // them a single take would run through the rest.
    rt::Behaviour pile = socket(s, {.items = kItems, .stepSelf = true});
    addRun(pile, {.stops = {2, 3, 4}});
    r.bind("pile", pile);
    // A click brings man to 2, where the tools are tested. With both done flags true he goes on
    // from 3, and from 4 he returns to 1, so a test must look at frame 3 before more ticks pass.
    rt::Behaviour man = socket(s, {.items = kTools, .testFrame = 2, .runFrame = 3});
    addRun(man, {.stops = {5}, .back = {{4, 1}}});
    r.bind("man", man);
    r.bind("tool", [] {
        rt::Behaviour b;
        addRun(b, {.stops = {1, 2}});
        return b;
    }());
    r.bind("lock", [] {
        rt::Behaviour b;
        addRun(b, {.stops = {1, 2}});
        return b;
    }());
    r.bind("spot", itemHotspot(s, {.items = {{"aup", "objecta"}, {"bup", "objectb"}}, .toContainer = 3}));
    // The positions are 2 to 4. Frame 5 is only passed on the way from the last position back to
    // 2.
    r.bind("piece", fittedPiece(s, {.flag = "p1", .toContainer = 2, .right = 4, .last = 4}));
    r.bind("keyhole", keyhole(s, {.flag = "aup", .icon = "objecta", .door = "wall"}));
    r.bind("wall", [] {
        rt::Behaviour b;
        addRun(b, {.stops = {1, 20}});
        return b;
    }());
    // Pole and its child inner step together. The sounds belong to inner, one on each of the
    // frames 2, 3 and 4, so the socket names no taken sound.
    rt::Behaviour pole = socket(s, {.items = kItems, .stepSelf = true, .stepsChild = "inner"});
    addRun(pole, {.stops = {2, 3, 4}});
    r.bind("pole", pole);
    r.bind("inner", runClip({.stops = {1, 2, 3, 4}, .sounds = {{2, "screwwav"}, {3, "screwwav"}, {4, "screwwav"}}}));
    r.bind("chain", fittedPiece(s, {.flag = "p3", .toContainer = 2, .right = 4, .last = 5, .soundOnClick = false,
                                    .soundFrames = {2, 3, 4, 5, 6}}));
    // Frame 1 is the empty icon, so a count of 12 is reached on frame 13, where tokensdone goes
    // up.
    r.bind("tokens", counterIcon(s, "tokensup", {.doneFlag = "tokensdone", .count = 12, .extraStops = {14, 15, 17},
                                                 .moreHitAreas = {{6, "playnowbutton2"}, {10, "playnowbutton3"}}}));
    r.bind("token", countedPickup({.counter = "objecttokens", .playsCounter = true}));
}

// The fixture stage; paths are under the scene container, pointer events under its room.
struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) {}
    void start() {
        ContainerStage::start();
        // The icons are put on frame 2, the frame of an item the player has, so that a take shows
        // as a return to 1. This must follow the base start(), which brings up the scene they are
        // in.
        for (const char* icon : {"objecta", "objectb", "objectc"}) at("inventoryg.objects." + std::string(icon)).gotoAndStop(2);
    }
    void release(const std::string& path) { TestGame::release("scene.scene1." + path); }
    void press(const std::string& path) { TestGame::press("scene.scene1." + path); }
    // Selects items as their icons do: the flag true, the inventory on its item-held frame.
    void select(const std::string& items) {
        // Each letter names one flag: "ba" sets bup and aup, and the order of the letters does not
        // decide which item is taken. An empty string selects nothing and leaves the inventory
        // where it is.
        for (char item : items) ctr().set(std::string(1, item) + "up", true);
        if (!items.empty()) at("inventoryg").gotoAndStop(3);
    }
};

// Whichever items are selected, one click takes only the first in test order.
struct TakeCase {
    const char* selected;
    char taken;  // 0: nothing taken
};
const TakeCase kTakes[] = {{"", 0}, {"a", 'a'}, {"b", 'b'}, {"c", 'c'}, {"ba", 'a'}, {"cb", 'b'}, {"abc", 'a'}};

// Compares icons, flags and inventory with the expected take. For "abc" with a taken: objecta on
// 1, the other two on 2, all three flags down and the inventory on 1. For "c" where c is not
// accepted: every icon on 2, cup still true and the inventory on 3.
void expectOneTaken(Stage& s, const TakeCase& t) {
    for (char item : std::string("abc")) {
        const std::string icon = std::string("inventoryg.objects.object") + item;
        EXPECT_EQ(s.frame(icon), item == t.taken ? 1 : 2) << t.selected << " " << item;
        // A take closes the inventory, which deselects the rest; no take leaves the selection alone.
        bool stillSelected = t.taken == 0 && std::string(t.selected).find(item) != std::string::npos;
        EXPECT_EQ(s.ctr().isTrue(std::string(1, item) + "up"), stillSelected) << t.selected << " " << item;
    }
    EXPECT_EQ(s.frame("inventoryg"), t.taken ? 1 : (std::string(t.selected).empty() ? 1 : 3)) << t.selected;
}

TEST(Socket, OneClickTakesTheFirstSelectedItemAndStepsTheCounterOnce) {
    for (const auto& t : kTakes) {
        Stage s;
        s.start();
        s.select(t.selected);
        s.release("place.playnowbutton");
        expectOneTaken(s, t);
        // Taking the item, showing frame 2 and sounding all happen within the release, as no tick
        // has passed yet. The door is only set playing, so its step is checked after the next
        // tick.
        EXPECT_EQ(s.frame("scene1.place"), t.taken ? 2 : 1) << t.selected;
        EXPECT_EQ(s.played("screwwav"), t.taken ? 1 : 0) << t.selected;
        s.ticks();
        EXPECT_EQ(s.frame("scene1.door"), t.taken ? 2 : 1) << t.selected;
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(Socket, ThirdTakeRunsTheStepCounterIntoItsActionWhicheverPlaceTakesIt) {
    // A place that already holds an item takes another one silently and still counts it.
    struct Case {
        std::vector<std::string> places;
        // The sounds count the distinct places used, not the takes: place, place2, place gives 2,
        // and place three times gives 1.
        int seatSounds;
    } cases[] = {{{"place", "place2", "place"}, 2}, {{"place", "place", "place"}, 1}, {{"place2", "place", "place2"}, 2}};
    for (const auto& c : cases) {
        Stage s;
        s.start();
        const char* items[] = {"c", "a", "b"};
        for (size_t i = 0; i < c.places.size(); ++i) {
            s.select(items[i]);
            s.release(c.places[i] + ".playnowbutton");
            s.ticks();
            // The door rests after the first two takes, on 2 and then 3. After the third it is
            // running, so its frame is checked only once the run has ended.
            if (i < 2) {
                EXPECT_EQ(s.frame("scene1.door"), static_cast<int>(i) + 2);
            }
        }
        EXPECT_EQ(s.played("screwwav"), c.seatSounds);
        s.ticks(4);
        EXPECT_EQ(s.frame("scene1.door"), 6);
        EXPECT_EQ(s.played("unlock"), 1);
    }
}

TEST(Socket, OwnFramesFormStepsItselfOneFramePerTake) {
    Stage s;
    s.start();
    s.release("pile.playnowbutton");  // nothing selected: nothing happens
    s.ticks();
    EXPECT_EQ(s.frame("scene1.pile"), 1);
    for (int k = 1; k <= 3; ++k) {
        s.select(std::string(1, static_cast<char>('a' + k - 1)));
        s.release("pile.playnowbutton");
        // Stepping one frame needs fewer ticks than this; a pile that failed to stop would be
        // further on by now.
        s.ticks(3);
        EXPECT_EQ(s.frame("scene1.pile"), k + 1);
    }
}

TEST(Socket, DoneFlagFormNeedsTwoEntriesAndRemembersTheFirstTool) {
    struct Case {
        const char* first;
        const char* second;
        bool runsAfterSecond;
    } cases[] = {{"a", "b", true}, {"b", "a", true}, {"ab", "b", true}, {"ab", "a", false}, {"", "a", false}};
    // In "ab" then "b" the first click takes only a, and closing the inventory drops b, which must
    // be selected again. In "ab" then "a" the tool a is already done and b never was, so man stays
    // on 2. An empty first click still reaches the test frame but raises no done flag.
    for (const auto& c : cases) {
        Stage s;
        s.start();
        s.select(c.first);
        s.release("man.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("scene1.man"), 2) << c.first;
        bool tookA = std::string(c.first).find('a') != std::string::npos;
        bool tookB = !tookA && std::string(c.first).find('b') != std::string::npos;
        EXPECT_EQ(s.ctr().isTrue("adone"), tookA) << c.first;
        EXPECT_EQ(s.ctr().isTrue("bdone"), tookB) << c.first;
        EXPECT_EQ(s.frame("scene1.man.ta"), tookA ? 2 : 1) << c.first;
        EXPECT_EQ(s.frame("scene1.man.tb"), tookB ? 2 : 1) << c.first;
        // The hit area of man exists only on frame 1, so without this move the second click would
        // have no target.
        s.at("scene1.man").gotoAndStop(1);  // what the stage's refusal clip does
        s.select(c.second);
        s.release("man.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("scene1.man"), c.runsAfterSecond ? 3 : 2) << c.first << " then " << c.second;
    }
}

TEST(ItemHotspot, PlaysItsHolderOnWithTheFirstSelectedItemAndOtherwiseDoesNothing) {
    // "c" is not on the spot's list, so that case must leave the flag and the inventory as they
    // are.
    const TakeCase cases[] = {{"", 0}, {"c", 0}, {"a", 'a'}, {"b", 'b'}, {"ba", 'a'}};
    for (const auto& t : cases) {
        Stage s;
        s.start();
        s.select(t.selected);
        s.release("lock.spot.playnowbutton");
        expectOneTaken(s, t);
        s.ticks();
        EXPECT_EQ(s.frame("scene1.lock"), t.taken ? 2 : 1) << t.selected;
        // The spot is placed only on lock's frame 1, so playing the lock on removes the hotspot
        // and it cannot be used twice.
        EXPECT_EQ(s.ctr().find("scene1.lock.spot") != nullptr, !t.taken) << t.selected;
        EXPECT_EQ(s.played("screwwav") + s.played("rattlewav"), 0);
    }
}

TEST(FittedPiece, InertUntilFittedThenCyclesItsPositionsNeverBackToEmpty) {
    Stage s;
    s.start();
    // Frame 1 is the empty place. This press must not move the piece, set its flag or sound; the
    // total of five sounds at the end, one for each later press, covers the last of these.
    s.press("piece.playnowbutton");
    s.ticks(2);
    EXPECT_EQ(s.frame("scene1.piece"), 1);
    EXPECT_TRUE(s.ctr().get("p1").isUnset());
    s.at("scene1.piece").play();  // the fitting clip plays it on
    s.ticks();
    struct Step {
        int frame;
        const char* flag;
    } steps[] = {{3, "unset"}, {4, "true"}, {2, "false"}, {3, "false"}, {4, "true"}};
    // p1 is still unset on 3, goes true on 4 and is false once the piece has left it. The third
    // press starts from 4, passes 5 and lands on 2 within one tick.
    for (const auto& st : steps) {
        s.press("piece.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("scene1.piece"), st.frame);
        EXPECT_EQ(s.ctr().get("p1").text(), st.flag) << st.frame;
    }
    EXPECT_EQ(s.played("screwwav"), 5);
}

TEST(Socket, AnInnerChildShowsAndSoundsEachTake) {
    Stage s;
    s.start();
    for (int k = 1; k <= 3; ++k) {
        s.select(std::string(1, static_cast<char>('a' + k - 1)));
        s.release("pole.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("scene1.pole"), k + 1);
        EXPECT_EQ(s.frame("scene1.pole.inner"), k + 1);
        EXPECT_EQ(s.played("screwwav"), k);
    }
    // Full, it takes no more: its hit area is gone.
    EXPECT_EQ(s.ctr().find("scene1.pole.playnowbutton"), nullptr);
}

TEST(FittedPiece, OneWithSoundFramesSoundsOnEveryFrameItEntersNotOnThePress) {
    Stage s;
    s.start();
    s.at("scene1.chain").gotoAndStop(2);  // fitted
    EXPECT_EQ(s.played("screwwav"), 1);
    for (int frame : {3, 4, 5}) {
        s.press("chain.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("scene1.chain"), frame);
    }
    EXPECT_TRUE(s.ctr().isFalse("p3"));
    // One play came from entering 2 and three from 3, 4 and 5, with none for the presses
    // themselves. p3 was raised on 4 and is false again because 5 is a position beyond the right
    // one.
    EXPECT_EQ(s.played("screwwav"), 4);
    // From the last position, through frame 6, back to frame 2: both sound.
    s.press("chain.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.frame("scene1.chain"), 2);
    EXPECT_FALSE(s.at("scene1.chain").playing());
    EXPECT_EQ(s.played("screwwav"), 6);
    EXPECT_TRUE(s.diagnostics.empty());
}

// A counter icon with a further hit area shown from frame 6 and another from frame 10: each selects it.
TEST(CounterIcon, EachHitAreaSelectsItFromTheFrameThatShowsIt) {
    const struct {
        int frame;
        const char* hitArea;
    } cases[] = {{2, "playnowbutton"}, {6, "playnowbutton2"}, {10, "playnowbutton3"}, {13, "playnowbutton3"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.frame) + " " + k.hitArea);
        Stage s;
        s.start();
        rt::Clip& tokens = s.at("inventoryg.objects.objecttokens");
        // The frames are walked one at a time, so the actions of those passed run as well. Of the
        // frames tried, only 13 completes the count and raises tokensdone.
        for (int f = 2; f <= k.frame; ++f) tokens.gotoAndStop(f);
        ASSERT_NE(tokens.find(k.hitArea), nullptr);
        // Stage::release() would add scene1 to the path, but this icon is in the inventory, so the
        // base version is called with the whole path.
        s.TestGame::release("scene.inventoryg.objects.objecttokens." + std::string(k.hitArea));
        EXPECT_TRUE(s.ctr().isTrue("tokensup"));
        EXPECT_EQ(s.frame("inventoryg"), 3);
        EXPECT_EQ(s.ctr().isTrue("tokensdone"), k.frame == 13);
        EXPECT_TRUE(s.diagnostics.empty());
    }
}

TEST(CountedPickup, OneThatPlaysItsCounterStepsItATickLater) {
    Stage s;
    s.start();
    s.at("inventoryg.objects.objecttokens").gotoAndStop(5);
    s.release("token.playnowbutton");
    // The first tick takes the token to 2, which sets the counter playing; the second moves the
    // counter from 5 to 6. The three ticks after that check that it stops there and gains one, not
    // several.
    s.ticks();
    EXPECT_EQ(s.frame("scene1.token"), 2);
    EXPECT_EQ(s.frame("inventoryg.objects.objecttokens"), 5);
    s.ticks();
    EXPECT_EQ(s.frame("inventoryg.objects.objecttokens"), 6);
    s.ticks(3);
    EXPECT_EQ(s.frame("inventoryg.objects.objecttokens"), 6);
    EXPECT_TRUE(s.diagnostics.empty());
}

TEST(Keyhole, OnlyItsOwnKeyTurnsAndOpensTheDoor) {
    for (const char* selected : {"", "b", "a", "ba"}) {
        Stage s;
        s.start();
        s.select(selected);
        bool key = std::string(selected).find('a') != std::string::npos;
        s.release("keyhole.playnowbutton");
        s.ticks();
        // The rattle sounds once whatever is selected. With the key the keyhole goes straight to
        // unlock on 13 and the wall to its own unlock on 12 within this tick; without it the
        // keyhole shows 2 and is back on 1 ten ticks later.
        EXPECT_EQ(s.played("rattlewav"), 1) << selected;
        EXPECT_EQ(s.frame("scene1.keyhole"), key ? 13 : 2) << selected;
        EXPECT_EQ(s.frame("inventoryg.objects.objecta"), key ? 1 : 2) << selected;
        EXPECT_EQ(s.frame("scene1.wall"), key ? 12 : 1) << selected;
        s.ticks(10);
        EXPECT_EQ(s.frame("scene1.keyhole"), key ? 13 : 1) << selected;
        // A refused key leaves the selection as it was; a turned key closes the inventory.
        EXPECT_EQ(s.ctr().isTrue("bup"), std::string(selected) == "b") << selected;
    }
}

}  // namespace
