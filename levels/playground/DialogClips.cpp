#include "levels/playground/DialogClips.h"

#include "core/SoundController_Vetwick.h"
#include "levels/playground/PlaygroundLayout.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using namespace pg::art;
using pg::addLooks;
using pg::withLevel;
using Level = Step1_Vetwick;

namespace {
// Every dialog sits in a state clip that is a child of the level.
constexpr int kUp = 2;

// The heroine's talk loop: the voice on frame 3, the count on frame 4, the test on frame
// `test` against `limit`, with "continuetalk" on frame 2 so that a repeat says the voice
// again and counts again.
template <class T>
void talkLoop(rt::Def<T>& d, int test, int end, int limit, const char* voice, int voiceSound) {
    d.frames(end).label(2, "continuetalk");
    talking(d.raw(), 3, test);
    d.script(3, [voice](T& c) {
        withLevel(c, kUp, [voice](Level& lv) { lv.playEffects(voice); });
    });
    d.script(4, [](T& c) { withLevel(c, kUp, [](Level& lv) { ++lv.talkCount; }); });
    d.script(test, [limit, voiceSound](T& c) {
        withLevel(c, kUp, [&c, limit, voiceSound](Level& lv) { pg::talkTest(c, lv, limit, voiceSound); });
    });
}

// A voice on frame 3, and the speech sign while it lasts.
template <class T>
void hello(rt::Def<T>& d, int frames, const char* voice, int speechTo) {
    d.frames(frames);
    talking(d.raw(), 3, speechTo);
    d.script(3, [voice](T& c) {
        withLevel(c, kUp, [voice](Level& lv) { lv.playEffects(voice); });
    });
}

// The clip itself takes no taps (its frame 1).
template <class T>
void deafSelf(rt::Def<T>& d) {
    d.script(1, [](T& c) { c.mouseEnabled = false; });
}

// A sign that grows and shrinks over the speaker while the clip plays.
template <class T>
void pulse(rt::Def<T>& d, const char* g, int frames, double x = 34, double y = -40) {
    int half = frames / 2;
    d.place("sign", sprite({glyph(g, 36)}), 1, half, {x, y, 0.8, 0.8}).tween({x, y - 6, 1.2, 1.2}).noMouse();
    d.place("sign", sprite({glyph(g, 36)}), half + 1, frames, {x, y - 6, 1.2, 1.2}).tween({x, y, 0.8, 0.8}).noMouse();
}
}  // namespace

// ================================================================ the heroine's

// To Liam and the dog on the seesaw, three talks; then Liam's bubble asks to take them off.
void Babystnd3_4dialog1_478::define(rt::Def<Babystnd3_4dialog1_478>& d) {
    talkLoop(d, 20, 22, 3, "talk", S::SOUND_TALK);
    d.script(1, [](Babystnd3_4dialog1_478& c) {
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("seesaw", "Expnormaltommy"); });
    });
    d.script(22, [](Babystnd3_4dialog1_478& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            pg::cut(S::SOUND_SEESAW);
            lv.showLHint("h_liam");
            lv.sendTo("seesaw", "Expnormaltommy");
            lv.sendTo("pemmi3", "normal");
        });
    });
}

// "Let's play": Jake and Liam answer OK.
void Babystnd3_4dialog1copy_480::define(rt::Def<Babystnd3_4dialog1copy_480>& d) {
    talkLoop(d, 20, 22, 2, "talk", S::SOUND_TALK);
    d.script(22, [](Babystnd3_4dialog1copy_480& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("jack1", "ok");
            lv.sendTo("liam1", "ok");
            lv.sendTo("pemmi3", "look at jake");
        });
    });
}

// Her advice; the pets move their heads and the merry-go-round comes next.
void Babystnd3_4dialog1copy2_484::define(rt::Def<Babystnd3_4dialog1copy2_484>& d) {
    talkLoop(d, 20, 22, 2, "talk", S::SOUND_TALK);
    d.script(22, [](Babystnd3_4dialog1copy2_484& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("bunny1", "head move");
            lv.sendTo("tommy1", "Move head");
            lv.sendTo("pemmi3", "normal");
        });
    });
}

