#pragma once
// Looks shared by the link and logo clips: rounded badges with a glyph and a short text.
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Look.h"

namespace links {

// A placed piece of art with fixed looks: the buttons inside the link clips.
class LinkArt : public rt::Clip {
public:
    explicit LinkArt(std::vector<rt::Look> l) { looks = std::move(l); }
    std::string className() const override { return "LinkArt"; }
};

rt::Factory art(std::vector<rt::Look> looks);

// A rounded badge w by h with a glyph on its left and a text on its right (or the glyph
// alone, centred, when the text is empty).
std::vector<rt::Look> badge(double w, double h, rt::Colour fill, const std::string& glyph,
                            const std::string& text, double textSize = 18);

// A soft halo behind a button; `big` is its swollen phase, so that alternating the two
// makes the button breathe.
rt::Look halo(double w, double h, rt::Colour colour, bool big);

// A picture tile for a sibling game.
std::vector<rt::Look> gameTile(const std::string& glyph, rt::Colour frame, bool big);

namespace colour {
inline constexpr rt::Colour kWhite = 0xffffffff;
inline constexpr rt::Colour kPink = 0xff7eb6ff;
inline constexpr rt::Colour kPurple = 0xa77bf0ff;
inline constexpr rt::Colour kOrange = 0xff9f43ff;
inline constexpr rt::Colour kGreen = 0x3cb371ff;
inline constexpr rt::Colour kBlue = 0x3d8bfdff;
inline constexpr rt::Colour kTeal = 0x20b2aaff;
inline constexpr rt::Colour kNavy = 0x2c3e73ff;
inline constexpr rt::Colour kSocial = 0x1877f2ff;
inline constexpr rt::Colour kGlow = 0xfff3a070;
}  // namespace colour

}  // namespace links
