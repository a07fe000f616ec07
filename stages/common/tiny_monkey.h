#pragma once
// Tiny monkeys and the tiny-monkey counter `inventoryg.objects.objectminimonkey`. A tiny monkey
// waits on frame 1; a release plays it into frame 2 (found), which steps the counter, flashes the
// inventory and speaks; its wave or jump clip then plays it on to frame 3 (gone).
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

enum class CounterStep {
    NextFrame,  // the counter moves one frame on at once and stops
    PlayOn,     // the counter plays on and stops on its next frame, one tick later
};

struct TinyMonkey {
    std::string voice{};  // mm01..mm15; empty for a tiny monkey that says nothing
    CounterStep step = CounterStep::NextFrame;
    std::optional<Guard> guard{};  // the stage's room guard unless given
    int toContainer = 2;  // parent steps to the scene container
};

rt::Behaviour tinyMonkey(const StageConventions& s, const TinyMonkey& p);

// The counter: frames 1-10 count 0-9 finds, frame 11 (all ten) plays `sound` and calls `saveMethod`
// on GameRoot (four steps up), frame 12 stops, and further finds run on through a tail that never
// comes back to frame 11: its last frame goes to `tailEnd` and stops there.
struct MonkeyCounter {
    std::string sound{};       // mm09 or yey1
    std::string saveMethod{};  // monkeyfoundsave1..
    int tailFrame = 15;        // the tail's last frame: 15 in stages 1-4, 17 from stage 5 on
    int tailEnd = 15;          // where it goes (the tail's last frame itself: it just stops)
    bool saveFirst = false;    // frame 11 saves before it plays the sound
};

rt::Behaviour monkeyCounter(const MonkeyCounter& p);

// A tiny monkey's wave that, on `frame`, steps its tiny monkey (the parent) one frame on.
rt::Behaviour waveStep(int frame);

}  // namespace game