// She stops the fight: no, twice. The pets come out of it hurt and dirty.
void Babystnd3_4dialog1copy3_481::define(rt::Def<Babystnd3_4dialog1copy3_481>& d) {
    talkLoop(d, 19, 21, 2, "sayno", S::SOUND_NO);
    pulse(d, kNo, 19, -40, -30);
    d.script(21, [](Babystnd3_4dialog1copy3_481& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("tommy3", "normaldirty");
            lv.sendTo("bunny1", "normal_Injury");
            lv.sendTo("bunny2", "blank");
            lv.sendTo("roxy1", "normal");
            lv.sendTo("jack1", "normal");
            lv.showHint("h_bunny1");
            lv.setHintPos(400, 135);
            lv.sendTo("pemmi3", "normal");
        });
    });
}

// Hello to Jake.
void Babystnd3_4sayhijake_476::define(rt::Def<Babystnd3_4sayhijake_476>& d) {
    hello(d, 23, "Pemmihi", 21);
    d.script(21, [](Babystnd3_4sayhijake_476& c) {
        withLevel(c, kUp, [](Level&) { pg::cut(S::SOUND_TALK); });
    });
    d.script(23, [](Babystnd3_4sayhijake_476& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("pemmi3", "look at jake"); });
    });
}

// ================================================================ Jake's

// Jake comes in from the right and stays there until Liam has said hello.
void Jakecome_307::define(rt::Def<Jakecome_307>& d) {
    d.frames(4);
    d.place("jake", sprite({shadow(60, 0, 42), glyph(kJake, kPerson), badge(kHappy)}), 1, 4,
            {150, 0})
        .tween({0, 0})
        .noMouse();
    addLooks(d.raw(), 1, 4, {glyph("✨", 40, -40, -50)});
    d.script(4, [](Jakecome_307& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            pg::cut(S::SOUND_APPEAR);
            lv.sendTo("pemmi3", "Say hi jake");
            lv.sendTo("liam1", "Say Hi jake");
            lv.sendTo("tommy1", "normal");
            lv.sendTo("bunny1", "normal");
        });
    });
}

// Jake's hello; then the heroine proposes to play.
void Mc_Jacknomalcopy2_292::define(rt::Def<Mc_Jacknomalcopy2_292>& d) {
    hello(d, 19, "jakehi", 17);
    deafSelf(d);
    d.script(19, [](Mc_Jacknomalcopy2_292& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            pg::cut(S::SOUND_BARKING);
            lv.sendTo("liam1", "lookpemmi");
            lv.sendTo("pemmi3", "letsPlay");
            lv.sendTo("jack1", "normal");
        });
    });
}

// Jake's OK, cut eleven frames after it starts.
void Mc_Jacknomalcopy_294::define(rt::Def<Mc_Jacknomalcopy_294>& d) {
    hello(d, 16, "jok", 14);
    deafSelf(d);
    d.script(14, [](Mc_Jacknomalcopy_294& c) {
        withLevel(c, kUp, [](Level&) { pg::cut(S::SOUND_JAKEOK); });
    });
    d.script(16, [](Mc_Jacknomalcopy_294& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("jack1", "normal"); });
    });
}

// Jake takes the hurt bird; the heroine then talks to both boys.
void Mc_Jacknomalcarlycopy_296::define(rt::Def<Mc_Jacknomalcarlycopy_296>& d) {
    d.frames(11);
    d.place("heart", sprite({glyph("💗", 24)}), 1, 11, {-20, 0}).tween({-30, -50}).noMouse();
    d.script(11, [](Mc_Jacknomalcarlycopy_296& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("pemmi3", "pemmi2liamjack"); });
    });
}

// Jake's yes: the plus sign comes up, to call the car.
void Mc_Jacknomalcarlysayyes_297::define(rt::Def<Mc_Jacknomalcarlysayyes_297>& d) {
    d.frames(16);
    pulse(d, kYes, 16);
    d.script(16, [](Mc_Jacknomalcarlysayyes_297& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("pemmi3", "normal_BunnyInjury");
            if (auto* plus = lv.sceneClip("plussign")) plus->gotoAndPlay(2);
            lv.sendTo("jack1", "Normal charlie leg brake");
        });
    });
}

// Jake's tears, for as long as he sobs.
void Mc_Jackcry_284::define(rt::Def<Mc_Jackcry_284>& d) {
    d.frames(12);
    d.place("tear", sprite({glyph("💧", 16)}), 1, 12, {-14, -16}).tween({-16, 20}).noMouse();
    d.place("tear", sprite({glyph("💧", 16)}), 1, 12, {14, -16}).tween({16, 20}).noMouse();
    deafSelf(d);
}

