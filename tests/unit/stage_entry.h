#pragma once
// The runner's way into a stage as it opens, for the tests that look at the stage from there: through the
// splash to the stage select, the stage's button tapped, two ticks. Played strictly, with a screenshot
// named so that the runner hands the runtime at the end of the script to the test's shooter.
#include <cstdio>
#include <string>

#include "app/runner/runner.h"

namespace testing_game {

inline std::string enterStageScript(int number) {
    char button[32];
    std::snprintf(button, sizeof button, "menubuttons.buttons.button%03d", number);
    return std::string("goto splash\ngoto menu\ntick\nclick ") + button + "\ntick 2\n";
}

inline app::RunnerOptions lookAtTheEnd() {
    app::RunnerOptions opt;
    opt.strict = true;
    opt.screenshot = "unused.png";
    return opt;
}

}  // namespace testing_game
