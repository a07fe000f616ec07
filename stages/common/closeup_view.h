#pragma once
// A close-up view: a labelled container frame showing the panel `puzzle` over the room. The panel's
// own hit area closes it; a view opener in the room holder opens it. A checking panel also tests the
// view's lock itself: its check hit area (or a child control) plays it on to its test frame, which
// with the code opens its target and otherwise plays on through its last frames back to frame 1.
#include <map>
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/container_run.h"
#include "stages/common/guard.h"

namespace game {

struct PanelCheck {
    std::string hitArea = "playnowbutton";  // armed on frame 1; empty: a child control plays the panel on
    std::string sound = "screwwav";         // played on each click of it
    bool pressLook = true;                  // the click also plays the hit area clip (its press look)
    Check check{};  // the test frame, the lock (its flags on the scene container unless it says) and what opens
};

struct CloseupPanel {
    int returnFrame = 3;            // the room of the view's opener
    std::string returnLabel{};      // a labelled room instead of `returnFrame`
    bool playOnReturn = false;      // go there and play; the room frame's own stop holds it
    std::string hitArea = "playnowbutton";  // the close control: `crossbutton`, `playnowbutton` or `playnowbutton2`
    rt::Pointer event = rt::Pointer::Release;  // some views close on a press
    Guard guard = Guard::None;      // the stage's click guard, where the close tests it
    std::optional<PanelCheck> check{};      // a panel that checks its view's lock itself
};

rt::Behaviour closeupPanel(const CloseupPanel& p);

struct ViewOpener {
    std::string view{};        // label of the container's view frame
    bool playOnOpen = false;   // go to the view and play; the view frame's own stop holds it
    int waitFrame = 1;         // where it stops and opens the view on a click; frame 1 before it only stops
                               // (a door that has to be cut free first)
    Guard guard = Guard::None;  // the stage's click guard, where the click tests it
    int openFrame = 0;         // 0: the click opens the view; else the click plays the opener on and this
                               // frame opens it, while the opener runs on (a rattle back to frame 1)
    int toContainer = 2;
    Run run{};                 // the opened run that the view's check starts
};

rt::Behaviour viewOpener(const ViewOpener& p);

}  // namespace game
