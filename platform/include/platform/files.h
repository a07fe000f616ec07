#pragma once
// Reading a file that the game does not control (a save, a settings file, an asset, a script) without
// trusting it: only a regular file of a bounded size is read; a FIFO, a device or a directory is never
// read from.
#include <cstddef>
#include <filesystem>
#include <string>

namespace rt {

struct SmallFileRules {
    std::size_t maxBytes;        // a larger file is refused, not read
    bool followSymlink = false;  // false: a symbolic link in the file's place is refused
};

struct SmallFile {
    enum Outcome { Read, Missing, Refused } outcome = Missing;
    std::string text;    // what the file holds (Read)
    std::string reason;  // why it was refused: "is a FIFO", "holds more than 4096 bytes", "cannot be read: ..."
};

// Never blocks on the file and never reads more than `rules.maxBytes` bytes. Missing: nothing is there
// (a symbolic link that leads nowhere is refused, not missing).
SmallFile readSmallFile(const std::filesystem::path& file, const SmallFileRules& rules);

// What readSmallFile would make of the file, without opening it: Read (with no text) when it may be read.
SmallFile checkSmallFile(const std::filesystem::path& file, const SmallFileRules& rules);

}  // namespace rt
