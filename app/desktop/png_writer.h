#pragma once
// A small PNG encoder (8-bit RGBA, stored deflate blocks): screenshots need no image library.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Encodes `height` rows of `width` RGBA pixels (byte order R, G, B, A; rows `pitch` bytes apart).
std::vector<std::uint8_t> encodePng(int width, int height, const std::uint8_t* rgba, int pitch);
// Writes the encoding to `path`; false if the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba, int pitch);

}  // namespace app