// ================================================================ Liam's

// Liam's hello; then Jake says his, the cat looks on and the bird flies over.
void Mc_Liamhijake_369::define(rt::Def<Mc_Liamhijake_369>& d) {
    hello(d, 23, "liamhi", 21);
    d.script(23, [](Mc_Liamhijake_369& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("jack1", "talk");
            lv.sendTo("roxy3", "normal");
            lv.playEffects("Flying");
            lv.sendTo("charlie", "Jake to seesaw");
            lv.sendTo("liam1", "Look jake");
        });
    });
}

// Liam's OK; then the heroine's advice.
void Mc_Liamhijakecopy2_370::define(rt::Def<Mc_Liamhijakecopy2_370>& d) {
    hello(d, 16, "lok", 14);
    d.script(16, [](Mc_Liamhijakecopy2_370& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) {
            lv.sendTo("pemmi3", "advice");
            lv.sendTo("liam1", "normal");
        });
    });
}

// Liam's yes; he picks the dirty dog up again.
void Mc_Liamyesletsgo_388::define(rt::Def<Mc_Liamyesletsgo_388>& d) {
    d.frames(16);
    pulse(d, kYes, 16);
    d.script(16, [](Mc_Liamyesletsgo_388& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("liam1", "withtommy"); });
    });
}

// Liam holding the bird's wing.
void Mc_Liam_holdhandcharliesayyes_384::define(rt::Def<Mc_Liam_holdhandcharliesayyes_384>& d) {
    d.frames(32);
    pulse(d, "💗", 32, -30, -20);
    d.script(32, [](Mc_Liam_holdhandcharliesayyes_384& c) {
        c.stop();
        withLevel(c, kUp, [](Level& lv) { lv.sendTo("liam1", "withtommy"); });
    });
}

// ================================================================ the seesaw's

namespace {
constexpr rt::Point kLiamSeat = pg::layout::sub(pg::layout::seesawLiam, pg::layout::seesaw);
constexpr rt::Point kDogSeat = pg::layout::sub(pg::layout::seesawDog, pg::layout::seesaw);
}  // namespace

// Liam and the dog go up and down. The first time round the heroine is asked to take the
// bunny; later rounds only repeat the first 16 frames.
void Mc_Liam_tommyseesawplay_518::define(rt::Def<Mc_Liam_tommyseesawplay_518>& d) {
    const rt::Point L = kLiamSeat, D = kDogSeat;
    d.frames(24);
    auto liam = sprite({glyph(kLiam, 80), badge(kLaugh, 30, -36)});
    auto dog = sprite({glyph(kDog, kPet), badge(kHappy, 24, -28, 26)});
    d.place("liam", liam, 1, 8, {L.x, L.y + 10}).tween({L.x, L.y - 16}).noMouse();
    d.place("liam", liam, 9, 16, {L.x, L.y - 16}).tween({L.x, L.y + 10}).noMouse();
    d.place("liam", liam, 17, 24, {L.x, L.y + 10}).tween({L.x, L.y}).noMouse();
    d.place("dog", dog, 1, 8, {D.x, D.y - 16}).tween({D.x, D.y + 10}).noMouse();
    d.place("dog", dog, 9, 16, {D.x, D.y + 10}).tween({D.x, D.y - 16}).noMouse();
    d.place("dog", dog, 17, 24, {D.x, D.y - 16}).tween({D.x, D.y}).noMouse();
    d.script(1, [](Mc_Liam_tommyseesawplay_518& c) {
        withLevel(c, kUp, [](Level& lv) { ++lv.seasawCount; });
    });
    d.script(16, [](Mc_Liam_tommyseesawplay_518& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.seasawCount != 1) return c.gotoAndPlay(1);
            lv.sendTo("pemmi1", "normal");
            lv.showHint("h_bunny");
            lv.setHintPos(425, 160);
        });
    });
}

// The pair sitting still on the seesaw, listening.
void Mc_Liam_tommyseesawplaystop_519::define(rt::Def<Mc_Liam_tommyseesawplaystop_519>& d) {
    const rt::Point L = kLiamSeat;
    d.frames(1)
        .look(glyph(kLiam, 80, L.x, L.y))
        .look(badge(kCalm, L.x + 30, L.y - 36))
        .script(1, [](Mc_Liam_tommyseesawplaystop_519& c) { c.stop(); });
}
