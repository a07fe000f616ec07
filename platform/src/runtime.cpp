#include "platform/runtime.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <set>

#include "platform/reach_check.h"

namespace rt {

// Pointer events and ticks are events: clips removed while one runs are destroyed when it ends.
struct Runtime::EventScope {
    explicit EventScope(Runtime& r) : rt(r) { ++rt.eventDepth_; }
    ~EventScope() {
        if (--rt.eventDepth_ == 0) rt.flushRetired();
    }
    Runtime& rt;
};

Runtime::Runtime(const AssetLibrary& assets, const Registry& registry, Services services, Diagnostics diag)
    : assets_(assets), registry_(registry), services_(services), diag_(std::move(diag)) {
    // The code and the assets must agree before anything runs, as far as the assets are read.
    for (const auto& [symbol, b] : registry_.all()) {
        if (const ClassDef* def = assets_.find(symbol))
            bind(symbol, b, *def);
        else if (assets_.complete())
            throw AssetError("class " + symbol + " is bound in code but missing from the assets");
        else
            unbound_.emplace(symbol, &b);
    }
    readsBound_ = assets_.onDemand.read.size();
    // Every class read so far sits where its parent steps say; a stage file read later is checked then.
    checkReaches(assets_, registry_);
}

void Runtime::bind(const std::string& symbol, const Behaviour& b, const ClassDef& def) {
    BoundClass bc;
    bc.frames.resize(static_cast<size_t>(def.frames) + 1);
    bc.methods = &b.methods;
    if (b.selection) bc.selection = &*b.selection;
    for (const auto& [f, s] : b.frames) {
        if (f < 1 || f > def.frames)
            throw AssetError("class " + symbol + " frame " + std::to_string(f) + ": a script on a frame the class lacks (it has " +
                             std::to_string(def.frames) + ")");
        bc.frames[static_cast<size_t>(f)] = s;
    }
    for (const auto& [label, s] : b.labelScripts) {
        auto f = def.labelFrame(label);
        if (!f) throw AssetError("class " + symbol + ": a script on label \"" + label + "\", which the class lacks");
        auto& slot = bc.frames[static_cast<size_t>(*f)];
        if (slot) throw AssetError("class " + symbol + " frame " + std::to_string(*f) + ": two scripts on one frame");
        slot = s;
    }
    const BoundClass& done = bound_.emplace(symbol, std::move(bc)).first->second;
    if (def.id >= 0) {
        if (boundById_.size() <= static_cast<size_t>(def.id)) boundById_.resize(static_cast<size_t>(def.id) + 1);
        boundById_[static_cast<size_t>(def.id)] = &done;
    }
}

void Runtime::bindRead() {
    // The classes of the files read since the last time: bound, then checked for their parent steps.
    const auto& read = assets_.onDemand.read;
    const std::set<std::string> files(read.begin() + static_cast<std::ptrdiff_t>(readsBound_), read.end());
    std::set<std::string> fresh;
    for (const auto& [symbol, file] : assets_.onDemand.fileOfClass)
        if (files.count(file)) fresh.insert(symbol);
    readsBound_ = read.size();
    for (auto it = unbound_.begin(); it != unbound_.end();) {
        if (const ClassDef* def = assets_.find(it->first)) {
            const std::string symbol = it->first;
            const Behaviour& b = *it->second;
            it = unbound_.erase(it);
            bind(symbol, b, *def);
        } else {
            ++it;
        }
    }
    if (assets_.complete() && !unbound_.empty())
        throw AssetError("class " + unbound_.begin()->first + " is bound in code but missing from the assets");
    checkReaches(assets_, registry_, fresh);
}

const ClassDef* Runtime::classFor(const std::string& symbol) {
    if (const ClassDef* def = assets_.find(symbol)) return def;
    const ClassDef* def = nullptr;
    try {
        def = assets_.fetch(symbol);
        if (assets_.onDemand.read.size() != readsBound_) bindRead();
    } catch (const AssetError& e) {
        report(e.what());
        if (!running_.empty()) throw ScriptAbort{};
        return nullptr;
    }
    if (!def) {
        report("no class " + symbol + " in the assets");
        if (!running_.empty()) throw ScriptAbort{};
    }
    return def;
}

Runtime::~Runtime() {
    // Clips go first; their destructors touch nothing else.
    root_.reset();
    retired_.clear();
}

const BoundClass* Runtime::boundByHand(const ClassDef& def) const {
    auto it = bound_.find(def.symbol);
    return it == bound_.end() ? nullptr : &it->second;
}

void Runtime::start() {
    const ClassDef* def = assets_.find(assets_.rootClass);
    if (!def) throw AssetError("the assets have no root class " + assets_.rootClass);
    EventScope scope(*this);
    root_.reset(new (*this) Clip(*this, *def, nullptr, nullptr));
    setPlaying(*root_, true);
    root_->enterFrame(1);
}

void Runtime::tick() {
    EventScope scope(*this);
    ++ticks_;
    inTick_ = true;
    if (tracing()) trace("tick " + std::to_string(ticks_));

    // The clips that play as the tick begins, in tree order: parents before children, siblings by depth.
    std::vector<Clip*> order;
    if (!playing_.empty()) {
        order.reserve(playing_.size());
        collectPlaying(*root_, order);
    }

    // 1. Per-frame handlers, in registration order; those added now run from the next tick.
    runHandlers(everyFrame_, "per-frame handler");

    // 2. Each of them still in the tree and still playing advances once, unless a script already
    //    sent it to a frame during this tick.
    for (Clip* c : order)
        if (c->inTree() && c->playing() && c->movedTick_ != ticks_) c->advance();

    services_.audio.advance(secondsPerTick());
    inTick_ = false;
}

void Runtime::runHandlers(std::vector<EveryFrame>& list, const char* kind) {
    // A handler may remove clips, whose entries are then blanked, not erased, so none is skipped;
    // the blanks are swept once the list has run.
    ++handlerRuns_;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        EveryFrame h = list[i];
        if (h.owner && h.owner->inTree()) runScript(*h.owner, h.fn, kind);
    }
    if (--handlerRuns_ == 0) sweepHandlers();
}

