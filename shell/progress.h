#pragma once
// The progress store: per slot, a completion store "tqlNN" and a tiny-monkey store "tqlmonkeyfoundNN",
// each with one Boolean field named after the store with "done" appended.
#include <string>

namespace rt {
class Clip;
struct Behaviour;
}  // namespace rt

namespace game {

std::string completionStore(int slot);  // "tql07"
std::string completionField(int slot);  // "tql07done", also the name of GameRoot's in-memory copy
std::string monkeyStore(int slot);      // "tqlmonkeyfound07"
std::string monkeyField(int slot);      // "tqlmonkeyfound07done"
std::string completionHandle(int slot); // "so7"
std::string monkeyHandle(int slot);     // "found07"

// Start-up: opens the 100 stores in slot order into GameRoot's handles and sets the copies false.
void openProgress(rt::Clip& root);

// The field behind a handle of GameRoot, true only when present and true.
bool fieldSet(rt::Clip& root, const std::string& handle, const std::string& field);

// GameRoot's methods save1..save50, monkeyfoundsave1..monkeyfoundsave50, destroysaves,
// monkeysfounddestroysaves, load and monkeyload.
void addProgressMethods(rt::Behaviour& b);

}  // namespace game
