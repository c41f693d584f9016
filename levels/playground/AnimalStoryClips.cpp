#include "levels/playground/AnimalStoryClips.h"

#include "core/SoundController_Vetwick.h"
#include "levels/playground/PlaygroundLayout.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using namespace pg::art;
using pg::addLooks;
using pg::at;
using pg::move;
using pg::replay;
using pg::withLevel;
using Level = Step1_Vetwick;
namespace L = pg::layout;

namespace {
// Every clip here sits in a scene child of the level.
constexpr int kUp = 2;

rt::Point plus(rt::Point a, double dx, double dy) { return {a.x + dx, a.y + dy}; }

std::vector<rt::Look> bird() { return {glyph(kBirdGlyph, kBird)}; }
std::vector<rt::Look> flyingBird() { return {glyph(kBirdGlyph, kBird), glyph("💨", 20, 26, 6)}; }
std::vector<rt::Look> ballLook() { return {glyph("⚽", 30)}; }
}  // namespace

// ================================================================ the bird's flights

// From Jake to the seesaw, where the bird perches.
void Flyingjaketoseesaw_219::define(rt::Def<Flyingjaketoseesaw_219>& d) {
    const rt::Point from = L::sub(L::jack1, L::charlie);
    d.frames(34);
    move(d, "bird", flyingBird(), 1, 17, plus(from, 0, -40), {-60, -150});
    move(d, "bird", flyingBird(), 18, 34, {-60, -150}, {0, 0});
    d.script(34, [](Flyingjaketoseesaw_219& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            pg::cut(S::SOUND_FLYING);
            lv.sendTo("charlie", "normal");
        });
    });
}

// The cat has just sat on the swing: the bird is called over.
void swingcopy_189::define(rt::Def<swingcopy_189>& d) {
    const double seat = L::swingSeat.y - L::swing.y;
    d.frames(1).look(glyph(kCat, 50, 0, seat - 24)).look(badge(kHappy, 20, seat - 48, 24));
    d.script(1, [](swingcopy_189& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("charlie", "seesaw to swing"); });
    });
}

// From the seesaw to the swing; the swing then shows the cat and the bird together.
void Flyingseesawtoswing_220::define(rt::Def<Flyingseesawtoswing_220>& d) {
    const rt::Point to = L::sub(plus(L::swingSeat, 22, -40), L::charlie);
    d.frames(34);
    std::vector<rt::Look> left = flyingBird();
    for (auto& l : left) l.mirror = true;
    move(d, "bird", left, 1, 16, {0, 0}, {to.x / 2, -170});
    move(d, "bird", left, 17, 32, {to.x / 2, -170}, to);
    d.script(4, [](Flyingseesawtoswing_220& c) {
        withLevel(c, kUp, [](Level& lv) { lv.playEffects("Flying"); });
    });
    d.script(32, [](Flyingseesawtoswing_220& c) {
        withLevel(c, kUp, [](Level&) { pg::cut(S::SOUND_FLYING); });
    });
    d.script(34, [](Flyingseesawtoswing_220& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("swing", "charlie"); });
    });
}

// From under the fallen swing to the dog, who starts the fight.
void Flyinggotoneartommy_221::define(rt::Def<Flyinggotoneartommy_221>& d) {
    const rt::Point to = L::sub(plus(L::tommy3, -10, -50), L::charlie2);
    d.frames(15);
    move(d, "bird", flyingBird(), 1, 7, {0, 0}, {to.x / 2, -90});
    move(d, "bird", flyingBird(), 8, 14, {to.x / 2, -90}, to);
    d.script(1, [](Flyinggotoneartommy_221& c) {
        withLevel(c, kUp, [](Level& lv) { lv.playEffects("Flying"); });
    });
    d.script(14, [](Flyinggotoneartommy_221& c) {
        withLevel(c, kUp, [](Level&) { pg::cut(S::SOUND_FLYING); });
    });
    d.script(15, [](Flyinggotoneartommy_221& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("tommy3", "tommycharlie"); });
    });
}

// ================================================================ the swing

