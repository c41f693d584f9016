/*
 * Gives the clips their shared building blocks: sound calls that tolerate a missing player, voice
 * cuts, scripts and looks added to data definitions, and stock badges and balloons. `stateFrames`
 * writes a `stateFrame` script onto each frame of a range, and that one stops the clip before it
 * calls `cutVoices`.
 */
#include "core/clips/ClipKit.h"

#include <algorithm>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"

rt::Factory dataClip(const rt::ClipDef& def) {
    // Only the address is kept, so the factory itself also needs `def` to stay alive.
    const rt::ClipDef* d = &def;
    return [d] { return rt::Ptr(rt::make<DataClip>(*d)); };
}

void playIndex(int id) {
    if (auto* s = Vetwick::soundController) s->playSound(id);
}

void stopIndex(int id) {
    if (auto* s = Vetwick::soundController) s->stopSound(id);
}

void cutVoices(std::initializer_list<int> set, int keep) {
    auto* s = Vetwick::soundController;
    if (!s) return;
    for (int id : set)
        if (id != keep) s->stopSound(id);
}

void cutVoices(const std::vector<int>& set, const std::vector<int>& keep) {
    auto* s = Vetwick::soundController;
    if (!s) return;
    for (int id : set)
        if (std::find(keep.begin(), keep.end(), id) == keep.end()) s->stopSound(id);
}

void stateFrame(rt::Clip& c, const std::vector<int>& voices, const std::vector<int>& keep, bool stops) {
    if (stops) c.stop();
    cutVoices(voices, keep);
}

// Each script holds its own copies of the lists, so the caller's may go away; an earlier script on
// the same frame is replaced.
void stateFrames(rt::ClipDef& d, const std::vector<int>& voices, int from, int to, const std::vector<int>& keep) {
    for (int f = from; f <= to; ++f)
        d.scripts[f] = [voices, keep](rt::Clip& c) { stateFrame(c, voices, keep); };
}

void addLooks(rt::ClipDef& d, int from, int to, std::initializer_list<rt::Look> ls) {
    for (const rt::Look& l : ls) d.looks.push_back({from, to, l});
}

namespace kit {

rt::Look badgeDisc(double cx, double cy, double size) {
    return rt::Look::ellipse(size, size, 0xffffffee, cx, cy).outline(kRim, 2);
}

rt::Look badge(const std::string& glyph, double cx, double cy, double size) {
    return rt::Look::emoji(glyph, size * 0.8, cx, cy);
}

rt::Look balloon(double w, double h, double cx, double cy) {
    // A corner radius of half the height rounds the ends fully.
    return rt::Look::rect(w, h, kPaper, h / 2, cx, cy).outline(kRim, 2);
}

rt::Look balloonText(const std::string& text, double cx, double cy, double size) {
    return rt::Look::label(text, size, kInk, 200, size * 1.6, cx, cy).boldText();
}

}  // namespace kit
