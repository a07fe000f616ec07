#pragma once
// A ride clip: a long clip in the room holder that runs in legs between stop frames, each leg
// started by another object's success; one frame of the last leg runs the stage finale. It counts the
// starts it is given, not who gives them. Also the reaction clips that run from the moment they are
// shown and, on one frame, drive other clips.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/finale.h"

namespace game {

struct RideClip {
    std::vector<int> stops{};            // the stop frames where a leg ends
    std::vector<int> playsOn{};          // frames that start a leg by their own script
    Run run{};                           // the legs' sounds
    GoalFinale finale{};                     // runs on its frame without stopping the ride
    // A start given while the ride rolls between two stops is kept and runs the next leg from the stop
    // it reaches, rather than being lost: two successes that land on one leg still give two legs.
    bool keepsStarts = false;
};

rt::Behaviour rideClip(const StageConventions& s, const RideClip& p);

// Gives the ride clip `ride` a start, as an object's success does: standing on one of its stops it runs
// its next leg; rolling, it keeps the start where it keeps starts and otherwise lets it pass. A ride
// past its last stop (its finale run) takes no more.
void startRide(rt::Clip& ride);

struct DrivingClip {
    int frame = 0;                     // the frame that acts
    bool stops = false;                // it stops itself there
    std::vector<Drive> drives{};         // then these clips are sent to their frames
    bool playsParent = false;          // then its parent plays on
    std::string sound{};                 // then this sound plays
    Run run{};                           // its other sounds and its last stop
};

rt::Behaviour drivingClip(const DrivingClip& p);

}  // namespace game
