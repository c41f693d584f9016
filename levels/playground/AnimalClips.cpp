/*
 * Builds the timelines of the playground's animals, the bunny's hint bubble and the swing. One
 * labelled frame mostly stands for one state: shared helpers set up the frames, looks draw the
 * still pose, and a state that moves places a child clip on just its own frame. A label, its look
 * and its child are tied together only by the frame number, so moving one means moving all three.
 * Nothing here sends an animal from one state to the next; the bubble alone calls back into the
 * level.
 */
#include "levels/playground/AnimalClips.h"

#include "core/SoundController_Vetwick.h"
#include "levels/playground/AnimalStoryClips.h"
#include "levels/playground/PlaygroundLayout.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using namespace pg::art;
using pg::addLooks;

namespace {
// Shadow, animal and mood badge all scale from `size`, so they stay together when it changes: at
// 60 the shadow is 48 wide and 27 below the centre, and the badge sits 25.2 right and 27 up. The
// badge itself stays at 28.
void pet(rt::ClipDef& d, int from, int to, const char* who, const char* face, double size = kPet) {
    addLooks(d, from, to, {shadow(size * 0.8, 0, size * 0.45), glyph(who, size), badge(face, size * 0.42, -size * 0.45, 28)});
}
}  // namespace

// ---------------------------------------------------------------- the bunny

void Mc_Rabbit_409::define(rt::Def<Mc_Rabbit_409>& d) {
    const int T = S::SOUND_BUNNYTENSE;
    // Labels end at 12, but the timeline runs to 17: the last five frames have no name and show
    // the calm bunny.
    d.frames(17)
        .label(1, "normal")
        .label(2, "tense")
        .label(3, "blank")
        .label(4, "play ball")
        .label(5, "bunny look at roxy")
        .label(6, "Ball throw roxy charlie")
        .label(7, "laugh")
        .label(8, "head move")
        .label(9, "Bunny roxy fight")
        .label(10, "normal_Injury")
        .label(11, "bunny look at roxy2")
        .label(12, "Ball throw roxy charlie2");
    pg::stateFrames(d.raw(), {T},
                    {{1, 1, true, {T}, true}, {2, 2, true, {T}}, {3, 17, true, {}}});
    // The drawing helpers take the untyped definition, so they can serve clips of different types.
    auto& r = d.raw();
    pet(r, 1, 1, kBunny, kCalm);
    pet(r, 2, 2, kBunny, kTense);
    pet(r, 4, 4, kBunny, kHappy);
    pet(r, 5, 5, kBunny, kWatch);
    pet(r, 6, 6, kBunny, kHappy);
    pet(r, 7, 7, kBunny, kLaugh);
    // 8 and 9: the head move and the fight draw the bunny themselves.
    pet(r, 10, 10, kBunny, kCry);
    // Added on top of the crying bunny just drawn for this frame, so only "normal_Injury" shows
    // the wound.
    addLooks(r, 10, 10, {glyph(kHurt, 26, -14, 4)});
    pet(r, 11, 11, kBunny, kWatch);
    pet(r, 12, 12, kBunny, kHappy);
    pet(r, 13, 17, kBunny, kCalm);
    // The fight covers more than the bunny: keep it one tap target all the same.
    addLooks(r, 8, 9, {rt::Look::hitArea(kPet, kPet)});
    // The moving parts share the name `anim`, one per frame, so a lookup finds the one of the
    // current state. The "look at roxy" and "Ball throw" states come in pairs, 5 with 11 and 6
    // with 12, that have the same still look but different clips.
    d.child<Mc_rabbitstnd_ballplaying_423>("anim", 4, 4);
    d.child<Mc_rabbitstnd_ballplaylookroxycopy_427>("anim", 5, 5);
    d.child<Mc_rabbitstnd_ballthrowcatcopy_430>("anim", 6, 6);
    d.child<Mc_rabbit_happy_414>("anim", 7, 7);
    d.child<Mc_rabbit_normalheadmove_422>("anim", 8, 8);
    d.child<Mc_rabbit_roxyfight_433>("anim", 9, 9);
    d.child<Mc_rabbitstnd_ballplaylookroxy_425>("anim", 11, 11);
    d.child<Mc_rabbitstnd_ballthrowcat_429>("anim", 12, 12);
    // An empty child on all 17 frames: `bunny` can be found in every state, draws nothing and
    // takes no taps from the figure.
    d.place("bunny", sprite({}), 1, 17).noMouse();
}

// ---------------------------------------------------------------- the cat

