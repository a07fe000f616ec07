#pragma once
// A close-up view: a labelled container frame showing the panel `puzzle` over the room. The panel's
// own hit area closes it; a view opener in the room holder opens it.
#include <map>
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/guard.h"

namespace game {

struct CloseupPanel {
    int returnFrame = 3;            // the room of the view's opener
    std::string returnLabel{};      // a labelled room instead of `returnFrame`
    bool playOnReturn = false;      // go there and play; the room frame's own stop holds it
    std::string hitArea = "playnowbutton";  // the close control: `crossbutton`, `playnowbutton` or `playnowbutton2`
    rt::Pointer event = rt::Pointer::Release;  // some views close on a press
    Guard guard = Guard::None;      // the stage's click guard, where the close tests it
};

rt::Behaviour closeupPanel(const CloseupPanel& p);

struct ViewOpener {
    std::string view{};        // label of the container's view frame
    bool playOnOpen = false;   // go to the view and play; the view frame's own stop holds it
    int toContainer = 2;
    Run run{};                 // the opened run that the view's check starts
};

rt::Behaviour viewOpener(const ViewOpener& p);

}  // namespace game
