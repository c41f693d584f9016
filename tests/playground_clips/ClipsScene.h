/*
 * Sets up a fresh runtime for each test, fills the root with named clips, steps the stage by hand
 * and reads back what happened. Results come by two routes: the current state of a clip is looked
 * up by name under the root, while sounds are also counted from the trace lines gathered since
 * construction. Placing the cast is a separate call, so a test can add just the few clips it
 * needs.
 */
#pragma once
// A stage with the sound player and the playground's cast placed under one root: either a
// playground level (the clips find it and call it) or a plain clip (they must not).
// The level is made bare: its own children are taken away and the cast is put in their
// place, so the tests see only what the clips do.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "core/clips/LevelKit.h"
#include "levels/playground/PlaygroundClips.h"
#include "levels/playground/Step1_Vetwick.h"
#include "runtime/Stage.h"

namespace pgc {

using S = SoundController_Vetwick;

// The trace sink captures this object's address, so a scene has to stay where it was built; the
// declared destructor and the unique_ptr member rule out copying and moving.
class Scene {
public:
    explicit Scene(bool playground = true) {
        rt::resetRuntime(&audio, &app);
        Vetwick::resetSharedState();
        // Installed before the controller and the level are made, so whatever they trace while
        // being built lands in the lines too.
        rt::runtime().traceSink = [this](std::uint64_t, const std::string& l) { lines.push_back(l); };
        sound = std::make_unique<SoundController_Vetwick>();
        Vetwick::soundController = sound.get();
        if (playground) {
            auto lv = rt::make<Step1_Vetwick>();
            // A plain observer: root shares ownership and keeps the level alive.
            level = lv.get();
            root = lv;
        } else {
            root = rt::make<rt::Clip>();
        }
        while (root->numChildren()) root->removeChildAt(root->numChildren() - 1);
        // Goes on stage only after it has been emptied, so no frame ever runs with the level's own
        // children.
        rt::stage().addChild(root);
    }
    // The shared pointer is cleared before the controller it points to is freed, and the sink is
    // dropped before the lines it writes to go away.
    ~Scene() {
        Vetwick::soundController = nullptr;
        rt::runtime().traceSink = nullptr;
        rt::resetRuntime(&audio, &app);
        sound.reset();
        Vetwick::resetSharedState();
    }

    // The returned pointer does not own the clip; it stays good while the clip remains under the
    // root or is held elsewhere.
    template <class T>
    T* add(const std::string& name, rt::Point at = {0, 0}) {
        auto c = rt::make<T>();
        c->name = name;
        c->x = at.x;
        c->y = at.y;
        root->addChild(c);
        return c.get();
    }
    // Areas ignore the mouse unless asked otherwise, and the cast leaves all four that way.
    void area(const std::string& name, const pg::layout::Area& a, bool on = false) {
        auto b = rt::make<rt::HitBox>();
        b->name = name;
        b->looks.push_back(rt::Look::hitArea(a.w, a.h));
        b->x = a.at.x;
        b->y = a.at.y;
        b->mouseEnabled = on;
        root->addChild(b);
    }

