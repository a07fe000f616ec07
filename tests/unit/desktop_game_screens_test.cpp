// Screens of the real game as the script runner leaves them: what is drawn where a tap lands on a hit
// area must be that hit area (or what it holds); an item held, a colour piece's states and the
// leave-stage question, the hat and the kind chosen, as a player sees them in the game's own assets;
// a still screen is not painted again while its clips play on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/desktop/screenshot.h"
#include "app/desktop/window_frames.h"
#include "app/runner/runner.h"
#include "platform/clip.h"
#include "app/game_units.h"
#include "look_probe.h"

namespace {

// Climbs the parents from c, so a clip counts as within itself; a null c gives false.
bool within(const rt::Clip* c, const rt::Clip& ancestor) {
    for (; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

// The tally of one screen, filled by the recursive walk. Both fields are needed: an empty `wrong`
// proves nothing unless `hitAreas` shows that enough areas were compared.
struct Checked {
    int hitAreas = 0;
    std::vector<std::string> wrong;
};

void checkHitAreas(rt::Runtime& runtime, const rt::Clip& c, const app::Shot& shot, Checked& out) {
    // Ends the walk for the whole subtree, so a visible child of a hidden clip is not looked at
    // either.
    if (!c.visible()) return;
    if (c.hasHandlers() && c.shape()) {
        const app::DrawnBox* box = shot.boxOf(c);
        // A clip with no drawn box gets the point (-1, -1), which fails the bounds test below and
        // so is neither hit-tested nor counted.
        auto [x, y] = box ? look_probe::fillPoint(*box) : std::pair<int, int>{-1, -1};
        bool onScreen = x >= 0 && y >= 0 && x < shot.image.width && y < shot.image.height;
        rt::Clip* top = onScreen ? runtime.hitTest(x, y) : nullptr;
        // The tap may land on another clip that covers this one; such an area is passed over
        // without being counted. Only a hit on c itself or on something inside it is compared.
        if (top && within(top, c)) {
            ++out.hitAreas;
            const app::DrawnBox* drawn = shot.boxOf(*top);
            // Two ways to be wrong: the pixel differs from the fill recorded for the clip hit, as
            // when something else is painted over it, or that fill is not the colour of the clip's
            // subject. The second is asked only where the look's state sets no fill of its own,
            // since a state may recolour the box.
            if (!drawn || !(shot.image.at(x, y) == drawn->fill) ||
                (!drawn->look.state.fill && !(drawn->fill == app::colourOf(app::subjectOf(*top)))))
                out.wrong.push_back(c.describe() + " shows another colour than " + app::subjectOf(*top).symbol());
        }
    }
    for (const auto& child : c.children()) checkHitAreas(runtime, *child, shot, out);
}

TEST(DesktopGameScreens, HitAreasShowWhatATapThereReaches) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry registry;
    game::registerGame(registry);
    struct Case {
        const char* screen;
        const char* script;
        // A lower bound, so that a screen whose areas are all covered or missing fails instead of
        // passing with nothing compared.
        int atLeast;  // hit areas a player can reach on that screen
    } cases[] = {
        {"title", "tick 2\nexpect frame root 2\n", 3},
        {"menu", "tick 2\ngoto menu\ntick 2\nexpect label root menu\n", 8},
        {"stage 1, first room", "tick 2\ngoto scene01\ntick 2\nexpect label root scene01\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Checked checked;
        app::RunnerOptions opt;
        opt.strict = true;
        opt.screenshot = "unused.png";
        std::ostringstream out, err;
        // The callback gets the live runtime once the script has run, so the hit tests and the
        // picture see the same state. The image stays in memory; the callback makes no use of the
        // name in opt.screenshot.
        int status = app::runScript(assets, registry, c.script, c.screen, opt, out, err, [&](rt::Runtime& runtime, const std::string&) {
            std::optional<app::Shot> shot = app::renderScreen(runtime);
            if (!shot) return false;
            checkHitAreas(runtime, runtime.root(), *shot, checked);
            return true;
        });
        // Must come before the counts: if a script step failed, they would describe a screen other
        // than the one named, or none.
        ASSERT_EQ(status, 0) << err.str();
        EXPECT_GE(checked.hitAreas, c.atLeast);
        // Compared with an empty list rather than tested for emptiness, so that a failure prints
        // the clips at fault.
        EXPECT_EQ(checked.wrong, std::vector<std::string>{});
    }
}

// Plays `script` in strict mode and hands the screen it leaves, drawn with `options`, to `check`.
void afterScript(const rt::AssetLibrary& assets, const std::string& script,
                 const std::function<void(rt::Runtime&, const app::Shot&)>& check, const app::LookOptions& options = {}) {
    rt::Registry registry;
    game::registerGame(registry);
    app::RunnerOptions opt;
    opt.strict = true;
    opt.screenshot = "unused.png";
    std::ostringstream out, err;
    int status = app::runScript(assets, registry, script, "screen", opt, out, err, [&](rt::Runtime& runtime, const std::string&) {
        std::optional<app::Shot> shot = app::renderScreen(runtime, options);
        // Without a picture the check is skipped and false is returned. An ASSERT failing inside
        // `check` leaves only that lambda: the test is marked as failed, but the script still ends
        // with the result given here.
        if (shot) check(runtime, *shot);
        return shot.has_value();
    });
    // Leaves only this helper, not the test that called it, so a caller that collects values in
    // its check must not assume they are there.
    ASSERT_EQ(status, 0) << err.str();
}

const char* kStage1 = "tick 2\ngoto splash\ngoto scene01\ntick\n";
// The inventory icon of the floor key, not the key lying in the room. Its child playnowbutton is
// the part whose box is examined.
const char* kFloorKey = "@scene01_918.inventoryg.objects.objectfloorkey";

TEST(DesktopGameScreens, TheItemHeldIsMarkedInTheInventoryAndRidesWithThePointer) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    // Takes the key from the room and then opens the inventory; each case below goes on from
    // there. The ticks let the clips move before the next click.
    const std::string take = std::string(kStage1) +
                             "click @scene01_918.scene1.floorkey.playnowbutton\ntick 2\n"
                             "click @scene01_918.inventoryg.playnowbutton\ntick\n";
    // The pointer is inside the window and allowed to carry, so an empty carriedText in the cases
    // without a selection comes from the game's state and not from a missing pointer.
    const app::LookOptions mouse{.pointer = {.inside = true, .x = 480, .y = 300, .reveal = true, .carries = true}};
    struct Case {
        const char* steps;
        bool held;
    } cases[] = {
        {"expect frame @scene01_918.inventoryg 2\n", false},
        {"click @scene01_918.inventoryg.objects.objectfloorkey.playnowbutton\nexpect member root floorkeyup true\n", true},
        // Closing the inventory drops the selection; the icon stays, unmarked.
        {"click @scene01_918.inventoryg.objects.objectfloorkey.playnowbutton\n"
         "click @scene01_918.inventoryg.playnowbutton2\nclick @scene01_918.inventoryg.playnowbutton\ntick\n"
         "expect member root floorkeyup false\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        afterScript(assets, take + c.steps, [&](rt::Runtime& runtime, const app::Shot& shot) {
            // The look is read from the icon's hit area, which is where the caption, the held mark
            // and the badge are expected, and not from the icon clip above it.
            const rt::Clip* hit = app::resolvePath(runtime, std::string(kFloorKey) + ".playnowbutton");
            ASSERT_TRUE(hit);
            const app::DrawnBox* box = shot.boxOf(*hit);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->look.caption, "floor key");
            EXPECT_EQ(box->look.held, c.held);
            // Asks for both the layout's word that the badge fits and a place where it was drawn;
            // either alone would not make the word visible on the icon.
            EXPECT_EQ(box->text.badgeShown && box->badgeAt.has_value(), c.held) << "the word held on the icon";
            // A point four pixels in from the box's top left corner, on the selection mark when
            // there is one. With nothing held the same pixel must have another colour, so the mark
            // is tested both ways.
            const int x = static_cast<int>(box->rect.x) + 4, y = static_cast<int>(box->rect.y) + 4;
            EXPECT_EQ(shot.image.at(x, y) == app::PlaceholderLook::kSelectedMark, c.held);
            EXPECT_EQ(shot.carriedText, c.held ? "floor key" : "");
        }, mouse);
    }
}

