// What the placeholder look says on a small fixture game: captions from the classes, states as
// colours and words, a held item marked and carried by the pointer, the full caption of a small box
// under the pointer, and the debug look; the window presents a frame only when what it shows changes.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/look_model.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/window_frames.h"
#include "platform/clip.h"
#include "look_probe.h"
#include "test_game.h"

namespace {

// Each class here sets up one case. piece_1 has three frames but states for two, sign_5 has no
// caption, and knob_4 is 16 pixels wide near the right edge with a caption of 32 characters. The
// lock holds one hit area of the shared class hitarea and one, crossbutton, of a class with its
// own caption. The rects place children in their parent, so the key icon at 10,10 inside objects
// at 0,500 appears at 10,510.
const char* kFixture = R"({
  "screen": {"width": 960, "height": 640, "fps": 30},
  "classes": {
    "GameRoot": {"frames": 1, "size": [960, 640], "children": [
      {"name": "piece", "class": "piece_1", "frame": 1, "depth": 1, "rect": [100, 100, 80, 80]},
      {"name": "door", "class": "door_2", "frame": 1, "depth": 2, "rect": [300, 100, 160, 120]},
      {"name": "objects", "class": "objects_3", "frame": 1, "depth": 3, "rect": [0, 500, 960, 100]},
      {"name": "knob", "class": "knob_4", "frame": 1, "depth": 4, "rect": [940, 300, 16, 16]},
      {"name": "sign", "class": "sign_5", "frame": 1, "depth": 5, "rect": [600, 100, 120, 60]},
      {"name": "lock", "class": "lock_7", "frame": 1, "depth": 6, "rect": [100, 260, 300, 150]}]},
    "piece_1": {"frames": 3, "size": [80, 80], "caption": "colour piece", "states": {"1": "red", "2": "blue"},
      "children": [{"name": "playnowbutton", "class": "hitarea", "frames": [1, 3], "depth": 1, "rect": [0, 0, 80, 80]}]},
    "door_2": {"frames": 2, "size": [160, 120], "shape": [0, 0, 160, 120], "caption": "round door",
      "states": {"1": "shut", "2": "open"}},
    "objects_3": {"size": [960, 100],
      "children": [{"name": "objectkey", "class": "icon_6", "frame": 1, "depth": 1, "rect": [10, 10, 80, 80]}]},
    "icon_6": {"size": [80, 80], "caption": "floor key",
      "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0, 80, 80]}]},
    "knob_4": {"size": [16, 16], "caption": "the knob that opens the trapdoor",
      "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0, 16, 16]}]},
    "sign_5": {"size": [120, 60], "shape": [0, 0, 120, 60]},
    "lock_7": {"size": [300, 150], "shape": [0, 0, 300, 150], "caption": "code lock", "children": [
      {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [20, 80, 100, 50]},
      {"name": "crossbutton", "class": "close_8", "frame": 1, "depth": 2, "rect": [240, 10, 50, 50]}]},
    "close_8": {"size": [50, 50], "shape": [0, 0, 50, 50], "caption": "close"},
    "hitarea": {"shape": [0, 0, 100, 100]}
  }
})";

// A started game on kFixture. All behaviours are bound before start(), because GameRoot's first
// frame script has to be in place when the game begins; tests then move clips by hand and take
// shots.
struct Fixture : testing_game::TestGame {
    Fixture() : TestGame(kFixture) {
        // The script of frame 1 gives the five clips a hand cursor, which makes them hit areas for
        // the look. Every path in the list must exist on frame 1 of its parents.
        registry.bind("GameRoot", rt::Behaviour{}.frame(1, [](rt::Clip& c) {
            c.stop();
            for (const char* path : {"piece.playnowbutton", "objects.objectkey.playnowbutton", "knob.playnowbutton",
                                     "lock.playnowbutton", "lock.crossbutton"})
                c.at(path).setHandCursor(true);
        }));
        // The number matches the class's frame count, three here and two for the door, so a change
        // of "frames" in kFixture has to be repeated here.
        registry.bind("piece_1", testing_game::stopping(3));
        registry.bind("door_2", testing_game::stopping(2));
        // The key icon is held while "keyup" is true two steps up, on GameRoot.
        registry.bind("icon_6", rt::Behaviour{}.selectedWhile({.steps = 2, .member = "keyup", .held = true}));
        start();
    }
    // Draws the running game as it stands, without a tick. A failed rendering is recorded with
    // EXPECT and an empty Shot is returned, since gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    app::Shot shot(const app::LookOptions& o = {}) {
        std::optional<app::Shot> s = app::renderScreen(*runtime, o);
        EXPECT_TRUE(s);
        return s ? std::move(*s) : app::Shot{};
    }
};

