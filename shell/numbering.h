#pragma once
// How stage and hat numbers are written in the frame map, the stores, the stage select, the
// walkthrough pages and GameRoot's flags.
#include <string>

namespace game {

constexpr int kStages = 44;     // stages that can be played
// Progress slots in each store family: six more than the stages, as the saved progress has them. Slots
// 45 to 50 are opened and cleared with the rest and never set true.
constexpr int kSlots = 50;
constexpr int kLastFrame = 352; // GameRoot's frame count

// n with at least `width` digits ("07", "007").
std::string padded(int n, int width);

// GameRoot's stage frame of stage n: 8 apart up to stage 6, then 7 apart with one gap of 8 before stage 18.
int stageFrame(int n);
// "scene01".."scene44".
std::string stageLabel(int n);
// GameRoot's methods that save stage n as finished and its tiny monkeys as all found: "save7",
// "monkeyfoundsave7".
std::string saveMethod(int n);
std::string monkeysFoundMethod(int n);
// The walkthrough page of stage n on the game's site: "0001.html".."0044.html".
std::string hintPage(int n);

// GameRoot's flag of hat k: "hat01".."hat75".
std::string hatFlag(int k);

// Where the menu shows that all tiny monkeys of stage n were found: circle J of safe K, four stages a safe.
int safeOf(int n);
int circleOf(int n);
// "menubuttons.safe02.circle01" for stage 5.
std::string circlePath(int n);
// "menubuttons.buttons.button007" for stage 7.
std::string stageButtonPath(int n);

}  // namespace game
