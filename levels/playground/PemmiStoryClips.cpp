#include "levels/playground/PemmiStoryClips.h"

#include "core/SoundController_Vetwick.h"
#include "levels/playground/PlaygroundLayout.h"
#include "levels/playground/Step1_Vetwick.h"

using S = SoundController_Vetwick;
using namespace pg::art;
using pg::addLooks;
using pg::replay;
using pg::withLevel;
using Level = Step1_Vetwick;

namespace {
// The level is her state clip's parent: two steps up from these clips.
constexpr int kUp = 2;
constexpr rt::Point kBottom = pg::layout::sub(pg::layout::pemmi2Bottom, pg::layout::pemmi2);

rt::Factory girlWithBunny(const char* face, bool hurt = false) {
    std::vector<rt::Look> l{glyph(kPemmi, kPerson), glyph(kBunny, 42, 16, 18),
                            badge(face, 34, -40)};
    if (hurt) l.push_back(glyph(kHurt, 22, 26, 8));
    return sprite(l);
}
}  // namespace

void Mc_InjuredBunnyInArms::define(rt::Def<Mc_InjuredBunnyInArms>& d) {
    d.frames(1).look(glyph(kBunny, 42)).look(glyph(kHurt, 22, 10, -10));
}

// Down the slide: one pass, the slide sound from the top, the laugh at the foot.
void Babystnd3_4normalsliding_494::define(rt::Def<Babystnd3_4normalsliding_494>& d) {
    d.frames(17);
    d.place("pemmi", girlWithBunny(kHappy), 1, 17, {0, 0}).noMouse().tween({kBottom.x, kBottom.y});
    d.script(1, [](Babystnd3_4normalsliding_494& c) {
        withLevel(c, kUp, [](Level& lv) { lv.playEffects("Slide"); });
    });
    d.script(17, [](Babystnd3_4normalsliding_494& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            pg::cut(S::SOUND_SLIDE);
            lv.playEffects("laugh");
            if (auto* holder = c.up<rt::Clip>(1)) holder->gotoAndStop("laugh wid bunny");
        });
    });
}

// Laughing with the bunny at the foot of the slide, twice; then her bubble asks to be
// carried to the floor.
void Babystnd3_4normalwithbunnylaugh_495::define(rt::Def<Babystnd3_4normalwithbunnylaugh_495>& d) {
    d.frames(13);
    d.place("pemmi", girlWithBunny(kLaugh), 1, 6, {kBottom.x, kBottom.y}).noMouse()
        .tween({kBottom.x, kBottom.y - 14});
    d.place("pemmi", girlWithBunny(kLaugh), 7, 13, {kBottom.x, kBottom.y - 14}).noMouse()
        .tween({kBottom.x, kBottom.y});
    addLooks(d.raw(), 1, 13, {shadow(60, kBottom.x, kBottom.y + 42)});
    d.script(1, [](Babystnd3_4normalwithbunnylaugh_495& c) {
        withLevel(c, kUp, [](Level& lv) { ++lv.laughCount; });
    });
    d.script(13, [](Babystnd3_4normalwithbunnylaugh_495& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.laughCount != 2) return replay(c);
            c.stop();
            lv.showHint("h_pemmi");
            lv.setHintPos(445, 228);
            if (auto* holder = c.up<rt::Clip>(1)) holder->gotoAndStop("Expnormalbunny");
        });
    });
}

// A laugh at the top of the slide, counted on the shared talk counter.
void Babystnd3_4laughslide_491::define(rt::Def<Babystnd3_4laughslide_491>& d) {
    d.frames(13);
    d.place("spark", sprite({glyph("✨", 26)}), 1, 13, {-30, -40}).tween({-30, -70}).noMouse();
    d.script(13, [](Babystnd3_4laughslide_491& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            ++lv.talkCount;
            if (lv.talkCount < 2) return replay(c);
            c.stop();
            lv.talkCount = 0;
            if (auto* holder = c.up<rt::Clip>(1)) holder->gotoAndStop("Expnormalslider");
        });
    });
}

// Her idle with the bunny: frames past 11 play once, on the second pass of a play.
void Babystnd3_4normalwithbunny_455::define(rt::Def<Babystnd3_4normalwithbunny_455>& d) {
    d.frames(20);
    d.place("heart", sprite({glyph("💗", 22)}), 1, 11, {30, -10}).tween({38, -36}).noMouse();
    d.place("heart", sprite({glyph("💗", 30)}), 12, 20, {-30, -20}).tween({-40, -60}).noMouse();
    d.script(1, [](Babystnd3_4normalwithbunny_455& c) {
        withLevel(c, kUp, [](Level& lv) { ++lv.slideCount; });
    });
    d.script(11, [](Babystnd3_4normalwithbunny_455& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.slideCount != 2) replay(c);
        });
    });
}

