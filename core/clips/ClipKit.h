#pragma once
// Small tools the shared and level clips are built with: data-driven clips, voice cuts,
// the climb to the level, and the stock looks of characters and level furniture.
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/Clip.h"

// A clip whose definition is data made at run time (guide hands, picture sets, marks).
// The definition must outlive every clip made from it (keep it in a static).
class DataClip : public rt::Clip {
public:
    explicit DataClip(const rt::ClipDef& def) : rt::Clip(def) {}
};
rt::Factory dataClip(const rt::ClipDef& def);

// Sound player shortcuts; each does nothing while there is no sound player.
void playIndex(int id);
void stopIndex(int id);
// A state frame's cut: stops every voice of `set` except `keep` (-1 keeps none).
void cutVoices(std::initializer_list<int> set, int keep = -1);
// The same with any number of voices kept; stops in the order of `set`.
void cutVoices(const std::vector<int>& set, const std::vector<int>& keep);

// A character state frame's script: stops the clip (when `stops`), then cuts every voice of
// the character's `voices` that the state does not keep.
void stateFrame(rt::Clip& c, const std::vector<int>& voices, const std::vector<int>& keep, bool stops = true);
// That script on frames from..to of a clip's definition.
void stateFrames(rt::ClipDef& d, const std::vector<int>& voices, int from, int to,
                 const std::vector<int>& keep = {});

// Adds looks shown on frames from..to, drawn in the order given.
void addLooks(rt::ClipDef& d, int from, int to, std::initializer_list<rt::Look> ls);

// The level `steps` parents up when it is of class L (nullptr otherwise).
template <class L>
L* levelUp(const rt::DisplayObject& from, int steps) {
    return dynamic_cast<L*>(from.ancestor(steps));
}

namespace kit {
constexpr rt::Colour kInk = 0x5a3e2bff;
constexpr rt::Colour kPaper = 0xfffdf6ff;
constexpr rt::Colour kRim = 0xc9b48aff;
constexpr rt::Colour kGreen = 0x3cb44bff;
constexpr rt::Colour kGreenDark = 0x23873aff;
constexpr rt::Colour kOrange = 0xff9f1cff;
constexpr rt::Colour kOrangeDark = 0xc76f00ff;
constexpr rt::Colour kBlue = 0x4a90e2ff;
constexpr rt::Colour kBlueDark = 0x2a64a8ff;

// A state badge: a small round disc with a face or sign glyph, beside a character's head.
rt::Look badgeDisc(double cx, double cy, double size = 40);
rt::Look badge(const std::string& glyph, double cx, double cy, double size = 40);
// A speech balloon with a short text (talking states).
rt::Look balloon(double w, double h, double cx, double cy);
rt::Look balloonText(const std::string& text, double cx, double cy, double size = 18);
}  // namespace kit