namespace {
constexpr double kSeat = L::swingSeat.y - L::swing.y;
// The seat with the cat and the bird on it, as one swinging piece.
std::vector<rt::Look> seatWithRiders(bool ropes) {
    std::vector<rt::Look> l;
    if (ropes) {
        l.push_back(rt::Look::rect(2, kSeat + 80, 0x5b4636ff, 0, -20, -(kSeat + 80) / 2));
        l.push_back(rt::Look::rect(2, kSeat + 80, 0x5b4636ff, 0, 20, -(kSeat + 80) / 2));
    }
    l.push_back(rt::Look::rect(56, 10, 0xd9822bff, 4, 0, 0));
    l.push_back(glyph(kCat, 50, -8, -24));
    l.push_back(glyph(kBirdGlyph, 36, 20, -30));
    return l;
}
}  // namespace

// The cat and the bird swing. After the first swing the dog is wanted at the ball place.
void swingcopy2_198::define(rt::Def<swingcopy2_198>& d) {
    d.frames(24);
    move(d, "seat", seatWithRiders(true), 1, 6, {0, kSeat}, {34, kSeat - 6});
    move(d, "seat", seatWithRiders(true), 7, 18, {34, kSeat - 6}, {-34, kSeat - 6});
    move(d, "seat", seatWithRiders(true), 19, 24, {-34, kSeat - 6}, {0, kSeat});
    d.script(1, [](swingcopy2_198& c) {
        withLevel(c, kUp, [](Level& lv) {
            lv.playEffects("Swing");
            ++lv.swingCount;
        });
    });
    d.script(18, [](swingcopy2_198& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.swingCount != 1) return;
            lv.setCurrentPet("bunny2");
            lv.sendTo("hand", "hand_pickTommy");
            replay(c);
        });
    });
}

// The ball hits the swing: it falls, the cat lands angry and the bird dazed.
void swingcopy3_211::define(rt::Def<swingcopy3_211>& d) {
    const rt::Point cat = L::sub(L::roxy2, L::swing), bd = L::sub(L::charlie2, L::swing);
    d.frames(57);
    move(d, "seat", seatWithRiders(true), 1, 10, {0, kSeat}, {-20, kSeat - 4});
    move(d, "seat", seatWithRiders(true), 11, 20, {-20, kSeat - 4}, {10, kSeat});
    // The ropes snap: the seat drops and the riders tumble off.
    move(d, "seat", {rt::Look::rect(56, 10, 0xd9822bff, 4, 0, 0)}, 21, 32, {10, kSeat},
         {0, 120});
    addLooks(d.raw(), 33, 57, {rt::Look::rect(56, 10, 0xd9822bff, 4, 0, 120)});
    move(d, "cat", {glyph(kCat, 56)}, 21, 32, {2, kSeat - 24}, cat);
    move(d, "cat", {glyph(kCat, 56), badge(kAngry, 24, -26, 26)}, 33, 56, cat, cat);
    move(d, "bird", {glyph(kBirdGlyph, 40)}, 21, 32, {30, kSeat - 30}, bd);
    move(d, "bird", {glyph(kBirdGlyph, 40), badge("💫", 18, -22, 22)}, 33, 56, bd, bd);
    addLooks(d.raw(), 21, 28, {glyph("💥", 46, 0, kSeat - 10)});
    d.script(33, [](swingcopy3_211& c) {
        withLevel(c, kUp, [](Level& lv) { lv.playEffects("roxyangry"); });
    });
    d.script(57, [](swingcopy3_211& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("roxy2", "normal");
            lv.setCurrentPet("roxy2");
            lv.sendTo("charlie2", "normal");
            lv.setClickable("hitroxycharlie", true);
            if (auto* bubble = lv.sceneClip("rhint"))
                if (auto* pic = bubble->child<rt::Clip>("hint")) pic->gotoAndStop("h_bunny");
            lv.sendTo("hand", "hand_roxyCharlie");
        });
    });
}

// ================================================================ the bunny's ball game

namespace {
constexpr rt::Point kSwingFromBunny = L::sub(L::swingSeat, L::bunny1);
}

