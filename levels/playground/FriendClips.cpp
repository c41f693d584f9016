/*
 * Builds the two boys, the seesaw that carries Liam and the friends' hint bubble as clips whose
 * numbered frames are states. A frame brings together a drawing with a mood badge, a row in the
 * state table and, in some states, an `anim` child or a hit area for drops. Other clips move a
 * character by label, as the heroine's bunny talk does when it sends `liam1` to tense and `jack1`
 * to tense1, so labels, drawings, children and hit spans must agree on frame numbers. The bubble's
 * pictures are likewise picked by name, and its action goes back to the level.
 */
#include "levels/playground/FriendClips.h"

#include "core/SoundController_Vetwick.h"
#include "core/clips/CharacterClips.h"
#include "levels/playground/DialogClips.h"
#include "levels/playground/PlaygroundLayout.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using namespace pg::art;
using pg::addLooks;

namespace {
// A friend standing, with a badge for the state; `hold` is what he carries, if anything.
void friendLooks(rt::ClipDef& d, int from, int to, const char* who, const char* face,
                 std::vector<rt::Look> hold = {}, bool facingRight = false, double x = 0,
                 double y = 0) {
    // Positions are offsets from (x, y): the shadow 42 below, the badge 34 to the right and 40
    // above. Only the figure is flipped, so the badge keeps its place when he faces right.
    addLooks(d, from, to,
             {shadow(60, x, y + 42), glyph(who, kPerson, x, y).flipped(facingRight),
              badge(face, x + 34, y - 40)});
    // What he carries is given relative to him, so it is moved by the same (x, y) before it joins
    // the list. It goes in after his own looks, which puts it in front of him. `hold` is a
    // by-value copy, so the caller's list keeps its unshifted positions.
    for (rt::Look& l : hold) {
        l.box.x += x;
        l.box.y += y;
        d.looks.push_back({from, to, l});
    }
}

// The hurt mark sits 12 to the right of the bird and 8 above it, at (-8, 8) against (-20, 16), and
// follows it in the list so that the bird does not cover it.
std::vector<rt::Look> hurtBird() { return {glyph(kBirdGlyph, 36, -20, 16), glyph(kHurt, 18, -8, 8)}; }
// The mud comes after the dog for the same reason, one spot on either side of its centre: x 8 and
// x 30 around x 18.
std::vector<rt::Look> dirtyDog() {
    return {glyph(kDog, 44, 18, 20), glyph(kMud, 12, 8, 26), glyph(kMud, 10, 30, 14)};
}

// Does nothing when no child of that name is found, so a frame step can call it without checking
// first.
void showChild(rt::Clip& c, const char* name) {
    if (auto* o = c.childByName(name).get()) o->visible = true;
}
}  // namespace

// ---------------------------------------------------------------- Jake

void Mc_Jack3_271::define(rt::Def<Mc_Jack3_271>& d) {
    const int L = S::SOUND_JACKLAUGH, T = S::SOUND_JAKETENSE, B = S::SOUND_JAKESOB;
    d.frames(24)
        .label(1, "blank")
        .label(2, "laugh")
        .label(3, "normal")
        .label(4, "tense")
        .label(5, "tense1")
        .label(6, "sob")
        .label(12, "entry")
        .label(13, "talk")
        .label(14, "ok")
        .label(16, "withroxy")
        .label(17, "tense bird")
        .label(18, "sob bird")
        .label(19, "yes")
        .label(20, "Normal charlie leg brake")
        .label(21, "tense2")
        .label(22, "sob2")
        .label(23, "normal2");
    // A row gives the first and last frame it covers and the sounds that belong to them, taken
    // from the list passed ahead of the rows. Frames 7 to 11 and 15 have no row and no label, just
    // a calm drawing. When a label moves, its row, drawing and child must move with it.
    pg::stateFrames(d.raw(), {L, T, B},
                    {{1, 1, true, {}, true},
                     {2, 2, true, {L}},
                     {3, 3, true, {}},
                     {4, 5, true, {T}},
                     {6, 6, true, {B}},
                     {12, 14, true, {}},
                     {16, 16, true, {}},
                     {17, 17, true, {T}},
                     {18, 18, true, {B}},
                     {19, 20, true, {}},
                     {21, 21, true, {T}},
                     {22, 22, true, {B}},
                     {23, 24, true, {}}});
    auto& r = d.raw();
    friendLooks(r, 2, 2, kJake, kLaugh);
    friendLooks(r, 3, 3, kJake, kCalm);
    friendLooks(r, 4, 5, kJake, kTense);
    friendLooks(r, 6, 6, kJake, kSob);
    friendLooks(r, 7, 11, kJake, kCalm);
    // 12: the arrival draws him coming in.
    friendLooks(r, 13, 13, kJake, kHello);
    friendLooks(r, 14, 14, kJake, kOk);
    friendLooks(r, 15, 15, kJake, kCalm);
    // From here to frame 20 the bird is in his hands. A mood that follows the bird's arrival has
    // to use this span: tense is 17 here, because on 4 the bird would vanish from the picture.
    friendLooks(r, 16, 16, kJake, kCalm, hurtBird());
    friendLooks(r, 17, 17, kJake, kTense, hurtBird());
    friendLooks(r, 18, 18, kJake, kSob, hurtBird());
    friendLooks(r, 19, 19, kJake, kYes, hurtBird());
    friendLooks(r, 20, 20, kJake, kCalm, hurtBird());
    // Frames 21 to 24 repeat the early moods with nothing in his hands, but `jakehit` ends at
    // frame 6. A drop can find him tense on 4 or 5, not tense on 21.
    friendLooks(r, 21, 21, kJake, kTense);
    friendLooks(r, 22, 22, kJake, kSob);
    friendLooks(r, 23, 24, kJake, kCalm);
    // The children share the name `anim` and sit on separate single frames, so at most one is
    // present at a time and the same name finds it in whichever state has one.
    d.child<Mc_Jackcry_284>("anim", 6, 6);
    d.child<Jakecome_307>("anim", 12, 12).noMouse();
    d.child<Mc_Jacknomalcopy2_292>("anim", 13, 13);
    d.child<Mc_Jacknomalcopy_294>("anim", 14, 14);
    d.child<Mc_Jacknomalcarlycopy_296>("anim", 16, 16).noMouse();
    d.child<Mc_Jacknomalcarlysayyes_297>("anim", 19, 19).noMouse();
    // Over him wherever he may wait: the bird's drop is tested against it.
    d.hit("jakehit", 3, 6, {0, 0}, 80, 96);
}

