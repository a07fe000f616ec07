#pragma once
// A switch for the window test, off unless the environment variable MONKEYSTAGES_TEST_LOG names a
// file: the window then appends a line to it for each thing it has done, so the test waits on what
// happened rather than for a while. The lines (coordinates in logical pixels):
//   renderer TEXT       the renderer it draws with, and why
//   tick N              it has run N ticks since it started
//   down X Y / up X Y   it has handed a press or a release to the game
//   frame W H PICTURE   it has presented a frame W by H output pixels whose picture has that fingerprint
// The script runner's screenshot writes its own "frame" line, so the test knows when the window shows
// the runner's screen. Nothing the game does depends on the switch.
#include <cstdint>
#include <cstdio>
#include <string>

namespace app {

class TestLog {
public:
    static constexpr const char* kVariable = "MONKEYSTAGES_TEST_LOG";

    // Appends to `path`; off for a null or empty path (or a file that cannot be opened, said on
    // standard error).
    explicit TestLog(const char* path);
    ~TestLog();
    TestLog(const TestLog&) = delete;
    TestLog& operator=(const TestLog&) = delete;

    explicit operator bool() const { return file_ != nullptr; }
    // One line, on the disk at once.
    void write(const std::string& line);
    void frame(int width, int height, std::uint64_t picture);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace app