TEST(DesktopGameScreens, AStillPictureIsPresentedOnceWhileTheClipsBeneathItPlayOn) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    struct Case {
        const char* screen;
        const char* script;
        // Keeps the test honest: where it is true the runtime must really have changed while
        // nothing was presented, and where it is false the version must have stood still.
        bool playsBeneath;  // clips step on every tick, so the runtime's version changes
    } cases[] = {
        {"the title, its bag looping", "tick 30\nexpect frame root 2\n", true},
        {"the stage select, its background stepping", "tick 2\ngoto splash\ngoto menu\ntick 2\nexpect label root menu\n", true},
        {"the hat choice", "tick 2\ngoto splash\ngoto monkeychoice\nclick nextbuttonall2.mainmenubutton\ntick 2\nexpect frame root 36\n", false},
        {"stage 1's first room", "tick 2\ngoto splash\ngoto scene01\ntick 2\nexpect label root scene01\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        afterScript(assets, c.script, [&](rt::Runtime& runtime, const app::Shot& shot) {
            // A new screen and a new WindowFrames for each case, so the first show has no earlier
            // picture to compare with and must present.
            look_probe::SoftwareScreen s;
            app::WindowFrames frames(s.renderer);
            EXPECT_TRUE(frames.show(runtime, {}, "", false)) << "the first frame is presented";
            // Both pictures are taken before any further tick, so equal fingerprints mean that the
            // two drawing paths agree on the same state.
            EXPECT_EQ(shot.picture, frames.look().picture().fingerprint()) << "the screenshot and the window name one picture alike";
            const std::uint64_t version = runtime.version();
            int presented = 0;
            for (int tick = 0; tick < 60; ++tick) {
                runtime.tick();
                // show returns whether it presented, so this counts the repaints; a single one in
                // the 60 ticks makes the sum 1 and fails the test.
                presented += frames.show(runtime, {}, "", false);
            }
            EXPECT_EQ(presented, 0);
            // In the title case the version must differ after the ticks although `presented` is 0,
            // which shows that repainting is decided by the picture and not by the version alone.
            EXPECT_EQ(runtime.version() != version, c.playsBeneath);
        });
    }
}

