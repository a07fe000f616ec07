// Stages 29 to 32 read through themselves: which later frames carry a hit area and which end frames
// carry none, and each lock of the four stages, which opens on its code and stays shut with any one piece
// a step past it. (Which event each hit area acts on at the start is in the stages' data files.)
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "whole_stage.h"
#include "platform/clip.h"

namespace {

using testing_game::armed;
using testing_game::pathBelow;
using Stage = testing_game::WholeStage;

// A clip sent to one of its later frames: the hit areas it carries there (each acting on a release), and
// whether its own `playnowbutton` is gone, so that a tap there neither plays it on nor spends an item.
struct Later {
    const char* label;
    const char* container;
    const char* owner;
    int frame;
    std::vector<const char*> hits;
};

const Later kLater[] = {
    // The freed lever turns by its step control; the tangle is gone with the tangled frame.
    {"scene29", "scene29_4660", "scene1.lever3", 2, {"turn.playnowbutton"}},
    {"scene29", "scene29_4660", "scene1.creature", 2, {}},  // refusing: a tap cannot reach the finale
    {"scene29", "scene29_4660", "scene1.door", 24, {"key.playnowbutton"}},
    {"scene29", "scene29_4660", "scene1.cavedoor", 24, {"corn.playnowbutton"}},
    {"scene29", "scene29_4660", "scene1.buttonbox.pull", 7, {}},
    {"scene29", "scene29_4660", "scene1.pressbutton", 8, {}},
    // A set wheel socket: only its step control, so a held wheel is never spent on it.
    {"scene30", "scene30_4815", "scene1.socket1", 2, {"turn.playnowbutton"}},
    {"scene30", "scene30_4815", "scene1.socket4", 5, {"turn.playnowbutton"}},
    {"scene30", "scene30_4815", "scene1.taxidude", 2, {}},  // waiting: a tap cannot start his run
    {"scene30", "scene30_4815", "scene1.taxicar.bonnet", 21, {"wheel3.playnowbutton"}},
    {"scene30", "scene30_4815", "scene1.door", 21, {"tab.playnowbutton"}},
    {"scene30", "scene30_4815", "scene1.barrier", 29, {}},
    {"scene30", "scene30_4815", "scene1.heli", 157, {"key.playnowbutton"}},
    // An opened gate stays open and shows its arrow; a taken gumdrop counts once.
    {"scene31", "scene31_4965", "scene1.redgate", 21, {"direction2.playnowbutton"}},
    {"scene31", "scene31_4965", "scene1.gumdrop1", 2, {}},
    {"scene31", "scene31_4965", "scene1.eater", 2, {}},
    {"scene32", "scene32_5107", "scene1.wolf", 3, {"playnowbutton"}},
    {"scene32", "scene32_5107", "scene1.wolf", 12, {}},
    {"scene32", "scene32_5107", "scene1.stove", 14, {"pot.playnowbutton"}},
    {"scene32", "scene32_5107", "scene1.stove", 15, {"water.playnowbutton"}},
    {"scene32", "scene32_5107", "scene1.stove", 16, {"hotpot.playnowbutton"}},
    {"scene32", "scene32_5107", "scene1.crate", 23, {"muzzle.playnowbutton"}},
    {"scene32", "scene32_5107", "scene1.knifebox", 20, {"knife.playnowbutton"}},
    {"scene32", "scene32_5107", "scene1.ice", 14, {"hammer.playnowbutton"}},
    {"scene32", "scene32_5107", "scene1.hammerman", 2, {}},
    {"scene32", "scene32_5107", "scene1.gasbottle", 11, {}},
};

TEST(StageHitAreas29to32, LaterFramesCarryOnlyTheHitAreasThePlayerActsOn) {
    for (const Later& k : kLater) {
        SCOPED_TRACE(std::string(k.label) + " " + k.owner + " frame " + std::to_string(k.frame));
        Stage s(k.label, k.container);
        ASSERT_NE(s.ctr, nullptr);
        s.send(k.owner, k.frame);
        rt::Clip& owner = s.at(k.owner);
        ASSERT_EQ(owner.frame(), k.frame);
        std::vector<const rt::Clip*> hits;
        armed<const rt::Clip>(owner, hits);
        std::set<std::string> found;
        for (const rt::Clip* hit : hits) {
            const std::string path = pathBelow(*hit, owner);
            found.insert(path);
            EXPECT_EQ(hit->handlers().front().event, rt::Pointer::Release) << path;
        }
        EXPECT_EQ(found, std::set<std::string>(k.hits.begin(), k.hits.end()));
    }
}

// A lock: its pieces, the clicks from frame 1 that set each right, the check and what it opens.
struct Lock {
    const char* label;
    const char* container;
    const char* view;                // the container's view frame, or empty
    std::vector<const char*> fitted;  // pieces sent to frame 2 first (a freed lever, fitted wheels)
    std::vector<const char*> pieces;  // their hit areas, below the container
    std::vector<int> clicks;
    const char* check;
    rt::Pointer event;
    const char* target;
    int shut;  // the target's frame while the lock stays shut
};

const Lock kLocks[] = {
    {"scene29", "scene29_4660", "", {},
     {"scene1.buttonbox.button1.playnowbutton", "scene1.buttonbox.button2.playnowbutton",
      "scene1.buttonbox.button3.playnowbutton"},
     {2, 3, 4}, "scene1.buttonbox.pull.playnowbutton", rt::Pointer::Press, "scene1.buttonbox", 1},
    {"scene29", "scene29_4660", "", {"scene1.lever3"},
     {"scene1.lever1.turn.playnowbutton", "scene1.lever2.turn.playnowbutton", "scene1.lever3.turn.playnowbutton"},
     {2, 1, 1}, "scene1.pressbutton.playnowbutton", rt::Pointer::Release, "scene1.door", 1},
    {"scene30", "scene30_4815", "puzzle", {},
     {"puzzle.square1.playnowbutton", "puzzle.square2.playnowbutton", "puzzle.square3.playnowbutton",
      "puzzle.square4.playnowbutton"},
     {6, 3, 1, 4}, "puzzle.playnowbutton", rt::Pointer::Release, "scene1.heli", 1},
    {"scene30", "scene30_4815", "", {"scene1.socket1", "scene1.socket2", "scene1.socket3", "scene1.socket4"},
     {"scene1.socket1.turn.playnowbutton", "scene1.socket2.turn.playnowbutton", "scene1.socket3.turn.playnowbutton",
      "scene1.socket4.turn.playnowbutton"},
     {1, 3, 2, 3}, "scene1.lever.playnowbutton", rt::Pointer::Press, "scene1.door", 1},
    {"scene32", "scene32_5107", "puzzle", {},
     {"puzzle.square1.playnowbutton", "puzzle.square2.playnowbutton", "puzzle.square3.playnowbutton",
      "puzzle.square4.playnowbutton"},
     {8, 5, 6, 2}, "puzzle.playnowbutton", rt::Pointer::Release, "scene1.knifebox", 1},
};

TEST(StageLocks29to32, EachOpensOnItsCodeAndStaysShutWithAnyOnePieceAStepPast) {
    for (const Lock& k : kLocks) {
        // -1: the code itself; p: the code with piece p one click further.
        for (int past = -1; past < static_cast<int>(k.pieces.size()); ++past) {
            SCOPED_TRACE(std::string(k.label) + " " + k.check + " past " + std::to_string(past));
            Stage s(k.label, k.container);
            ASSERT_NE(s.ctr, nullptr);
            for (const char* piece : k.fitted) s.send(piece, 2);
            if (*k.view) s.runtime->perform([&](rt::Clip&) { s.ctr->gotoAndStop(k.view); });
            for (size_t p = 0; p < k.pieces.size(); ++p)
                for (int i = 0; i < k.clicks[p] + (static_cast<int>(p) == past ? 1 : 0); ++i) {
                    s.fire(rt::Pointer::Release, k.pieces[p]);
                    s.tick();
                }
            s.fire(k.event, k.check);
            s.tick(40);
            EXPECT_EQ(s.at(k.target).frame() != k.shut, past < 0);
            EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
        }
    }
}

bool inside(const rt::Clip* c, const rt::Clip& of) {
    for (; c; c = c->parent())
        if (c == &of) return true;
    return false;
}

TEST(IceWolf, StandsOverTheWholeBagUntilHeHasSteppedAside) {
    Stage s("scene32", "scene32_5107");
    ASSERT_NE(s.ctr, nullptr);
    s.runtime->perform([&](rt::Clip&) { s.ctr->gotoAndStop("ice03"); });
    rt::Clip& bag = s.at("scene1.bag");
    rt::Clip& wolf = s.at("scene1.wolf");
    const rt::Rect r = bag.screenTransform().apply(*bag.shape());
    for (int frame : {1, 2, 3, 11, 12}) {
        SCOPED_TRACE(frame);
        s.runtime->perform([&](rt::Clip&) { wolf.gotoAndStop(frame); });
        for (double fx : {0.02, 0.5, 0.98})
            for (double fy : {0.02, 0.5, 0.98}) {
                const rt::Clip* top = s.runtime->hitTest(r.x + fx * r.w, r.y + fy * r.h);
                EXPECT_EQ(inside(top, frame == 12 ? bag : wolf), true) << fx << "," << fy;
            }
    }
}

}  // namespace
