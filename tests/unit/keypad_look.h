#pragma once
// What a keypad on the screen must show a player: every key its digit, and nothing that tells a right
// key from a wrong one except the clue. A keypad is a clip with keys `button01`..`button09` and a
// display `numbers`; whatever is drawn over a key that is not the key's own must look exactly like it.
#include <string>
#include <vector>

#include <algorithm>

#include "app/desktop/look_model.h"
#include "app/desktop/placeholder_look.h"
#include "on_screen.h"
#include "platform/clip.h"
#include "platform/runtime.h"

namespace keypad_look {

inline bool isKeypad(const rt::Clip& c) {
    if (!c.child("numbers")) return false;
    for (int k = 1; k <= 9; ++k)
        if (!c.child("button0" + std::to_string(k))) return false;
    return true;
}

// What a player tells two boxes apart by.
inline bool looksAlike(const app::DrawnBox& a, const app::DrawnBox& b) {
    return a.fill == b.fill && a.look.caption == b.look.caption && a.look.badge() == b.look.badge();
}

// The faults of every keypad among the drawn `boxes`, to `out` (look_reader::Findings) with `where`.
template <class Findings>
void checkKeypads(const std::vector<app::DrawnBox>& boxes, const rt::Runtime& runtime, const std::string& where,
                  Findings& out) {
    std::vector<const rt::Clip*> pads;
    for (const app::DrawnBox& b : boxes)
        for (const rt::Clip* p = b.clip; p; p = p->parent())
            if (isKeypad(*p) && std::find(pads.begin(), pads.end(), p) == pads.end()) pads.push_back(p);
    for (const rt::Clip* pad : pads) {
        const app::DrawnBox* first = nullptr;  // the look of key 1, which every key shares but for its digit
        for (int k = 1; k <= 9; ++k) {
            const rt::Clip* key = pad->child("button0" + std::to_string(k));
            const std::string what = key->describe();
            // The key's own top box: what a player sees of it.
            const app::DrawnBox* seen = nullptr;
            for (const app::DrawnBox& b : boxes)
                if (rt::within(b.clip, key)) seen = &b;
            if (!seen || !testing_game::onScreen(seen->rect, runtime)) {
                out.add(what + " is not drawn", where);
                continue;
            }
            if (seen->look.caption != std::to_string(k))
                out.add(what + " says \"" + seen->look.caption + "\", not its digit " + std::to_string(k), where);
            if (!first) first = seen;
            if (seen->fill != first->fill || seen->look.badge() != first->look.badge())
                out.add(what + " looks unlike key 1", where);
            // Nothing drawn over the key tells it apart, unless it is the key's own.
            for (auto it = boxes.begin() + (seen - boxes.data()) + 1; it != boxes.end(); ++it)
                if (!rt::within(it->clip, key) && rt::within(it->clip, pad) &&
                    it->rect.intersects(seen->rect) && !looksAlike(*it, *seen))
                    out.add(it->clip->describe() + " marks " + what, where);
        }
    }
}

}  // namespace keypad_look
