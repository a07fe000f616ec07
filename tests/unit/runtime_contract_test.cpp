// The runtime's contract: frame entry, play and stop, ticks, removal, members and pointer dispatch.
#include <gtest/gtest.h>

#include <functional>

#include "test_game.h"

using testing_game::TestGame;

namespace {

// A root of 4 frames; `kid` (class Kid, 3 frames) on frames 1-2 at depth 1; `late` (class Late, which
// holds `inner` on its frame 1) on frames 2-4 at depth 2. Every script writes what ran into `log`.
const char* kTree = R"({
  "sounds": {"beep": 0.5},
  "classes": {
    "GameRoot": {"frames": 4, "labels": {"two": 2}, "size": [960, 640], "children": [
      {"name": "kid", "class": "Kid", "frames": [1, 2], "depth": 1, "rect": [0, 0, 100, 100]},
      {"name": "late", "class": "Late", "frames": [2, 4], "depth": 2, "rect": [200, 0, 100, 100]}]},
    "Kid": {"frames": 3, "shape": [0, 0, 100, 100]},
    "Late": {"frames": 2, "shape": [0, 0, 100, 100], "children": [
      {"name": "inner", "class": "Inner", "frame": 1, "depth": 1, "rect": [0, 0, 50, 50]}]},
    "Inner": {"frames": 1, "shape": [0, 0, 100, 100]}
  }})";

struct Logged : TestGame {
    Logged() : TestGame(kTree) {
        auto note = [this](std::string what, bool stop) {
            return [this, what, stop](rt::Clip& c) {
                log.push_back(what);
                if (stop) c.stop();
            };
        };
        registry.bind("GameRoot", rt::Behaviour{}
                                      .frame(1, note("root1", true))
                                      .frame(2, note("root2", false))
                                      .frame(3, note("root3", true))
                                      .frame(4, note("root4", true)));
        registry.bind("Kid", rt::Behaviour{}.frame(1, note("kid1", true)).frame(2, note("kid2", false)).frame(3, note("kid3", false)));
        registry.bind("Late", rt::Behaviour{}.frame(1, note("late1", true)).frame(2, note("late2", true)));
        registry.bind("Inner", rt::Behaviour{}.frame(1, note("inner1", false)));
        start();
    }
    std::vector<std::string> take() {
        auto l = log;
        log.clear();
        return l;
    }
    std::vector<std::string> log;
};

using Steps = std::vector<std::string>;

TEST(FrameEntry, ChildrenAreBuiltCompletelyBeforeTheFrameScript) {
    Logged g;
    EXPECT_EQ(g.take(), (Steps{"kid1", "root1"}));
    g.root().gotoAndStop(2);
    // kid is kept (no second kid1); late is built with its own child first.
    EXPECT_EQ(g.take(), (Steps{"inner1", "late1", "root2"}));
    EXPECT_FALSE(g.root().playing()) << "go to and stop stops, even though frame 2's script does not";
    rt::Clip* kid = g.root().find("kid");
    ASSERT_NE(kid, nullptr);
    g.root().gotoAndStop(3);
    EXPECT_EQ(g.root().find("kid"), nullptr);
    EXPECT_FALSE(kid->inTree());
    EXPECT_EQ(g.take(), (Steps{"root3"}));
}

TEST(FrameEntry, SameFrameRunsNothingButChangesPlayState) {
    Logged g;
    g.take();
    g.root().gotoAndPlay(1);
    EXPECT_TRUE(g.take().empty());
    EXPECT_TRUE(g.root().playing());
    g.root().gotoAndStop("two");
    EXPECT_EQ(g.root().frame(), 2);
    EXPECT_EQ(g.root().currentLabel(), "two");
}

TEST(FrameEntry, ScriptOfTheEnteredFrameWinsOverGoToAndPlay) {
    Logged g;
    g.root().gotoAndPlay(3);  // frame 3 stops
    EXPECT_FALSE(g.root().playing());
    g.root().gotoAndPlay(2);  // frame 2 does not
    EXPECT_TRUE(g.root().playing());
}

