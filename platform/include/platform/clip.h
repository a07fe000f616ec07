#pragma once
// A display clip: a timeline of numbered frames, children created and removed by placement,
// untyped members, pointer handlers. Every call runs at once, inside the caller.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/name_hash.h"
#include "platform/value.h"

namespace rt {

class Runtime;

// What a member that was never set reads as.
inline const Value kUnset;

enum class Pointer { Press, Release, Click, Over, Out };
const char* pointerName(Pointer e);

// Thrown when a script reaches a clip, label, method or sound that is not there: the running
// script or handler ends silently (after a diagnostic), as the game expects.
struct ScriptAbort {};

// Memory for a clip's list of children, from blocks its runtime keeps by size (platform/clip_blocks.h):
// most clips that have children are made and removed with their room, and this spares the heap a trip
// for each.
void* takeSlots(Runtime& rt, std::size_t bytes);
void giveSlots(Runtime& rt, void* p, std::size_t bytes) noexcept;

template <class T>
struct ChildSlots {
    using value_type = T;
    Runtime* rt;
    explicit ChildSlots(Runtime& r) : rt(&r) {}
    template <class U>
    ChildSlots(const ChildSlots<U>& o) : rt(o.rt) {}
    T* allocate(std::size_t n) { return static_cast<T*>(takeSlots(*rt, n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { giveSlots(*rt, p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ChildSlots<U>& o) const {
        return rt == o.rt;
    }
};

class Clip {
public:
    using Children = std::vector<std::unique_ptr<Clip>, ChildSlots<std::unique_ptr<Clip>>>;
    Clip(Runtime& rt, const ClassDef& cls, const Placement* placement, Clip* parent);
    ~Clip();
    // `new (runtime) Clip(...)` takes a block of the runtime's clips (platform/clip_blocks.h); a plain
    // `new` takes the heap. Either way `delete` gives the memory back where it came from.
    static void* operator new(std::size_t size, Runtime& rt);
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, Runtime& rt) noexcept;  // for a constructor that throws
    static std::size_t blockSize();  // what one clip takes of its runtime's blocks
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // Identity and tree.
    const std::string& name() const { return placement_ ? placement_->name : kNoText; }  // "" for the root
    const ClassDef& classDef() const { return *cls_; }
    const std::string& symbol() const { return cls_->symbol; }
    Runtime& runtime() const { return rt_; }
    Clip* parent() const { return parent_; }
    bool inTree() const { return inTree_; }
    const Children& children() const { return children_; }
    const Placement* placement() const { return placement_; }

    // `steps` parent steps up (1 = parent). Aborts the script if the chain is shorter.
    Clip& up(int steps);
    // A dot-separated path of instance names below this clip. Aborts the script if missing.
    Clip& at(std::string_view path);
    // The same, or nullptr without a diagnostic.
    Clip* find(std::string_view path);
    Clip* child(std::string_view name) const;

    // Timeline.
    int frame() const { return frame_; }
    int totalFrames() const { return cls_->frames; }
    bool playing() const { return playing_; }
    const std::string& currentLabel() const;  // label on the current frame, "" where none
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void stop();
    void play();
    void nextFrame();
    void prevFrame();

    // Members, found by name without making a string of it. A member read stays the clip's own: it
    // changes with the next set of that name and lives as long as the clip.
    using Members = NameMap<Value>;
    const Value& get(std::string_view name) const {
        if (!members_) return kUnset;
        auto it = members_->find(name);
        return it == members_->end() ? kUnset : it->second;
    }
    void set(std::string_view name, Value v);
    bool isTrue(std::string_view name) const { return get(name).isTrue(); }
    bool isFalse(std::string_view name) const { return get(name).isFalse(); }
    const Members& members() const;
    // Runs a method of this clip's class. Aborts the script if the class has none of that name.
    void call(const std::string& method);
    // When the player counts as having selected this clip, if its class says (for the look).
    const Selection* selection() const { return bound_ ? bound_->selection : nullptr; }

    // Sound, through the runtime's audio (aborts the script on a sound the assets lack).
    void playSound(const std::string& sound, int loops = 1);

    // Display and pointer.
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool on);  // off: this clip and everything inside it ignore the pointer
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }
    // Attaches `fn` to `event` under `handler`; a second attach of the same name keeps one handler.
    void on(Pointer event, std::string_view handler, Script fn);
    bool hasHandlers() const { return handlers_.head != nullptr; }
    bool listens(Pointer event) const;
    // Runs every frame of the application, before clips advance, while this clip exists.
    void onEveryFrame(const std::string& handler, Script fn);

    // Geometry: this clip's shape on its current frame, and its transform to the screen.
    const std::optional<Rect>& shape() const { return cls_->shapeAt(frame_); }
    Transform screenTransform() const;
    Transform localTransform() const;

    // Unique among the clips of its runtime, in the order they were made: an identity that a clip made
    // later at the same address does not share.
    std::uint64_t serial() const { return serial_; }

    struct Handler {
        Pointer event;
        std::string name;
        Script fn;
        Handler* next = nullptr;
    };
    // A clip's handlers in the order they were attached. They take their memory from blocks of the
    // runtime and never move, so one can run while more are attached.
    class Handlers {
    public:
        class iterator {
        public:
            using value_type = Handler;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            explicit iterator(const Handler* h) : h_(h) {}
            const Handler& operator*() const { return *h_; }
            const Handler* operator->() const { return h_; }
            iterator& operator++() {
                h_ = h_->next;
                return *this;
            }
            iterator operator++(int) {
                iterator was = *this;
                h_ = h_->next;
                return was;
            }
            bool operator==(const iterator&) const = default;

        private:
            const Handler* h_ = nullptr;
        };
        iterator begin() const { return iterator(head); }
        iterator end() const { return iterator(); }
        bool empty() const { return head == nullptr; }
        size_t size() const { return count; }
        const Handler& front() const { return *head; }

    private:
        friend class Clip;
        friend class Runtime;
        Handler* head = nullptr;
        Handler* tail = nullptr;
        size_t count = 0;
    };
    const Handlers& handlers() const { return handlers_; }
    std::string describe() const;  // symbol, instance name and frame, for messages

private:
    // What the runtime asks of the clips it owns, and nothing else does.
    friend class Runtime;
    void enterFrame(int frame);
    void advance();
    void detach();

    void goTo(int frame, bool play);
    int resolveLabel(const std::string& label);
    void setPlaying(bool on);
    // Most clips stop on their first frame before they join the playing ones: no list to leave.
    bool stopsUnlisted(bool on) const { return !on && playingSlot_ == kNotPlaying; }
    void removeChild(size_t index);
    void createChild(const Placement& p);

    Runtime& rt_;
    const ClassDef* cls_;
    const Placement* placement_;
    const BoundClass* bound_;
    std::uint64_t movedTick_ = 0;  // the tick on which it last entered a frame
    unsigned generation_ = 0;      // counts frame entries, to notice a nested go-to
    static constexpr size_t kNotPlaying = static_cast<size_t>(-1);
    size_t playingSlot_ = kNotPlaying;  // its place in the runtime's playing clips
    int playingWithin_ = 0;             // of those, how many are this clip or lie inside it
    bool inLists_ = false;              // it owns a per-frame or a stage release handler
    Clip* parent_;
    Children children_;  // by depth
    std::unique_ptr<Members> members_;  // made with the first member: most clips set none
    Handlers handlers_;
    int frame_ = 0;
    bool playing_ = true;
    bool inTree_ = true;
    bool visible_ = true;
    bool pointerEnabled_ = true;
    bool handCursor_ = false;
    std::uint64_t serial_;
};

// Whether `c` is `ancestor` or lies below it (false for a null clip).
inline bool within(const Clip* c, const Clip* ancestor) {
    for (; c; c = c->parent())
        if (c == ancestor) return true;
    return false;
}

}  // namespace rt
