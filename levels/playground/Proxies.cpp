#include "levels/playground/Proxies.h"

using namespace pg::art;
using pg::addLooks;

namespace {
// A proxy holds still on whichever frame the level shows; its looks are centred on it so
// the finger stays in the middle of what it carries.
template <class T>
void proxy(rt::Def<T>& d, int frames) {
    d.frames(frames);
    pg::stopFrames(d.raw(), 1, frames);
}

std::vector<rt::Look> trio(double size) {
    return {glyph(kLiam, size, -size * 0.8, 0), glyph(kPemmi, size), glyph(kJake, size, size * 0.8, 0)};
}
}  // namespace

void Mc_Dliam::define(rt::Def<Mc_Dliam>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph(kLiam, kPerson), badge(kHappy)});
}

void Mc_Dtommy::define(rt::Def<Mc_Dtommy>& d) {
    proxy(d, 2);
    addLooks(d.raw(), 1, 2, {glyph(kDog, kPet)});
    addLooks(d.raw(), 2, 2, {glyph(kMud, 16, -14, 8), glyph(kMud, 12, 16, 16), glyph(kMud, 14, 4, -14)});
}

void Mc_Dbunny::define(rt::Def<Mc_Dbunny>& d) {
    proxy(d, 2);
    addLooks(d.raw(), 1, 2, {glyph(kBunny, kPet)});
    addLooks(d.raw(), 2, 2, {glyph(kHurt, 26, -14, 4)});
}

void Mc_Dpemmi1::define(rt::Def<Mc_Dpemmi1>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph(kPemmi, kPerson), glyph(kBunny, 42, 16, 18), badge(kHappy)});
}

void Mc_Dliamtommy::define(rt::Def<Mc_Dliamtommy>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph(kLiam, kPerson, -14, 0), glyph(kDog, 50, 30, 20), badge(kHappy, 20, -40)});
}

void Mc_Dskipping::define(rt::Def<Mc_Dskipping>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph("🪢", 64)});
}

void Mc_Dfriends::define(rt::Def<Mc_Dfriends>& d) {
    proxy(d, 2);
    for (const rt::Look& l : trio(64)) d.raw().looks.push_back({1, 2, l});
}

void Mc_Dball::define(rt::Def<Mc_Dball>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph("⚽", 50)});
}

void Mc_Droxy::define(rt::Def<Mc_Droxy>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph(kCat, 60)});
}

void Mc_Dcharlieleg::define(rt::Def<Mc_Dcharlieleg>& d) {
    proxy(d, 2);
    addLooks(d.raw(), 1, 2, {glyph(kBirdGlyph, 56)});
    addLooks(d.raw(), 2, 2, {glyph(kHurt, 24, 14, 12)});
}
