#pragma once
// The web addresses the game opens in the system browser: settings with built-in defaults.
#include <cstddef>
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

// Seven addresses fit in far less; a larger settings file is not read.
inline constexpr std::size_t maxLinksFileBytes = 64 * 1024;
// A longer address is refused as malformed.
inline constexpr std::size_t maxAddressLength = 2048;

// The defaults, with every address the file names replacing its default. A missing file is no
// error; one that is not a small regular file (a directory, a FIFO, a device), unreadable or
// malformed is reported on `err` in one line and the defaults stay. An address that is not a string
// or is longer than maxAddressLength keeps its default and is reported by its setting's name.
Links loadLinks(const std::filesystem::path& file, std::ostream& err);

// The walkthrough page of a stage: the site followed by "0001.html".."0044.html".
std::string hintAddress(const Links& links, int stage);

// Hands the address to the browser unchanged; anything but http or https is refused and reported.
void openAddress(rt::Browser& browser, const std::string& address, std::ostream& err);

}  // namespace game