TEST(DesktopGameScreens, AColourPieceOfStageOneShowsItsTwoStatesApart) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    std::vector<app::Rgb> seen;
    // Each round plays its script from the beginning in a runtime of its own: the first leaves the
    // piece untouched, the second clicks it once and makes sure that it stands on frame 2.
    for (const char* steps : {"", "click @scene01_918.scene1.color01.playnowbutton\ntick\nexpect frame @scene01_918.scene1.color01 2\n"}) {
        afterScript(assets, std::string(kStage1) + steps, [&](rt::Runtime& runtime, const app::Shot& shot) {
            const app::DrawnBox* box = shot.boxOf(*app::resolvePath(runtime, "@scene01_918.scene1.color01.playnowbutton"));
            ASSERT_TRUE(box);
            auto [x, y] = look_probe::fillPoint(*box);
            seen.push_back(shot.image.at(x, y));
        });
    }
    // Needed before the indexing below: a round whose box was missing adds no colour, and seen[1]
    // would then read past the end.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], *app::colourNamed("red"));
    EXPECT_EQ(seen[1], *app::colourNamed("green"));
}

TEST(DesktopGameScreens, TheLeaveStageQuestionSaysWhatEachAnswerDoes) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    const std::string open = std::string(kStage1) + "click @menubuttonall_1023\nexpect frame quitscreen 2\n";
    afterScript(assets, open, [&](rt::Runtime& runtime, const app::Shot& shot) {
        std::vector<std::string> said;
        // The order matters, because the captions are collected in it and compared as a list: the
        // answer that leaves comes first, the one that stays second.
        for (const char* answer : {"quitscreen.@yesbuttonall1_1027.stagebutton", "quitscreen.@yesbuttonall2_1031.stagebutton"}) {
            const app::DrawnBox* box = shot.boxOf(*app::resolvePath(runtime, answer));
            ASSERT_TRUE(box) << answer;
            EXPECT_TRUE(box->text.captionShown) << answer << ": the whole caption inside its box";
            ASSERT_TRUE(box->captionAt);
            // captionShown speaks only for the layout. This looks into the image, within the
            // caption's rectangle and against the box's fill, so a caption that was planned but
            // not painted fails.
            EXPECT_GT(look_probe::inkIn(shot.image, *box->captionAt, box->fill), 60) << answer;
            said.push_back(box->look.caption);
        }
        EXPECT_EQ(said, (std::vector<std::string>{"yes, back to the stage select", "no, stay in the stage"}));
        const app::DrawnBox* question = shot.boxOf(*app::resolvePath(runtime, "quitscreen"));
        ASSERT_TRUE(question);
        EXPECT_EQ(question->look.caption, "Leave the stage?");
        EXPECT_TRUE(question->text.captionShown);
    });
}

