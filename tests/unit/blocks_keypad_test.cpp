// The keypad with display, played by tapping where the keys lie: the shared keys, displays and
// right-key overlays as every stage binds them, in a four-place and a five-place keypad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/keypad.h"
#include "stages/common/shared_keypad.h"
#include "stages/common/scene_container.h"
#include "container_stage.h"

namespace {

using namespace game;

// Key k in the display's space, as the asset tool lays the keys out: rows of three under the display.
struct Spot {
    int x, y;
};
Spot keySpot(int key) { return {((key - 1) % 3) * 105, 100 + ((key - 1) / 3) * 105}; }
const Spot kDisplayAt{330, 40};

std::string rect(int x, int y, int w, int h) {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + ", " + std::to_string(h) + "]";
}

// A keypad panel of `frames` frames with nine keys of class `key`, the display and a close hit area.
std::string panel(const std::string& key, const std::string& display, const std::string& close, int frames, int error) {
    std::string kids;
    for (int k = 1; k <= 9; ++k) {
        Spot s = keySpot(k);
        kids += R"({"name": ")" + keyName(k) + R"(", "class": ")" + key + R"(", "frames": [1, )" +
                std::to_string(frames) + R"(], "depth": )" + std::to_string(k) +
                R"(, "rect": )" + rect(kDisplayAt.x + s.x, kDisplayAt.y + s.y, 90, 90) + "},\n";
    }
    kids += R"({"name": "numbers", "class": ")" + display + R"(", "frames": [1, )" + std::to_string(frames) +
            R"(], "depth": 20, "rect": )" + rect(kDisplayAt.x, kDisplayAt.y, 300, 70) + "},\n";
    kids += R"({"name": ")" + close + R"(", "class": "hit", "frames": [1, )" + std::to_string(frames) +
            R"(], "depth": 30, "rect": [860, 20, 80, 80]})";
    return R"({"frames": )" + std::to_string(frames) + R"(, "size": [960, 540], "labels": {"error": )" +
           std::to_string(error) + R"(}, "children": [)" + kids + "]}";
}

// A display whose place k (its frame k) carries the overlays `places[k - 1]`, each over its key.
std::string display(const std::vector<std::vector<std::pair<std::string, int>>>& places) {
    std::string kids;
    int depth = 0;
    for (size_t f = 0; f < places.size(); ++f)
        for (const auto& [cls, key] : places[f]) {
            Spot s = keySpot(key);
            kids += std::string(kids.empty() ? "" : ",\n") + R"({"name": ")" + keyName(key) + R"(", "class": ")" + cls +
                    R"(", "frame": )" + std::to_string(f + 1) + R"(, "depth": )" + std::to_string(++depth) +
                    R"(, "rect": )" + rect(s.x, s.y, 90, 90) + "}";
        }
    return R"({"frames": 12, "size": [300, 70], "shape": [0, 0, 300, 70], "children": [)" + kids + "]}";
}

std::string overlayClass(const std::string& symbol) {
    return "\"" + symbol + R"(": {"size": [90, 90], "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1, "rect": [0, 0, 90, 90]}]})";
}

std::string keyClass(const std::string& symbol) {
    return "\"" + symbol + R"(": {"size": [90, 90], "shape": [0, 0, 90, 90], "children": [
      {"name": "button", "class": "keypadbutton_s23", "frame": 1, "depth": 1, "rect": [0, 0, 90, 90]},
      {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 2, "rect": [0, 0, 90, 90]}]})";
}