    // Everything the story clips address, at its place.
    void cast() {
        namespace L = pg::layout;
        add<Mc_Babystandinggarden_308>("pemmi1", L::pemmi1);
        add<Mc_Babystanding3_4garden_489>("pemmi2", L::pemmi2)->gotoAndStop("blank");
        add<Mc_Babystanding3_4gardencopy_444>("pemmi3", L::pemmi3)->gotoAndStop("blank");
        add<pemmifriends_608>("PLJ", L::PLJ);
        add<Mc_Liam_344>("liam1", L::liam1);
        add<Mc_Jack3_271>("jack1", L::jack1)->gotoAndStop("blank");
        add<Mc_Seesawanimation_499>("seesaw", L::seesaw);
        add<Mc_Rabbit_409>("bunny1", L::bunny1);
        add<Mc_Rabbit_409>("bunny2", L::bunny2)->gotoAndStop("blank");
        // No position is given, so all three start at the origin.
        for (const char* n : {"roxy1", "roxy2", "roxy3"}) add<Mc_Roxy_247>(n)->gotoAndStop("blank");
        add<Mc_Charliecopy_487>("charlie1", L::charlie1)->gotoAndStop("blank");
        add<Mc_CharlieFlying>("charlie", L::charlie)->gotoAndStop("blank");
        add<Mc_CharlieGround>("charlie2", L::charlie2)->gotoAndStop("blank");
        add<Mc_TommyGarden>("tommy1", L::tommy1);
        add<Mc_TommyPlay>("tommy3", L::tommy3)->gotoAndStop("blank");
        add<Mc_SwingGarden>("swing", L::swing);
        add<Mc_SkippingRope>("skipping", L::skipping);
        add<Mc_Merrygoround_119>("merry", L::merry);
        add<bathroombtncopy_562>("plussign", L::plussign);
        add<carin_615>("car", L::car);
        add<Mc_FriendsClinic>("friends", L::friends);
        add<Mc_HosDoor>("hosdoor", L::hosdoor);
        add<Mc_BtnInShop>("btnInShop", L::btnInShop)->visible = false;
        add<Mc_GuideHandGarden>("hand");
        add<hintbubblepemmi1_526>("hint", L::hint)->visible = false;
        add<hintbubbleJake1_538>("lhint", L::lhint)->visible = false;
        add<hintbubbleJake1_538>("jhint", L::jhint)->visible = false;
        add<hintbubblebunny1_533>("bhint", L::bhint)->visible = false;
        add<hintbubbleRoxy1_522>("rhint", L::rhint)->visible = false;
        area("hitFriends", L::hitFriends);
        area("hitswing", L::hitswing);
        area("hitroxycharlie", L::hitroxycharlie);
        area("hitcar", L::hitcar);
    }

    rt::Clip* clip(const std::string& name) const {
        return root->child<rt::Clip>(name);
    }
    std::string label(const std::string& name) const {
        rt::Clip* c = clip(name);
        return c ? c->currentLabel() : "(none)";
    }
    // Looks for a child called "hint" inside the bubble, so asking for the bubble that is itself
    // named "hint" reads the clip within it.
    std::string picture(const std::string& bubble) const {
        rt::Clip* b = clip(bubble);
        rt::Clip* p = b ? b->child<rt::Clip>("hint") : nullptr;
        return p ? p->currentLabel() : "(none)";
    }
    // Also false when nothing has that name, so a false result does not prove the object exists.
    bool clickable(const std::string& name) const {
        auto o = root->childByName(name);
        return o && o->mouseEnabled;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt::stage().runFrame();
    }
    // Runs frames until `done` holds; false after `max` frames.
    template <class F>
    bool until(F done, int max = 2000) {
        // Tests before each frame: a condition that already holds runs none, and a max of 3 allows
        // three frames and four tests.
        for (int i = 0; i < max; ++i) {
            if (done()) return true;
            rt::stage().runFrame();
        }
        // Catches a condition that the last allowed frame made true.
        return done();
    }

    // "sound play SOUND_TALK ..." lines so far for one effect.
    int plays(int sound) const {
        // The trailing space keeps a name from matching a longer one that begins with it.
        std::string key = std::string("sound play ") + S::soundName(sound) + " ";
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(key, 0) == 0;
        }));
    }
    bool sounding(int sound) const {
        // The parameter hides the member of the same name, hence the explicit this.
        CustomSound* s = this->sound->sound(sound);
        return s && s->holdsChannel();
    }

    // The runtime is given the addresses of these two; declared first, they are destroyed after
    // the other members.
    rt::RecordingAudio audio;
    rt::RecordingApp app;
    std::unique_ptr<SoundController_Vetwick> sound;
    std::shared_ptr<rt::Clip> root;
    // Stays null when the scene is built on a plain clip.
    Step1_Vetwick* level = nullptr;
    std::vector<std::string> lines;
};

}  // namespace pgc
