#pragma once
// The game's fixed clock: ticks fall due at the assets' frame rate whatever the display does.
#include <chrono>

namespace app {

class GameClock {
public:
    using Clock = std::chrono::steady_clock;
    // Ticks in a row at most before the clock gives up catching up (after a stall the game slows down
    // rather than racing through frames).
    static constexpr int maxBurst = 4;

    GameClock(double fps, Clock::time_point start) : period_(std::chrono::duration<double>(1.0 / fps)), next_(start) {}

    // Ticks due at `now`; the clock moves on by as many periods.
    int due(Clock::time_point now) {
        int n = 0;
        while (now >= next_ && n < maxBurst) {
            next_ += std::chrono::duration_cast<Clock::duration>(period_);
            ++n;
        }
        if (now >= next_) next_ = now + std::chrono::duration_cast<Clock::duration>(period_);
        return n;
    }
    Clock::time_point next() const { return next_; }

private:
    std::chrono::duration<double> period_;
    Clock::time_point next_;
};

}  // namespace app
