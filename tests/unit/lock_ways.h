#pragma once
// The ways of a stage, for the lock-clue table: its rooms, the taps that lead from one to another (the
// arrows, the openers of close-up views, the arrows that open doors and gates show) and where its locks
// and the clues of their codes are. A clue comes before its lock on every way when it lies in the lock's
// room (or one of that room's views), or in a room that every way from the first room to the lock's
// passes.
//
// A room is a place of the room holder: each frame of the scene container shows the holder in the
// place of one room, and a close-up view shows it where its room lies. The ways are read by tapping,
// in a game of their own, everything a player can tap on each frame; once as the stage opens and once
// more after its walkthrough, when every door it opened stands open.
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/look_model.h"
#include "app/runner/runner.h"
#include "lock_clues.h"
#include "look_reader.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "stage_paths.h"
#include "stage_entry.h"

namespace lock_ways {

struct Ways {
    std::map<std::string, int> roomAt;          // the holder's place -> room
    std::map<int, int> roomOf;                   // container frame -> room
    std::map<int, std::set<int>> leads;          // room -> the rooms a tap there leads to
    std::map<int, std::string> names;            // room -> the label of a frame of it, for messages
    int first = 0;                               // the room the stage opens in
    int last = 0;                                // the room the play stood in after its last line
    std::vector<std::set<int>> lockRooms, clueRooms;  // per lock: where it is met, where a clue gives it

    // The room the container's frame shows, a new one for a place not seen before.
    int room(rt::Clip& container) {
        const int frame = container.frame();
        if (auto it = roomOf.find(frame); it != roomOf.end()) return it->second;
        std::string place = "frame " + std::to_string(frame);
        if (const rt::Clip* holder = container.child("scene1")) {
            const rt::Transform t = holder->localTransform();
            place = std::to_string(static_cast<long>(t.tx)) + "," + std::to_string(static_cast<long>(t.ty));
        }
        const int r = roomAt.emplace(place, static_cast<int>(roomAt.size()) + 1).first->second;
        const std::string label = container.currentLabel();
        if (!label.empty() && (names[r].empty() || names[r].rfind("frame ", 0) == 0)) names[r] = label;
        if (names[r].empty()) names[r] = "frame " + std::to_string(frame);
        return roomOf[frame] = r;
    }
};

// What the screen shows of the locks and their clues now: the rooms where each lock's check is in sight
// and where a box that gives its code can be read.
inline void see(look_reader::Reader& reader, rt::Runtime& runtime, rt::Clip& container,
                const std::vector<lock_clues::Lock>& locks, Ways& ways) {
    const int room = ways.room(container);
    ways.lockRooms.resize(locks.size());
    ways.clueRooms.resize(locks.size());
    for (size_t k = 0; k < locks.size(); ++k)
        if (rt::Clip* check = lock_clues::checkOf(runtime, locks[k]); check && look_reader::onScreen(*check, runtime))
            ways.lockRooms[k].insert(room);
    const std::vector<app::DrawnBox> boxes = reader.draw(runtime);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const app::DrawnBox& b = boxes[i];
        if (!rt::within(b.clip, &container) || !b.text.captionShown || !look_reader::onScreen(b.rect, runtime) ||
            !look_reader::visiblePoint(boxes, i, runtime, &container))
            continue;
        const auto said = lock_clues::tokens(b.look.caption);
        for (size_t k = 0; k < locks.size(); ++k)
            if (lock_clues::gives(said, locks[k].pieces)) ways.clueRooms[k].insert(room);
    }
}