// ---------------------------------------------------------------- Liam

void Mc_Liam_344::define(rt::Def<Mc_Liam_344>& d) {
    const int L = S::SOUND_LIAMLAUGH, T = S::SOUND_LIAMTENSE, B = S::SOUND_LIAMSOB;
    d.frames(15)
        .label(1, "normal")
        .label(2, "laugh")
        .label(3, "laugh2")
        .label(4, "tense")
        .label(5, "sob")
        .label(6, "holdhand")
        .label(7, "blank")
        .label(8, "Say Hi jake")
        .label(9, "Look jake")
        .label(10, "lookpemmi")
        .label(11, "ok")
        .label(12, "yes lets go")
        .label(13, "tense2")
        .label(14, "sob2")
        .label(15, "withtommy");
    pg::stateFrames(d.raw(), {L, T, B},
                    {{1, 1, true, {}, true},
                     {2, 3, true, {L}},
                     {4, 4, true, {T}},
                     {5, 5, true, {B}},
                     {7, 7, true, {}},
                     {8, 8, false, {}},
                     {9, 12, true, {}},
                     {13, 13, true, {T}},
                     {14, 14, true, {B}},
                     {15, 15, true, {}}});
    auto& r = d.raw();
    friendLooks(r, 1, 1, kLiam, kCalm);
    friendLooks(r, 2, 3, kLiam, kLaugh);
    friendLooks(r, 4, 4, kLiam, kTense);
    friendLooks(r, 5, 5, kLiam, kSob);
    friendLooks(r, 6, 6, kLiam, kCalm, hurtBird());
    friendLooks(r, 8, 8, kLiam, kHello);
    // The one state that turns him to the right; the empty braces mean he holds nothing.
    friendLooks(r, 9, 9, kLiam, kCalm, {}, true);
    friendLooks(r, 10, 10, kLiam, kCalm);
    friendLooks(r, 11, 11, kLiam, kOk);
    friendLooks(r, 12, 12, kLiam, kYes);
    friendLooks(r, 13, 13, kLiam, kTense);
    friendLooks(r, 14, 14, kLiam, kSob);
    friendLooks(r, 15, 15, kLiam, kCalm, dirtyDog());
    // Frame 3, laugh2, has the same drawing and sounds but no `anim` child, so the choice between
    // the two labels decides whether this clip runs.
    d.child<Mc_Liam_Happystep3_349>("anim", 2, 2).noMouse();
    d.child<Mc_Liam_holdhandcharliesayyes_384>("anim", 6, 6).noMouse();
    d.child<Mc_Liamhijake_369>("anim", 8, 8).noMouse();
    d.child<Mc_Liamhijakecopy2_370>("anim", 11, 11).noMouse();
    d.child<Mc_Liamyesletsgo_388>("anim", 12, 12).noMouse();
    // Over him while he waits tense or sobbing: the dirty dog's drop is tested against it.
    d.hit("liamhit", 4, 5, {0, 0}, 80, 96);
    // A second span under the same name, so a lookup of `liamhit` works in both pairs of waiting
    // states. Stretching the first one from 4 to 14 would also put the target over him during the
    // talks on 8, 11 and 12.
    d.hit("liamhit", 13, 14, {0, 0}, 80, 96);
}