TEST(LookModel, ColourWordsNameDistinctColoursAndStatesThatLookAlikeAreFound) {
    // The colours go into the set as plain number triples, which have an order of their own, so
    // Rgb needs none.
    std::set<std::vector<int>> seen;
    for (const char* word : {"red", "green", "blue", "yellow", "orange", "purple", "pink", "white", "black", "brown",
                             "grey", "cyan"}) {
        std::optional<app::Rgb> c = app::colourNamed(word);
        ASSERT_TRUE(c) << word;
        // insert() reports false when the same triple is already there, which happens if two words
        // share a colour.
        EXPECT_TRUE(seen.insert({c->r, c->g, c->b}).second) << word << " looks like another colour";
    }
    // Case and both spellings are ignored. Two empty results would also compare equal, but the
    // loop above has already shown that "grey" is known.
    EXPECT_EQ(app::colourNamed("Gray"), app::colourNamed("grey"));
    // The whole string must be one colour word: neither another word nor a phrase that contains a
    // colour is accepted.
    EXPECT_FALSE(app::colourNamed("open"));
    EXPECT_FALSE(app::colourNamed("light blue"));

    // states maps frame numbers to words; alike holds the expected reports, written as "first /
    // second" in the order of the frames.
    struct Case {
        std::map<int, std::string> states;
        std::vector<std::string> alike;
    };
    // Two states look alike when their words differ as text but name the same colour. "Red" and
    // "red" are reported, while "open" on frames 2 and 3 is the same text twice and is not.
    const Case cases[] = {
        {{{1, "red"}, {2, "green"}, {3, "blue"}, {4, "yellow"}}, {}},
        {{{1, "shut"}, {2, "open"}, {3, "open"}, {4, "red"}}, {}},  // one state over two frames is one look
        {{{1, "grey"}, {2, "gray"}}, {"grey / gray"}},
        {{{1, "Red"}, {2, "red"}, {3, "open"}}, {"Red / red"}},
    };
    for (const Case& c : cases) {
        rt::ClassDef cls;
        // Four frames cover the highest frame number used in the cases.
        cls.frames = 4;
        cls.states = c.states;
        EXPECT_EQ(app::statesLookingAlike(cls), c.alike);
    }
}

TEST(LookModel, ANameFillsItsBoxInTheColourItHoldsAndOneOrManyLookTheSame) {
    // The words come back in the order and the letter case of the caption, so "Red bull" gives
    // "Red". In the last caption "red" counts because it stands before the colon.
    const struct {
        const char* caption;
        std::vector<std::string> words;
    } named[] = {
        {"blue door", {"blue"}},
        {"Red bull", {"Red"}},
        {"red and white pole", {"red", "white"}},
        {"greenhouse", {}},                             // a colour inside a word is no colour
        {"colour code: blue, yellow, green", {}},       // what follows a colon is what the box tells
        {"red button: battery in", {"red"}},
    };
    for (const auto& c : named) EXPECT_EQ(app::colourWordsOf(c.caption), c.words) << c.caption;

    // Builds a class from a caption and a symbol alone. The default symbol is the same for all
    // calls, so a difference between two captions cannot come from the symbol.
    auto colour = [](const char* caption, const char* symbol = "thing_1") {
        rt::ClassDef cls;
        cls.symbol = symbol;
        cls.caption = caption;
        return app::colourOf(cls);
    };
    EXPECT_EQ(colour("yellow dial"), *app::colourNamed("yellow"));
    EXPECT_EQ(colour("Blue key"), *app::colourNamed("blue"));
    EXPECT_EQ(colour("", "sign_5"), app::classColour("sign_5")) << "a class without words is coloured by its symbol";
    // The symbols differ here, so equal colours show that a caption, where there is one, decides
    // instead of the symbol.
    EXPECT_EQ(colour("coin", "coinpickup_1"), colour("coin", "objectcoin_2")) << "the same name, the same colour";
    // The pairs cover a plain s, the change from f to v, an irregular plural and names of two
    // words where only the last word changes.
    const std::pair<const char*, const char*> oneAndMany[] = {
        {"coin", "coins"}, {"leaf", "leaves"}, {"gingerbread man", "gingerbread men"}, {"candy cane", "candy canes"}};
    for (const auto& [one, many] : oneAndMany) EXPECT_EQ(colour(one), colour(many)) << one << " / " << many;
    // The equalities above would also hold if all captions without a colour word shared one
    // colour; this rules that out.
    EXPECT_NE(colour("coin"), colour("key"));
}

