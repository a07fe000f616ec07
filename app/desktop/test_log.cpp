/*
 * Appends lines to an optional log file; with no file open, write does nothing, so callers need
 * not test for it first.
 */
#include "app/desktop/test_log.h"

#include "app/desktop/picture.h"

namespace app {

TestLog::TestLog(const char* path) {
    if (!path || !*path) return;
    file_ = std::fopen(path, "a");
    if (!file_) std::fprintf(stderr, "monkeystages: cannot write the test log %s\n", path);
}

TestLog::~TestLog() {
    if (file_) std::fclose(file_);
}

void TestLog::write(const std::string& line) {
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // Without the flush a line could sit in the stdio buffer while another process waits for it.
    std::fflush(file_);
}

void TestLog::frame(int width, int height, std::uint64_t picture) {
    write("frame " + std::to_string(width) + " " + std::to_string(height) + " " + fingerprintText(picture));
}

}  // namespace app
