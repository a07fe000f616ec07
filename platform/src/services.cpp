#include "platform/services.h"

#include <cctype>

namespace rt {

bool isWebAddress(const std::string& address) {
    auto starts = [&](const char* scheme) {
        size_t n = std::char_traits<char>::length(scheme);
        if (address.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // No control characters or spaces: the address goes to the system as one argument.
    for (unsigned char ch : address)
        if (ch <= 0x20 || ch == 0x7f) return false;
    return true;
}

}  // namespace rt
