#pragma once
// The headless script runner: plays the game from launch without a window and checks a script.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/runtime.h"

namespace app {

struct RunnerOptions {
    std::string dataDir;     // "" for a fresh temporary directory, removed at the end
    bool strict = false;     // every runtime diagnostic fails the script
    bool trace = false;      // print what happens, tick by tick
    std::string screenshot;  // PNG written after the script, through `shoot`
    // When set, receives the processor time of each frame on the running thread (for benchmarks): a frame
    // is the pointer events handled since the previous tick and the tick after them; a goto, which stands
    // for the frame that reaches its label, begins a frame of its own; events with no tick after them make
    // a last frame. Launching the game is no frame.
    struct FrameTime {
        double seconds;
        int line;  // the script line of the frame's first command
    };
    std::vector<FrameTime>* frameSeconds = nullptr;
    // When set, called after every command with the runtime and the command's line number (for tests that
    // watch a whole play-through).
    std::function<void(rt::Runtime&, int line)> afterEach;
    // When set, called after every tick with the runtime (for tests that watch what runs between commands).
    std::function<void(rt::Runtime&)> afterTick;
};

using Screenshooter = std::function<bool(rt::Runtime&, const std::string& png)>;

// Exit status: 0 every expectation held, 1 an expectation (or, strict, a diagnostic) failed,
// 2 a malformed script or a PATH that a command cannot act on. Every line is checked before anything
// plays: a malformed script plays and saves nothing.
int runScript(const rt::AssetLibrary& assets, const rt::Registry& registry, const std::string& scriptText,
              const std::string& scriptName, const RunnerOptions& options, std::ostream& out, std::ostream& err,
              const Screenshooter& shoot = {});

// A script is a regular file of at most this size (the longest walkthrough is a few dozen kilobytes).
inline constexpr std::size_t maxScriptBytes = 1 << 20;

// Reads the script whole, refusing anything but a regular file of at most maxScriptBytes (status 2).
int runScriptFile(const rt::AssetLibrary& assets, const rt::Registry& registry, const std::string& file,
                  const RunnerOptions& options, std::ostream& out, std::ostream& err, const Screenshooter& shoot = {});

// Resolves a runner PATH below GameRoot (`root`, names, `@symbol[:K]`, `@@symbol[:K]`); nullptr if none.
// Sets *malformed when the PATH itself cannot be read.
rt::Clip* resolvePath(rt::Runtime& runtime, const std::string& path, bool* malformed = nullptr);

}  // namespace app