void Mc_Roxy_247::define(rt::Def<Mc_Roxy_247>& d) {
    const int T = S::SOUND_ROXYTENSE;
    d.frames(14)
        .label(1, "blank")
        .label(2, "tense")
        .label(3, "normal")
        .label(4, "goto near bunny")
        .label(5, "look")
        .label(7, "angry");
    // Frame 7, "angry", is the one frame no row covers, so whatever the helper sets per row is not
    // set there. Keep that gap in mind when changing the ranges.
    pg::stateFrames(d.raw(), {T}, {{1, 1, true, {}}, {2, 2, true, {T}}, {3, 6, true, {}}, {8, 14, true, {}}});
    auto& r = d.raw();
    pet(r, 2, 2, kCat, kTense, 60);
    pet(r, 3, 3, kCat, kCalm, 60);
    pet(r, 5, 6, kCat, kWatch, 60);
    pet(r, 7, 7, kCat, kAngry, 60);
    pet(r, 8, 14, kCat, kCalm, 60);
    // Frame 4 has no look of its own, so the cat is drawn by this clip alone while she moves, and
    // she cannot be tapped on the way.
    d.child<gotonearbunny_256>("anim", 4, 4).noMouse();
    // Limited to "tense" and "normal". At 70 the box is a little larger than the 60 glyph.
    d.hit("roxyhit", 2, 3, {0, 0}, 70, 70);
}

// ---------------------------------------------------------------- the bird with the hurt leg

void Mc_Charliecopy_487::define(rt::Def<Mc_Charliecopy_487>& d) {
    // On the ground he is mirrored, with shadow, wound and crying badge; in flight he is the plain
    // glyph. The hit box spans both and leaves out "blank".
    d.frames(3).label(1, "blank").label(2, "normal").label(3, "fly");
    pg::stateFrames(d.raw(), {S::SOUND_CHARLIETENSE}, {{1, 3, true, {}}});
    auto& r = d.raw();
    addLooks(r, 2, 2, {shadow(44, 0, 20), glyph(kBirdGlyph, kBird).flipped(), glyph(kHurt, 22, 12, 10), badge(kCry, 22, -24, 24)});
    addLooks(r, 3, 3, {glyph(kBirdGlyph, kBird)});
    d.hit("charliehit", 2, 3, {0, 0}, 70, 70);
}

// ---------------------------------------------------------------- the bunny's bubble

void Mc_HintPicturesBunny::define(rt::Def<Mc_HintPicturesBunny>& d) {
    pg::pictureFrames(d.raw(), {{"blank", {}}, {"h_ball", {glyph("⚽", 54)}}});
}

void hintbubblebunny1_533::define(rt::Def<hintbubblebunny1_533>& d) {
    // The bubble gets a factory for its pictures, not a finished clip, and a callback that passes
    // its event on to the level's actBHint.
    pg::bubbleFrames(
        d.raw(), [] { return rt::Ptr(rt::make<Mc_HintPicturesBunny>()); },
        [](Step1_Vetwick& lv) { lv.actBHint(); });
}

// ---------------------------------------------------------------- the dog

void Mc_TommyGarden::define(rt::Def<Mc_TommyGarden>& d) {
    // Only "normal" draws the whole dog here. "Move head" draws the shadow alone and leaves the
    // dog to its child, so removing that child would leave a tappable box with no animal in it.
    d.frames(3).label(1, "normal").label(2, "blank").label(3, "Move head");
    pg::stateFrames(d.raw(), {}, {{1, 1, true, {}, true}, {2, 3, true, {}}});
    pet(d.raw(), 1, 1, kDog, kCalm);
    // The head move draws the dog; the box keeps the whole dog one tap target.
    addLooks(d.raw(), 3, 3, {shadow(52, 0, 29), rt::Look::hitArea(kPet, kPet)});
    d.child<Mc_TommyMoveHead>("anim", 3, 3);
}

// Eight frames facing one way, eight mirrored. The badge spans all 16 outside the mirrored glyph,
// so it stays on its side while the dog turns.
void Mc_TommyMoveHead::define(rt::Def<Mc_TommyMoveHead>& d) {
    d.frames(16);
    addLooks(d.raw(), 1, 8, {glyph(kDog, kPet)});
    addLooks(d.raw(), 9, 16, {glyph(kDog, kPet).flipped()});
    addLooks(d.raw(), 1, 16, {badge(kWatch, 27, -29, 28)});
}

