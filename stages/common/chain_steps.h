#pragma once
// An item used straight from a release handler instead of a test frame: without the item the click
// does nothing at all (no rattle, no run). The steps of the jungle and cave stages' room objects.
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"

namespace game {

struct HandlerItemStep {
    int frame = 1;                            // the waiting frame; it stops the clip
    std::string hitArea = "playnowbutton";
    std::string flag{};                       // held-item flag
    std::string icon{};                       // emptied when the item is used
    std::string enterSound{};                 // played on entering the waiting frame, if any
    std::string useSound{};                   // played when the item is taken, if any
    int toFrame = 0;                          // the take sends the clip there and stops it; 0: plays it on
    rt::Pointer event = rt::Pointer::Release; // what of a click takes it (the statue's gaff: the press)
};

// Frame script of one HandlerItemStep: stop, sound, and the handler (on its event) that takes the item
// and plays on (or moves to `toFrame`), for a clip `toContainer` steps below the scene container.
rt::Script handlerItemStep(FlagsOn flags, HandlerItemStep step, int toContainer);

}  // namespace game
