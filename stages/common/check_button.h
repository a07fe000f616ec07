#pragma once
// A check button: a click plays it on to its check frame, which tests a dial lock. With the code it
// stops there and opens its target; otherwise it plays on through its last frames back to frame 1.
// A check button that opens itself (a door that is its own check) stands open on its open frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/check.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"

namespace game {

struct CheckButton {
    rt::Pointer event = rt::Pointer::Release;  // on `playnowbutton`, armed on frame 1
    std::string clickSound{};                  // played on each click
    std::string press{};                       // child played on each click (the press look)
    std::vector<int> armFrames{};              // later frames whose hit area takes the same click (a lever
                                               // that stopped open is clicked on from there)
    int waitFrame = 1;                         // where it stops and arms its click; from a later one (a lever
                                               // that its socket arms) frame 1 only stops, without a click
    Check check{};
    Run run{};                                 // its sounds and the way back to frame 1 after a wrong code
    int openFrame = 0;                         // where a clip that opens itself ends its run: it stops there
                                               // and a click there does nothing, since played on it would
                                               // wrap to frame 1 and close what it opened
    std::optional<Guard> guard{};              // the stage's room guard unless given
    int toContainer = 2;
};

rt::Behaviour checkButton(const StageConventions& s, const CheckButton& p);

// The enter key of a code pad: a click plays it on with the screw sound and its hit area's press look;
// with the code it opens `door` in the room holder from "unlock" and sends the container back to the
// room frame `room`; a wrong code runs on to frame 11, which goes back to frame 1.
CheckButton enterKey(const std::vector<std::string>& code, const std::string& door, int room);

// The check of a lock view: a click plays it on (with `clickSound`, if any) and frame 2 plays
// `screwwav`; frame 3 tests the code and, with it, plays `door` in the room holder from "unlock" and
// sends the container back to its labelled room `room`; a wrong code runs on back to frame 1.
CheckButton viewCheck(std::vector<std::string> code, const std::string& door, const std::string& room,
                      const std::string& clickSound = "");

// The frame script that arms the button's click, for a block that arms it on frames of its own.
rt::Script checkClick(const StageConventions& s, const CheckButton& p);

}  // namespace game
