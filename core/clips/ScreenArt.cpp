/*
 * Supplies the shapes, buttons and looping figures that screens are put together from, plus two
 * helpers for handling taps. The shape helpers return looks sized from their arguments, and each
 * clip's define stacks them back to front, so the order of the look calls is the layering. Most
 * clips are a single frame. The play button and the rows of figures compute a separate drawing for
 * each frame, and no script here stops them.
 */
#include "core/clips/ScreenArt.h"

#include <cmath>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"

namespace screenart {

// Climbs from the tapped object towards the root and returns the first non-empty name. The name is
// tested before the currentTarget check, so the listening object's own name still counts but
// nothing above it does. A null target, or a chain without names, gives an empty string.
std::string tappedName(const rt::Event& e) {
    for (const rt::DisplayObject* o = e.target.get(); o; o = o->parent()) {
        if (!o->name.empty()) return o->name;
        if (o == e.currentTarget) break;
    }
    return "";
}

void playClick() {
    if (auto* sc = Vetwick::soundController) sc->playSound(SoundController_Vetwick::SOUND_CLICK);
}

rt::Look disc(double size, rt::Colour fill, rt::Colour rim, double cx, double cy) {
    // The rim grows with the disc: a size of 120 gets an outline of 7.2.
    return rt::Look::ellipse(size, size, fill, cx, cy).outline(rim, size * 0.06);
}

rt::Look sign(const std::string& text, double size, double cx, double cy, rt::Colour colour) {
    return rt::Look::label(text, size, colour, size * 2.4, size * 1.4, cx, cy).boldText();
}

rt::Look card(double w, double h, rt::Colour fill, rt::Colour rim, double cx, double cy,
              double radius) {
    return rt::Look::rect(w, h, fill, radius, cx, cy).outline(rim, 5);
}

rt::Look backdrop(rt::Colour fill) {
    // Centred on the stage, so it covers it only in a clip whose origin is the stage's top left
    // corner.
    return rt::Look::rect(kStageW, kStageH, fill, 0, kStageCX, kStageCY);
}

rt::Look title(const std::string& text, double cx, double cy, double size, rt::Colour colour) {
    return rt::Look::label(text, size, colour, 640, size * 1.5, cx, cy).boldText();
}

}  // namespace screenart

using namespace screenart;

namespace {

// A round button: disc, soft highlight and the sign or glyph on top.
template <class T>
void roundButton(rt::Def<T>& d, double size, rt::Colour fill, rt::Colour rim) {
    // Callers add their sign after this returns, which puts it above the disc and highlight.
    d.frames(1);
    d.look(disc(size, fill, rim));
    d.look(rt::Look::ellipse(size * 0.55, size * 0.22, 0xffffff55, 0, -size * 0.28));
}

}  // namespace

void ScreenPlayButton::define(rt::Def<ScreenPlayButton>& d) {
    // A slow heartbeat, so the eye finds the button that starts the game.
    constexpr int kFrames = 30;
    d.frames(kFrames);
    for (int f = 1; f <= kFrames; ++f) {
        // One full sine wave per loop: frame 1 is at normal size, frames 8 and 9 are about 3.5
        // percent larger, and frame 16 is back to normal before the shrinking half. Using f - 1
        // keeps frame 30 one step short of frame 1, so the loop has no repeated frame.
        double s = kBigButton * (1 + 0.035 * std::sin(2 * M_PI * (f - 1) / kFrames));
        d.look(f, f, disc(s, kPlay, kPlayDark));
        d.look(f, f, rt::Look::ellipse(s * 0.55, s * 0.2, 0xffffff55, 0, -s * 0.29));
        d.look(f, f, sign("▶", s * 0.5, s * 0.05, 0));
    }
}

void ScreenBackButton::define(rt::Def<ScreenBackButton>& d) {
    roundButton(d, kButton, kBack, kBackDark);
    d.look(sign("◀", kButton * 0.45, -kButton * 0.04, 0));
}

void ScreenHelpButton::define(rt::Def<ScreenHelpButton>& d) {
    roundButton(d, kButton, kHelp, kHelpDark);
    d.look(sign("?", kButton * 0.55, 0, 0, kInk));
}

void ScreenCreditButton::define(rt::Def<ScreenCreditButton>& d) {
    roundButton(d, kButton, kInfo, kInfoDark);
    d.look(sign("i", kButton * 0.55));
}

