#include "core/clips/ClipKit.h"

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"

rt::Factory dataClip(const rt::ClipDef& def) {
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

namespace kit {

rt::Look badgeDisc(double cx, double cy, double size) {
    return rt::Look::ellipse(size, size, 0xffffffee, cx, cy).outline(kRim, 2);
}

rt::Look badge(const std::string& glyph, double cx, double cy, double size) {
    return rt::Look::emoji(glyph, size * 0.8, cx, cy);
}

rt::Look balloon(double w, double h, double cx, double cy) {
    return rt::Look::rect(w, h, kPaper, h / 2, cx, cy).outline(kRim, 2);
}

rt::Look balloonText(const std::string& text, double cx, double cy, double size) {
    return rt::Look::label(text, size, kInk, 200, size * 1.6, cx, cy).boldText();
}

}  // namespace kit