TEST(DesktopGameScreens, TheHatChosenIsMarkedAmongTheThirty) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    const char* script = "tick\ngoto splash\ngoto monkeychoice\nclick nextbuttonall2.mainmenubutton\ntick\n"
                         "click hat07button\ntick\nexpect frame root 36\n";
    afterScript(assets, script, [&](rt::Runtime& runtime, const app::Shot& shot) {
        std::vector<std::string> chosen;
        for (int k = 1; k <= 30; ++k) {
            // Pads to two digits: 7 gives "hat07button" and 12 gives "hat12button".
            const std::string name = (k < 10 ? "hat0" : "hat") + std::to_string(k) + "button";
            const app::DrawnBox* box = shot.boxOf(*app::resolvePath(runtime, name + ".stagebutton"));
            ASSERT_TRUE(box) << name;
            // Only selected boxes are gathered, with their badge, so the comparison after the loop
            // fails both when hat 7 is unmarked and when a second hat is marked as well.
            if (box->look.selected) chosen.push_back(name + ": " + box->look.badge());
            EXPECT_FALSE(box->look.held) << "a hat is chosen, not carried";
        }
        EXPECT_EQ(chosen, std::vector<std::string>{"hat07button: chosen"});
        // The pointer given to this screen may carry, yet choosing a hat must put nothing on it.
        EXPECT_EQ(shot.carriedText, "");
    }, {.pointer = {.inside = true, .x = 10, .y = 10, .reveal = true, .carries = true}});
}

TEST(DesktopGameScreens, TheKindChosenIsMarkedAndTheBigMonkeySaysWhichItIs) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    const char* script = "tick\ngoto splash\ngoto monkeychoice\ntick\nclick monkeychoicecirle.button2\ntick\n"
                         "expect member root girlmonkey true\n";
    afterScript(assets, script, [&](rt::Runtime& runtime, const app::Shot& shot) {
        std::vector<std::string> chosen;
        // The first button has no number, and the script clicks the second, so the mark must have
        // moved to button2 and to no other in this list.
        for (const char* name : {"button", "button2", "button3", "button4", "button5", "button6", "button7"}) {
            const app::DrawnBox* box = shot.boxOf(*app::resolvePath(runtime, std::string("monkeychoicecirle.") + name));
            ASSERT_TRUE(box) << name;
            EXPECT_TRUE(box->text.captionShown) << box->look.caption;
            if (box->look.selected) chosen.push_back(box->look.caption + ": " + box->look.badge());
        }
        EXPECT_EQ(chosen, std::vector<std::string>{"girl monkey: chosen"});
        // The ring of buttons and the big monkey are separate clips; both must name the kind that
        // was clicked, besides the mark on the button itself.
        EXPECT_EQ(shot.boxOf(*app::resolvePath(runtime, "monkeychoicecirle"))->look.state.word, "girl monkey");
        const app::DrawnBox* monkey = shot.boxOf(*app::resolvePath(runtime, "mastermonkey"));
        ASSERT_TRUE(monkey);
        EXPECT_EQ(monkey->look.state.word, "girl monkey");
        EXPECT_TRUE(monkey->badgeAt) << "the kind shows at the big monkey's foot";
    });
}