TEST(Timeline, NextAndPreviousFrameStopAndStayAtTheEnds) {
    struct Case {
        int from;
        bool next;
        int to;
    };
    for (Case c : {Case{1, true, 2}, Case{4, true, 4}, Case{1, false, 1}, Case{3, false, 2}}) {
        Logged g;
        g.root().gotoAndPlay(c.from);
        if (c.next)
            g.root().nextFrame();
        else
            g.root().prevFrame();
        EXPECT_EQ(g.root().frame(), c.to) << "from " << c.from;
        EXPECT_FALSE(g.root().playing());
    }
}

TEST(Timeline, PlayTakesEffectOnTheNextTickAndWrapsToFrameOne) {
    Logged g;
    rt::Clip& kid = g.at("kid");
    g.take();
    kid.play();
    EXPECT_EQ(kid.frame(), 1);
    g.ticks(1);
    EXPECT_EQ(kid.frame(), 2);
    g.ticks(1);
    EXPECT_EQ(kid.frame(), 3);
    g.ticks(1);
    EXPECT_EQ(kid.frame(), 1) << "past the last frame a clip wraps";
    EXPECT_EQ(g.take(), (Steps{"kid2", "kid3", "kid1"}));
    EXPECT_FALSE(kid.playing()) << "frame 1 stops it again";
}

TEST(Timeline, OneFrameClipThatPlaysStaysWithoutRerunningItsScript) {
    Logged g;
    g.root().gotoAndStop(2);
    rt::Clip& inner = g.at("late.inner");
    EXPECT_TRUE(inner.playing());
    g.take();
    g.ticks(3);
    EXPECT_EQ(inner.frame(), 1);
    EXPECT_TRUE(g.take().empty());
}

TEST(Tick, ParentsAdvanceBeforeChildrenAndNewClipsWaitATick) {
    Logged g;
    g.at("kid").play();
    g.root().play();  // root 1 -> 2 creates `late` during the tick; kid advances after root
    g.take();
    g.ticks(1);
    EXPECT_EQ(g.take(), (Steps{"inner1", "late1", "root2", "kid2"}));
    rt::Clip& late = g.at("late");
    late.play();
    g.root().stop();
    g.ticks(1);
    EXPECT_EQ(late.frame(), 2);
}

TEST(Tick, APlayingClipThatLeavesTheTreeNoLongerTurnsAndItsSuccessorDoes) {
    Logged g;
    g.root().gotoAndStop(2);  // `late` comes, stopped by its frame 1
    g.at("late").play();
    g.at("kid").play();
    g.root().gotoAndStop(1);  // `late` leaves while it plays; `kid` stays
    EXPECT_EQ(g.runtime->playingCount(), 1u);
    g.ticks(1);
    EXPECT_EQ(g.at("kid").frame(), 2);
    g.root().gotoAndStop(2);  // a new `late`, stopped, then played
    rt::Clip& late = g.at("late");
    late.play();
    g.ticks(1);
    EXPECT_EQ(late.frame(), 2);
    EXPECT_EQ(g.at("kid").frame(), 3);
}

TEST(Tick, PerFrameHandlersRunFirstInRegistrationOrderWhetherStoppedOrNot) {
    Logged g;
    std::vector<std::string> seen;
    g.root().onEveryFrame("a", [&](rt::Clip& c) { seen.push_back("a@" + std::to_string(c.frame())); });
    g.root().onEveryFrame("b", [&](rt::Clip&) { seen.push_back("b"); });
    g.root().onEveryFrame("a", [&](rt::Clip&) { seen.push_back("again"); });
    g.root().play();
    g.ticks(2);
    EXPECT_EQ(seen, (Steps{"a@1", "b", "a@2", "b"}));
}

TEST(Removal, HandlerThatRemovesItsOwnClipGoesOn) {
    Logged g;
    rt::Clip& kid = g.at("kid");
    kid.on(rt::Pointer::Release, "leave", [](rt::Clip& self) {
        self.up(1).gotoAndStop(3);  // the root's frame 3 has no kid
        self.set("after", true);    // still alive until the event ends
        self.nextFrame();
        self.up(1);  // its parent is gone: the handler ends here
        self.set("unreached", true);
    });
    g.runtime->fire(rt::Pointer::Release, kid);
    EXPECT_EQ(g.root().find("kid"), nullptr);
    EXPECT_EQ(g.diagnostics.size(), 1u);
}