TEST(LookModel, EveryClassOfTheGameShowsItsStatesApart) {
    // This test reads the game's real assets instead of the fixture, so a new class with two
    // states of the same colour fails here.
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    assets.loadAll();  // the stages' classes too
    // All offenders are gathered before the check, so one run names every class and pair that
    // needs other words.
    std::vector<std::string> alike;
    for (const auto& [symbol, cls] : assets.classes)
        for (const std::string& pair : app::statesLookingAlike(cls)) alike.push_back(symbol + ": " + pair);
    EXPECT_EQ(alike, std::vector<std::string>{});
}

TEST(LookScreen, AColourPieceShowsEachStateInItsColour) {
    Fixture g;
    // The piece is turned from frame to frame while the box is looked up for its child, the
    // playnowbutton. That child is placed on frames 1 to 3, so it has a box in each round.
    rt::Clip& piece = g.at("piece");
    std::vector<app::Rgb> shown;
    for (int frame : {1, 2, 3}) {
        // The frame must be set before the shot is taken, as a Shot shows the game at the moment
        // of drawing.
        piece.gotoAndStop(frame);
        app::Shot s = g.shot();
        const app::DrawnBox* box = s.boxOf(g.at("piece.playnowbutton"));
        ASSERT_TRUE(box);
        auto [x, y] = look_probe::fillPoint(*box);
        shown.push_back(s.image.at(x, y));
        EXPECT_EQ(box->look.caption, "colour piece") << "the hit area says what its holder is";
        EXPECT_TRUE(box->text.complete());
    }
    EXPECT_EQ(shown[0], *app::colourNamed("red"));
    EXPECT_EQ(shown[1], *app::colourNamed("blue"));
    // The piece still stands on frame 3 here, the frame for which the fixture names no state.
    EXPECT_EQ(shown[2], app::colourOf(piece)) << "a frame without a state shows the colour of the clip it stands for";
}

// Boxes whose edges fall on half pixels and between them: each pixel is drawn for the box that a tap
// at the pixel's middle reaches, so what the player sees on top takes the tap there.
TEST(LookScreen, EveryPixelShowsTheBoxThatATapAtItsMiddleReaches) {
    // The quarters and halves put edges on both sides of pixel middles and right on them: the left
    // edge of "low" at 100.5 is exactly the middle of pixel 100. Drawing and hit testing must
    // settle such ties the same way. The three boxes also overlap, so their depth order is tested
    // too.
    testing_game::TestGame g(R"({
      "screen": {"width": 960, "height": 640, "fps": 30},
      "classes": {
        "GameRoot": {"size": [960, 640], "children": [
          {"name": "low", "class": "box", "frame": 1, "depth": 1, "rect": [100.5, 100.5, 100.5, 40.5]},
          {"name": "mid", "class": "box", "frame": 1, "depth": 2, "rect": [150.5, 110.25, 60.25, 20.75]},
          {"name": "high", "class": "box", "frame": 1, "depth": 3, "rect": [180.75, 120.5, 20.5, 30.25]}]},
        "box": {"size": [10, 10], "shape": [0, 0, 10, 10]}
      }
    })");
    g.start();
    std::optional<app::Shot> shot = app::renderScreen(*g.runtime);
    ASSERT_TRUE(shot);
    int boxed = 0;
    // The scan starts and ends outside all three boxes, which span 100.5 to 210.75 across and
    // 100.5 to 150.75 down. In the margin both sides must be null, since GameRoot has no shape to
    // hit.
    for (int y = 95; y < 160; ++y)
        for (int x = 95; x < 220; ++x) {
            // Boxes are listed in drawing order, so the last one that contains the point is the
            // one on top; stopping at the first match would give the lowest.
            const app::DrawnBox* drawn = nullptr;
            for (const app::DrawnBox& b : shot->boxes)
                if (b.rect.contains(x + 0.5, y + 0.5)) drawn = &b;
            const rt::Clip* hit = g.runtime->hitTest(x + 0.5, y + 0.5);
            boxed += drawn != nullptr;
            EXPECT_EQ(drawn ? drawn->clip : nullptr, hit) << "pixel " << x << "," << y;
        }
    // If nothing were drawn and nothing hit, every comparison would pass. "low" alone covers about
    // 100 by 40 pixel middles, and the others add what sticks out beyond it.
    EXPECT_GT(boxed, 4000);
}