// The bunny plays with the ball, twice; then the dog sits up and the bunny looks at the cat.
void Mc_rabbitstnd_ballplaying_423::define(rt::Def<Mc_rabbitstnd_ballplaying_423>& d) {
    d.frames(25);
    move(d, "ball", ballLook(), 1, 12, {30, 20}, {60, -50});
    move(d, "ball", ballLook(), 13, 23, {60, -50}, {24, 14});
    move(d, "ball", ballLook(), 24, 25, {24, 14}, {30, 20});
    d.script(1, [](Mc_rabbitstnd_ballplaying_423& c) {
        withLevel(c, kUp, [](Level& lv) { ++lv.lookCount; });
    });
    d.script(13, [](Mc_rabbitstnd_ballplaying_423& c) {
        withLevel(c, kUp, [](Level& lv) { lv.playEffects("BallHitOne"); });
    });
    d.script(23, [](Mc_rabbitstnd_ballplaying_423& c) {
        withLevel(c, kUp, [](Level& lv) { lv.playEffects("BallHitTwo"); });
    });
    d.script(25, [](Mc_rabbitstnd_ballplaying_423& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.lookCount < 2) return replay(c);
            c.stop();
            lv.lookCount = 0;
            lv.sendTo("tommy3", "normal");
            lv.sendTo("bunny1", "bunny look at roxy");
        });
    });
}

namespace {
// The bunny eyes the cat on the swing, the ball at its feet.
template <class T>
void lookAtCat(rt::Def<T>& d, int frames) {
    d.frames(frames);
    addLooks(d.raw(), 1, frames, {glyph("⚽", 30, 30, 20)});
    move(d, "eyes", {glyph("❔", 24)}, 1, frames, {-26, -40}, {-34, -52});
}
}  // namespace

// Looking at the cat, twice; then the swing falls under the thrown ball.
void Mc_rabbitstnd_ballplaylookroxycopy_427::define(rt::Def<Mc_rabbitstnd_ballplaylookroxycopy_427>& d) {
    lookAtCat(d, 11);
    d.script(11, [](Mc_rabbitstnd_ballplaylookroxycopy_427& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            ++lv.talkCount;
            if (lv.talkCount < 2) return replay(c);
            lv.talkCount = 0;
            c.stop();
            lv.sendTo("swing", "fall");
            lv.sendTo("bunny1", "Ball throw roxy charlie");
        });
    });
}

// A second look, which only leads to the throw.
void Mc_rabbitstnd_ballplaylookroxy_425::define(rt::Def<Mc_rabbitstnd_ballplaylookroxy_425>& d) {
    lookAtCat(d, 29);
    d.script(29, [](Mc_rabbitstnd_ballplaylookroxy_425& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("bunny1", "Ball throw roxy charlie"); });
    });
}

namespace {
// The ball flies from the bunny to the swing and drops there.
template <class T>
void throwBall(rt::Def<T>& d, int hitFrame, int frames) {
    const rt::Point s = kSwingFromBunny;
    d.frames(frames);
    move(d, "ball", ballLook(), 1, hitFrame / 2, {30, 0}, {s.x / 2, s.y - 90});
    move(d, "ball", ballLook(), hitFrame / 2 + 1, hitFrame, {s.x / 2, s.y - 90}, s);
    move(d, "ball", ballLook(), hitFrame + 1, frames, s, {s.x + 40, 70});
}
}  // namespace

// The throw; the dog and the bunny laugh at what it did.
void Mc_rabbitstnd_ballthrowcatcopy_430::define(rt::Def<Mc_rabbitstnd_ballthrowcatcopy_430>& d) {
    throwBall(d, 16, 32);
    d.script(16, [](Mc_rabbitstnd_ballthrowcatcopy_430& c) {
        withLevel(c, kUp, [](Level& lv) { lv.playEffects("BallHitTwo"); });
    });
    d.script(32, [](Mc_rabbitstnd_ballthrowcatcopy_430& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            pg::cut(S::SOUND_BALLHITTWO);
            lv.sendTo("tommy3", "laugh");
            lv.sendTo("bunny1", "laugh");
        });
    });
}

// A second throw, slower, to the same end.
void Mc_rabbitstnd_ballthrowcat_429::define(rt::Def<Mc_rabbitstnd_ballthrowcat_429>& d) {
    throwBall(d, 30, 50);
    d.script(50, [](Mc_rabbitstnd_ballthrowcat_429& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("tommy3", "laugh");
            lv.sendTo("bunny1", "laugh");
        });
    });
}

// The bunny laughs, twice, then stands.
void Mc_rabbit_happy_414::define(rt::Def<Mc_rabbit_happy_414>& d) {
    d.frames(9);
    move(d, "spark", {glyph("✨", 24)}, 1, 9, {-28, -30}, {-34, -60});
    d.script(9, [](Mc_rabbit_happy_414& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            ++lv.talkCount;
            if (lv.talkCount < 2) return replay(c);
            lv.talkCount = 0;
            c.stop();
            lv.sendTo("bunny1", "normal");
        });
    });
}

