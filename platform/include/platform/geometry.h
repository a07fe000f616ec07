/*
 * Composes nested offsets and scales, and tests the resulting rectangles for points and overlap.
 */
#pragma once

namespace rt {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    // Right and bottom edges are excluded, so a shared edge belongs to one neighbour.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool intersects(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Translation and scale from a clip's own space to the screen.
struct Transform {
    double tx = 0, ty = 0, sx = 1, sy = 1;
    // This scale also stretches the inner offset: tx 10, sx 2 with inner tx 5 gives 20.
    Transform then(const Transform& inner) const {
        return {tx + inner.tx * sx, ty + inner.ty * sy, sx * inner.sx, sy * inner.sy};
    }
    Rect apply(const Rect& r) const { return {tx + r.x * sx, ty + r.y * sy, r.w * sx, r.h * sy}; }
};

Rect unite(const Rect& a, const Rect& b);

}  // namespace rt