void ScreenSettingButton::define(rt::Def<ScreenSettingButton>& d) {
    roundButton(d, kButton, kBlue, kBlueDark);
    d.look(rt::Look::emoji("⚙️", kButton * 0.55));
}

void ScreenSocialButton::define(rt::Def<ScreenSocialButton>& d) {
    roundButton(d, kButton, kSocial, kSocialDark);
    d.look(sign("f", kButton * 0.55, 0, 2));
}

void ScreenRateButton::define(rt::Def<ScreenRateButton>& d) {
    roundButton(d, kButton, kHelp, kHelpDark);
    d.look(rt::Look::emoji("⭐", kButton * 0.55));
}

void ScreenReplayButton::define(rt::Def<ScreenReplayButton>& d) {
    roundButton(d, 120, kPlay, kPlayDark);
    d.look(sign("↻", 60, 0, 2));
}

void ScreenFamilyLink::define(rt::Def<ScreenFamilyLink>& d) {
    d.frames(1);
    d.look(card(220, 84, kBlush, kPink, 0, 0, 24));
    d.look(rt::Look::emoji("🏠", 50, -70, 0));
    d.look(rt::Look::label("Family", 24, kInk, 120, 34, 25, 0).boldText());
}

void ScreenGamesLink::define(rt::Def<ScreenGamesLink>& d) {
    d.frames(1);
    d.look(card(220, 84, kMint, kPlay, 0, 0, 24));
    d.look(rt::Look::emoji("🎮", 50, -70, 0));
    d.look(rt::Look::label("Games", 24, kInk, 120, 34, 25, 0).boldText());
}

namespace {

template <class T>
void switchFace(rt::Def<T>& d, bool on, const char* glyph) {
    d.frames(1);
    d.look(disc(kSwitch, on ? kPlay : kOff, on ? kPlayDark : kOffDark));
    d.look(rt::Look::emoji(glyph, kSwitch * 0.56));
    // Larger than the glyph and added last, so it overlays the whole picture.
    if (!on) d.look(rt::Look::emoji("🚫", kSwitch * 0.78));
}

}  // namespace

void ScreenMusicOn::define(rt::Def<ScreenMusicOn>& d) { switchFace(d, true, "🎵"); }
void ScreenMusicOff::define(rt::Def<ScreenMusicOff>& d) { switchFace(d, false, "🎵"); }
void ScreenEffectsOn::define(rt::Def<ScreenEffectsOn>& d) { switchFace(d, true, "🔊"); }
void ScreenEffectsOff::define(rt::Def<ScreenEffectsOff>& d) { switchFace(d, false, "🔇"); }

namespace {

// Figures standing in a row and hopping one after another, on a loop of `frames`.
template <class T>
void hoppers(rt::Def<T>& d, std::initializer_list<std::pair<const char*, double>> figures,
             double gap) {
    constexpr int kFrames = 40;
    d.frames(kFrames);
    int n = static_cast<int>(figures.size());
    for (int f = 1; f <= kFrames; ++f) {
        int i = 0;
        for (auto [glyph, size] : figures) {
            // Centres the row on the origin: four figures with a gap of 64 stand at -96, -32, 32
            // and 96.
            double x = (i - (n - 1) / 2.0) * gap;
            // Each figure hops during its own quarter of the loop.
            double phase = std::fmod((f - 1) / double(kFrames) * n - i + n, double(n));
            // The loop is split into n turns, and phase counts the turns since this figure's own
            // began; adding n keeps it from going negative. With four figures a turn lasts ten
            // frames: the second starts at frame 11, peaks 14 up at frame 16 and rests from frame
            // 21.
            double hop = phase < 1 ? std::sin(M_PI * phase) * 14 : 0;
            // The shadow ignores hop, so it stays on the ground while the figure rises.
            d.look(f, f, rt::Look::ellipse(size * 0.7, size * 0.14, 0x00000022, x, size * 0.48));
            d.look(f, f, rt::Look::emoji(glyph, size, x, -hop));
            ++i;
        }
    }
}

}  // namespace

void ScreenFriends::define(rt::Def<ScreenFriends>& d) {
    hoppers(d, {{"👧", 96}, {"👦", 88}, {"👦🏽", 88}}, 82);
}

void ScreenPets::define(rt::Def<ScreenPets>& d) {
    hoppers(d, {{"🐰", 62}, {"🐱", 62}, {"🐦", 54}, {"🐶", 66}}, 64);
}
