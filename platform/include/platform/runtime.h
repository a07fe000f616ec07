#pragma once
// The runtime: owns the clip tree, runs ticks, dispatches the pointer, and reports diagnostics.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/clip.h"
#include "platform/clip_blocks.h"
#include "platform/services.h"

namespace rt {

// Where diagnostics and the trace go. The default prints diagnostics to standard error.
struct Diagnostics {
    std::function<void(const std::string&)> report;  // a clip, label, method or sound not there
    std::function<void(const std::string&)> trace;   // frames entered, scripts, events (may be empty)
};

class Runtime {
public:
    // Checks the registry against the assets read so far (throws AssetError) and creates nothing yet;
    // classes of stage files not read yet are checked when their file is.
    Runtime(const AssetLibrary& assets, const Registry& registry, Services services, Diagnostics diag = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Creates the root clip and enters its frame 1.
    void start();
    Clip& root() { return *root_; }
    bool started() const { return root_ != nullptr; }

    // One frame of the application: per-frame handlers, then every playing clip advances.
    void tick();
    std::uint64_t ticks() const { return ticks_; }
    bool inTick() const { return inTick_; }
    double secondsPerTick() const { return 1.0 / assets_.fps; }

    // Pointer at screen coordinates.
    void pointerMove(double x, double y);
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    // The event straight to `target` and its ancestors, whatever lies on top (tests and the runner).
    void fire(Pointer event, Clip& target);
    // Runs `fn` on the root as an event from outside the game (a test or the runner's goto).
    void perform(const Script& fn);
    Clip* hitTest(double x, double y);
    Clip* hovered() const { return hover_; }
    bool handCursor() const;  // the cursor over what the pointer rests on
    // Hears every release anywhere, while `owner` is in the tree; a second attach of the same name by the
    // same owner keeps one handler.
    void onStageRelease(const std::string& handler, Script fn, Clip& owner);

    // Services and assets.
    const AssetLibrary& assets() const { return assets_; }
    Services& services() { return services_; }
    void playSound(const std::string& sound, int loops);
    bool contextMenu() const { return contextMenu_; }
    void setContextMenu(bool on) { contextMenu_ = on; }
    bool pointerShown() const { return pointerShown_; }
    void setPointerShown(bool on) { pointerShown_ = on; }

    // Diagnostics: reports with the class and frame of the running script.
    void report(const std::string& what);
    bool tracing() const { return static_cast<bool>(diag_.trace); }

    // Counts the changes that need a redraw (the window renders only when something changed); these
    // include every change to what a point hits.
    std::uint64_t version() const { return version_; }
    size_t playingCount() const { return playing_.size(); }

private:
    // What clips ask of the runtime that owns them, and nothing else does.
    friend class Clip;
    const BoundClass* boundClass(const ClassDef& def) const {
        const auto id = static_cast<size_t>(def.id);
        if (def.id >= 0) return id < boundById_.size() ? boundById_[id] : nullptr;
        return boundByHand(def);
    }
    const BoundClass* boundByHand(const ClassDef& def) const;  // a class made by hand, without an id
    // The class of a child about to be created, its stage file read if need be. A file that fails to load
    // is reported and ends the running script (outside any script, the child is left out: null).
    const ClassDef* classFor(const std::string& symbol);
    // Runs a script with the abort boundary: a ScriptAbort ends it silently.
    void runScript(Clip& clip, const Script& s, const char* kind);
    void trace(const std::string& what);
    void setPlaying(Clip& c, bool on);
    void retire(std::unique_ptr<Clip> c);  // removed from the tree; destroyed at the end of the event
    void addEveryFrame(Clip& owner, const std::string& name, Script fn);
    void forget(Clip& c);  // a clip leaves the tree
    void touch() { ++version_; }
    std::uint64_t nextSerial() { return ++serial_; }

    // Set while a script or handler runs, for messages.
    struct Running {
        const Clip* clip = nullptr;
        int frame = 0;
        const char* kind = "";
    };
    void flushRetired();
    struct EventScope;
    void dispatch(Pointer event, Clip* target);
    struct EveryFrame;
    void runHandlers(std::vector<EveryFrame>& list, const char* kind);
    void runHandlers(Clip& c, Pointer event);
    void sweepHandlers();
    void collectPlaying(Clip& c, std::vector<Clip*>& out);
    void updateHover(Clip* target);

    const AssetLibrary& assets_;
    const Registry& registry_;
    void bind(const std::string& symbol, const Behaviour& b, const ClassDef& def);
    void bindRead();  // binds the classes that a stage file just read brought and checks their parent steps
    std::unordered_map<std::string, BoundClass> bound_;
    std::vector<const BoundClass*> boundById_;  // by ClassDef::id: a clip finds its class's scripts at once
    std::map<std::string, const Behaviour*> unbound_;  // bound in code, their stage file not read yet
    size_t readsBound_ = 0;  // the stage files read on demand whose classes are bound and checked
    Services services_;
    Diagnostics diag_;
    ClipBlocks blocks_{Clip::blockSize()};  // before the clips: it outlives them
    std::unique_ptr<ClipBlocks> handlerBlocks_;  // the clips' pointer handlers, likewise
    // The clips' lists of children, by size: 16, 32, ... 1024 bytes; a longer list takes the heap.
    static constexpr std::size_t kSlotSizes = 7;
    std::unique_ptr<ClipBlocks> slotBlocks_[kSlotSizes];
    friend void* takeSlots(Runtime&, std::size_t);
    friend void giveSlots(Runtime&, void*, std::size_t) noexcept;
    ClipBlocks* slotBlocks(std::size_t bytes) {
        std::size_t k = 0;
        while (k < kSlotSizes && (std::size_t{16} << k) < bytes) ++k;
        if (k == kSlotSizes) return nullptr;
        if (!slotBlocks_[k]) slotBlocks_[k] = std::make_unique<ClipBlocks>(std::size_t{16} << k);
        return slotBlocks_[k].get();
    }
    ClipBlocks& handlerBlocks() {
        if (!handlerBlocks_) handlerBlocks_ = std::make_unique<ClipBlocks>(sizeof(Clip::Handler));
        return *handlerBlocks_;
    }
    std::unique_ptr<Clip> root_;
    // The clips that play, in no order; each knows its place here (Clip::playingSlot_), so joining and
    // leaving cost no search and no allocation.
    std::vector<Clip*> playing_;
    struct EveryFrame {
        Clip* owner;
        std::string name;
        Script fn;
    };
    std::vector<EveryFrame> everyFrame_;  // entries of removed clips are blanked, then swept
    std::vector<EveryFrame> stageRelease_;
    std::vector<std::unique_ptr<Clip>> retired_;
    int eventDepth_ = 0;
    int handlerRuns_ = 0;  // handler lists running now: no sweep until they end
    // The last point tested and what it hit, at the version it was tested on.
    struct LastHit {
        double x = -1, y = -1;
        std::uint64_t version = static_cast<std::uint64_t>(-1);
        Clip* clip = nullptr;
    } lastHit_;
    Clip* hover_ = nullptr;
    Clip* pressed_ = nullptr;
    std::vector<Running> running_;
    std::uint64_t ticks_ = 0;
    std::uint64_t serial_ = 0;
    std::uint64_t version_ = 0;
    bool inTick_ = false;
    bool contextMenu_ = true;
    bool pointerShown_ = true;
};

}  // namespace rt
