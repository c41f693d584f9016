// The antiseptic bottle, its pouring, the torch bar and the torch, per level class.
#include "core/clips/ToolClips.h"
#include "levels/bird/Step5_Vetwick.h"
#include "levels/bunny/Step4_Vetwick.h"
#include "levels/cat/Step6_Vetwick.h"
#include "tests/framework/FrameworkKit.h"

namespace fwtest {
namespace {

class Tools : public Session {
protected:
    // A level of class L on the stage, not started: only the clips under test act in it.
    template <class L>
    std::shared_ptr<L> idle() {
        auto l = rt::make<L>();
        rt::stage().addChild(l);
        return l;
    }
    // A plain clip named `name` under `parent`, to stand for a close-up.
    std::shared_ptr<rt::Clip> holder(rt::DisplayObject& parent, const std::string& name) {
        auto c = rt::make<rt::Clip>();
        c->name = name;
        parent.addChild(c);
        return c;
    }
    std::shared_ptr<Dettolbottlestep4_824> bottleIn(rt::DisplayObject& parent) {
        auto b = rt::make<Dettolbottlestep4_824>();
        b->name = "antiseptic";
        parent.addChild(b);
        return b;
    }
};

TEST_F(Tools, PouringInTheBunnyLevelOpensTheCottonHint) {
    auto l = idle<Step4_Vetwick>();
    auto bottle = bottleIn(*l);
    EXPECT_FALSE(bottle->mouseChildren);
    bottle->gotoAndStop(3);
    clearTrace();
    tick(5);
    EXPECT_TRUE(playing(S::SOUND_CREAMDROP));
    tick(7);
    EXPECT_FALSE(playing(S::SOUND_CREAMDROP));
    tick(9);
    EXPECT_EQ(bottle->currentFrame(), 3);
    tick(1);
    EXPECT_EQ(bottle->currentFrame(), 4);
    EXPECT_EQ(count("hint dhint h_cotton1"), 1);
    bottle->gotoAndStop(5);
    EXPECT_EQ(count("hint dhint"), 1);
}

TEST_F(Tools, PouringInTheBirdsCloseUpIsThreeParentsUp) {
    auto l = idle<Step5_Vetwick>();
    auto zoom = holder(*l, "legZoom");
    auto bottle = bottleIn(*zoom);
    bottle->gotoAndStop(3);
    clearTrace();
    tick(5);
    EXPECT_TRUE(playing(S::SOUND_CREAMDROP));
    tick(17);
    EXPECT_EQ(bottle->currentFrame(), 4);
    EXPECT_EQ(count("hint"), 0);  // the bottle's own parent is the close-up
    // On the bird level itself the poured bottle asks for "h_cotton".
    auto own = bottleIn(*l);
    own->gotoAndStop(4);
    EXPECT_EQ(count("hint dhint h_cotton"), 1);
}

TEST_F(Tools, PouringElsewhereOnlyCutsAndStops) {
    auto stand = rt::make<rt::Clip>();
    rt::stage().addChild(stand);
    auto bottle = bottleIn(*stand);
    bottle->gotoAndStop(3);
    auto* anim = bottle->child<rt::Clip>("anim");
    player->playSound(S::SOUND_CREAMDROP);
    tick(12);
    EXPECT_FALSE(playing(S::SOUND_CREAMDROP));
    tick(20);
    EXPECT_EQ(anim->currentFrame(), 23);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(bottle->currentFrame(), 3);
}

TEST_F(Tools, TorchBarFullTellsItsLevelOnce) {
    auto bunny = idle<Step4_Vetwick>();
    auto eyes = holder(*bunny, "bunnyZoom");
    auto bar = rt::make<Fillbarcopy_847>();
    bar->name = "torchBar";
    eyes->addChild(bar);
    for (int f = 2; f <= 11; ++f) bar->gotoAndStop(f);
    EXPECT_FALSE(bunny->flag1);
    bar->gotoAndStop(12);
    EXPECT_TRUE(bunny->flag1);
    bunny->flag1 = false;
    bar->gotoAndStop(13);
    EXPECT_FALSE(bunny->flag1);

    auto cat = idle<Step6_Vetwick>();
    auto mouth = holder(*cat, "probeZoom");
    auto catBar = rt::make<Fillbarcopy_847>();
    mouth->addChild(catBar);
    catBar->gotoAndStop(12);
    EXPECT_EQ(cat->gameScore, 100);  // afterTorch scored the torch step
}

TEST_F(Tools, TorchShowsThenBlanksAndIsTappedByItsOwnName) {
    auto t = rt::make<torch_793>();
    EXPECT_FALSE(t->mouseChildren);
    EXPECT_FALSE(t->bounds().empty);
    t->gotoAndStop("blank");
    EXPECT_TRUE(t->bounds().empty);
}

}  // namespace
}  // namespace fwtest