// ================================================================ the walk and the fights

// The cat walks over to the bunny, and they fight.
void gotonearbunny_256::define(rt::Def<gotonearbunny_256>& d) {
    const rt::Point to = L::sub(plus(L::bunny1, 40, -6), L::roxy2);
    d.frames(51);
    move(d, "cat", {glyph(kCat, 60), badge(kAngry, 26, -28, 26)}, 1, 51, {0, 0}, to);
    d.script(51, [](gotonearbunny_256& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.playEffects("BunnyFight");
            lv.playEffects("CharlieFight");
            lv.sendTo("bunny1", "Bunny roxy fight");
            lv.sendTo("roxy1", "blank");
            lv.sendTo("roxy2", "blank");
        });
    });
}

// The bunny and the cat tussle until the heroine stops them.
void Mc_rabbit_roxyfight_433::define(rt::Def<Mc_rabbit_roxyfight_433>& d) {
    d.frames(20);
    move(d, "bunny", {glyph(kBunny, kPet), badge(kAngry, 24, -28, 26)}, 1, 10, {-10, 0}, {4, -8});
    move(d, "bunny", {glyph(kBunny, kPet), badge(kAngry, 24, -28, 26)}, 11, 20, {4, -8}, {-10, 0});
    move(d, "cat", {glyph(kCat, 60).flipped()}, 1, 10, {50, -4}, {36, 2});
    move(d, "cat", {glyph(kCat, 60).flipped()}, 11, 20, {36, 2}, {50, -4});
    addLooks(d.raw(), 1, 5, {glyph("💥", 40, 22, -30)});
    addLooks(d.raw(), 11, 15, {glyph("💨", 40, 20, 24)});
    d.script(1, [](Mc_rabbit_roxyfight_433& c) {
        withLevel(c, kUp, [](Level& lv) { ++lv.bunnyfightCount; });
    });
    d.script(15, [](Mc_rabbit_roxyfight_433& c) {
        withLevel(c, kUp, [](Level& lv) {
            if (lv.bunnyfightCount == 2) lv.playEffects("BunnyFight");
        });
    });
}

namespace {
constexpr rt::Point kBirdAtDog{-10, -50};
}

// The bird lands by the dog and pecks at it.
void Tommy_normalfightroxy_400::define(rt::Def<Tommy_normalfightroxy_400>& d) {
    d.frames(11);
    addLooks(d.raw(), 1, 11, {glyph(kDog, kPet), badge(kWatch, 27, -29, 28)});
    move(d, "bird", bird(), 1, 11, kBirdAtDog, {20, -34});
    d.script(11, [](Tommy_normalfightroxy_400& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.playEffects("CharlieFight");
            lv.sendTo("tommy3", "tommy charlie fight");
        });
    });
}

// The dog and the bird fight: two rounds, then the dog barks.
void Tommy_normalfightroxycopy_401::define(rt::Def<Tommy_normalfightroxycopy_401>& d) {
    d.frames(18);
    addLooks(d.raw(), 1, 18, {glyph(kDog, kPet), badge(kAngry, 27, -29, 28)});
    move(d, "bird", bird(), 1, 9, {20, -34}, {-20, -44});
    move(d, "bird", bird(), 10, 18, {-20, -44}, {20, -34});
    addLooks(d.raw(), 4, 8, {glyph("💥", 36, 0, -30)});
    d.script(1, [](Tommy_normalfightroxycopy_401& c) {
        withLevel(c, kUp, [](Level& lv) { ++lv.fightCount; });
    });
    d.script(13, [](Tommy_normalfightroxycopy_401& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.fightCount < 2) return;  // plays on, round again from frame 1
            c.stop();
            lv.fightCount = 0;
            lv.playEffects("Barking");
            lv.sendTo("tommy3", "tommy barking charlie");
        });
    });
}

