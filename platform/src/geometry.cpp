/*
 * Joins two rectangles into the smallest one covering both.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace rt {

Rect unite(const Rect& a, const Rect& b) {
    // An empty rectangle's position must not stretch the result; two empties give `b`.
    if (a.empty()) return b;
    if (b.empty()) return a;
    double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace rt
