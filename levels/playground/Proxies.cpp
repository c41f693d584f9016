/*
 * Draws each carried object as it follows the finger. Each define fixes the frame count and stops
 * every frame through `proxy`, then adds looks by frame range, so a pickup chooses the object's
 * state with one frame number. Looks on frames 1 to 2 are the unchanging body, and those on frame
 * 2 alone are the added mud or injury.
 */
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

// The outer two stand 0.8 of the size from the middle one: at size 64 they are at x -51.2 and
// 51.2, so the group stays centred on the clip.
std::vector<rt::Look> trio(double size) {
    return {glyph(kLiam, size, -size * 0.8, 0), glyph(kPemmi, size), glyph(kJake, size, size * 0.8, 0)};
}
}  // namespace

void Pg_Dliam::define(rt::Def<Pg_Dliam>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph(kLiam, kPerson), badge(kHappy)});
}

void Pg_Dtommy::define(rt::Def<Pg_Dtommy>& d) {
    proxy(d, 2);
    addLooks(d.raw(), 1, 2, {glyph(kDog, kPet)});
    addLooks(d.raw(), 2, 2, {glyph(kMud, 16, -14, 8), glyph(kMud, 12, 16, 16), glyph(kMud, 14, 4, -14)});
}

void Pg_Dbunny::define(rt::Def<Pg_Dbunny>& d) {
    proxy(d, 2);
    addLooks(d.raw(), 1, 2, {glyph(kBunny, kPet)});
    addLooks(d.raw(), 2, 2, {glyph(kHurt, 26, -14, 4)});
}

void Pg_Dpemmi1::define(rt::Def<Pg_Dpemmi1>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph(kPemmi, kPerson), glyph(kBunny, 42, 16, 18), badge(kHappy)});
}

void Pg_Dliamtommy::define(rt::Def<Pg_Dliamtommy>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph(kLiam, kPerson, -14, 0), glyph(kDog, 50, 30, 20), badge(kHappy, 20, -40)});
}

void Pg_Dskipping::define(rt::Def<Pg_Dskipping>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph("🪢", 64)});
}

void Pg_Dfriends::define(rt::Def<Pg_Dfriends>& d) {
    proxy(d, 2);
    // The looks cover both frames, so the group is drawn the same whichever one a pickup selects.
    for (const rt::Look& l : trio(64)) d.raw().looks.push_back({1, 2, l});
}

void Pg_Dball::define(rt::Def<Pg_Dball>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph("⚽", 50)});
}

void Pg_Droxy::define(rt::Def<Pg_Droxy>& d) {
    proxy(d, 1);
    addLooks(d.raw(), 1, 1, {glyph(kCat, 60)});
}

void Pg_Dcharlieleg::define(rt::Def<Pg_Dcharlieleg>& d) {
    proxy(d, 2);
    addLooks(d.raw(), 1, 2, {glyph(kBirdGlyph, 56)});
    addLooks(d.raw(), 2, 2, {glyph(kHurt, 24, 14, 12)});
}