TEST(LookScreen, AWordStateShowsOnItsBoxAndTwoStatesDiffer) {
    Fixture g;
    rt::Clip& door = g.at("door");
    // Holds the pixels of the badge for each state, to be compared after the loop.
    std::vector<std::vector<app::Rgb>> badges;
    for (int frame : {1, 2}) {
        door.gotoAndStop(frame);
        app::Shot s = g.shot();
        const app::DrawnBox* box = s.boxOf(door);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->look.state.word, frame == 1 ? "shut" : "open");
        // Only a state that is a word gets a badge to look at, and the lines below dereference its
        // place, so the test stops here without one.
        ASSERT_TRUE(box->badgeAt);
        EXPECT_TRUE(box->text.complete());
        EXPECT_GT(look_probe::inkIn(s.image, *box->badgeAt, {30, 30, 36}), 15) << "the word is written";
        auto [x, y] = look_probe::fillPoint(*box);
        // Neither "shut" nor "open" is a colour, so the fill stays the door's own in both states
        // and only the badge tells them apart.
        EXPECT_EQ(s.image.at(x, y), app::colourOf(door));
        std::vector<app::Rgb> px;
        const rt::Rect& b = *box->badgeAt;
        // Copies the badge row by row, with the edges cut to whole pixels. Badges of different
        // size give lists of different length, which also counts as a difference.
        for (int yy = static_cast<int>(b.y); yy < static_cast<int>(b.y + b.h); ++yy)
            for (int xx = static_cast<int>(b.x); xx < static_cast<int>(b.x + b.w); ++xx) px.push_back(s.image.at(xx, yy));
        badges.push_back(px);
    }
    EXPECT_NE(badges[0], badges[1]);
}

TEST(LookScreen, TheHeldItemIsMarkedForAsLongAsItsFlagIsTrueAndThePointerCarriesIt) {
    Fixture g;
    const rt::Clip& hit = g.at("objects.objectkey.playnowbutton");
    // At 500,300 there is no box, so although reveal is on, the only note to appear is the carried
    // one.
    const app::LookOptions pointer{.pointer = {.inside = true, .x = 500, .y = 300, .reveal = true, .carries = true}};
    // One game goes through the three values in turn, so the mark must also vanish after it was
    // shown. The last value is a default one, which must count as not held, like false.
    for (rt::Value flag : {rt::Value(true), rt::Value(false), rt::Value{}}) {
        g.root().set("keyup", flag);
        const bool held = flag.isTrue();
        // No tick runs between setting the flag and the shot, so the look has to read the flag
        // when it draws.
        app::Shot s = g.shot(pointer);
        const app::DrawnBox* box = s.boxOf(hit);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->look.selected, held);
        EXPECT_EQ(box->look.badge(), held ? "held" : "");
        EXPECT_EQ(box->look.caption, "floor key");
        // Inside the gold frame of a hit area lies the frame of the selection.
        const int x = static_cast<int>(box->rect.x), y = static_cast<int>(box->rect.y);
        // With the icon at 10,510 this samples pixel 11,511 in the outer frame, and the next line
        // samples 14,514 in the inner one.
        EXPECT_EQ(s.image.at(x + 1, y + 1), app::PlaceholderLook::kHitMark);
        // Comparing the result with held checks both ways: the colour is there while the item is
        // held and absent otherwise.
        EXPECT_EQ(s.image.at(x + 4, y + 4) == app::PlaceholderLook::kSelectedMark, held);
        EXPECT_EQ(s.carriedText, held ? "floor key" : "");
        EXPECT_EQ(s.carried.has_value(), held);
        if (s.carried) {
            // With room on all sides the note starts to the right of the pointer and below it.
            EXPECT_GT(s.carried->x, 500);
            EXPECT_GT(s.carried->y, 300);
            EXPECT_GT(look_probe::inkIn(s.image, *s.carried, app::PlaceholderLook::kSelectedMark), 30);
        }
    }
    g.root().set("keyup", true);
    EXPECT_FALSE(g.shot().carried) << "no pointer, nothing carried";
}

