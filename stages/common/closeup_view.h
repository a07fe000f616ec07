#pragma once
// A close-up view: a labelled container frame showing the panel `puzzle` over the room. The panel's
// own hit area closes it; a view opener in the room holder opens it. A checking panel also tests the
// view's lock itself: its check hit area (or a child control) plays it on to its test frame, which
// with the code opens its target and otherwise plays on through its last frames back to frame 1.
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/check.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/frame_or_label.h"

namespace game {

struct PanelCheck {
    std::string hitArea = "playnowbutton";  // armed on frame 1; empty: a child control plays the panel on
    std::string sound = "screwwav";         // played on each click of it
    bool pressLook = true;                  // the click also plays the hit area clip (its press look)
    Check check{};                          // the test frame, the lock and what the right code opens
};

struct CloseupPanel {
    std::string close = "playnowbutton";  // its close hit area, on release
    FrameOrLabel returnFrame = 3;         // the room of the view's opener
    bool playOnReturn = false;            // go there and play; the room frame's own stop holds it
    std::optional<PanelCheck> check{};
};

rt::Behaviour closeupPanel(const StageConventions& s, const CloseupPanel& p);

struct ViewOpener {
    std::string view{};        // label of the container's view frame
    int toContainer = 2;
    Run run{};                 // the opened run that the view's check starts
};

rt::Behaviour viewOpener(const ViewOpener& p);

}  // namespace game
