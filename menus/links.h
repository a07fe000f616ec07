#pragma once
// The web addresses the game opens in the system browser: settings with built-in defaults.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/services.h"

namespace game {

struct Links {
    std::string site;          // the game's site; the walkthrough pages lie at its root
    std::string storeListing;  // the game's own store page, where players rate it
    std::string otherGame;     // the store page of another game of ours
    std::string contact;       // where players report a problem
    std::string social;
    std::string shortMessage;
    std::string video;
};

Links defaultLinks();

// Reads an environment variable; returns nullptr where it is not set.
using Environment = std::function<const char*(const char*)>;

// The settings file: $XDG_CONFIG_HOME/monkeystages/links.json, else ~/.config/monkeystages/links.json.
// Empty where neither variable is set.
std::filesystem::path linksFile(const Environment& env);

// The defaults, with every address the file names replacing its default. A missing file is no
// error; an unreadable or malformed one is reported on `err` and the defaults stay.
Links loadLinks(const std::filesystem::path& file, std::ostream& err);

// The walkthrough page of a stage: the site followed by "0001.html".."0044.html".
std::string hintAddress(const Links& links, int stage);

// Hands the address to the browser unchanged; anything but http or https is refused and reported.
void openAddress(rt::Browser& browser, const std::string& address, std::ostream& err);

}  // namespace game
