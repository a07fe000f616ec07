#pragma once
// Where the window keeps the player's saves.
#include <filesystem>
#include <functional>
#include <string>

namespace app {

struct DataFolder {
    std::filesystem::path dir;  // empty when there is none
    std::string problem;        // why there is none
};

// Reads an environment variable; nullptr where it is not set.
using Environment = std::function<const char*(const char*)>;

// $XDG_DATA_HOME/monkeystages, else $HOME/.local/share/monkeystages. A variable that is empty or not an
// absolute path counts as unset, so that saves never land in the current directory; with neither,
// there is no data folder.
DataFolder defaultDataFolder(const Environment& env);

}  // namespace app
