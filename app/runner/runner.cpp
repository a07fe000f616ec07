/*
 * Plays a text script against the game with no window and reports whether its expectations hold.
 * runScript first splits and checks the lines with stepsOf, malformedLine and the two syntax
 * tables, so the later code can unpack words without testing them again. Then a Session owns the
 * running game with its services, and an Interpreter carries out the commands one by one, driving
 * the runtime and comparing its state or the service log with what the script expects. Problems
 * found while playing travel as a thrown Failure, whose status becomes the return value. Session
 * must be launched before its runtime or services are used, and each relaunch replaces both while
 * keeping the data directory.
 */
#include "app/runner/runner.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <time.h>

#include "platform/files.h"
#include "platform/headless.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Processor time of the calling thread: what a tick costs, whatever else the machine runs.
double threadSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Seconds and nanoseconds joined: 2 s and 500,000,000 ns give 2.5. Only the difference between
    // two calls on the same thread means anything.
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Splits on whitespace with no quoting, so a label or value containing a space cannot be written
// in a script. A blank line gives an empty list.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// Counts (ticks, plays, interstitials, the K of @symbol:K) and frame numbers a script may give; a number
// outside them makes the script malformed rather than wrapping round.
constexpr int maxCount = 1'000'000;
constexpr int maxFrame = rt::AssetLimits::frames;

// A whole number from `lo` to `hi`, written in decimal; nothing else.
std::optional<int> toInt(const std::string& s, int lo, int hi) {
    long long v = 0;
    // from_chars takes a minus sign but no plus sign or leading space, and reports overflow
    // through ec. "12x" stops at the x, so end falls short of the string's end and the word is
    // refused. The range is tested on the long long, before the cast to int could lose anything.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> toCount(const std::string& s) { return toInt(s, 0, maxCount); }

std::string countRange() { return "a count from 0 to " + std::to_string(maxCount); }

std::optional<double> toNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so anything left over refuses the word.
    // Its wider forms, such as "1e3" and "0x10", are accepted.
    if (*end != '\0') return std::nullopt;
    return v;
}

// One step of a PATH: an instance name, or the K-th child (`@symbol:K`) or clip below (`@@symbol:K`)
// of a class.
struct Step {
    std::string name;  // the instance name, or the symbol
    bool byClass = false, deep = false;
    // Counted from 1, and meaningful only when byClass is set.
    int k = 1;
};

