#pragma once
// What the bunny level's clips share: finding the level, cutting voices, the talk loop, and
// the small art vocabulary (glyphs, face badges, speech balloons) they draw with.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/Clip.h"

class Step4_Vetwick;

namespace bn {

// The bunny level `steps` parents up, or null when the chain is shorter or ends in another
// class. Clips act on the level only through a non-null result.
Step4_Vetwick* levelUp(const rt::DisplayObject& c, int steps);

// Stops one effect on the shared sound player; nothing while there is no player.
void cut(int sound);
// A state frame's cut: stops, in the order given, every voice of `set` not in `keep`.
void cutAllBut(std::initializer_list<int> set, std::initializer_list<int> keep);

// The test frame of a three-pass talk loop: at 2 or more the shared `talkCount` goes back to
// 0 and the loop is over (true); below 2 it is raised and the clip plays again from frame 1.
bool talkLoopEnds(rt::Clip& c, Step4_Vetwick& lv);

// The parent as a clip (the character a story clip stands on), or null.
rt::Clip* parentClip(const rt::Clip& c);

// Adds looks shown on frames from..to, drawn in the order given.
void addLooks(rt::ClipDef& d, int from, int to, std::initializer_list<rt::Look> ls);

// A look-only child that never takes the pointer.
rt::Factory sprite(std::vector<rt::Look> looks);

namespace art {
constexpr double kPerson = 120;   // the heroine
constexpr double kBunnyBed = 96;  // the bunny on the bed
constexpr double kHeld = 0.7;     // the bunny in the heroine's arms, against the bed's size
constexpr double kBadge = 40;
constexpr double kTool = 56;      // a tool's glyph on the tray
constexpr double kToolDisc = 80;  // the disc behind it: the tap target

rt::Look glyph(const std::string& g, double size, double x = 0, double y = 0);
// A face or sign on a small white disc, for a character's state.
rt::Look badgeDisc(double x, double y, double size = kBadge);
rt::Look badgeGlyph(const std::string& g, double x, double y, double size = kBadge);
// A speech balloon with a short text.
rt::Look balloon(double w, double h, double x, double y);
rt::Look balloonText(const std::string& text, double x, double y, double size = 18);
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
