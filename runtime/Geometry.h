#pragma once
// Points, boxes and the 2D transform of the display tree (translate + scale, no rotation).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

struct Point {
    double x = 0, y = 0;
};

// An axis-aligned box. `empty` boxes have no extent and never hit anything.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty = true;

    static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }
    static Rect centred(double w, double h, double cx = 0, double cy = 0) {
        return of(cx - w / 2, cy - h / 2, w, h);
    }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }

    bool contains(double px, double py) const {
        return !empty && px >= x && px <= right() && py >= y && py <= bottom();
    }
    bool intersects(const Rect& o) const {
        return !empty && !o.empty && x <= o.right() && o.x <= right() && y <= o.bottom() &&
               o.y <= bottom();
    }
    Rect united(const Rect& o) const {
        if (empty) return o;
        if (o.empty) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return of(l, t, r - l, b - t);
    }
    Rect intersected(const Rect& o) const {
        if (empty || o.empty) return {};
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r < l || b < t) return {};
        return of(l, t, r - l, b - t);
    }
};

// Maps local coordinates to the stage: stage = local * scale + offset.
struct Transform {
    double tx = 0, ty = 0, sx = 1, sy = 1;

    Point apply(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
    Point inverse(Point p) const {
        return {sx != 0 ? (p.x - tx) / sx : 0, sy != 0 ? (p.y - ty) / sy : 0};
    }
    // The box covered by `r` after the transform; negative scales (mirroring) are normalised.
    Rect apply(const Rect& r) const {
        if (r.empty) return r;
        Point a = apply(Point{r.x, r.y}), b = apply(Point{r.right(), r.bottom()});
        return Rect::of(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y));
    }
    Transform then(double x, double y, double scaleX, double scaleY) const {
        return {tx + x * sx, ty + y * sy, sx * scaleX, sy * scaleY};
    }
};

}  // namespace rt
