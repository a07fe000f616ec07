/*
 * Runs the tree of clips: entering a frame removes the children whose placements do not cover it,
 * creates the new ones and then runs the frame's script. Navigation calls lead to enterFrame,
 * which the scripts it runs may enter again. The shared runtime supplies memory, tracks the
 * playing clips and takes error reports; a bad frame, label or required path is reported and then
 * throws ScriptAbort.
 */
#include "platform/clip.h"

#include <algorithm>
#include <new>

#include "platform/runtime.h"

namespace rt {

const char* pointerName(Pointer e) {
    switch (e) {
        case Pointer::Press: return "press";
        case Pointer::Release: return "release";
        case Pointer::Click: return "click";
        case Pointer::Over: return "over";
        case Pointer::Out: return "out";
    }
    return "?";
}

// Only links the clip up: no frame is entered and no child exists until enterFrame(1) is called. A
// clip without a parent counts as in the tree; any other takes that state from its parent.
Clip::Clip(Runtime& rt, const ClassDef& cls, const Placement* placement, Clip* parent)
    : rt_(rt),
      cls_(&cls),
      placement_(placement),
      bound_(rt.boundClass(cls)),
      parent_(parent),
      children_(ChildSlots<std::unique_ptr<Clip>>(rt)),
      inTree_(parent ? parent->inTree_ : true),
      serial_(rt.nextSerial()) {}

Clip::~Clip() {
    for (Handler* h = handlers_.head; h;) {
        Handler* next = h->next;
        h->~Handler();
        rt_.handlerBlocks().give(h);
        h = next;
    }
}

void* takeSlots(Runtime& rt, std::size_t bytes) {
    if (ClipBlocks* b = rt.slotBlocks(bytes)) return b->take();
    return ::operator new(bytes);
}

// `bytes` must be the number passed to takeSlots, since it decides whether the memory goes to a
// block pool or to the heap.
void giveSlots(Runtime& rt, void* p, std::size_t bytes) noexcept {
    if (ClipBlocks* b = rt.slotBlocks(bytes))
        b->give(p);
    else
        ::operator delete(p);
}

namespace {
// Before each clip's memory: where the memory came from (null: the heap).
struct alignas(std::max_align_t) Head {
    ClipBlocks* from;
};
}  // namespace

std::size_t Clip::blockSize() { return sizeof(Head) + sizeof(Clip); }

void* Clip::operator new(std::size_t size, Runtime& rt) {
    if (sizeof(Head) + size > rt.blocks_.blockSize()) return operator new(size);
    return new (rt.blocks_.take()) Head{&rt.blocks_} + 1;
}

void* Clip::operator new(std::size_t size) { return new (::operator new(sizeof(Head) + size)) Head{nullptr} + 1; }

void Clip::operator delete(void* p) noexcept {
    if (!p) return;
    Head* head = static_cast<Head*>(p) - 1;
    if (head->from)
        head->from->give(head);
    else
        ::operator delete(head);
}

// The language calls this form when a constructor throws after `new (rt)`, so the block is not
// lost.
void Clip::operator delete(void* p, Runtime&) noexcept { operator delete(p); }

std::string Clip::describe() const {
    std::string s = cls_->symbol;
    if (!name().empty()) s += " '" + name() + "'";
    s += " frame " + std::to_string(frame_);
    return s;
}

Clip& Clip::up(int steps) {
    Clip* c = this;
    for (int i = 0; i < steps; ++i) {
        if (!c->parent_) {
            rt_.report(std::to_string(steps) + " parent steps up from " + describe() + " lead past the top of the tree");
            throw ScriptAbort{};
        }
        c = c->parent_;
    }
    return *c;
}

Clip* Clip::child(std::string_view n) const {
    for (const auto& c : children_)
        if (sameName(c->name(), n)) return c.get();
    return nullptr;
}

// Takes one child name per dot: "a.b" looks for a here, then for b in a. An empty path gives this
// clip itself.
Clip* Clip::find(std::string_view path) {
    Clip* c = this;
    while (!path.empty()) {
        size_t dot = path.find('.');
        std::string_view seg = path.substr(0, dot);
        c = c->child(seg);
        if (!c) return nullptr;
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return c;
}

Clip& Clip::at(std::string_view path) {
    if (Clip* c = find(path)) return *c;
    rt_.report("no clip '" + std::string(path) + "' below " + describe());
    throw ScriptAbort{};
}

const std::string& Clip::currentLabel() const {
    if (frame_ < 1) return kNoText;
    // Frames count from 1 but labels are stored from 0: the label of frame 3 is entry 2.
    return cls_->frameLabels[static_cast<size_t>(frame_ - 1)];
}

int Clip::resolveLabel(const std::string& label) {
    if (auto f = cls_->labelFrame(label)) return *f;
    rt_.report("no label \"" + label + "\" in " + describe());
    throw ScriptAbort{};
}

void Clip::setPlaying(bool on) {
    if (playing_ == on) return;
    playing_ = on;
    if (!stopsUnlisted(on)) rt_.setPlaying(*this, on);
}

// The range is checked before anything changes, so a bad frame number leaves the clip as it was.
// The playing state is set even when the frame stays the same.
void Clip::goTo(int f, bool play) {
    if (f < 1 || f > cls_->frames) {
        rt_.report("frame " + std::to_string(f) + " is outside " + describe());
        throw ScriptAbort{};
    }
    setPlaying(play);
    if (f == frame_) return;  // the same frame runs nothing
    enterFrame(f);
}

void Clip::gotoAndStop(int f) { goTo(f, false); }
void Clip::gotoAndStop(const std::string& label) { goTo(resolveLabel(label), false); }
void Clip::gotoAndPlay(int f) { goTo(f, true); }
void Clip::gotoAndPlay(const std::string& label) { goTo(resolveLabel(label), true); }
void Clip::stop() { setPlaying(false); }
void Clip::play() { setPlaying(true); }

void Clip::nextFrame() {
    setPlaying(false);
    if (frame_ < cls_->frames) enterFrame(frame_ + 1);
}

void Clip::prevFrame() {
    setPlaying(false);
    if (frame_ > 1) enterFrame(frame_ - 1);
}

void Clip::advance() {
    if (cls_->frames == 1) return;  // a one-frame clip that plays stays where it is
    enterFrame(frame_ < cls_->frames ? frame_ + 1 : 1);
}

// Leaving children are checked from the last index down, so erasing one does not shift those still
// to check.
void Clip::enterFrame(int f) {
    frame_ = f;
    // Lets an outer entry notice that it was overtaken. If this entry gets 5 and a new child's
    // script sends the clip to another frame, the count becomes 6 and this call returns without
    // running its own frame script.
    unsigned gen = ++generation_;
    if (rt_.inTick()) movedTick_ = rt_.ticks();
    rt_.touch();
    if (rt_.tracing()) rt_.trace("enter " + describe());

    // 1. Children whose placement does not cover the frame leave.
    for (size_t i = children_.size(); i-- > 0;)
        if (!children_[i]->placement_->covers(f)) removeChild(i);

    // 2. New placements are created in depth order, each built completely before the next. Where no
    //    child is left, none can be present, and the children to come get their room at once.
    const bool none = children_.empty();
    if (none && !cls_->children.empty())
        children_.reserve(static_cast<size_t>(
            std::count_if(cls_->children.begin(), cls_->children.end(), [f](const Placement& p) { return p.covers(f); })));
    for (const Placement& p : cls_->children) {
        if (!p.covers(f)) continue;
        // A child is matched by the address of its placement, so one that covers both the old and
        // the new frame keeps its clip and state. Children added by this loop belong to other
        // placements, so an empty start needs no search.
        bool present = !none && std::any_of(children_.begin(), children_.end(),
                                            [&](const auto& c) { return c->placement_ == &p; });
        if (present) continue;
        createChild(p);
        if (generation_ != gen) return;  // a new child's script moved us on; that entry did the rest
    }

    // 3. The frame's script.
    if (bound_ && static_cast<size_t>(f) < bound_->frames.size() && bound_->frames[static_cast<size_t>(f)])
        rt_.runScript(*this, bound_->frames[static_cast<size_t>(f)], "frame script");
}

void Clip::createChild(const Placement& p) {
    // The class found is kept in the placement, so later creations skip the lookup; a failed one
    // is tried again next time.
    const ClassDef* cls = p.resolved.cls ? p.resolved.cls : (p.resolved.cls = rt_.classFor(p.className));
    if (!cls) return;  // its stage file failed to load, outside any script: reported, left out
    std::unique_ptr<Clip> child(new (rt_) Clip(rt_, *cls, &p, this));
    Clip* raw = child.get();
    // Placements come in depth order, so a new child mostly goes last.
    if (children_.empty() || children_.back()->placement_->depth <= p.depth) {
        children_.push_back(std::move(child));
    } else {
        // The child goes after those of equal depth: with depths 1, 3 and 5, a new 3 takes index
        // 2.
        auto pos = std::upper_bound(children_.begin(), children_.end(), p.depth,
                                    [](int depth, const auto& c) { return depth < c->placement_->depth; });
        children_.insert(pos, std::move(child));
    }
    // It plays from the start, but joins the playing clips only once built: most stop on their frame 1.
    raw->enterFrame(1);
    if (raw->playing_) rt_.setPlaying(*raw, true);
}

// Ownership passes to the runtime instead of ending here, because a script of this very clip may
// still be running further up the call stack.
void Clip::removeChild(size_t index) {
    std::unique_ptr<Clip> c = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    c->detach();
    c->parent_ = nullptr;
    rt_.touch();
    rt_.retire(std::move(c));
}

// Takes the whole subtree out. A clip already out ends the descent, since its children went with
// it.
void Clip::detach() {
    if (!inTree_) return;
    inTree_ = false;
    rt_.forget(*this);
    for (auto& c : children_) c->detach();
}

void Clip::set(std::string_view n, Value v) {
    if (!members_) members_ = std::make_unique<Members>();
    if (auto it = members_->find(n); it != members_->end())
        it->second = std::move(v);
    else
        members_->emplace(std::string(n), std::move(v));
}

const Clip::Members& Clip::members() const {
    static const Members none;
    return members_ ? *members_ : none;
}

void Clip::call(const std::string& method) {
    if (bound_ && bound_->methods) {
        auto it = bound_->methods->find(method);
        if (it != bound_->methods->end()) {
            it->second(*this);
            return;
        }
    }
    rt_.report("no method " + method + " on " + describe());
    throw ScriptAbort{};
}

void Clip::playSound(const std::string& sound, int loops) { rt_.playSound(sound, loops); }

void Clip::setVisible(bool v) {
    if (visible_ != v) rt_.touch();
    visible_ = v;
}

void Clip::setPointerEnabled(bool on) {
    if (pointerEnabled_ != on) rt_.touch();  // what a point hits changes
    pointerEnabled_ = on;
}

// Handlers are keyed by event and name; a repeat keeps the first function even if a different one
// is given. New ones join at the tail, which keeps the order of attachment.
void Clip::on(Pointer event, std::string_view handler, Script fn) {
    for (const auto& h : handlers_)
        if (h.event == event && h.name == handler) return;  // attached once, whatever the repeats
    Handler* h = new (rt_.handlerBlocks().take()) Handler{event, std::string(handler), std::move(fn)};
    (handlers_.tail ? handlers_.tail->next : handlers_.head) = h;
    handlers_.tail = h;
    ++handlers_.count;
    rt_.touch();
}

bool Clip::listens(Pointer event) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.event == event; });
}

void Clip::onEveryFrame(const std::string& handler, Script fn) { rt_.addEveryFrame(*this, handler, std::move(fn)); }

// The scale is the placed size over the class size: a class 200 wide placed 50 wide gets 0.25. A
// class with no width or height keeps 1 on that axis.
Transform Clip::localTransform() const {
    if (!placement_ || !parent_) return {};
    const Rect& r = placement_->rectAt(parent_->frame_);
    return {r.x, r.y, cls_->width > 0 ? r.w / cls_->width : 1, cls_->height > 0 ? r.h / cls_->height : 1};
}

Transform Clip::screenTransform() const {
    Transform t = localTransform();
    // Goes from the nearest parent out to the root, putting each transform around the result so
    // far.
    for (const Clip* p = parent_; p; p = p->parent_) t = p->localTransform().then(t);
    return t;
}

}  // namespace rt
