/*
 * Builds the failure message and holds it with an expiry time, so text can be asked at any moment
 * and falls empty once the time is reached.
 */
#include "app/desktop/save_notice.h"

namespace app {

namespace {

constexpr size_t kPathChars = 72;

bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }  // inside a UTF-8 character

std::string shortened(const std::string& path) {
    if (path.size() <= kPathChars) return path;
    // Each side keeps at most 34 bytes, so a 100-byte path becomes 34 + 3 + 34 = 71. The loops
    // then shrink either side until no UTF-8 character is cut in two.
    size_t head = (kPathChars - 3) / 2, tail = path.size() - head;
    while (head > 0 && continues(path[head])) --head;
    while (tail < path.size() && continues(path[tail])) ++tail;
    return path.substr(0, head) + "..." + path.substr(tail);
}

}  // namespace

std::string saveNoticeText(const rt::SaveFailure& failure) {
    if (failure.path.empty()) return "Your progress will not be saved.\n" + failure.reason;  // no data folder
    return "Your progress could not be saved.\n" +
           shortened(failure.path.string()) + ": " + failure.reason;
}

void SaveNotice::show(const rt::SaveFailure& failure, Clock::time_point now) {
    text_ = saveNoticeText(failure);
    until_ = now + shownFor;
}

}  // namespace app
