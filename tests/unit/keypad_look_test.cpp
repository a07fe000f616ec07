// The keypad check of the look tables on a small keypad: it finds a key that does not say its digit,
// and a right-key overlay that a player can tell from its key; a see-through overlay passes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/screenshot.h"
#include "keypad_look.h"
#include "look_reader.h"
#include "test_game.h"

namespace {

// A panel of nine keys of one class, each placement saying `digit(k)`, and a display whose overlay lies
// over key 5 with the class fields `overlay`.
std::string keypad(const std::function<std::string(int)>& digit, const std::string& overlay) {
    std::string keys;
    for (int k = 1; k <= 9; ++k) {
        const int x = 100 + (k - 1) % 3 * 100, y = 200 + (k - 1) / 3 * 100;
        const std::string caption = digit(k).empty() ? "" : R"(, "caption": ")" + digit(k) + "\"";
        keys += R"({"name": "button0)" + std::to_string(k) + R"(", "class": "key", "frame": 1, "depth": )" +
                std::to_string(k) + R"(, "rect": [)" + std::to_string(x) + ", " + std::to_string(y) + ", 90, 90]" +
                caption + "},";
    }
    return R"({"screen": {"width": 960, "height": 640, "fps": 30}, "classes": {
      "GameRoot": {"size": [960, 640], "children": [{"name": "pad", "class": "pad", "frame": 1, "depth": 1, "rect": [0, 0, 960, 640]}]},
      "pad": {"size": [960, 640], "shape": [0, 0, 960, 640], "caption": "keypad", "children": [)" + keys + R"(
        {"name": "numbers", "class": "display", "frame": 1, "depth": 20, "rect": [100, 100, 290, 60]}]},
      "key": {"size": [90, 90], "shape": [0, 0, 90, 90], "caption": "key",
        "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0, 90, 90]}]},
      "display": {"size": [290, 60], "shape": [0, 0, 290, 60], "caption": "digits entered",
        "children": [{"name": "button05", "class": "overlay", "frame": 1, "depth": 1, "rect": [100, 200, 90, 90]}]},
      "overlay": {"size": [90, 90], )" + overlay + R"(
        "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0, 90, 90]}]},
      "hitarea": {"shape": [0, 0, 100, 100]}}})";
}

// Every key and the overlay tappable, as the game arms them.
struct Pad : testing_game::TestGame {
    explicit Pad(const std::string& json) : TestGame(json) {
        registry.bind("GameRoot", rt::Behaviour{}.frame(1, [](rt::Clip& c) {
            c.stop();
            for (int k = 1; k <= 9; ++k) c.at("pad.button0" + std::to_string(k) + ".playnowbutton").setHandCursor(true);
            c.at("pad.numbers.button05.playnowbutton").setHandCursor(true);
        }));
        start();
    }
};

TEST(KeypadLook, FindsAKeyWithoutItsDigitAndAnOverlayThatMarksTheRightKey) {
    const auto digits = [](int k) { return std::to_string(k); };
    struct Case {
        const char* what;
        std::string json;
        std::vector<std::string> faults;  // a word of each fault, in order
    } cases[] = {
        {"see-through overlay", keypad(digits, R"("see through": true,)"), {}},
        {"an overlay of its own words", keypad(digits, R"("caption": "square good",)"), {"marks"}},
        {"an overlay that reads like its key but in another colour", keypad(digits, R"("caption": "5",)"), {"marks"}},
        {"key 7 without its digit", keypad([](int k) { return k == 7 ? std::string() : std::to_string(k); },
                                           R"("see through": true,)"),
         {"says \"key\", not its digit 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pad pad(c.json);
        std::optional<app::Shot> shot = app::renderScreen(*pad.runtime);
        ASSERT_TRUE(shot);
        look_reader::Findings found;
        keypad_look::checkKeypads(shot->boxes, *pad.runtime, "pad", found);
        const std::vector<std::string> got = found.list();
        ASSERT_EQ(got.size(), c.faults.size()) << testing::PrintToString(got);
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NE(got[i].find(c.faults[i]), std::string::npos) << got[i];
    }
}

}  // namespace
