/*
 * Writes a value as text according to which kind it holds: unset, boolean, number or string.
 */
#include "platform/value.h"

#include <cmath>
#include <cstdio>

namespace rt {

std::string Value::text() const {
    switch (v_.index()) {
        case 0: return "unset";
        case 1: return std::get<bool>(v_) ? "true" : "false";
        case 2: {
            double n = std::get<double>(v_);
            char buf[64];
            // The bound keeps the cast in range and rejects infinity; 1000000 prints in full where
            // %g gives 1e+06.
            if (std::floor(n) == n && std::fabs(n) < 1e15)
                std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
            else
                std::snprintf(buf, sizeof buf, "%g", n);
            return buf;
        }
        default: return std::get<std::string>(v_);
    }
}

}  // namespace rt