// Taps everything a player can tap on every frame of the container where it rests, and notes where each
// tap leads and what each frame shows. It plays on: the game it runs in is spent for anything else.
inline void probe(look_reader::Reader& reader, rt::Runtime& runtime, rt::Clip& container,
                  const std::vector<lock_clues::Lock>& locks, Ways& ways) {
    const std::string symbol = container.symbol();
    const auto settled = [&] { return !container.playing(); };
    for (int f = 1; f <= container.totalFrames(); ++f) {
        container.gotoAndStop(f);
        if (!settled()) continue;  // the init frame plays on into the first room
        const int from = ways.room(container);
        see(reader, runtime, container, locks, ways);
        // What can be tapped here, by path, since a tap may create and remove clips.
        std::vector<std::string> taps;
        const std::vector<app::DrawnBox> boxes = reader.draw(runtime);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const rt::Clip& c = *boxes[i].clip;
            if (!app::isHitArea(c) || !rt::within(&c, &container) || !look_reader::pointerReaches(c) ||
                rt::within(&c, container.child("inventoryg")) || !look_reader::onScreen(boxes[i].rect, runtime) ||
                !look_reader::visiblePoint(boxes, i, runtime, &container))
                continue;
            taps.push_back(testing_game::pathBelow(c, container));
        }
        for (const std::string& path : taps) {
            if (container.frame() != f) container.gotoAndStop(f);
            rt::Clip* hit = lock_clues::clipAt(runtime, "@" + symbol + "." + path);
            if (!hit || container.frame() != f) continue;
            std::vector<rt::Pointer> events;
            for (const auto& h : hit->handlers()) events.push_back(h.event);
            // A tap that leaves the stage ends the probe: the container is gone.
            const auto stays = [&] { return lock_clues::clipAt(runtime, "@" + symbol) == &container; };
            for (rt::Pointer e : events)
                if (rt::Clip* again = lock_clues::clipAt(runtime, "@" + symbol + "." + path)) runtime.fire(e, *again);
            if (!stays()) return;
            // An opener may play on for a few frames before it sends the container on.
            for (int t = 0; t < 3 && container.frame() == f; ++t) {
                runtime.tick();
                if (!stays()) return;
            }
            if (container.frame() != f && settled()) {
                const int to = ways.room(container);
                if (to != from) ways.leads[from].insert(to);
                see(reader, runtime, container, locks, ways);
            }
        }
    }
}

// The ways as the stage opens: entered from its stage button, every frame tapped through. Returns the
// runner's status (0 when the stage was entered).
inline int probeFromTheStart(const rt::AssetLibrary& assets, const rt::Registry& registry, const lock_clues::Stage& stage,
                             const std::vector<lock_clues::Lock>& locks, look_reader::Reader& reader, Ways& ways,
                             std::ostream& err) {
    const std::string script = testing_game::enterStageScript(stage.number);
    const app::RunnerOptions opt = testing_game::lookAtTheEnd();
    std::ostringstream out;
    return app::runScript(assets, registry, script, stage.name(), opt, out, err, [&](rt::Runtime& runtime, const std::string&) {
        rt::Clip* container = lock_clues::clipAt(runtime, "@" + stage.container);
        if (!container) return false;
        ways.first = ways.room(*container);
        probe(reader, runtime, *container, locks, ways);
        return true;
    });
}

// After a line of the play: the move it made from one room to another, if any, and what is in sight.
inline void follow(look_reader::Reader& reader, rt::Runtime& runtime, const std::string& containerClass,
                   const std::vector<lock_clues::Lock>& locks, Ways& ways) {
    rt::Clip* container = lock_clues::clipAt(runtime, "@" + containerClass);
    if (!container) return;
    const int room = ways.room(*container);
    if (ways.last && room != ways.last) ways.leads[ways.last].insert(room);
    ways.last = room;
    see(reader, runtime, *container, locks, ways);
}

// Whether every way from `from` to `to` passes `by`.
inline bool passes(const Ways& ways, int from, int to, int by) {
    if (by == from || by == to) return true;
    std::set<int> seen{from};
    std::vector<int> todo{from};
    while (!todo.empty()) {
        const int r = todo.back();
        todo.pop_back();
        if (r == to) return false;
        if (auto it = ways.leads.find(r); it != ways.leads.end())
            for (int next : it->second)
                if (next != by && seen.insert(next).second) todo.push_back(next);
    }
    return true;
}

// The faults: a lock met in a room that a way reaches without passing a clue of its code.
inline std::vector<std::string> cluesAfterTheirLocks(const Ways& ways, const std::vector<lock_clues::Lock>& locks) {
    std::vector<std::string> faults;
    for (size_t k = 0; k < locks.size(); ++k) {
        const std::string what = locks[k].check + " (code: " + locks[k].code() + ")";
        if (ways.lockRooms[k].empty()) faults.push_back(what + ": met in no room");
        for (int room : ways.lockRooms[k]) {
            bool before = false;
            for (int clue : ways.clueRooms[k]) before = before || passes(ways, ways.first, room, clue);
            if (!before) {
                std::string clues;
                for (int clue : ways.clueRooms[k]) clues += (clues.empty() ? "" : ", ") + ways.names.at(clue);
                faults.push_back(what + ": " + ways.names.at(room) + " is reached without passing a clue of it (" +
                                 (clues.empty() ? "none seen" : "seen in " + clues) + ")");
            }
        }
    }
    return faults;
}

}  // namespace lock_ways
