#pragma once
// The window's word to the player that progress could not be saved, and why. The stores tell of each
// store's failed save once, and again only after a save of it has gone through; each time the notice
// shows for a few seconds over the game. Without a data folder it says so at the start.
#include <chrono>
#include <string>

#include "platform/headless.h"

namespace app {

class SaveNotice {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds shownFor{8};

    void show(const rt::SaveFailure& failure, Clock::time_point now);
    // What the window shows at `now`; empty when there is nothing to say.
    std::string text(Clock::time_point now) const { return now < until_ ? text_ : std::string(); }

private:
    std::string text_;
    Clock::time_point until_{};
};

// Two short lines: that progress could not be saved, and the file or folder with the system's reason
// (a long path keeps its start and its end); with no file or folder, that it will not be, and why.
std::string saveNoticeText(const rt::SaveFailure& failure);

}  // namespace app