// Room "room" (frame 2) with the safe and the gate; "pad" (3): the four-place keypad, whose display also
// carries another keypad's overlays (`squaregoodcopy3_5775` on key 7, `squaregood2copy_4033` on key 9);
// "pad5" (4): the five-place keypad with sounding keys, closed by its `crossbutton`.
std::string stageJson() {
    std::string classes = R"(
  "hit": {"size": [90, 90], "shape": [0, 0, 90, 90]},
  "GameRoot": {"frames": 2, "size": [960, 640], "children": [{"name": "scene", "class": "ctr", "frame": 2, "depth": 1, "rect": [0, 0, 960, 640]}]},
  "ctr": {"frames": 4, "size": [960, 640], "labels": {"room": 2, "pad": 3, "pad5": 4}, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 4], "depth": 1, "rect": [0, 0, 960, 540]},
    {"name": "puzzle", "class": "padA", "frame": 3, "depth": 2, "rect": [0, 0, 960, 540]},
    {"name": "puzzle", "class": "padB", "frame": 4, "depth": 2, "rect": [0, 0, 960, 540]}]},
  "holder": {"size": [960, 540], "children": [
    {"name": "safe", "class": "safe", "frame": 1, "depth": 1, "rect": [0, 0, 10, 10]},
    {"name": "gate", "class": "gate", "frame": 1, "depth": 2, "rect": [20, 0, 10, 10]}]},
  "safe": {"frames": 5},
  "gate": {"frames": 20, "labels": {"unlock": 10}},
  "keypadbutton_s23": {"frames": 6},
)";
    classes += keyClass("squaregrass01copy2_4028") + ",\n" + keyClass("squaregrass01copy4_5771") + ",\n";
    for (const OverlayClass& o : sharedOverlays()) classes += overlayClass(o.symbol) + ",\n";
    classes += R"("numbersg_3843": )" +
               display({{{"squaregood_3844", 2}, {"squaregoodcopy3_5775", 7}},
                        {{"squaregood2_3845", 5}, {"squaregood2copy_4033", 9}},
                        {{"squaregood3_3846", 3}},
                        {{"squaregood4_3847", 1}}}) +
               ",\n";
    classes += R"("numbersgcopy2_4173": )" +
               display({{{"squaregood5_4178", 3}},
                        {{"squaregood2copy2_4175", 1}},
                        {{"squaregood3copy2_4176", 7}},
                        {{"squaregood4copy2_4177", 9}},
                        {{"squaregood5_4178", 3}}}) +
               ",\n";
    classes += R"("padA": )" + panel("squaregrass01copy2_4028", "numbersg_3843", "playnowbutton", 36, 3) + ",\n";
    classes += R"("padB": )" + panel("squaregrass01copy4_5771", "numbersgcopy2_4173", "crossbutton", 33, 5);
    return R"({"screen": {"width": 960, "height": 640, "fps": 30},
 "sounds": {"gong": 1, "screwwav": 0.3, "error": 1},
 "classes": {)" + classes + "}}";
}

const std::vector<int> kCodeA = {2, 5, 3, 1};
const std::vector<int> kCodeB = {3, 1, 7, 9, 3};

const std::vector<std::string> kOverlaysA = {"squaregood_3844", "squaregood2_3845", "squaregood3_3846",
                                             "squaregood4_3847"};

void bindStage(rt::Registry& r, const std::vector<std::string>& codeA) {
    const StageConventions& s = kFlagsOnContainer;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 4}));
    r.bind("safe", runClip({.stops = {1, 5}}));
    r.bind("gate", runClip({.stops = {1, 20}}));
    bindSharedKeypadParts(r);
    r.bind("padA", keypadPanel({.code = codeA,
                                .room = "room",
                                .opens = {.path = "scene1.safe"}}));
    r.bind("padB", keypadPanel({.code = {"squaregood5_4178", "squaregood2copy2_4175", "squaregood3copy2_4176",
                                         "squaregood4copy2_4177", "squaregood5_4178"},
                                .close = "crossbutton",
                                .room = "room",
                                .opens = {.path = "scene1.gate", .label = "unlock"}}));
}

struct Stage : testing_game::ContainerStage {
    explicit Stage(const std::vector<std::string>& codeA = kOverlaysA)
        : ContainerStage(stageJson(), [&codeA](rt::Registry& r) { bindStage(r, codeA); }) {}
    // A tap where key `key` lies: whatever lies on top there takes it, as for a player.
    void tapKey(int key) {
        Spot s = keySpot(key);
        double x = kDisplayAt.x + s.x + 45, y = kDisplayAt.y + s.y + 45;
        runtime->pointerMove(x, y);
        runtime->pointerDown(x, y);
        runtime->pointerUp(x, y);
        ticks();
    }
    void type(const std::vector<int>& keys) {
        for (int k : keys) tapKey(k);
    }
};