TEST(Removal, HandlersOfAListGoOnWhenOneRemovesItsOwnClip) {
    // The first handler of each list removes its own clip; the ones after it still run.
    struct Case {
        const char* list;
        std::function<void(Logged&, std::function<void(rt::Clip&)>, std::function<void(rt::Clip&)>)> add;
        std::function<void(Logged&)> run;
    };
    const Case cases[] = {
        {"per-frame",
         [](Logged& g, auto first, auto second) {
             g.at("kid").onEveryFrame("leave", first);
             g.root().onEveryFrame("after", second);
         },
         [](Logged& g) { g.ticks(1); }},
        {"stage release",
         [](Logged& g, auto first, auto second) {
             g.runtime->onStageRelease("leave", first, g.at("kid"));
             g.runtime->onStageRelease("after", second, g.root());
         },
         [](Logged& g) { g.runtime->pointerUp(600, 600); }},
    };
    for (const Case& c : cases) {
        Logged g;
        int after = 0;
        c.add(
            g, [](rt::Clip& kid) { kid.up(1).gotoAndStop(3); }, [&](rt::Clip&) { ++after; });
        c.run(g);
        EXPECT_EQ(g.root().find("kid"), nullptr) << c.list;
        EXPECT_EQ(after, 1) << c.list << ": the handler after the removed one was skipped";
        c.run(g);
        EXPECT_EQ(after, 2) << c.list;
    }
}

TEST(Removal, AClipThatLeftTheTreeDuringAnEventHearsNoMoreOfIt) {
    // `late.inner` sends the root back to frame 1, which has no `late`: neither `late` (its parent)
    // nor the rest of `inner`'s own handlers hear the event any more.
    Logged g;
    g.root().gotoAndStop(2);
    Steps heard;
    rt::Clip& inner = g.at("late.inner");
    inner.on(rt::Pointer::Release, "leave", [&](rt::Clip& c) {
        heard.push_back("inner");
        c.up(2).gotoAndStop(1);
    });
    inner.on(rt::Pointer::Release, "second", [&](rt::Clip&) { heard.push_back("inner again"); });
    g.at("late").on(rt::Pointer::Release, "parent", [&](rt::Clip&) { heard.push_back("late"); });
    g.root().on(rt::Pointer::Release, "root", [&](rt::Clip&) { heard.push_back("root"); });
    g.runtime->fire(rt::Pointer::Release, inner);
    EXPECT_EQ(heard, (Steps{"inner", "root"}));
}

TEST(Removal, AClipThatLeftTheTreeJoinsNoListOfHandlers) {
    // A handler goes on after its clip left the tree; what it attaches to the runtime's lists never runs,
    // nor outlives the clip there.
    Logged g;
    int ran = 0;
    g.at("kid").on(rt::Pointer::Release, "leave", [&](rt::Clip& self) {
        self.up(1).gotoAndStop(3);
        self.onEveryFrame("late", [&](rt::Clip&) { ++ran; });
        g.runtime->onStageRelease("late", [&](rt::Clip&) { ++ran; }, self);
    });
    g.runtime->fire(rt::Pointer::Release, g.at("kid"));
    g.ticks(1);
    g.runtime->pointerUp(600, 600);
    EXPECT_EQ(ran, 0);
}

// A root of 150 frames whose 150 siblings appear one per frame in an order unrelated to their depths,
// each holding one child: neither the order they were made in nor its reverse is the tree order. So
// many that the root's list of children outgrows every size of block the runtime keeps for one.
struct ManySiblings : TestGame {
    static constexpr int kCount = 150;
    static int depthOf(int i) { return (i * 7) % kCount; }  // a permutation of 0..149
    static std::string tree() {
        std::string kids;
        for (int i = 0; i < kCount; ++i)
            kids += std::string(i ? "," : "") + R"({"name": "s)" + std::to_string(i) + R"(", "class": "Sib", "frames": [)" +
                    std::to_string(i + 1) + ", " + std::to_string(kCount) + "], \"depth\": " + std::to_string(depthOf(i)) +
                    R"(, "rect": [0, 0, 10, 10]})";
        return R"({"classes": {"GameRoot": {"frames": )" + std::to_string(kCount) + R"(, "children": [)" + kids + R"(]},
            "Sib": {"frames": 3, "children": [{"name": "c", "class": "Kid", "frames": [1, 3], "depth": 1, "rect": [0, 0, 5, 5]}]},
            "Kid": {"frames": 3}}})";
    }
    ManySiblings() : TestGame(tree()) {
        auto note = [this](rt::Clip& c) { order.push_back(c.name() == "c" ? c.parent()->name() + ".c" : c.name()); };
        registry.bind("GameRoot", rt::Behaviour{}.frame(1, [](rt::Clip& c) { c.stop(); }));
        registry.bind("Sib", rt::Behaviour{}.frame(2, note));
        registry.bind("Kid", rt::Behaviour{}.frame(2, note));
        start();
        for (int f = 2; f <= kCount; ++f) root().gotoAndStop(f);
    }
    Steps order;
};