TEST(LookScreen, TheNoteThePointerCarriesLeavesTheWordHeldInSight) {
    Fixture g;
    g.root().set("keyup", true);
    const rt::Clip& hit = g.at("objects.objectkey.playnowbutton");
    // Two boxes are apart when one ends before the other begins on either axis. Touching edges
    // count as apart: a box that ends at x = 50 does not cover one that starts there.
    auto apart = [](const rt::Rect& a, const rt::Rect& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };
    // Over the held icon, above it and beside it, where the note's first place, below and right of the
    // pointer, would lie over the word; and far from it, at the screen's corner.
    for (const auto& [x, y] : {std::pair{20.0, 540.0}, {40.0, 520.0}, {15.0, 500.0}, {60.0, 575.0}, {950.0, 630.0}}) {
        // reveal stays off, so no caption note is drawn and the carried note is the only one whose
        // place is tested.
        app::Shot s = g.shot({.pointer = {.inside = true, .x = x, .y = y, .carries = true}});
        const app::DrawnBox* box = s.boxOf(hit);
        ASSERT_TRUE(box && box->badgeAt && s.carried) << x << "," << y;
        EXPECT_TRUE(apart(*s.carried, *box->badgeAt)) << "the note covers \"held\" with the pointer at " << x << "," << y;
        // The note may move away from the word, but not off the screen. With the pointer at
        // 950,630 its first place would cross the right and bottom edges.
        EXPECT_GE(s.carried->x, 0);
        EXPECT_GE(s.carried->y, 0);
        EXPECT_LE(s.carried->x + s.carried->w, 960);
        EXPECT_LE(s.carried->y + s.carried->h, 640);
    }
}

// The view that a mouse gives: it reveals captions and carries the held item at once. A finger's
// long press differs in that it carries nothing.
app::PointerView mouseAt(double x, double y) { return {.inside = true, .x = x, .y = y, .reveal = true, .carries = true}; }

