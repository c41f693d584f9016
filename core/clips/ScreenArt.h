#pragma once
// The look shared by the menu and end screens (palette and stock shapes), the button and
// decoration clips they place, and the rule that turns a tap into the name a screen acts on.
//
// Every screen covers the whole 800 by 480 stage with its background, so a tap on a screen
// never falls through to the screen beneath it. Everything a child taps is at least 64 by 64.
#include <string>

#include "runtime/Clip.h"

namespace screenart {

// ---- palette (0xRRGGBBAA)
constexpr rt::Colour kWhite = 0xffffffff;
constexpr rt::Colour kCream = 0xfff6e5ff;
constexpr rt::Colour kInk = 0x5a3e2bff;        // warm brown for text
constexpr rt::Colour kSky = 0xbfe8ffff;
constexpr rt::Colour kGrass = 0x9bd770ff;
constexpr rt::Colour kHill = 0x84c75aff;
constexpr rt::Colour kPlay = 0x3cb44bff;       // go / play / start
constexpr rt::Colour kPlayDark = 0x23873aff;
constexpr rt::Colour kBack = 0xff9f1cff;       // back
constexpr rt::Colour kBackDark = 0xc76f00ff;
constexpr rt::Colour kHelp = 0xffd23fff;
constexpr rt::Colour kHelpDark = 0xd19a00ff;
constexpr rt::Colour kInfo = 0x9b5de5ff;
constexpr rt::Colour kInfoDark = 0x6a2fb3ff;
constexpr rt::Colour kBlue = 0x4a90e2ff;
constexpr rt::Colour kBlueDark = 0x2a64a8ff;
constexpr rt::Colour kSocial = 0x3b5998ff;
constexpr rt::Colour kSocialDark = 0x263c69ff;
constexpr rt::Colour kOff = 0xb8b8b8ff;        // a switch that is off
constexpr rt::Colour kOffDark = 0x808080ff;
constexpr rt::Colour kPink = 0xff8fb1ff;
constexpr rt::Colour kRose = 0xe2466bff;
constexpr rt::Colour kMint = 0xc9f2d8ff;
constexpr rt::Colour kLemon = 0xfff1a8ff;
constexpr rt::Colour kBlush = 0xffd6e0ff;
constexpr rt::Colour kLilac = 0xe8dcffff;

// ---- the stage
constexpr double kStageW = 800, kStageH = 480, kStageCX = 400, kStageCY = 240;

// Sizes of the stock buttons (points on the 800 by 480 stage).
constexpr double kBigButton = 150;    // Play and Start
constexpr double kButton = 88;        // every other round button
constexpr double kSwitch = 96;        // the music and effects switches

// The name a screen dispatches on: the innermost named object under the finger, looking
// no higher than the object whose handler runs. "" when nothing named was tapped.
std::string tappedName(const rt::Event& e);

// Plays `SOUND_CLICK` through the shared sound player, when there is one.
void playClick();

// ---- stock looks
// A round button face: a coloured disc with a darker rim.
rt::Look disc(double size, rt::Colour fill, rt::Colour rim, double cx = 0, double cy = 0);
// A white, bold DejaVu Sans sign or word centred on (cx, cy).
rt::Look sign(const std::string& text, double size, double cx = 0, double cy = 0,
              rt::Colour colour = kWhite);
// A rounded card with a soft rim.
rt::Look card(double w, double h, rt::Colour fill, rt::Colour rim, double cx, double cy,
              double radius = 28);
// The whole stage in one colour (centred at 400, 240 on a screen whose origin is top-left).
rt::Look backdrop(rt::Colour fill);
// A title: bold text on the screen's title ribbon.
rt::Look title(const std::string& text, double cx, double cy, double size = 40,
               rt::Colour colour = kRose);

}  // namespace screenart

// ---- button clips: one class per face, each a single picture so the tap lands on it.
#define VW_SCREEN_ART_CLIP(Cls)                     \
    class Cls : public rt::Clip {                   \
    public:                                         \
        RT_CLIP(Cls)                                \
        static void define(rt::Def<Cls>& d);        \
    };

VW_SCREEN_ART_CLIP(ScreenPlayButton)       // big green disc with a white ▶ (Play, Start)
VW_SCREEN_ART_CLIP(ScreenBackButton)       // orange disc with a white ◀
VW_SCREEN_ART_CLIP(ScreenHelpButton)       // yellow disc with a ? (how to play)
VW_SCREEN_ART_CLIP(ScreenCreditButton)     // purple disc with an i (who made it)
VW_SCREEN_ART_CLIP(ScreenSettingButton)    // blue disc with a cog
VW_SCREEN_ART_CLIP(ScreenSocialButton)     // social-network blue disc with an f
VW_SCREEN_ART_CLIP(ScreenRateButton)       // yellow disc with a star (rate the app)
VW_SCREEN_ART_CLIP(ScreenReplayButton)     // green disc with a white ↻ (play again)
VW_SCREEN_ART_CLIP(ScreenFamilyLink)       // house card: the family's web portal
VW_SCREEN_ART_CLIP(ScreenGamesLink)        // joystick card: the maker's game portal
// The switch faces: on (green, tap to switch off) and off (grey, tap to switch on).
VW_SCREEN_ART_CLIP(ScreenMusicOn)
VW_SCREEN_ART_CLIP(ScreenMusicOff)
VW_SCREEN_ART_CLIP(ScreenEffectsOn)
VW_SCREEN_ART_CLIP(ScreenEffectsOff)
// Decorations that take no taps: the friends and the four pets bobbing in turn.
VW_SCREEN_ART_CLIP(ScreenFriends)
VW_SCREEN_ART_CLIP(ScreenPets)

#undef VW_SCREEN_ART_CLIP
