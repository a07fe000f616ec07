/*
 * Turns stage and hat numbers, counted from 1, into frame numbers, method names, page names and
 * clip paths.
 */
#include "shell/numbering.h"

#include "generated/game_tables.h"

namespace game {

std::string padded(int n, int width) {
    std::string s = std::to_string(n);
    // Longer numbers stay whole: padded(123, 2) gives 123.
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return s;
}

// GameRoot's frame map is assets/tables.py, which the build writes into generated/game_tables.h.
static_assert(tables::kStages == kStages && tables::kRootFrames == kLastFrame);

// Stage 0 wraps to a huge index, so at() throws instead of reading outside the table.
int stageFrame(int n) { return tables::kStageFrames.at(static_cast<size_t>(n - 1)); }

std::string stageLabel(int n) { return "scene" + padded(n, 2); }

std::string saveMethod(int n) { return "save" + std::to_string(n); }

std::string monkeysFoundMethod(int n) { return "monkeyfoundsave" + std::to_string(n); }

std::string hintPage(int n) { return padded(n, 4) + ".html"; }

std::string hatFlag(int k) { return "hat" + padded(k, 2); }

// Rounds up: stage 4 gives 7 / 4 = 1, stage 5 gives 8 / 4 = 2.
int safeOf(int n) { return (n + 3) / 4; }

// Runs from 1 to 4 within a safe: stage 8 gives 8 - 4 * (2 - 1) = 4.
int circleOf(int n) { return n - 4 * (safeOf(n) - 1); }

std::string circlePath(int n) {
    return "menubuttons.safe" + padded(safeOf(n), 2) + ".circle" + padded(circleOf(n), 2);
}

std::string stageButtonPath(int n) { return "menubuttons.buttons.button" + padded(n, 3); }

}  // namespace game