void Runtime::sweepHandlers() {
    auto gone = [](const EveryFrame& h) { return h.owner == nullptr; };
    everyFrame_.erase(std::remove_if(everyFrame_.begin(), everyFrame_.end(), gone), everyFrame_.end());
    stageRelease_.erase(std::remove_if(stageRelease_.begin(), stageRelease_.end(), gone), stageRelease_.end());
}

void Runtime::collectPlaying(Clip& c, std::vector<Clip*>& out) {
    // The children are kept by depth, so a walk from the root meets the clips in tree order; it enters
    // only the subtrees where something plays.
    if (c.playingSlot_ != Clip::kNotPlaying) out.push_back(&c);
    for (const auto& child : c.children_)
        if (child->playingWithin_ > 0) collectPlaying(*child, out);
}

void Runtime::setPlaying(Clip& c, bool on) {
    // A one-frame clip that plays stays where it is, so it never needs a turn in the tick.
    bool listed = c.playingSlot_ != Clip::kNotPlaying;
    if (on && c.inTree() && c.totalFrames() > 1) {
        if (listed) return;
        c.playingSlot_ = playing_.size();
        playing_.push_back(&c);
        for (Clip* x = &c; x; x = x->parent_) ++x->playingWithin_;
    } else if (listed) {
        for (Clip* x = &c; x; x = x->parent_) --x->playingWithin_;
        // The last one takes its place.
        Clip* last = playing_.back();
        playing_[c.playingSlot_] = last;
        last->playingSlot_ = c.playingSlot_;
        playing_.pop_back();
        c.playingSlot_ = Clip::kNotPlaying;
    }
}

void Runtime::retire(std::unique_ptr<Clip> c) { retired_.push_back(std::move(c)); }

void Runtime::flushRetired() {
    // Destroying may not retire more (a removed clip is already out of the tree), but stay safe.
    while (!retired_.empty()) {
        auto batch = std::move(retired_);
        retired_.clear();
        batch.clear();
    }
}

void Runtime::forget(Clip& c) {
    setPlaying(c, false);
    if (hover_ == &c) hover_ = nullptr;
    if (pressed_ == &c) pressed_ = nullptr;
    if (!c.inLists_) return;  // most clips attach nothing to the runtime's lists
    for (auto* list : {&everyFrame_, &stageRelease_})
        for (EveryFrame& h : *list)
            if (h.owner == &c) h.owner = nullptr;
    if (handlerRuns_ == 0) sweepHandlers();
}

void Runtime::addEveryFrame(Clip& owner, const std::string& name, Script fn) {
    if (!owner.inTree()) return;  // it hears nothing more, and would outlive its clip in the list
    for (const auto& h : everyFrame_)
        if (h.owner == &owner && h.name == name) return;
    everyFrame_.push_back({&owner, name, std::move(fn)});
    owner.inLists_ = true;
}

void Runtime::onStageRelease(const std::string& name, Script fn, Clip& owner) {
    if (!owner.inTree()) return;  // it hears nothing more, and would outlive its clip in the list
    // The entries of clips that left the tree have no owner, so they never match.
    for (const auto& h : stageRelease_)
        if (h.owner == &owner && h.name == name) return;
    stageRelease_.push_back({&owner, name, std::move(fn)});
    owner.inLists_ = true;
}

void Runtime::runScript(Clip& clip, const Script& s, const char* kind) {
    running_.push_back({&clip, clip.frame(), kind});
    if (tracing()) trace(std::string(kind) + " of " + clip.describe());
    try {
        s(clip);
    } catch (const ScriptAbort&) {
        // The script ends here; the diagnostic was reported where it stopped.
    }
    running_.pop_back();
}

