#include "shell/progress.h"

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "shell/numbering.h"

namespace game {

std::string completionStore(int slot) { return "tql" + padded(slot, 2); }
std::string completionField(int slot) { return completionStore(slot) + "done"; }
std::string monkeyStore(int slot) { return "tqlmonkeyfound" + padded(slot, 2); }
std::string monkeyField(int slot) { return monkeyStore(slot) + "done"; }
std::string completionHandle(int slot) { return "so" + std::to_string(slot); }
std::string monkeyHandle(int slot) { return "found" + padded(slot, 2); }

namespace {

rt::Stores& stores(rt::Clip& c) { return c.runtime().services().stores; }

// The store sees the write at once and sends it to the disk at the end of the frame (the stores' writer).
void write(rt::Clip& c, const std::string& store, const std::string& field, bool value) {
    stores(c).open(store).set(field, value);
}

}  // namespace

void openProgress(rt::Clip& root) {
    // A handle is the name of its store: opening the same name again gives the same store.
    for (int s = 1; s <= kSlots; ++s) {
        stores(root).open(completionStore(s));
        root.set(completionHandle(s), completionStore(s));
    }
    for (int s = 1; s <= kSlots; ++s) root.set(completionField(s), false);
    for (int s = 1; s <= kSlots; ++s) {
        stores(root).open(monkeyStore(s));
        root.set(monkeyHandle(s), monkeyStore(s));
    }
    for (int s = 1; s <= kSlots; ++s) root.set(monkeyField(s), false);
}

bool fieldSet(rt::Clip& root, const std::string& handle, const std::string& field) {
    auto v = stores(root).open(root.get(handle).string()).get(field);
    return v.has_value() && *v;
}

void addProgressMethods(rt::Behaviour& b) {
    for (int s = 1; s <= kSlots; ++s) {
        b.method(saveMethod(s),
                 [s](rt::Clip& c) { write(c, completionStore(s), completionField(s), true); });
        b.method(monkeysFoundMethod(s),
                 [s](rt::Clip& c) { write(c, monkeyStore(s), monkeyField(s), true); });
    }
    // A reset also lowers the in-memory copies of its family, so the safes on the menu close again
    // for the stages whose progress it erased.
    b.method("destroysaves", [](rt::Clip& c) {
        for (int s = 1; s <= kSlots; ++s) {
            write(c, completionStore(s), completionField(s), false);
            c.set(completionField(s), false);
        }
    });
    b.method("monkeysfounddestroysaves", [](rt::Clip& c) {
        for (int s = 1; s <= kSlots; ++s) {
            write(c, monkeyStore(s), monkeyField(s), false);
            c.set(monkeyField(s), false);
        }
    });
    // They open the stores and do nothing more; nothing calls them.
    b.method("load", [](rt::Clip& c) {
        for (int s = 1; s <= kSlots; ++s) stores(c).open(completionStore(s));
    });
    b.method("monkeyload", [](rt::Clip& c) {
        for (int s = 1; s <= kSlots; ++s) stores(c).open(monkeyStore(s));
    });
}

}  // namespace game
