#pragma once
// Behaviour bound to a clip class: frame scripts and named methods.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt {

class Clip;
using Script = std::function<void(Clip&)>;

// What a class's scripts rely on about where it sits: `steps` parent steps up is a clip whose class has
// `role`. Loading checks it against every placement path of the class (platform/reach_check.h).
struct Reach {
    int steps = 1;
    std::string role;
    bool operator==(const Reach&) const = default;
};

// The role of the assets' root class, which no binding needs to give it.
inline const std::string kRootRole = "root";

// When a clip counts as selected by the player: while `member` is true on the clip `steps` parent
// steps up. The look marks a selected clip; a held item (rather than a chosen option) also rides
// with the pointer.
struct Selection {
    int steps = 0;
    std::string member;
    bool held = false;
};

// What a class's frames write and test, declared beside the scripts that do it for the tools that read
// a class without running it (the tests that every lock's code is given on a clue and that a pickup
// looks like its icon). The runtime does not use them.
// On entering `frame` the class sets `member` to `value` on the clip `steps` parent steps up.
struct MemberMark {
    int frame = 0;
    int steps = 0;
    std::string member;
    bool value = true;
};
// On entering `frame` the class tests `wantTrue` (each equal to true) and `wantFalse` (each equal to
// false) together, on the clip `steps` parent steps up: a code, its members in the order of its pieces.
struct CodeTest {
    int frame = 0;
    int steps = 0;
    std::vector<std::string> wantTrue, wantFalse;
};

// A click sends the clip `steps` parent steps up to room frame `frame`, or to the frame labelled `label`:
// the class is a way from one room to another.
struct RoomExit {
    int steps = 1;
    int frame = 0;
    std::string label;
};

// On entering `frame` the class shows `icon`, an instance of the stage inventory's objects: the item
// the class is, picked up.
struct ItemShown {
    int frame = 0;
    std::string icon;
};

// On entering `frame` the class judges a code of presses: a press on a clip of each class of `pressed`,
// one after another, first press first (a keypad's right-key overlays, place by place).
struct PressCode {
    int frame = 0;
    std::vector<std::string> pressed;
};

struct Behaviour {
    std::map<int, Script> frames;                           // frame number -> script
    std::map<std::string, Script> labelScripts;             // label -> script, resolved at load
    std::map<std::string, Script> methods;
    std::set<std::string> roles;                            // what the class is to clips that reach it
    std::vector<Reach> reaches;                             // where its clips must sit
    std::optional<Selection> selection;                     // when the player counts it as selected
    std::vector<MemberMark> marks;                          // what its frames set (declared, not run)
    std::vector<CodeTest> codeTests;                        // the codes its frames test (declared, not run)
    std::optional<RoomExit> exit;                           // the room it leads to (declared, not run)
    std::vector<ItemShown> items;                           // the icons its frames show (declared, not run)
    std::vector<PressCode> pressCodes;                      // the codes of presses it judges (declared, not run)

    // Chainable builders, so a class reads as a table of its frames.
    Behaviour& frame(int f, Script s);
    Behaviour& at(const std::string& label, Script s);  // the frame that carries `label`
    Behaviour& method(const std::string& name, Script s);
    Behaviour& role(const std::string& r);
    Behaviour& reach(int steps, const std::string& role);
    Behaviour& selectedWhile(Selection s);
    Behaviour& declares(MemberMark m);
    Behaviour& declares(CodeTest t);
    Behaviour& declares(RoomExit e);
    Behaviour& declares(ItemShown i);
    Behaviour& declares(PressCode c);
    // Appends the other behaviour's frames, methods, roles, reaches and declarations; a frame set in both
    // runs both, this one first. The other's selection and exit serve where this one has none.
    Behaviour& merge(const Behaviour& other);
};

// A behaviour resolved against its class: a script slot per frame.
struct BoundClass {
    std::vector<Script> frames;  // index = frame number; empty where none
    const std::map<std::string, Script>* methods = nullptr;
    const Selection* selection = nullptr;
};

// Class symbol -> behaviour. Classes without a binding simply have no scripts.
class Registry {
public:
    void bind(const std::string& symbol, Behaviour b);
    // Adds scripts and methods to a class that another unit binds. On a frame that both carry, the
    // bound behaviour's script runs first, whichever unit registers first.
    void extend(const std::string& symbol, const Behaviour& b);
    const Behaviour* find(const std::string& symbol) const;
    const std::map<std::string, Behaviour>& all() const { return map_; }

private:
    std::map<std::string, Behaviour> map_;  // the bound behaviour with every extension merged in
    std::set<std::string> bound_;
};

}  // namespace rt
