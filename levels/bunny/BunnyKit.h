#pragma once
// What the bunny level's clips share: finding the level, the talk loop, and the small art
// vocabulary (glyphs, tray discs, and the shared face badges and speech balloons) they draw
// with. Voices and looks by frame are the shared clip kit's (core/clips/ClipKit.h).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/clips/ClipKit.h"
#include "runtime/Clip.h"

class Step4_Vetwick;

namespace bn {

// The bunny level `steps` parents up, or null when the chain is shorter or ends in another
// class. Clips act on the level only through a non-null result.
Step4_Vetwick* levelUp(const rt::DisplayObject& c, int steps);

// The test frame of a three-pass talk loop: at 2 or more the shared `talkCount` goes back to
// 0 and the loop is over (true); below 2 it is raised and the clip plays again from frame 1.
bool talkLoopEnds(rt::Clip& c, Step4_Vetwick& lv);

// The parent as a clip (the character a story clip stands on), or null.
rt::Clip* parentClip(const rt::Clip& c);

// A look-only child that never takes the pointer.
rt::Factory sprite(std::vector<rt::Look> looks);

namespace art {
constexpr double kPerson = 120;   // the heroine
constexpr double kBunnyBed = 96;  // the bunny on the bed
constexpr double kHeld = 0.7;     // the bunny in the heroine's arms, against the bed's size
constexpr double kTool = 56;      // a tool's glyph on the tray
constexpr double kToolDisc = 80;  // the disc behind it: the tap target

rt::Look glyph(const std::string& g, double size, double x = 0, double y = 0);
// A face or sign on a small white disc, for a character's state, and speech balloons: the
// shared ones.
using kit::badgeDisc;
using kit::badge;
using kit::balloon;
using kit::balloonText;
rt::Look shadow(double w, double x, double y);
// The round tray disc a tool stands on.
rt::Look toolDisc(double size = kToolDisc);

// Glyphs of the cast and the tools.
inline const char* const kPemmi = "👧";
inline const char* const kBunny = "🐇";
inline const char* const kBunnyFace = "🐰";
}  // namespace art

}  // namespace bn

// Declares a clip class whose whole behaviour is its definition (frames, labels, scripts,
// children and looks), written in its group's .cpp file.
#define BN_CLIP(Cls)                           \
    class Cls : public ::rt::Clip {            \
    public:                                    \
        RT_CLIP(Cls)                           \
        static void define(::rt::Def<Cls>& d); \
    };
