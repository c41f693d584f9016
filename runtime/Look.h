#pragma once
// What a display object shows, as plain data. The SDL front end draws it; the runtime only
// needs its box for bounds and hit tests. Boxes are in the owner's local coordinates and are
// usually centred on the owner's origin, so that dragging keeps the picture under the finger.
#include <cstdint>
#include <string>

#include "Geometry.h"

namespace rt {

// 0xRRGGBBAA
using Colour = std::uint32_t;

struct Look {
    enum class Kind {
        Emoji,    // a colour emoji glyph (or joined sequence) fitted into the box
        Text,     // a fixed text in DejaVu Sans
        Rect,     // a rounded rectangle (radius 0 for square corners)
        Ellipse,  // an ellipse filling the box
        HitArea,  // never drawn: a tappable box invisible to the eye
    };
    Kind kind = Kind::Rect;
    Rect box;
    std::string text;       // glyph or text
    Colour fill = 0xffffffff;
    Colour stroke = 0;      // 0: no outline
    double strokeWidth = 0;
    double radius = 0;      // corner radius of Rect
    double fontSize = 20;   // Text
    bool bold = false;
    int align = 0;          // Text: -1 left, 0 centre, 1 right
    bool mirror = false;    // Emoji: draw flipped horizontally (a glyph facing the other way)

    static Look emoji(std::string glyph, double size, double cx = 0, double cy = 0) {
        Look l;
        l.kind = Kind::Emoji;
        l.text = std::move(glyph);
        l.box = Rect::centred(size, size, cx, cy);
        return l;
    }
    static Look label(std::string text, double size, Colour colour, double w, double h,
                      double cx = 0, double cy = 0) {
        Look l;
        l.kind = Kind::Text;
        l.text = std::move(text);
        l.fontSize = size;
        l.fill = colour;
        l.box = Rect::centred(w, h, cx, cy);
        return l;
    }
    static Look rect(double w, double h, Colour fill, double radius = 0, double cx = 0,
                     double cy = 0) {
        Look l;
        l.kind = Kind::Rect;
        l.fill = fill;
        l.radius = radius;
        l.box = Rect::centred(w, h, cx, cy);
        return l;
    }
    static Look ellipse(double w, double h, Colour fill, double cx = 0, double cy = 0) {
        Look l = rect(w, h, fill, 0, cx, cy);
        l.kind = Kind::Ellipse;
        return l;
    }
    static Look hitArea(double w, double h, double cx = 0, double cy = 0) {
        Look l;
        l.kind = Kind::HitArea;
        l.box = Rect::centred(w, h, cx, cy);
        return l;
    }
    Look& outline(Colour c, double width) {
        stroke = c;
        strokeWidth = width;
        return *this;
    }
    Look& flipped(bool m = true) {
        mirror = m;
        return *this;
    }
    Look& boldText(bool b = true) {
        bold = b;
        return *this;
    }
    Look& aligned(int a) {
        align = a;
        return *this;
    }
};

// A glow filter as data: drawn by the front end as a soft halo around the object.
struct GlowFilter {
    Colour colour = 0x00ff00ff;
    double alpha = 1;
    double blurX = 10, blurY = 10;
    double strength = 3;
    int quality = 3;
    bool inner = false;
    bool knockout = false;
};

}  // namespace rt