TEST(Tick, ClipsAdvanceInTreeOrderWhateverTheOrderTheyWereMadeIn) {
    ManySiblings g;
    g.ticks(1);
    Steps expected;  // parent before its child, siblings by depth
    for (int d = 0; d < ManySiblings::kCount; ++d)
        for (int i = 0; i < ManySiblings::kCount; ++i)
            if (ManySiblings::depthOf(i) == d) {
                expected.push_back("s" + std::to_string(i));
                expected.push_back("s" + std::to_string(i) + ".c");
            }
    EXPECT_EQ(g.order, expected);
}

TEST(Tick, AClipSentToAFrameDuringTheTickDoesNotAdvanceAgainInIt) {
    // `kid` plays from frame 1. It is sent to frame 2 before its turn, by a per-frame handler or by
    // its parent's frame script as the parent advances; either way it shows frame 2 for this tick.
    const char* tree = R"({"classes": {
        "GameRoot": {"frames": 2, "children": [{"name": "kid", "class": "Kid", "frames": [1, 2], "depth": 1, "rect": [0, 0, 9, 9]}]},
        "Kid": {"frames": 4}}})";
    for (bool byParent : {false, true}) {
        TestGame g(tree);
        auto send = [](rt::Clip& root) { root.at("kid").gotoAndPlay(2); };
        g.registry.bind("GameRoot", rt::Behaviour{}.frame(1, [](rt::Clip& c) { c.stop(); }).frame(2, [&](rt::Clip& c) {
            c.stop();
            if (byParent) send(c);
        }));
        g.start();
        if (byParent)
            g.root().play();
        else
            g.root().onEveryFrame("send", send);
        g.ticks(1);
        EXPECT_EQ(g.at("kid").frame(), 2) << (byParent ? "by its parent" : "by a per-frame handler");
        g.ticks(1);
        EXPECT_EQ(g.at("kid").frame(), 3) << "it plays on from there on the next tick";
    }
}

TEST(Tick, AClipPlayedByAPerFrameHandlerFirstAdvancesOnTheNextTick) {
    // Only clips that play as the tick begins advance in it.
    Logged g;
    rt::Clip& kid = g.at("kid");  // stopped on frame 1 by its script
    g.root().onEveryFrame("start", [](rt::Clip& r) { r.at("kid").play(); });
    g.ticks(1);
    EXPECT_EQ(kid.frame(), 1);
    g.ticks(1);
    EXPECT_EQ(kid.frame(), 2);
}

TEST(Members, UnsetEqualsNeitherTrueNorFalse) {
    Logged g;
    rt::Clip& r = g.root();
    EXPECT_FALSE(r.isTrue("busy"));
    EXPECT_FALSE(r.isFalse("busy"));
    r.set("busy", false);
    EXPECT_TRUE(r.isFalse("busy"));
    r.set("n", 3);
    EXPECT_EQ(r.get("n").text(), "3");
    EXPECT_TRUE(g.diagnostics.empty()) << "reading an unset member is no fault";
}