// ---------------------------------------------------------------- the seesaw

void Mc_Seesawanimation_499::define(rt::Def<Mc_Seesawanimation_499>& d) {
    // Layout points share the level's space, while looks and children here are placed from the
    // seesaw's own origin, so that origin is subtracted. For instance, a seat at (300, 200) with
    // the seesaw at (250, 220) would give (50, -20).
    constexpr rt::Point L = pg::layout::sub(pg::layout::seesawLiam, pg::layout::seesaw);
    constexpr rt::Point D = pg::layout::sub(pg::layout::seesawDog, pg::layout::seesaw);
    const int LL = S::SOUND_LIAMLAUGH, T = S::SOUND_LIAMTENSE, B = S::SOUND_LIAMSOB;
    d.frames(8)
        .label(1, "empty")
        .label(2, "normal")
        .label(3, "laugh")
        .label(4, "lookpemmi")
        .label(5, "Expnormaltommy")
        .label(6, "tense")
        .label(7, "sob")
        .label(8, "blank");
    // The dog sits on its seat only once it has been brought: a tense Liam who is still
    // waiting for it sits alone.
    auto dogOn = [](rt::Clip& c) { showChild(c, "tommy"); };
    pg::stateFrames(d.raw(), {LL, T, B},
                    {{1, 1, true, {}},
                     {2, 3, false, {}},
                     {4, 5, false, {}, false, dogOn},
                     {6, 6, false, {T}},
                     {7, 7, false, {B}},
                     {8, 8, false, {}}});
    auto& r = d.raw();
    // The plank and its stand on every frame.
    addLooks(r, 1, 8,
             {rt::Look::rect(26, 44, 0x8a5a2bff, 6, 0, 14), rt::Look::rect(230, 14, 0xd9822bff, 7, 0, -10)
                                                                  .outline(0x8a5a2bff, 2)});
    // Liam is drawn here on 2, 4, 6 and 7. Frames 3 and 5 are left to the `anim` clips below, and
    // a drawing added there would show him twice.
    addLooks(r, 2, 2, {glyph(kLiam, 80, L.x, L.y), badge(kCalm, L.x + 30, L.y - 36)});
    addLooks(r, 4, 4, {glyph(kLiam, 80, L.x, L.y).flipped(), badge(kWatch, L.x + 30, L.y - 36)});
    addLooks(r, 6, 6, {glyph(kLiam, 80, L.x, L.y), badge(kTense, L.x + 30, L.y - 36)});
    addLooks(r, 7, 7, {glyph(kLiam, 80, L.x, L.y), badge(kSob, L.x + 30, L.y - 36)});
    // Hidden when placed, and shown by the step in the row for frames 4 and 5. Going from 2
    // straight to 6 skips that step, so Liam is tense on an empty plank.
    d.place("tommy", sprite({glyph(kDog, kPet, D.x, D.y)}), 4, 7).hidden().noMouse();
    d.child<Mc_Liam_tommyseesawplay_518>("anim", 3, 3).noMouse();
    d.child<Mc_Liam_tommyseesawplaystop_519>("anim", 5, 5).noMouse();
    // On top, over Liam: taking Liam and the dog off the seesaw starts here.
    d.hit("liamhit", 5, 7, {L.x, L.y}, 80, 90);
}

// ---------------------------------------------------------------- the friends' bubble

void Mc_HintPicturesFriends::define(rt::Def<Mc_HintPicturesFriends>& d) {
    const double s = 54;
    // The names are what callers pass to show a picture, such as "h_tommy1" after the bunny talk,
    // so renaming one means changing its callers too. The blank entry has an empty list and draws
    // nothing.
    pg::pictureFrames(
        d.raw(),
        {{"blank", {}},
         {"h_seesaw",
          {rt::Look::rect(70, 8, 0xd9822bff, 4, 0, 16), glyph(kLiam, 36, -20, -4)}},
         {"h_tommy", {glyph(kDog, s)}},
         {"h_liam", {glyph(kLiam, 40, -14, 0), glyph(kDog, 30, 18, 10)}},
         {"h_tommy1", {glyph(kDog, 50), glyph(kMud, 14, -12, 10), glyph(kMud, 12, 14, 4)}},
         {"h_roxy1", {glyph(kCat, s)}},
         {"h_charlie1", {glyph(kBirdGlyph, 46), glyph(kHurt, 22, 16, 12)}}});
}

void hintbubbleJake1_538::define(rt::Def<hintbubbleJake1_538>& d) {
    // The action receives the level but not which of the two placed bubbles was used, so the level
    // has to know by itself which friend is waiting.
    pg::bubbleFrames(
        d.raw(), [] { return rt::Ptr(rt::make<Mc_HintPicturesFriends>()); },
        [](Step1_Vetwick& lv) { lv.actFrndHint(); });
}
