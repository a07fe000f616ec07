#pragma once
// A close-up view: a labelled container frame showing the panel `puzzle` over the room. The panel's
// own hit area closes it; a view opener in the room holder opens it.
#include <map>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/container_run.h"

namespace game {

struct CloseupPanel {
    int returnFrame = 3;     // the room of the view's opener
    std::string returnLabel{};  // the same room by its label, in place of the frame
    bool playOnReturn = false;  // go there and play; the room frame's own stop holds it
    std::string hitArea = "playnowbutton";  // its close button, such as `crossbutton`
};

rt::Behaviour closeupPanel(const CloseupPanel& p);

struct ViewOpener {
    std::string view{};        // label of the container's view frame
    int toContainer = 2;
    Run run{};                 // the opened run that the view's check starts
};

rt::Behaviour viewOpener(const ViewOpener& p);

}  // namespace game