TEST(Diagnostics, MissingClipLabelOrSoundEndsTheScriptAndIsReported) {
    struct Case {
        const char* what;
        std::function<void(rt::Clip&)> step;
    };
    std::vector<Case> cases = {
        {"clip", [](rt::Clip& r) { r.at("nothing.here"); }},
        {"label", [](rt::Clip& r) { r.gotoAndStop("nolabel"); }},
        {"sound", [](rt::Clip& r) { r.playSound("nosound"); }},
        {"method", [](rt::Clip& r) { r.call("nomethod"); }},
        {"parent", [](rt::Clip& r) { r.up(1); }},
    };
    for (const auto& c : cases) {
        Logged g;
        g.runtime->perform([&](rt::Clip& r) {
            c.step(r);
            r.set("went_on", true);
        });
        EXPECT_FALSE(g.root().isTrue("went_on")) << c.what;
        ASSERT_EQ(g.diagnostics.size(), 1u) << c.what;
        EXPECT_NE(g.diagnostics[0].find("GameRoot"), std::string::npos) << g.diagnostics[0];
    }
}

TEST(Diagnostics, AFailingFrameScriptEndsOnlyItselfNotItsSender) {
    TestGame h(kTree);
    h.registry.bind("Kid", rt::Behaviour{}.frame(2, [](rt::Clip& c) { c.at("missing"); }));
    h.start();
    h.runtime->perform([](rt::Clip& r) {
        r.at("kid").gotoAndStop(2);
        r.set("sender_went_on", true);
    });
    EXPECT_TRUE(h.root().isTrue("sender_went_on"));
    EXPECT_EQ(h.diagnostics.size(), 1u);
}

// ---- Pointer ----

// Two overlapping boxes: `low` (depth 1) and `high` (depth 2) over the right half of `low`.
const char* kPointer = R"({
  "classes": {
    "GameRoot": {"frames": 1, "size": [960, 640], "children": [
      {"name": "low", "class": "Box", "frame": 1, "depth": 1, "rect": [0, 0, 200, 100]},
      {"name": "high", "class": "Holder", "frame": 1, "depth": 2, "rect": [100, 0, 100, 100]}]},
    "Box": {"shape": [0, 0, 100, 100]},
    "Holder": {"children": [{"name": "hit", "class": "Box", "frame": 1, "depth": 1, "rect": [0, 0, 100, 100]}]}
  }})";

struct PointerGame : TestGame {
    PointerGame() : TestGame(kPointer) {
        start();
        for (const char* p : {"low", "high", "high.hit"})
            for (auto e : {rt::Pointer::Press, rt::Pointer::Release, rt::Pointer::Click, rt::Pointer::Over, rt::Pointer::Out})
                at(p).on(e, "rec", [this, p, e](rt::Clip&) { seen.push_back(std::string(rt::pointerName(e)) + " " + p); });
    }
    std::vector<std::string> take() {
        auto s = seen;
        seen.clear();
        return s;
    }
    std::vector<std::string> seen;
};

TEST(Pointer, TopmostShapeIsTheTargetAndItsAncestorsHearIt) {
    PointerGame g;
    EXPECT_EQ(g.runtime->hitTest(150, 50), &g.at("high.hit"));
    EXPECT_EQ(g.runtime->hitTest(50, 50), &g.at("low"));
    EXPECT_EQ(g.runtime->hitTest(500, 500), nullptr);
    g.runtime->pointerDown(150, 50);
    EXPECT_EQ(g.take(), (Steps{"over high", "over high.hit", "press high.hit", "press high"}));
}

TEST(Pointer, InvisibleAndPointerOffSubtreesPassTheTapThrough) {
    for (bool hide : {true, false}) {
        PointerGame g;
        if (hide)
            g.at("high").setVisible(false);
        else
            g.at("high").setPointerEnabled(false);
        EXPECT_EQ(g.runtime->hitTest(150, 50), &g.at("low")) << (hide ? "invisible" : "pointer off");
    }
}

TEST(Pointer, ReleaseAnywhereClickOnlyOnTheSameTarget) {
    PointerGame g;
    g.runtime->pointerDown(50, 50);
    g.take();
    g.runtime->pointerUp(150, 50);  // pressed on low, released on high.hit
    EXPECT_EQ(g.take(), (Steps{"out low", "over high", "over high.hit", "release high.hit", "release high"}));
    g.runtime->pointerDown(150, 50);
    g.runtime->pointerUp(150, 50);
    EXPECT_EQ(g.take(), (Steps{"press high.hit", "press high", "release high.hit", "release high", "click high.hit", "click high"}));
}

