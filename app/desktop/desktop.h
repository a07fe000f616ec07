#pragma once
// The desktop front end: an SDL2 window that plays the game with the placeholder look and tones.
#include <string>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/runtime.h"

namespace app {

struct DesktopOptions {
    std::string assetsDir;
    std::string dataDir;  // empty: the player's data folder (app/desktop/data_folder.h)
    bool fullscreen = false;
    bool debugLook = false;  // start in the debug look (F3 switches); also tells the renderer on standard error
    std::string testLog;     // where the window test reads what the window did (test_log.h); "" for none
};

// Opens the window and plays until the game quits or the window closes (returns 0).
// Without a display it prints one line and returns non-zero.
int runDesktop(const DesktopOptions& o, const rt::AssetLibrary& assets, const rt::Registry& registry);

}  // namespace app