TEST(LookScreen, TheWindowPresentsWhatAPlayerWouldSeeChangeAndNothingElse) {
    using Change = std::function<void(Fixture&, app::LookOptions&, std::string& notice)>;
    // Each case makes one change between two calls of show() and says whether the second call must
    // present. The pairs with and without a held item show that a mouse move counts only if it
    // alters the picture.
    struct Case {
        const char* change;
        bool held;  // the floor key is held from the start, so the mouse carries its caption
        Change apply;
        bool presents;
    } cases[] = {
        {"a clip goes to a frame of another state", false, [](Fixture& g, auto&, auto&) { g.at("door").gotoAndStop(2); }, true},
        {"the game ticks with nothing playing", true, [](Fixture& g, auto&, auto&) { g.ticks(3); }, false},
        {"the mouse moves over the plain screen, carrying nothing", false,
         [](Fixture&, app::LookOptions& o, auto&) { o.pointer = mouseAt(620, 320); }, false},
        {"the mouse carrying the held item moves", true,
         [](Fixture&, app::LookOptions& o, auto&) { o.pointer = mouseAt(620, 320); }, true},
        {"the mouse rests on a box too small for its caption", false,
         [](Fixture&, app::LookOptions& o, auto&) { o.pointer = mouseAt(948, 308); }, true},
        {"a long press on that box", false,
         [](Fixture&, app::LookOptions& o, auto&) { o.pointer = {.inside = true, .x = 948, .y = 308, .reveal = true}; },
         true},
        {"a failed save is told", false,
         [](Fixture&, auto&, std::string& notice) { notice = "Your progress could not be saved."; }, true},
        {"the debug look is switched on", false, [](Fixture&, app::LookOptions& o, auto&) { o.debug = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new game, screen and WindowFrames for each case, so no earlier change or remembered
        // picture leaks into the next one.
        Fixture g;
        // The flag is set before the first show(), so the carried caption is already part of the
        // picture that later ones are compared with.
        g.root().set("keyup", c.held);
        look_probe::SoftwareScreen s;
        app::WindowFrames frames(s.renderer);
        // Both this place and 620,320, where some cases move the mouse, lie on no box, so moving
        // between them changes only a carried note.
        app::LookOptions options{.pointer = mouseAt(620, 300)};
        std::string notice;
        // The first picture has nothing to be compared with and must be presented; without it the
        // later results would mean nothing.
        ASSERT_TRUE(frames.show(*g.runtime, options, notice, false));
        c.apply(g, options, notice);
        EXPECT_EQ(frames.show(*g.runtime, options, notice, false), c.presents);
        EXPECT_FALSE(frames.show(*g.runtime, options, notice, false)) << "the same picture again";
        // The last argument forces a presentation even though the picture is the same as before.
        EXPECT_TRUE(frames.show(*g.runtime, options, notice, true)) << "a window that lost its pixels is painted";
    }
}

TEST(LookScreen, ACaptionTooLongForItsBoxShowsInFullBesideItUnderThePointer) {
    Fixture g;
    const rt::Clip& hit = g.at("knob.playnowbutton");
    // box points into this Shot and is used until the end of the test, so the Shot must stay alive
    // as long.
    app::Shot plain = g.shot();
    const app::DrawnBox* box = plain.boxOf(hit);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->text.captionShown);
    EXPECT_FALSE(plain.revealed);

    // In order: a pointer on the knob that reveals, the same without reveal, a pointer beside all
    // boxes, and one on the colour piece, whose caption already fits its box.
    struct Case {
        double x, y;
        bool reveal, shows;
    } cases[] = {{948, 308, true, true}, {948, 308, false, false}, {500, 308, true, false}, {140, 140, true, false}};
    for (const Case& c : cases) {
        app::Shot s = g.shot({.pointer = {.inside = true, .x = c.x, .y = c.y, .reveal = c.reveal}});
        ASSERT_EQ(s.revealed.has_value(), c.shows) << c.x << "," << c.y;
        if (!s.revealed) continue;
        const rt::Rect& note = *s.revealed;
        // At the right edge of the screen the note goes to the left of the box, whole and on screen.
        EXPECT_LE(note.x + note.w, box->rect.x);
        EXPECT_GE(note.x, 0);
        EXPECT_LE(note.y + note.h, 640);
        EXPECT_GT(note.w, 100) << "the whole caption on as few lines as fit";
        // The area is drawn in by two pixels on each side so the note's border is not counted as
        // ink.
        EXPECT_GT(look_probe::inkIn(s.image, {note.x + 2, note.y + 2, note.w - 4, note.h - 4}, {255, 250, 215}), 100);
    }
}

TEST(LookScreen, NamesFrameNumbersAndGameRootsLabelShowOnlyInTheDebugLook) {
    Fixture g;
    // In the debug look the caption is the name of the clip that the box stands for, followed by
    // its frame number. The piece's playnowbutton therefore reads "piece 1", after its holder, but
    // the crossbutton keeps its own name.
    struct Case {
        const char* path;
        std::string caption, debugCaption;
    } cases[] = {
        {"piece.playnowbutton", "colour piece", "piece 1"},
        {"door", "round door", "door 1"},
        {"sign", "", "sign 1"},  // a class without words shows none
        {"objects.objectkey.playnowbutton", "floor key", "objectkey 1"},
        // A hit area of its own kind, such as a view's close button, says what it is and stands for itself.
        {"lock.playnowbutton", "code lock", "lock 1"},
        {"lock.crossbutton", "close", "crossbutton 1"},
    };
    // Both shots come from the same untouched game, so whatever differs between them is due to the
    // debug option.
    app::Shot plain = g.shot(), debug = g.shot({.debug = true});
    for (const Case& c : cases) {
        EXPECT_EQ(plain.boxOf(g.at(c.path))->look.caption, c.caption);
        EXPECT_EQ(debug.boxOf(g.at(c.path))->look.caption, c.debugCaption);
    }
    EXPECT_FALSE(plain.corner);
    ASSERT_TRUE(debug.corner);
    EXPECT_GT(debug.corner->w, 40);
    EXPECT_LT(debug.corner->h, 30);
    EXPECT_GT(look_probe::inkIn(debug.image, *debug.corner, {0, 0, 0}), 60);
    // The place comes from the debug shot, because the plain one has no corner box. There the
    // plain picture must hold nothing but its background colour.
    EXPECT_EQ(look_probe::inkIn(plain.image, *debug.corner, {44, 46, 54}), 0) << "no label in the corner";
}

}  // namespace