// Six skips, the skipping sound on each; then everyone laughs and Liam joins in.
void Babystnd3_4normalskipping_472::define(rt::Def<Babystnd3_4normalskipping_472>& d) {
    d.frames(12);
    d.place("pemmi", sprite({glyph(kPemmi, kPerson), badge(kHappy)}), 1, 6, {0, 0}).noMouse()
        .tween({0, -30});
    d.place("pemmi", sprite({glyph(kPemmi, kPerson), badge(kHappy)}), 7, 12, {0, -30}).noMouse()
        .tween({0, 0});
    addLooks(d.raw(), 1, 4, {glyph("🪢", 44, 0, 40)});
    addLooks(d.raw(), 5, 9, {glyph("🪢", 44, 0, -70)});
    addLooks(d.raw(), 10, 12, {glyph("🪢", 44, 0, 40)});
    d.script(1, [](Babystnd3_4normalskipping_472& c) {
        withLevel(c, kUp, [](Level& lv) { ++lv.actionCount; });
    });
    d.script(6, [](Babystnd3_4normalskipping_472& c) {
        withLevel(c, kUp, [](Level& lv) { lv.playEffects("Skipping"); });
    });
    d.script(12, [](Babystnd3_4normalskipping_472& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.actionCount != 6) return replay(c);
            lv.sendTo("bunny1", "normal");
            lv.sendTo("tommy1", "normal");
            lv.playEffects("laugh");
            lv.playEffects("LiamLaugh");
            lv.sendTo("liam1", "laugh");
            lv.sendToFrame("skipping", 1);
            lv.sendTo("pemmi3", "laugh1");
        });
    });
}

// Her laugh after the skipping. Liam's happy loop counts on the same counter, so with him
// laughing too she ends after one pass, and takes him out of his laugh.
void Babystnd3_4laugh_448::define(rt::Def<Babystnd3_4laugh_448>& d) {
    d.frames(11);
    d.place("spark", sprite({glyph("🎶", 26)}), 1, 11, {-36, -30}).tween({-44, -64}).noMouse();
    d.script(11, [](Babystnd3_4laugh_448& c) {
        withLevel(c, kUp, [&c](Level& lv) {
            if (lv.talkCount < 2) {
                ++lv.talkCount;
                return replay(c);
            }
            lv.talkCount = 0;
            rt::Clip* holder = c.up<rt::Clip>(1);
            if (holder && holder->currentLabel() == "laugh1") {
                lv.sendTo("liam1", "normal");
                lv.sendTo("jack1", "entry");
                lv.playEffects("AppearSound");
            }
            if (holder) holder->gotoAndStop("normal");
        });
    });
}

namespace {
// The shared talk loop of her two talks with the hurt bunny in her arms: "talk" on frame
// 3, the count on frame 4, the test on frame `test`, the end on frame `end`.
template <class T>
void bunnyTalk(rt::Def<T>& d, int test, int end) {
    d.frames(end).label(2, "continuetalk");
    d.template child<Mc_InjuredBunnyInArms>("bunny", 1, end, {16, 18}).noMouse();
    talking(d.raw(), 3, test);
    d.script(3, [](T& c) { withLevel(c, kUp, [](Level& lv) { lv.playEffects("talk"); }); });
    d.script(4, [](T& c) { withLevel(c, kUp, [](Level& lv) { ++lv.talkCount; }); });
    d.script(test, [](T& c) {
        withLevel(c, kUp, [&c](Level& lv) { pg::talkTest(c, lv, 2, S::SOUND_TALK); });
    });
}
}  // namespace

// Talking to Liam about the hurt bunny; then Liam is the friend who waits, his bubble
// turned back and asking for the dirty dog.
void Babystnd3_4normalwithbunnycopy2_457::define(rt::Def<Babystnd3_4normalwithbunnycopy2_457>& d) {
    bunnyTalk(d, 18, 20);
    d.script(20, [](Babystnd3_4normalwithbunnycopy2_457& c) {
        c.stop();
        withLevel(c, kUp, [&c](Level& lv) {
            lv.setCurrentFriend("liam1");
            lv.sendTo("liam1", "tense");
            lv.sendTo("jack1", "tense1");
            lv.showLHint("h_tommy1");
            if (auto* b = lv.sceneClip("lhint")) b->scaleX *= -1;
            lv.setLHintPos(500, 113);
            if (auto* holder = c.up<rt::Clip>(1)) holder->gotoAndStop("normal_BunnyInjury");
        });
    });
}

// Talking to Liam and Jake; both say yes.
void Babystnd3_4normalwithbunnycopy3_459::define(rt::Def<Babystnd3_4normalwithbunnycopy3_459>& d) {
    bunnyTalk(d, 20, 22);
    d.script(22, [](Babystnd3_4normalwithbunnycopy3_459& c) {
        c.stop();
        withLevel(c, kUp, [&c](Level& lv) {
            lv.playEffects("YesLiam");
            lv.sendTo("liam1", "yes lets go");
            lv.sendTo("jack1", "yes");
            if (auto* holder = c.up<rt::Clip>(1)) holder->gotoAndStop("look2liamjack");
        });
    });
}

// Lifting the hurt bunny into her arms, then the talk with it.
void Babystnd3_4normalwithbunnycopy_456::define(rt::Def<Babystnd3_4normalwithbunnycopy_456>& d) {
    d.frames(11);
    d.child<Mc_InjuredBunnyInArms>("bunny", 1, 11, {40, 44}).tween({16, 18}).noMouse();
    d.script(11, [](Babystnd3_4normalwithbunnycopy_456& c) {
        c.stop();
        withLevel(c, kUp, [&c](Level&) {
            if (auto* holder = c.up<rt::Clip>(1)) holder->gotoAndStop("withbunny2");
        });
    });
}