void Runtime::report(const std::string& what) {
    std::string msg = what;
    if (!running_.empty()) {
        const Running& r = running_.back();
        msg += " (in the " + std::string(r.kind) + " of " + r.clip->symbol();
        if (!r.clip->name().empty()) msg += " '" + r.clip->name() + "'";
        msg += " frame " + std::to_string(r.frame) + ")";
    }
    if (diag_.report)
        diag_.report(msg);
    else
        std::cerr << "monkeystages: " << msg << "\n";
}

void Runtime::trace(const std::string& what) {
    if (diag_.trace) diag_.trace(what);
}

void Runtime::playSound(const std::string& sound, int loops) {
    auto it = assets_.sounds.find(sound);
    if (it == assets_.sounds.end()) {
        report("no sound " + sound + " in the assets");
        throw ScriptAbort{};
    }
    if (tracing()) trace("sound " + sound + (loops > 1 ? " x" + std::to_string(loops) : ""));
    services_.audio.play(sound, it->second, std::max(1, loops));
}

// ---- Pointer ----

namespace {
Clip* hitIn(Clip& c, const Transform& outer, double x, double y) {
    if (!c.visible() || !c.pointerEnabled()) return nullptr;
    const auto& kids = c.children();
    if (kids.empty() && !c.shape()) return nullptr;  // nothing here to hit, so no need of its place
    Transform t = outer.then(c.localTransform());
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Clip* hit = hitIn(**it, t, x, y)) return hit;
    if (const auto& s = c.shape(); s && t.apply(*s).contains(x, y)) return &c;
    return nullptr;
}

std::vector<Clip*> chainOf(Clip* c) {
    std::vector<Clip*> chain;
    for (; c; c = c->parent()) chain.push_back(c);
    return chain;
}
}  // namespace

Clip* Runtime::hitTest(double x, double y) {
    if (!root_ || x < 0 || y < 0 || x >= assets_.screenWidth || y >= assets_.screenHeight) return nullptr;
    // A tap tests one point up to three times; while nothing has changed, the answer stands.
    if (lastHit_.version == version_ && lastHit_.x == x && lastHit_.y == y) return lastHit_.clip;
    Clip* hit = hitIn(*root_, {}, x, y);
    lastHit_ = {x, y, version_, hit};
    return hit;
}

bool Runtime::handCursor() const {
    for (Clip* c = hover_; c; c = c->parent())
        if (c->handCursor()) return true;
    return false;
}

void Runtime::dispatch(Pointer event, Clip* target) {
    if (!target) return;
    if (tracing()) trace(std::string(pointerName(event)) + " " + target->describe());
    for (Clip* c : chainOf(target)) runHandlers(*c, event);
}

void Runtime::runHandlers(Clip& c, Pointer event) {
    // Handlers attached while this runs wait for the next event; a clip that leaves the tree,
    // or whose ancestor does, hears nothing more.
    // The handlers stay where they are until the clip goes, after the event, so each runs in place.
    size_t n = c.handlers_.count;
    const Clip::Handler* h = c.handlers_.head;
    for (size_t i = 0; i < n && c.inTree(); ++i, h = h->next)
        if (h->event == event) runScript(c, h->fn, "pointer handler");
}

void Runtime::updateHover(Clip* target) {
    if (target == hover_) return;
    std::vector<Clip*> before = chainOf(hover_), after = chainOf(target);
    hover_ = target;
    touch();
    auto has = [](const std::vector<Clip*>& v, Clip* c) { return std::find(v.begin(), v.end(), c) != v.end(); };
    // Roll out of what the pointer left (innermost first), then over what it entered (outermost first).
    for (Clip* c : before)
        if (!has(after, c)) runHandlers(*c, Pointer::Out);
    for (auto it = after.rbegin(); it != after.rend(); ++it)
        if (!has(before, *it)) runHandlers(**it, Pointer::Over);
}

void Runtime::pointerMove(double x, double y) {
    EventScope scope(*this);
    updateHover(hitTest(x, y));
}

void Runtime::pointerDown(double x, double y) {
    EventScope scope(*this);
    updateHover(hitTest(x, y));
    pressed_ = hover_;
    dispatch(Pointer::Press, pressed_);
}

void Runtime::pointerUp(double x, double y) {
    EventScope scope(*this);
    updateHover(hitTest(x, y));
    Clip* target = hover_;
    Clip* pressed = pressed_;
    pressed_ = nullptr;
    dispatch(Pointer::Release, target);
    // The stage hears every release, wherever it lands.
    runHandlers(stageRelease_, "stage release handler");
    // A click needs the press and the release on one target, still in the tree.
    if (target && target == pressed && target->inTree()) dispatch(Pointer::Click, target);
}

void Runtime::perform(const Script& fn) {
    EventScope scope(*this);
    runScript(*root_, fn, "outside call");
}

void Runtime::fire(Pointer event, Clip& target) {
    EventScope scope(*this);
    dispatch(event, &target);
}

}  // namespace rt
