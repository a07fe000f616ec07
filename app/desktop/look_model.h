#pragma once
// What the placeholder look says about a box, before anything is drawn: the caption it shows, the
// state of its clip on the current frame, and whether the player has that clip selected. No SDL here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"

namespace app {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A light colour picked from a hash of `key`, so it stays the same from run to run and neighbouring
// things differ.
Rgb classColour(const std::string& key);

// The colour that a colour word names ("red", "Grey"), or nothing for any other word.
std::optional<Rgb> colourNamed(std::string_view word);

// The colour words of a name, in order: the words before a colon, since what follows one is what the
// box tells ("code: red, blue"), not what it is.
std::vector<std::string> colourWordsOf(std::string_view caption);

// The colour of a box of its own, named `caption`: the colour its name holds ("blue door"), else one
// picked from its name, so that things that say the same look the same (a pickup and its icon); a class
// that says nothing is picked by its symbol.
Rgb colourOf(const std::string& caption, const std::string& symbol);
inline Rgb colourOf(const rt::ClassDef& cls) { return colourOf(cls.caption, cls.symbol); }

// How a box shows a state: a colour state fills the box in its colour, any other state is a word on it.
struct StateLook {
    std::optional<Rgb> fill;
    std::string word;
    bool operator==(const StateLook&) const = default;
};
StateLook stateLook(const rt::ClassDef& cls, int frame);

// Pairs of state names of `cls` that would look alike (each pair once, as "a / b"); empty when every
// two states of the class can be told apart.
std::vector<std::string> statesLookingAlike(const rt::ClassDef& cls);

// The words of a clip of its own: its placement's caption where the placement gives one (one class of
// key, each key its digit), else its class's caption.
const std::string& captionOf(const rt::Clip& clip);
// The colour of a clip's own box, by the words of its class: the instances of one class (the nine keys
// of a keypad, each saying its digit) look alike but for their words.
inline Rgb colourOf(const rt::Clip& clip) { return colourOf(clip.classDef()); }

// A hit area: what the player can tap (it listens to the pointer or shows the hand).
bool isHitArea(const rt::Clip& clip);

// The clip a box stands for: a hit area inside a clip stands for that clip (the button, the item, the
// lever), since the gold frame already says "tap here", unless its class has a caption of its own (one
// choice among several of a clip); any other box stands for itself.
const rt::Clip& subjectOf(const rt::Clip& box);

// Whether the player has `clip` selected: its class says while which member is true (an item held,
// a hat chosen); false where its class says nothing.
bool isSelected(const rt::Clip& clip);

struct BoxLook {
    std::string caption;  // empty where the class says nothing (it shows only its state)
    StateLook state;      // of the box's clip and of the clip it stands for
    Rgb fill;             // a colour state's, else the colour of what the box stands for
    bool selected = false;
    bool held = false;  // selected, and an item the pointer carries
    // The words on the box's badge: its state word and the mark of a selection.
    std::string badge() const;
};

// The look of the box of `box`. The caption is that of what the box stands for, else its own (captionOf),
// else nothing; the debug look shows instance names and frame numbers instead.
BoxLook lookOf(const rt::Clip& box, bool debug);

}  // namespace app
