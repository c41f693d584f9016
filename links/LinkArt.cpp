/*
 * Composes the drawings shared by the link and logo clips, laid out around a centre at 0, 0.
 * badge() and gameTile() return lists of looks and halo() a single one; art() turns a list into a
 * factory that a clip can place as a child.
 */
#include "links/LinkArt.h"

#include <algorithm>

namespace links {

rt::Factory art(std::vector<rt::Look> looks) {
    // The lambda keeps its own copy of the looks, so the factory outlives the caller's list and
    // can make several clips.
    return [looks] { return rt::Ptr(rt::make<LinkArt>(looks)); };
}

std::vector<rt::Look> badge(double w, double h, rt::Colour fill, const std::string& glyph,
                            const std::string& text, double textSize) {
    std::vector<rt::Look> out;
    out.push_back(rt::Look::rect(w, h, fill, std::min(h / 2, 20.0)).outline(colour::kWhite, 3));
    if (text.empty()) {
        out.push_back(rt::Look::emoji(glyph, h * 0.62));
        return out;
    }
    // For a 130 by 80 badge the glyph size is 44, centred at x = -35, and the text runs from -7 to
    // 57: 64 wide, centred at 25.
    const double glyphSize = h * 0.55;
    const double left = -w / 2, right = w / 2;
    out.push_back(rt::Look::emoji(glyph, glyphSize, left + 8 + glyphSize / 2, 0));
    const double textLeft = left + 14 + glyphSize, textRight = right - 8;
    out.push_back(rt::Look::label(text, textSize, colour::kWhite, textRight - textLeft, h * 0.8,
                                  (textLeft + textRight) / 2, 0)
                      .boldText());
    return out;
}

rt::Look halo(double w, double h, rt::Colour colour, bool big) {
    const double grow = big ? 18 : 8;
    return rt::Look::ellipse(w + grow, h + grow, colour);
}

std::vector<rt::Look> gameTile(const std::string& glyph, rt::Colour frame, bool big) {
    const double size = big ? 100 : 96;
    std::vector<rt::Look> out;
    out.push_back(rt::Look::rect(size, size, colour::kWhite, 18).outline(frame, 4));
    out.push_back(rt::Look::emoji(glyph, size * 0.62, 0, -4));
    out.push_back(rt::Look::emoji("▶️", 22, size / 2 - 16, size / 2 - 16));
    return out;
}

}  // namespace links