// The dog barks up at the bird: three rounds, counted at frame 15.
void Tommy_barkingupcharlie_402::define(rt::Def<Tommy_barkingupcharlie_402>& d) {
    d.frames(20);
    addLooks(d.raw(), 1, 20, {glyph(kDog, kPet), badge(kAngry, 27, -29, 28)});
    addLooks(d.raw(), 1, 6, {glyph("🗯️", 34, -34, -30)});
    addLooks(d.raw(), 11, 16, {glyph("🗯️", 34, -34, -30)});
    move(d, "bird", bird(), 1, 10, {10, -70}, {-6, -80});
    move(d, "bird", bird(), 11, 20, {-6, -80}, {10, -70});
    d.script(15, [](Tommy_barkingupcharlie_402& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.fightCount < 2) {
                ++lv.fightCount;
                return;  // plays on
            }
            c.stop();
            lv.fightCount = 0;
            pg::cut(S::SOUND_BARKING);
            lv.sendTo("tommy3", "tommy barking charlie fly & fall");
        });
    });
}

// The bird flies up away from the barking dog, and falls with a hurt leg. The ride on the
// merry-go-round stops: the friends are needed.
void Tommy_barkingupcharlierun_406::define(rt::Def<Tommy_barkingupcharlierun_406>& d) {
    const rt::Point down = L::sub(L::charlie1, L::tommy3);
    d.frames(32);
    addLooks(d.raw(), 1, 32, {glyph(kDog, kPet), badge(kAngry, 27, -29, 28)});
    addLooks(d.raw(), 5, 10, {glyph("🗯️", 34, -34, -30)});
    addLooks(d.raw(), 12, 18, {glyph("🗯️", 34, -34, -30)});
    addLooks(d.raw(), 20, 26, {glyph("🗯️", 34, -34, -30)});
    move(d, "bird", flyingBird(), 1, 14, {10, -70}, {40, -170});
    move(d, "bird", {glyph(kBirdGlyph, kBird), glyph("💫", 22, 18, -20)}, 15, 28, {40, -170}, down);
    move(d, "bird", {glyph(kBirdGlyph, kBird), glyph(kHurt, 20, 12, 8)}, 29, 31, down, down);
    auto cue = [](int frame, std::function<void(Level&)> fn) {
        return std::make_pair(frame, std::move(fn));
    };
    const std::vector<std::pair<int, std::function<void(Level&)>>> cues{
        cue(3, [](Level& lv) { lv.playEffects("Flying"); }),
        cue(5, [](Level& lv) { lv.playEffects("Barking"); }),
        cue(11, [](Level&) { pg::cut(S::SOUND_BARKING); }),
        cue(12, [](Level& lv) { lv.playEffects("Barking"); }),
        cue(19, [](Level&) { pg::cut(S::SOUND_BARKING); }),
        cue(20, [](Level& lv) { lv.playEffects("Barking"); }),
        cue(27, [](Level&) { pg::cut(S::SOUND_BARKING); }),
        cue(28,
            [](Level& lv) {
                pg::cut(S::SOUND_FLYING);
                lv.playEffects("Barking");
            }),
    };
    for (const auto& [frame, fn] : cues)
        d.script(frame, [fn](Tommy_barkingupcharlierun_406& c) { withLevel(c, kUp, fn); });
    d.script(32, [](Tommy_barkingupcharlierun_406& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            pg::cut(S::SOUND_BARKING);
            lv.sendTo("charlie1", "normal");
            lv.sendToFrame("merry", 2);
            lv.sendTo("hand", "hand_pickFriends");
            lv.sendTo("tommy3", "normaldirty");
        });
    });
}

// ================================================================ the head move

// The bunny looks left and right at the heroine's advice; then her bubble asks for the
// merry-go-round.
void Mc_rabbit_normalheadmove_422::define(rt::Def<Mc_rabbit_normalheadmove_422>& d) {
    d.frames(11);
    addLooks(d.raw(), 1, 11, {shadow(kPet * 0.8, 0, kPet * 0.45)});
    addLooks(d.raw(), 1, 3, {glyph(kBunny, kPet)});
    addLooks(d.raw(), 4, 7, {glyph(kBunny, kPet).flipped()});
    addLooks(d.raw(), 8, 11, {glyph(kBunny, kPet)});
    addLooks(d.raw(), 1, 11, {badge(kWatch, 27, -29, 28)});
    d.script(11, [](Mc_rabbit_normalheadmove_422& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("pemmi3", "normal");
            lv.showHint("h_friends");
            lv.setClickable("hitFriends", true);
            lv.sendTo("bunny1", "normal");
        });
    });
}
