#include "levels/bunny/BunnyKit.h"

#include <algorithm>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"

namespace bn {

Step4_Vetwick* levelUp(const rt::DisplayObject& c, int steps) {
    return dynamic_cast<Step4_Vetwick*>(c.ancestor(steps));
}

void cut(int sound) {
    if (auto* s = Vetwick::soundController) s->stopSound(sound);
}

void cutAllBut(std::initializer_list<int> set, std::initializer_list<int> keep) {
    auto* s = Vetwick::soundController;
    if (!s) return;
    for (int id : set)
        if (std::find(keep.begin(), keep.end(), id) == keep.end()) s->stopSound(id);
}

bool talkLoopEnds(rt::Clip& c, Step4_Vetwick& lv) {
    if (lv.talkCount >= 2) {
        lv.talkCount = 0;
        return true;
    }
    ++lv.talkCount;
    c.gotoAndPlay(1);
    return false;
}

rt::Clip* parentClip(const rt::Clip& c) {
    rt::DisplayObject* p = c.parent();
    return p ? p->asClip() : nullptr;
}

void addLooks(rt::ClipDef& d, int from, int to, std::initializer_list<rt::Look> ls) {
    for (const rt::Look& l : ls) d.looks.push_back({from, to, l});
}

rt::Factory sprite(std::vector<rt::Look> looks) {
    return [looks] {
        auto b = rt::make<rt::HitBox>();
        b->looks = looks;
        b->mouseEnabled = b->mouseChildren = false;
        return rt::Ptr(b);
    };
}

namespace art {

constexpr rt::Colour kInk = 0x5a3e2bff;
constexpr rt::Colour kPaper = 0xfffdf6ff;
constexpr rt::Colour kRim = 0xc9b48aff;

rt::Look glyph(const std::string& g, double size, double x, double y) {
    return rt::Look::emoji(g, size, x, y);
}

rt::Look badgeDisc(double x, double y, double size) {
    return rt::Look::ellipse(size, size, 0xffffffee, x, y).outline(kRim, 2);
}

rt::Look badgeGlyph(const std::string& g, double x, double y, double size) {
    return rt::Look::emoji(g, size * 0.8, x, y);
}

rt::Look balloon(double w, double h, double x, double y) {
    return rt::Look::rect(w, h, kPaper, h / 2, x, y).outline(kRim, 2);
}

rt::Look balloonText(const std::string& text, double x, double y, double size) {
    return rt::Look::label(text, size, kInk, 220, size * 1.6, x, y).boldText();
}

rt::Look shadow(double w, double x, double y) {
    return rt::Look::ellipse(w, w * 0.22, 0x00000022, x, y);
}

rt::Look toolDisc(double size) {
    return rt::Look::ellipse(size, size, 0xffffffb0).outline(kRim, 2);
}

}  // namespace art

}  // namespace bn