// The steps of a PATH below GameRoot ("root" has none); nothing when the PATH cannot be read.
std::optional<std::vector<Step>> stepsOf(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::vector<Step> steps;
    // An empty list of steps is a valid answer, the root itself, and differs from nullopt. The
    // word is special only when it is the whole path: in "root.a" it is looked up as an instance
    // name.
    if (path == "root") return steps;
    std::istringstream in(path);
    // For "menu.@@Button:2" this makes two steps: the child named "menu", then the second clip of
    // symbol "Button" anywhere below it.
    for (std::string seg; std::getline(in, seg, '.');) {
        if (seg.empty()) return std::nullopt;
        Step step;
        if (seg[0] != '@') {
            step.name = seg;
        } else {
            step.byClass = true;
            step.deep = seg.size() > 1 && seg[1] == '@';
            step.name = seg.substr(step.deep ? 2 : 1);
            if (auto colon = step.name.find(':'); colon != std::string::npos) {
                // The K must be at least 1, so "@Button:0" and "@Button:" are both unreadable. The
                // colon and what follows are cut from the name only after the number has been
                // read.
                auto n = toInt(step.name.substr(colon + 1), 1, maxCount);
                if (!n) return std::nullopt;
                step.k = *n;
                step.name.erase(colon);
            }
            // Catches "@", "@@" and "@:2", which give no symbol to look for.
            if (step.name.empty()) return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// The K-th clip of `symbol` below `c` in tree order (parents before children, siblings by depth).
rt::Clip* findBelow(rt::Clip& c, const std::string& symbol, int& k) {
    // k is shared by reference through the whole recursion, so matches in one branch count towards
    // the next. With k = 2, the first match lowers it to 1 and the search goes on beneath that
    // clip; the next match anywhere reaches 0 and is returned. `c` itself is never tested.
    for (const auto& ch : c.children()) {
        if (ch->symbol() == symbol && --k == 0) return ch.get();
        if (rt::Clip* hit = findBelow(*ch, symbol, k)) return hit;
    }
    return nullptr;
}

// A clip counts as visible only if it and every ancestor are, since hiding a parent hides what is
// inside it.
bool effectivelyVisible(const rt::Clip& c) {
    for (const rt::Clip* p = &c; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

// The union of the shapes of `c` and everything visible inside it, on screen.
std::optional<rt::Rect> screenBounds(const rt::Clip& c) {
    // A clip with a shape of its own answers with that alone; children are gathered only for a
    // clip without one. The visibility of `c` itself is not looked at here, only that of the clips
    // below it.
    if (const auto& s = c.shape()) return c.screenTransform().apply(*s);
    std::optional<rt::Rect> u;
    for (const auto& ch : c.children()) {
        if (!ch->visible()) continue;
        if (auto r = screenBounds(*ch)) u = u ? rt::unite(*u, *r) : *r;
    }
    // Empty when nothing visible below has a shape, which aim turns into a failure instead of
    // pointing at a made-up place.
    return u;
}

// Thrown to end the script. The status is what runScript returns: 1 where the game is not in the
// state the script needs, 2 where a command cannot be carried out, such as a path with no clip.
struct Failure {
    int status;
    std::string message;
};

// One run of the game, relaunched as the script asks.
class Session {
public:
    // Assets, registry, options and stream are held by reference and must outlive the session.
    Session(const rt::AssetLibrary& assets, const rt::Registry& registry, const RunnerOptions& opt, std::ostream& out,
            fs::path dataDir)
        : assets_(assets), registry_(registry), opt_(opt), out_(out), dataDir_(std::move(dataDir)) {}

    void launch() {
        // The runtime goes before the services because it was built on them and must not outlive
        // them.
        runtime_.reset();
        services_.reset();  // its writes are on the disk before the next run reads them
        services_ = std::make_unique<rt::HeadlessServices>(dataDir_);
        rt::Diagnostics d;
        // Messages are only collected here, because they arrive in the middle of the game's own
        // code. checkDiagnostics prints them or fails the script once control is back in the
        // interpreter.
        d.report = [this](const std::string& m) { diagnostics_.push_back(m); };
        if (opt_.trace) d.trace = [this](const std::string& m) { out_ << "  " << m << "\n"; };
        // Stored before start() runs, so launched() is already true if start() throws.
        runtime_ = std::make_unique<rt::Runtime>(assets_, registry_, services_->services(), d);
        runtime_->start();
    }

    // Valid only after launch(). A relaunch destroys the object, so a reference must not be kept
    // across one.
    rt::Runtime& runtime() { return *runtime_; }
    bool launched() const { return runtime_ != nullptr; }
    rt::HeadlessServices& services() { return *services_; }
    std::vector<std::string>& diagnostics() { return diagnostics_; }
    const fs::path& dataDir() const { return dataDir_; }

    // Log entries printed so far (for --trace).
    size_t traced = 0;

private:
    const rt::AssetLibrary& assets_;
    const rt::Registry& registry_;
    const RunnerOptions& opt_;
    std::ostream& out_;
    fs::path dataDir_;
    std::unique_ptr<rt::HeadlessServices> services_;
    // Declared after services_ so that it is destroyed first, the same order launch() keeps.
    std::unique_ptr<rt::Runtime> runtime_;
    std::vector<std::string> diagnostics_;
};

// malformedLine uses the empty result to refuse a name, which lets run() unpack it without a test.
std::optional<rt::Pointer> eventNamed(const std::string& s) {
    if (s == "press") return rt::Pointer::Press;
    if (s == "release") return rt::Pointer::Release;
    if (s == "click") return rt::Pointer::Click;
    if (s == "over") return rt::Pointer::Over;
    if (s == "out") return rt::Pointer::Out;
    return std::nullopt;
}

std::string describeEntry(const rt::ServiceLog::Entry& e) {
    using K = rt::ServiceLog::Entry;
    // `what` and `field` change meaning with the kind: a store write has the field's name in
    // `field`, a failed save has the reason there.
    switch (e.kind) {
        case K::Sound: return "sound " + e.what;
        case K::StopAll: return "stop all sounds";
        case K::Volume: return "volume " + e.what;
        case K::StoreWrite: return "store " + e.what + " " + e.field + " = " + (e.value ? "true" : "false");
        case K::SaveFailed: return "store " + e.what + " not saved: " + e.field;
        case K::Open: return "open " + e.what;
        case K::OptIn: return "advertising opt-in " + e.what;
        case K::AdReady: return "advertising ready?";
        case K::AdShow: return "advertising interstitial";
        case K::Quit: return "quit";
    }
    return "?";
}

// What a command's words must be. The whole script is checked against these before anything plays,
// so that a malformed line fails the script with nothing played or saved.
enum class Arg { Path, Count, Frame, Number, Event, RootLabel, Word, StoreValue };

// The arguments are checked by position. With one argument and optional = 1, as for "tick", both
// none and one are accepted.
struct Syntax {
    std::vector<Arg> args;
    size_t optional = 0;  // how many of the last arguments may be left out
};

// A new command needs a row here and a branch in Interpreter::run. With the row alone it would
// pass the check and then do nothing.
const std::map<std::string, Syntax, std::less<>>& commandSyntax() {
    static const std::map<std::string, Syntax, std::less<>> table = {
        {"tick", {{Arg::Count}, 1}},        {"click", {{Arg::Path}}},   {"press", {{Arg::Path}}},
        {"release", {{Arg::Path}}},         {"move", {{Arg::Path}}},    {"tap", {{Arg::Number, Arg::Number}}},
        {"fire", {{Arg::Event, Arg::Path}}}, {"goto", {{Arg::RootLabel}}}, {"relaunch", {}},
        {"mark", {}},
    };
    return table;
}

// The arguments listed are those after the expectation's name. A row without its branch in
// Interpreter::expect would count as held whatever the game did.
const std::map<std::string, Syntax, std::less<>>& expectSyntax() {
    static const std::map<std::string, Syntax, std::less<>> table = {
        {"frame", {{Arg::Path, Arg::Frame}}},
        {"label", {{Arg::Path, Arg::Word}}},
        {"exists", {{Arg::Path}}},
        {"absent", {{Arg::Path}}},
        {"visible", {{Arg::Path}}},
        {"hidden", {{Arg::Path}}},
        {"member", {{Arg::Path, Arg::Word, Arg::Word}}},
        {"played", {{Arg::Word, Arg::Count}, 1}},
        {"notplayed", {{Arg::Word}}},
        {"sounding", {{Arg::Word}}},
        {"silent", {}},
        {"volume", {{Arg::Number}}},
        {"store", {{Arg::Word, Arg::Word, Arg::StoreValue}}},
        {"savefailed", {}},
        {"opened", {{Arg::Word}}},
        {"adshown", {{Arg::Count}}},
        {"optin", {{Arg::Word}}},
        {"quit", {}},
    };
    return table;
}

// Why the words of one line are malformed; nothing when they are well formed. `root` is the class
// whose labels `goto` may name.
std::optional<std::string> malformedLine(const std::vector<std::string>& w, const rt::ClassDef& root) {
    // `w` must not be empty; runScript drops blank lines before calling.
    const bool expectation = w[0] == "expect";
    if (expectation && w.size() < 2) return "'expect' needs what to expect";
    const auto& table = expectation ? expectSyntax() : commandSyntax();
    const std::string& name = expectation ? w[1] : w[0];
    auto it = table.find(name);
    if (it == table.end()) return (expectation ? "unknown expectation '" : "unknown command '") + name + "'";
    const Syntax& syntax = it->second;
    const std::string cmd = expectation ? "expect " + name : name;
    // "expect played Jump 2" has first = 2, given = 2 and most = 2. The subtraction cannot wrap,
    // because an "expect" without a second word was turned away above.
    const size_t first = expectation ? 2 : 1, given = w.size() - first, most = syntax.args.size();
    if (given > most || given < most - syntax.optional) {
        std::string count = syntax.optional ? std::to_string(most - syntax.optional) + " to " + std::to_string(most)
                                            : std::to_string(most);
        return "'" + cmd + "' takes " + count + " argument(s)";
    }
    for (size_t i = 0; i < given; ++i) {
        const std::string& a = w[first + i];
        switch (syntax.args[i]) {
            case Arg::Path:
                // Only the spelling is checked. Whether a clip is there depends on the state of
                // the game when the command runs.
                if (!stepsOf(a)) return "cannot read PATH '" + a + "'";
                break;
            case Arg::Count:
                if (!toCount(a)) return "'" + cmd + "' needs " + countRange();
                break;
            case Arg::Frame:
                if (!toInt(a, 1, maxFrame)) return "'" + cmd + "' needs a frame number from 1 to " + std::to_string(maxFrame);
                break;
            case Arg::Number:
                if (!toNumber(a)) return "'" + cmd + "' needs a number";
                break;
            case Arg::Event:
                if (!eventNamed(a)) return "unknown pointer event '" + a + "'";
                break;
            case Arg::RootLabel:
                if (!root.labelFrame(a)) return root.symbol + " has no label \"" + a + "\"";
                break;
            case Arg::StoreValue:
                if (a != "true" && a != "false" && a != "absent") return "a store value is true, false or absent";
                break;
            case Arg::Word:
                break;
        }
    }
    return std::nullopt;
}

class Interpreter {
public:
    Interpreter(Session& s, const RunnerOptions& opt, std::ostream& out) : s_(s), opt_(opt), out_(out) {}

    // Runs one command of script line `line`, which malformedLine has found well formed; throws Failure.
    void run(const std::vector<std::string>& w, int line) {
        line_ = line;
        const std::string& cmd = w[0];
        rt::Runtime& r = s_.runtime();
        if (cmd == "tick") {
            // "tick" alone is one tick, and "tick 0" plays none.
            const int n = w.size() == 2 ? *toCount(w[1]) : 1;
            for (int i = 0; i < n; ++i) {
                inFrame([&] { r.tick(); });
                endFrame();
                s_.services().stores.flush();  // a script sees each tick's saves on the disk, failed or not
                // Inside the loop, so a strict run stops at the tick that raised the message
                // instead of playing the rest.
                checkDiagnostics();
                if (opt_.afterTick) opt_.afterTick(r);
            }
        } else if (cmd == "click" || cmd == "press" || cmd == "release" || cmd == "move") {
            rt::Clip& c = path(w[1]);
            // Fails unless the clip's centre is on the screen and uncovered, so a script cannot
            // press what a player could not reach. This holds for "release" and "move" too.
            auto [x, y] = aim(c, w[1]);
            if (opt_.trace) out_ << "  at " << x << " " << y << "\n";  // where a tap would land, on the logical screen
            inFrame([&] {
                // The pointer moves first so the press or release happens with it already over the
                // clip. For "move" this is the whole command.
                r.pointerMove(x, y);
                if (cmd == "click") {
                    r.pointerDown(x, y);
                    r.pointerUp(x, y);
                } else if (cmd == "press") {
                    r.pointerDown(x, y);
                } else if (cmd == "release") {
                    r.pointerUp(x, y);
                }
            });
        } else if (cmd == "tap") {
            const double x = *toNumber(w[1]), y = *toNumber(w[2]);
            // The coordinates go to the runtime as given, without the checks aim makes.
            inFrame([&] {
                r.pointerMove(x, y);
                r.pointerDown(x, y);
                r.pointerUp(x, y);
            });
        } else if (cmd == "fire") {
            const rt::Pointer e = *eventNamed(w[1]);
            rt::Clip& target = path(w[2]);
            // Hands the event to the clip itself, with no pointer position, so a covered or
            // off-screen clip can get it too.
            inFrame([&] { r.fire(e, target); });
        } else if (cmd == "goto") {
            std::string label = w[1];
            endFrame();  // it stands for the frame that reaches the label, not for one more event of this one
            inFrame([&] { r.perform([label](rt::Clip& root) { root.gotoAndStop(label); }); });
        } else if (cmd == "relaunch") {
            // Closes the old run's frame so its time is not added to the first frame of the new
            // one. The launch itself is not timed.
            endFrame();
            s_.launch();
            // The new services start a new log, so the trace position starts again. From here `r`
            // refers to the destroyed runtime and must not be used.
            s_.traced = 0;
        } else if (cmd == "mark") {
            // Sounds, opened addresses, interstitials, opt-ins and failed saves are counted from
            // here on. Expectations that read the present state, such as "sounding" or "store",
            // are not affected.
            s_.services().log.clear();
            s_.traced = 0;
        } else if (cmd == "expect") {
            expect(w);
            // Reached only when expect() returned without throwing, so this counts the
            // expectations that held.
            ++held;
        }
        // "expect store" reads the file, so saves made by a pointer command have to be on the disk
        // before the next command runs.
        if (s_.launched()) s_.services().stores.flush();
        checkDiagnostics();
        traceLog();
    }

    int held = 0;

    // Hands on the frame in progress, if it handled anything (RunnerOptions::frameSeconds).
    void endFrame() {
        // A frame that handled nothing has frameLine_ at 0 and is not reported, so calling this
        // twice in a row adds no empty entry.
        if (opt_.frameSeconds && frameLine_) opt_.frameSeconds->push_back({frameTime_, frameLine_});
        frameTime_ = 0;
        frameLine_ = 0;
    }

private:
    // Runs `fn` as part of the frame in progress, timed when frames are asked for.
    template <class F>
    void inFrame(F&& fn) {
        if (!opt_.frameSeconds) return fn();
        // Only the first command of a frame sets the line; later ones just add their time. Script
        // lines count from 1, which leaves 0 free to mean none.
        if (!frameLine_) frameLine_ = line_;
        double t0 = threadSeconds();
        fn();
        frameTime_ += threadSeconds() - t0;
    }

    [[noreturn]] void malformed(const std::string& m) { throw Failure{2, m}; }
    [[noreturn]] void failed(const std::string& expected, const std::string& found) {
        throw Failure{1, "expected " + expected + ", found " + found};
    }

    void checkDiagnostics() {
        auto& d = s_.diagnostics();
        if (d.empty()) return;
        std::vector<std::string> pending;
        // Emptied before anything is thrown or printed, so no message is reported twice. A strict
        // run names only the first.
        pending.swap(d);
        if (opt_.strict) throw Failure{1, "strict: " + pending.front()};
        for (const auto& m : pending) std::cerr << "monkeystages: " << m << "\n";
    }

    void traceLog() {
        if (!opt_.trace) return;
        const auto& e = s_.services().log.entries;
        // The position moves past sound entries as well, though they are not printed here, so each
        // entry is looked at once.
        for (; s_.traced < e.size(); ++s_.traced) {
            auto k = e[s_.traced].kind;
            if (k != rt::ServiceLog::Entry::Sound) out_ << "  " << describeEntry(e[s_.traced]) << "\n";
        }
    }

    rt::Clip& path(const std::string& p) {
        bool bad = false;
        rt::Clip* c = resolvePath(s_.runtime(), p, &bad);
        if (bad) malformed("cannot read PATH '" + p + "'");
        // A missing clip ends the script with status 2, so even "expect hidden" needs the clip to
        // exist.
        if (!c) throw Failure{2, "no clip at '" + p + "'"};
        return *c;
    }

    std::pair<double, double> aim(rt::Clip& c, const std::string& p) {
        auto b = screenBounds(c);
        if (!b) throw Failure{2, "'" + p + "' shows nothing to point at"};
        double x = b->x + b->w / 2, y = b->y + b->h / 2;
        const auto& a = s_.runtime().assets();
        // The right and bottom edges are outside: on a screen 800 wide, x = 799.5 passes and x =
        // 800 does not.
        if (x < 0 || y < 0 || x >= a.screenWidth || y >= a.screenHeight)
            throw Failure{1, "'" + p + "' is off the screen (its centre is at " + std::to_string(int(x)) + "," +
                                 std::to_string(int(y)) + ")"};
        // The clip may be visible and still lie under another one; then a tap would go elsewhere,
        // so the command fails and names what is on top.
        rt::Clip* top = s_.runtime().hitTest(x, y);
        if (!rt::within(top, &c))
            throw Failure{1, "'" + p + "' is covered at its centre by " + (top ? top->describe() : std::string("nothing"))};
        return {x, y};
    }

    // Counts starts in the log since the last launch or mark, not what is sounding now.
    int soundCount(const std::string& name) {
        int n = 0;
        for (const auto& e : s_.services().log.entries)
            if (e.kind == rt::ServiceLog::Entry::Sound && e.what == name) ++n;
        return n;
    }

    void expect(const std::vector<std::string>& w) {
        const std::string& what = w[1];
        using K = rt::ServiceLog::Entry;
        const auto& log = s_.services().log.entries;
        if (what == "frame") {
            const int n = *toInt(w[3], 1, maxFrame);
            rt::Clip& c = path(w[2]);
            if (c.frame() != n) failed("frame " + w[3] + " of " + w[2], "frame " + std::to_string(c.frame()));
        } else if (what == "label") {
            rt::Clip& c = path(w[2]);
            if (c.currentLabel() != w[3])
                failed("label \"" + w[3] + "\" on " + w[2],
                       "frame " + std::to_string(c.frame()) +
                           (c.currentLabel().empty() ? " without a label" : " labelled \"" + c.currentLabel() + "\""));
        } else if (what == "exists" || what == "absent") {
            // Asks resolvePath directly, because a missing clip is an answer here and path() would
            // throw for it.
            rt::Clip* c = resolvePath(s_.runtime(), w[2]);
            if (what == "exists" && !c) failed(w[2] + " to exist", "nothing there");
            if (what == "absent" && c) failed(w[2] + " to be absent", c->describe());
        } else if (what == "visible" || what == "hidden") {
            // Covers the ancestors' visibility only. A clip that is off the screen, covered or
            // without a shape still passes as visible.
            bool v = effectivelyVisible(path(w[2]));
            if (v != (what == "visible")) failed(w[2] + " " + what, v ? "visible" : "hidden");
        } else if (what == "member") {
            rt::Value v = path(w[2]).get(w[3]);
            const std::string& want = w[4];
            bool ok;
            // The wanted word decides the type: true, false and unset first, then a number, then
            // text. So `5` matches the number 5 but not the string "5", and numbers must be
            // exactly equal.
            if (want == "true")
                ok = v.isTrue();
            else if (want == "false")
                ok = v.isFalse();
            else if (want == "unset")
                ok = v.isUnset();
            else if (auto n = toNumber(want))
                ok = v.isNumber() && v.number() == *n;
            else
                ok = v.isString() && v.string() == want;
            if (!ok) failed(w[2] + "." + w[3] + " = " + want, v.text());
        } else if (what == "played") {
            int n = soundCount(w[2]);
            // With a count the match is exact, so "expect played Jump 0" asks the same as "expect
            // notplayed Jump". Without one, a single start is enough.
            if (w.size() == 4) {
                if (n != *toCount(w[3])) failed(w[2] + " started " + w[3] + " time(s)", std::to_string(n));
            } else if (n == 0) {
                failed(w[2] + " started", "it was not");
            }
        } else if (what == "notplayed") {
            int n = soundCount(w[2]);
            if (n != 0) failed(w[2] + " not started", "started " + std::to_string(n) + " time(s)");
        } else if (what == "sounding") {
            // Asks the audio service what is playing at this moment, so a sound that has started
            // and ended does not pass.
            if (!s_.services().audio.sounding(w[2])) failed(w[2] + " sounding", soundingNow());
        } else if (what == "silent") {
            if (!s_.services().audio.silent()) failed("silence", soundingNow());
        } else if (what == "volume") {
            double now = s_.services().audio.volume();
            if (now != *toNumber(w[2])) failed("volume " + w[2], rt::Value(now).text());
        } else if (what == "store") {
            const std::string& want = w[4];
            // Read from the saved file, not from the game's memory. A field that cannot be found
            // there is "absent", which differs from false.
            auto v = rt::readStoreField(s_.services().stores.fileFor(w[2]), w[3]);
            std::string found = v ? (*v ? "true" : "false") : "absent";
            if (found != want) failed("store " + w[2] + " " + w[3] + " " + want, found);
        } else if (what == "savefailed") {
            for (const auto& e : log)
                if (e.kind == K::SaveFailed) return;
            failed("a failed save", "every save went through");
        } else if (what == "opened") {
            // The whole address must match. On failure the addresses that were opened are listed,
            // to show what came instead.
            for (const auto& e : log)
                if (e.kind == K::Open && e.what == w[2]) return;
            std::string seen;
            for (const auto& e : log)
                if (e.kind == K::Open) seen += (seen.empty() ? "" : ", ") + e.what;
            failed(w[2] + " opened", seen.empty() ? "no address opened" : seen);
        } else if (what == "adshown") {
            const int k = *toCount(w[2]);
            int n = 0;
            for (const auto& e : log) n += e.kind == K::AdShow;
            if (n != k) failed(w[2] + " interstitial(s)", std::to_string(n));
        } else if (what == "optin") {
            for (const auto& e : log)
                if (e.kind == K::OptIn) {
                    // One entry may hold several names joined by commas. "news,offers" satisfies
                    // "offers" but not "offer", as whole names are compared.
                    std::istringstream in(e.what);
                    for (std::string n; std::getline(in, n, ',');)
                        if (n == w[2]) return;
                }
            failed("an opt-in for " + w[2], "none");
        } else if (what == "quit") {
            // Read from the application service, not the log, so a mark does not clear it. The
            // interpreter does not stop at a quit; later commands still run.
            if (!s_.services().app.quitRequested()) failed("a quit", "none");
        }
    }

    std::string soundingNow() {
        std::string s;
        for (const auto& c : s_.services().audio.channels()) s += (s.empty() ? "" : ", ") + c.sound;
        return s.empty() ? "silence" : s;
    }

    Session& s_;
    const RunnerOptions& opt_;
    std::ostream& out_;
    int line_ = 0;          // the line of the command running
    double frameTime_ = 0;  // the frame in progress: its processor time so far
    int frameLine_ = 0;     // and the line of its first command; 0 while it has none
};

}  // namespace

rt::Clip* resolvePath(rt::Runtime& runtime, const std::string& path, bool* malformed) {
    const auto steps = stepsOf(path);
    // A null result has two causes, told apart by the flag: set when the path is unreadable or the
    // game has not started, clear when there is simply no such clip.
    if (malformed) *malformed = !steps || !runtime.started();
    if (!steps || !runtime.started()) return nullptr;
    rt::Clip* c = &runtime.root();
    for (const Step& step : *steps) {
        // A copy, because the search counts it down.
        int k = step.k;
        if (!step.byClass) {
            c = c->child(step.name);
        } else if (step.deep) {
            c = findBelow(*c, step.name, k);
        } else {
            // A single "@" looks at direct children only, in their stored order.
            rt::Clip* found = nullptr;
            for (const auto& ch : c->children())
                if (ch->symbol() == step.name && --k == 0) {
                    found = ch.get();
                    break;
                }
            c = found;
        }
        // Must stop here, since the next step would look inside `c`.
        if (!c) return nullptr;
    }
    return c;
}

// Returns 0 when everything held, 1 when the game did not match the script and 2 when the script
// could not be read or carried out.
int runScript(const rt::AssetLibrary& assets, const rt::Registry& registry, const std::string& text,
              const std::string& name, const RunnerOptions& opt, std::ostream& out, std::ostream& err,
              const Screenshooter& shoot) {
    // Read and check every line first: a malformed script fails before anything plays or is saved.
    std::vector<std::pair<int, std::vector<std::string>>> commands;
    {
        const rt::ClassDef* root = assets.find(assets.rootClass);
        std::istringstream in(text);
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            // A hash starts a comment wherever it stands, even inside a word, so no argument can
            // contain one. Blank and comment lines are still counted, which keeps reported numbers
            // equal to those in the file.
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            auto w = words(line);
            if (w.empty()) continue;
            if (auto why = root ? malformedLine(w, *root) : std::nullopt) {
                err << name << ":" << lineNo << ": " << *why << "\n";
                return 2;
            }
            commands.emplace_back(lineNo, std::move(w));
        }
    }

    // Never touch a player's saves: without --data, a scratch directory that goes at the end.
    fs::path data = opt.dataDir;
    bool scratch = data.empty();
    if (scratch) {
        std::string tmpl = (fs::temp_directory_path() / "monkeystages-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so the path must be a writable string and
        // is read back only afterwards.
        if (!::mkdtemp(tmpl.data())) {
            err << name << ": cannot make a temporary data directory\n";
            return 2;
        }
        data = tmpl;
    }
    // Declared before the session so that it is destroyed after it, when the game's services have
    // finished with the directory. A directory given with --data is left alone.
    struct Cleanup {
        fs::path dir;
        bool on;
        ~Cleanup() {
            // The error_code form keeps a failed removal from throwing out of a destructor.
            std::error_code ec;
            if (on) fs::remove_all(dir, ec);
        }
    } cleanup{data, scratch};

    Session session(assets, registry, opt, out, data);
    Interpreter interp(session, opt, out);
    int status = 0;
    int line = 0;
    try {
        // Strict: every stage file is read and checked before anything runs, so a wrong asset fails here.
        if (opt.strict) assets.loadAll();
        session.launch();
        // Messages from the start are dealt with here, before the loop, so that they are not put
        // down to the first command.
        if (!session.diagnostics().empty()) {
            auto d = session.diagnostics();
            session.diagnostics().clear();
            if (opt.strict) throw Failure{1, "strict: " + d.front()};
            for (const auto& m : d) err << "monkeystages: " << m << "\n";
        }
        for (const auto& [n, w] : commands) {
            line = n;
            if (opt.trace) out << name << ":" << n << ":";
            if (opt.trace) {
                for (const auto& x : w) out << " " << x;
                out << "\n";
            }
            interp.run(w, n);
            if (opt.afterEach) opt.afterEach(session.runtime(), n);
        }
        // A script may end on a click with no tick after it; this hands on that last frame.
        interp.endFrame();
        out << name << ": " << interp.held << " expectations held\n";
    } catch (const Failure& f) {
        err << name << ":" << line << ": " << f.message << "\n";
        status = f.status;
    } catch (const rt::AssetError& e) {
        err << name << ": " << e.what() << "\n";
        status = 2;
    }
    // Taken after a failure too, so the picture shows the game as it was when the script stopped.
    if (!opt.screenshot.empty()) {
        if (!shoot || !session.launched() || !shoot(session.runtime(), opt.screenshot)) {
            err << name << ": could not write the screenshot " << opt.screenshot << "\n";
            // A failed screenshot changes only a success; an earlier 1 or 2 is kept, as it says
            // more about the run.
            if (status == 0) status = 2;
        }
    }
    return status;
}

int runScriptFile(const rt::AssetLibrary& assets, const rt::Registry& registry, const std::string& file,
                  const RunnerOptions& opt, std::ostream& out, std::ostream& err, const Screenshooter& shoot) {
    // The size limit bounds what is read into memory, and a script may be reached through a
    // symbolic link.
    const rt::SmallFile script = rt::readSmallFile(file, {.maxBytes = maxScriptBytes, .followSymlink = true});
    if (script.outcome != rt::SmallFile::Read) {
        err << file << ": cannot read the script: " << (script.outcome == rt::SmallFile::Missing ? "no such file" : script.reason)
            << "\n";
        return 2;
    }
    // The file's path doubles as the name put before each message.
    return runScript(assets, registry, script.text, file, opt, out, err, shoot);
}

}  // namespace app