// Stage 23's keypad after two presses, the right first key and a wrong one: every key says its digit
// and looks like every other, the right key of the next place too, and the display says how many of
// the four places are entered.
TEST(DesktopGameScreens, AKeypadShowsItsDigitsAndHowManyPlacesAreEntered) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    // The first press goes to a button inside `numbers`, the second to one directly in the panel.
    // The frame then expected of `numbers` is 3, one more than the two presses, and numberscorrect
    // is false because the second key was wrong.
    const char* script = "tick\ngoto splash\ngoto menu\ntick\nclick menubuttons.buttons.button023\ntick 2\n"
                         "fire release scene.scene1.safe.playnowbutton\nexpect label scene toiletpuzzle\n"
                         "click scene.puzzle.numbers.button02\ntick\nclick scene.puzzle.button07\ntick\n"
                         "expect frame scene.puzzle.numbers 3\nexpect member scene numberscorrect false\n";
    afterScript(assets, script, [&](rt::Runtime& runtime, const app::Shot& shot) {
        rt::Clip* panel = app::resolvePath(runtime, "scene.puzzle");
        ASSERT_TRUE(panel);
        std::vector<std::string> digits;
        std::optional<app::Rgb> keyColour;
        for (int k = 1; k <= 9; ++k) {
            rt::Clip& key = panel->at("button0" + std::to_string(k));
            const app::DrawnBox* box = shot.boxOf(key.at("playnowbutton"));
            ASSERT_TRUE(box) << k;
            digits.push_back(box->look.caption);
            ASSERT_TRUE(box->captionAt) << k;
            EXPECT_GT(look_probe::inkIn(shot.image, *box->captionAt, box->fill), 10) << "the digit drawn on key " << k;
            // What a player sees at the key, whatever lies over it.
            auto [x, y] = look_probe::fillPoint(*box);
            // Key 1 sets the colour and is compared with itself; keys 2 to 9 are compared with key
            // 1. The pixel comes from the finished image, so an overlay painted over one key would
            // show up here.
            keyColour = keyColour.value_or(shot.image.at(x, y));
            EXPECT_EQ(shot.image.at(x, y), *keyColour) << "key " << k << " looks unlike key 1";
        }
        EXPECT_EQ(digits, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        // The right key of the third place lies under its overlay, which takes the tap but draws nothing.
        rt::Clip* overlay = panel->find("numbers.button03");
        // find may give null, so the overlay is checked before use. It must also be visible, or
        // the missing box below would say only that a hidden clip is not drawn.
        ASSERT_TRUE(overlay && overlay->visible());
        EXPECT_EQ(shot.boxOf(overlay->at("playnowbutton")), nullptr);
        const app::DrawnBox* display = shot.boxOf(panel->at("numbers"));
        ASSERT_TRUE(display);
        EXPECT_EQ(display->look.caption, "digits entered");
        // Follows the frame the script left: frame 1 stands for no press, so frame 3 reads "two of
        // four". The wrong key is counted like the right one, so the display gives no hint of
        // which press failed.
        EXPECT_EQ(display->look.badge(), "two of four");
        EXPECT_TRUE(display->text.badgeShown && display->badgeAt);
    });
}

}  // namespace