TEST(Keypad, OnlyTheCodeInItsOrderOpensTheTargetAndReturnsToTheRoom) {
    struct Case {
        std::vector<int> keys;
        bool opens;
    } cases[] = {
        {{2, 5, 3, 1}, true},
        {{5, 2, 3, 1}, false},  // a key right for a later place counts as wrong when pressed earlier
        {{9, 5, 3, 1}, false},  // one wrong key at each place
        {{2, 9, 3, 1}, false},
        {{2, 5, 9, 1}, false},
        {{2, 5, 3, 9}, false},
        {{7, 9, 3, 1}, false},  // the overlays of the other keypad on the same display take no taps here
        {{1, 3, 5, 2}, false},
    };
    for (const auto& c : cases) {
        Stage s;
        s.start();
        s.open("pad");
        s.type(c.keys);
        s.ticks();  // the display's frame 5 has played the panel on to its judgement
        EXPECT_EQ(s.ctr().currentLabel(), c.opens ? "room" : "pad") << c.keys[0] << c.keys[1];
        EXPECT_EQ(s.ctr().find("puzzle") == nullptr, c.opens);
        s.ticks(5);
        EXPECT_EQ(s.frame("scene1.safe"), c.opens ? 5 : 1);
        EXPECT_EQ(s.played("screwwav"), 0);  // these keys and overlays are silent
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(Keypad, AWrongEntryShowsFourDigitsThenRunsItsErrorAndTheKeypadIsReadyAgain) {
    Stage s;
    s.start();
    s.open("pad");
    s.type({2, 5, 9});
    EXPECT_EQ(s.frame("puzzle.numbers"), 4);  // every press steps the display, wrong or right
    EXPECT_TRUE(s.ctr().isFalse("numberscorrect"));
    s.tapKey(1);
    EXPECT_EQ(s.frame("puzzle.numbers"), 5);
    s.ticks();
    EXPECT_EQ(s.frame("puzzle"), 3);  // "error"
    s.ticks(10);
    EXPECT_EQ(s.frame("puzzle.numbers"), 9);
    EXPECT_EQ(s.played("error"), 1);
    // Keys pressed during the run turn the display round to 9 again; they start no entry.
    s.tapKey(2);
    s.ticks(3);
    EXPECT_EQ(s.frame("puzzle.numbers"), 9);
    s.ticks(33 - s.frame("puzzle"));
    EXPECT_EQ(s.frame("puzzle"), 33);
    EXPECT_EQ(s.frame("puzzle.numbers"), 1);
    s.ticks(4);
    EXPECT_EQ(s.frame("puzzle"), 1);
    EXPECT_FALSE(s.at("puzzle").playing());
    EXPECT_TRUE(s.ctr().isTrue("numberscorrect"));
    s.type(kCodeA);
    s.ticks();
    EXPECT_EQ(s.ctr().currentLabel(), "room");
    EXPECT_EQ(s.played("error"), 1);
}

TEST(Keypad, AnEntryBegunOnceTheErrorRunHasClearedTheDisplayIsJudgedAsAWhole) {
    // The panel rests three frames past frame 33, where the display clears, before it wraps to frame 1;
    // an entry begun there goes on across the wrap. A wrong key in it is not forgiven by frame 1 setting
    // `numberscorrect` true again, and its fourth press is judged wherever the panel stands.
    struct Case {
        int from;  // the panel frame of the first press: 33 and 34 judge on the fourth press after the
                   // wrap, 36 steps the display at the wrap itself
        std::vector<int> keys;
        bool opens;
    } cases[] = {
        {33, {9, 5, 3, 1}, false}, {34, {9, 5, 3, 1}, false}, {36, {9, 5, 3, 1}, false},
        {33, kCodeA, true},        {34, kCodeA, true},        {36, kCodeA, true},
    };
    for (const Case& c : cases) {
        Stage s;
        s.start();
        s.open("pad");
        s.type({9, 9, 9, 9});
        for (int t = 0; t < 40 && s.frame("puzzle") != c.from; ++t) s.ticks();
        ASSERT_EQ(s.frame("puzzle"), c.from);
        ASSERT_EQ(s.frame("puzzle.numbers"), 1);
        s.type(c.keys);
        s.ticks();
        const std::string at = "from frame " + std::to_string(c.from) + ", first key " + std::to_string(c.keys[0]);
        EXPECT_EQ(s.ctr().currentLabel(), c.opens ? "room" : "pad") << at;
        if (c.opens) continue;
        EXPECT_GE(s.frame("puzzle"), 3) << at;  // judged wrong: the error run again
        s.ticks(40);
        EXPECT_EQ(s.played("error"), 2) << at;
        ASSERT_EQ(s.frame("puzzle"), 1) << at;
        EXPECT_EQ(s.frame("puzzle.numbers"), 1) << at;
        s.type(kCodeA);
        s.ticks();
        EXPECT_EQ(s.ctr().currentLabel(), "room") << at;
    }
}

TEST(Keypad, ClosingMidEntryForgetsItAndTheNextVisitStartsAfresh) {
    Stage s;
    s.start();
    s.open("pad");
    s.type({2, 5, 9});
    s.TestGame::release("scene.puzzle.playnowbutton");
    EXPECT_EQ(s.ctr().currentLabel(), "room");
    s.open("pad");
    EXPECT_EQ(s.frame("puzzle.numbers"), 1);
    EXPECT_TRUE(s.ctr().isTrue("numberscorrect"));
    s.type(kCodeA);
    s.ticks();
    EXPECT_EQ(s.ctr().currentLabel(), "room");
}

TEST(Keypad, FivePlacesWithSoundingKeysOpenTheirTargetFromItsLabel) {
    for (bool right : {true, false}) {
        Stage s;
        s.start();
        s.open("pad5");
        std::vector<int> keys = kCodeB;
        if (!right) keys[4] = 4;
        s.type({keys.begin(), keys.begin() + 4});
        EXPECT_EQ(s.frame("puzzle.numbers"), 5);  // four places of five: nothing judged yet
        EXPECT_EQ(s.frame("puzzle"), 1);
        s.tapKey(keys[4]);
        s.ticks();
        EXPECT_EQ(s.ctr().currentLabel(), right ? "room" : "pad5");
        EXPECT_EQ(s.frame("scene1.gate"), right ? 10 : 1);
        EXPECT_EQ(s.played("screwwav"), 5);  // every press, right or wrong
        s.ticks(12);
        EXPECT_EQ(s.played("error"), right ? 0 : 1);
    }
    Stage s;
    s.start();
    s.open("pad5");
    s.TestGame::release("scene.puzzle.crossbutton");
    EXPECT_EQ(s.ctr().currentLabel(), "room");
}

TEST(Keypad, ACodeNamingAnOverlayTheDisplayLacksThereIsReported) {
    Stage s({"squaregood2_3845", "squaregood2_3845", "squaregood3_3846", "squaregood4_3847"});
    s.start();
    s.open("pad");
    ASSERT_EQ(s.diagnostics.size(), 1u);
    EXPECT_NE(s.diagnostics[0].find("no right-key overlay squaregood2_3845 on frame 1"), std::string::npos)
        << s.diagnostics[0];
}

// The shared displays carry each overlay over the key that it presses, named after that key.
TEST(KeypadParts, EveryOverlayOnASharedDisplayLiesOverTheKeyItPresses) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    int seen = 0;
    for (const char* display : {"numbersg_3843", "numbersgcopy2_4173"}) {
        const rt::ClassDef* def = assets.find(display);
        ASSERT_NE(def, nullptr) << display;
        for (const rt::Placement& p : def->children) {
            bool known = false;
            for (const OverlayClass& o : sharedOverlays())
                if (p.className == o.symbol) {
                    known = true;
                    EXPECT_EQ(p.name, keyName(o.key)) << display << " " << p.className;
                }
            EXPECT_TRUE(known) << display << " carries " << p.className;
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

}  // namespace

