#pragma once
// Behaviour bound to a clip class: frame scripts and named methods.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Clip;
using Script = std::function<void(Clip&)>;

// When a clip counts as selected by the player: while `member` is true on the clip `steps` parent
// steps up. The look marks a selected clip; a held item (rather than a chosen option) also rides
// with the pointer.
struct Selection {
    int steps = 0;
    std::string member;
    bool held = false;
};

struct Behaviour {
    std::map<int, Script> frames;                           // frame number -> script
    std::map<std::string, Script> labelScripts;             // label -> script, resolved at load
    std::map<std::string, Script> methods;
    std::optional<Selection> selection;

    // Chainable builders, so a class reads as a table of its frames.
    Behaviour& frame(int f, Script s);
    Behaviour& at(const std::string& label, Script s);  // the frame that carries `label`
    Behaviour& method(const std::string& name, Script s);
    Behaviour& selectedWhile(Selection s);
    // Appends the other behaviour's frames and methods; a frame set in both runs both, this one first.
    // The other's selection serves where this one has none.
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
    const Behaviour* find(const std::string& symbol) const;
    const std::map<std::string, Behaviour>& all() const { return map_; }

private:
    std::map<std::string, Behaviour> map_;
};

}  // namespace rt