TEST(Pointer, HandlersAttachedTwiceRunOnceAndStageHearsEveryRelease) {
    PointerGame g;
    int runs = 0, stage = 0;
    for (int i = 0; i < 3; ++i) g.at("low").on(rt::Pointer::Release, "count", [&](rt::Clip&) { ++runs; });
    g.runtime->onStageRelease("stage", [&](rt::Clip&) { ++stage; }, g.root());
    g.runtime->onStageRelease("stage", [&](rt::Clip&) { stage += 100; }, g.root());
    g.runtime->pointerUp(50, 50);
    g.runtime->pointerUp(600, 600);  // over nothing
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(stage, 2);
}

TEST(Pointer, AStageReleaseHandlerIsOnePerOwnerAndName) {
    // The same name on two clips is two handlers, and a handler of a clip that left the tree while the
    // release was heard does not stand in for the one its successor attaches under that name.
    Logged g;
    int heard = 0;
    auto count = [&](rt::Clip&) { ++heard; };
    g.runtime->onStageRelease("leave", [](rt::Clip&) {}, g.at("kid"));
    g.runtime->onStageRelease("leave", count, g.root());
    g.runtime->onStageRelease("again", [&](rt::Clip& root) {
        if (heard > 1) return;  // once
        root.gotoAndStop(3);  // the kid leaves
        root.gotoAndStop(1);  // and a new one comes
        g.runtime->onStageRelease("leave", count, root.at("kid"));
    }, g.root());
    g.runtime->pointerUp(600, 600);
    EXPECT_EQ(heard, 1) << "the root's handler of the name the kid also uses";
    g.runtime->pointerUp(600, 600);
    EXPECT_EQ(heard, 3) << "the root's and the new kid's";
}

TEST(Pointer, APointTestedAgainAfterAChangeHitsWhatLiesThereNow) {
    struct Case {
        const char* change;
        std::function<void(PointerGame&, bool)> apply;  // true: make `high` untouchable, false: undo it
    };
    const Case cases[] = {
        {"hidden", [](PointerGame& g, bool on) { g.at("high").setVisible(!on); }},
        {"pointer off", [](PointerGame& g, bool on) { g.at("high").setPointerEnabled(!on); }},
        {"pointer off inside", [](PointerGame& g, bool on) { g.at("high.hit").setPointerEnabled(!on); }},
    };
    for (const Case& c : cases) {
        PointerGame g;
        EXPECT_EQ(g.runtime->hitTest(150, 50), &g.at("high.hit")) << c.change;
        c.apply(g, true);
        EXPECT_EQ(g.runtime->hitTest(150, 50), &g.at("low")) << c.change;
        c.apply(g, false);
        EXPECT_EQ(g.runtime->hitTest(150, 50), &g.at("high.hit")) << c.change << ", undone";
    }
}

TEST(Pointer, HandlersAttachedWhileTheEventRunsWaitForTheNextInTheOrderAttached) {
    PointerGame g;
    std::vector<std::string> ran;
    rt::Clip& low = g.at("low");
    low.on(rt::Pointer::Release, "first", [&](rt::Clip& c) {
        ran.push_back("first");
        for (const char* name : {"b1", "b2", "b3", "b4", "b5", "b6"})
            c.on(rt::Pointer::Release, name, [&ran, name](rt::Clip&) { ran.push_back(name); });
    });
    g.runtime->pointerUp(50, 50);
    EXPECT_EQ(ran, (Steps{"first"}));
    ran.clear();
    g.runtime->pointerUp(50, 50);
    EXPECT_EQ(ran, (Steps{"first", "b1", "b2", "b3", "b4", "b5", "b6"}));
    EXPECT_EQ(low.handlers().size(), 12u) << "the five recorders, then the seven";
}

TEST(Pointer, HandCursorFollowsWhatThePointerRestsOn) {
    PointerGame g;
    g.at("high.hit").setHandCursor(true);
    g.runtime->pointerMove(150, 50);
    EXPECT_TRUE(g.runtime->handCursor());
    g.runtime->pointerMove(50, 50);
    EXPECT_FALSE(g.runtime->handCursor());
}

}  // namespace
