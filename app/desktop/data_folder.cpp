/*
 * Picks the save folder by trying two environment variables in turn, and gives a reason in place
 * of a path when both fail.
 */
#include "app/desktop/data_folder.h"

namespace app {

DataFolder defaultDataFolder(const Environment& env) {
    auto absolute = [&](const char* name) -> std::filesystem::path {
        const char* value = env(name);
        // Null is tested first: a path cannot be built from nullptr.
        if (!value || !*value) return {};
        std::filesystem::path p = value;
        return p.is_absolute() ? p : std::filesystem::path();
    };
    if (auto xdg = absolute("XDG_DATA_HOME"); !xdg.empty()) return {xdg / "monkeystages", {}};
    if (auto home = absolute("HOME"); !home.empty()) return {home / ".local" / "share" / "monkeystages", {}};
    return {{}, "neither XDG_DATA_HOME nor HOME gives a full path"};
}

}  // namespace app