void Mc_TommyPlay::define(rt::Def<Mc_TommyPlay>& d) {
    d.frames(8)
        .label(1, "blank")
        .label(2, "normal")
        .label(3, "laugh")
        .label(4, "tommycharlie")
        .label(5, "tommy charlie fight")
        .label(6, "tommy barking charlie")
        .label(7, "tommy barking charlie fly & fall")
        .label(8, "normaldirty");
    pg::stateFrames(d.raw(), {}, {{1, 1, true, {}, true}, {2, 8, true, {}}});
    auto& r = d.raw();
    pet(r, 2, 2, kDog, kCalm);
    pet(r, 3, 3, kDog, kLaugh);
    pet(r, 8, 8, kDog, kTense);
    addLooks(r, 8, 8, {glyph(kMud, 16, -14, 8), glyph(kMud, 12, 16, 16), glyph(kMud, 14, 4, -14)});
    // The four scenes with the bird have no still pose: their children draw the dog, and this box
    // gives them the same tap area whatever the movement covers.
    addLooks(r, 4, 7, {rt::Look::hitArea(kPet, kPet)});
    d.child<Tommy_normalfightroxy_400>("anim", 4, 4);
    d.child<Tommy_normalfightroxycopy_401>("anim", 5, 5);
    d.child<Tommy_barkingupcharlie_402>("anim", 6, 6);
    d.child<Tommy_barkingupcharlierun_406>("anim", 7, 7);
}

// ---------------------------------------------------------------- the birds

void Mc_CharlieFlying::define(rt::Def<Mc_CharlieFlying>& d) {
    // The states follow the bird's route in frame order: flight to the seesaw, rest, flight on to
    // the swing. Only the rest is drawn here; the two flights are clips that take no mouse.
    d.frames(4).label(1, "blank").label(2, "Jake to seesaw").label(3, "normal").label(4, "seesaw to swing");
    pg::stopFrames(d.raw(), 1, 4);
    addLooks(d.raw(), 3, 3, {glyph(kBirdGlyph, kBird)});
    d.child<Flyingjaketoseesaw_219>("anim", 2, 2).noMouse();
    d.child<Flyingseesawtoswing_220>("anim", 4, 4).noMouse();
}

void Mc_CharlieGround::define(rt::Def<Mc_CharlieGround>& d) {
    d.frames(3).label(1, "blank").label(2, "normal").label(3, "goto near tommy");
    pg::stopFrames(d.raw(), 1, 3);
    addLooks(d.raw(), 2, 2, {shadow(40, 0, 20), glyph(kBirdGlyph, kBird), badge("💫", 20, -24, 24)});
    d.child<Flyinggotoneartommy_221>("anim", 3, 3).noMouse();
}

// ---------------------------------------------------------------- the swing

namespace {
// The layout gives both points in the same space, while the swing's looks are drawn from its own
// centre, so the seat height has to be turned into an offset.
constexpr double kSeatY = pg::layout::swingSeat.y - pg::layout::swing.y;
}

void Mc_SwingGarden::define(rt::Def<Mc_SwingGarden>& d) {
    d.frames(4).label(1, "empty").label(2, "roxy").label(3, "charlie").label(4, "fall");
    pg::stopFrames(d.raw(), 1, 4);
    auto& r = d.raw();
    // Each rope is centred at (kSeatY - 80) / 2 with height kSeatY + 80, so it always runs from
    // -80, inside the top beam, down to the seat. A seat at 40, for example, gives a rope 120 long
    // centred at -20. Moving the seat in the layout therefore needs no change here, but moving the
    // beam does.
    const rt::Colour wood = 0x8a5a2bff, rope = 0x5b4636ff;
    // The frame on every state.
    addLooks(r, 1, 4,
             {rt::Look::rect(8, 190, wood, 3, -58, 10), rt::Look::rect(8, 190, wood, 3, 58, 10),
              rt::Look::rect(130, 10, wood, 4, 0, -82)});
    // The hanging seat while nothing swings it.
    addLooks(r, 1, 2,
             {rt::Look::rect(2, kSeatY + 80, rope, 0, -20, (kSeatY - 80) / 2),
              rt::Look::rect(2, kSeatY + 80, rope, 0, 20, (kSeatY - 80) / 2),
              rt::Look::rect(56, 10, 0xd9822bff, 4, 0, kSeatY)});
    // The still seat ends with frame 2, so on "charlie" and "fall" the ropes and seat have to come
    // from these clips.
    d.child<swingcopy_189>("anim", 2, 2).noMouse();
    d.child<swingcopy2_198>("anim", 3, 3).noMouse();
    d.child<swingcopy3_211>("anim", 4, 4).noMouse();
}
