/*
 * Puts the link clips on a stage, presses them and looks at what the recording app was asked to
 * open. One table, clipCases(), pairs a way to make each clip with the link expected under four
 * portals, and several tests loop over it; the others build particular clips for rules of their
 * own. The portal is a static setting of URLHandler, so it is set before the press whose link
 * depends on it. Where clips share a stage, one is removed before the next is placed, so that a
 * press at the same point meets the right clip.
 */
#include <map>

#include "LinkTestSupport.h"
#include "core/Vetwick.h"
#include "links/LinkArt.h"
#include "links/LinkClips.h"

namespace {

using rt::PointerInput;

// Spells the address out here instead of reading it from the game's table, so that a wrong cell
// there cannot change the expectation along with the result.
std::string googlePlay(const std::string& package) {
    return "https://play.google.com/store/apps/details?id=com.example." + package;
}

// Holds a function and not a finished clip: the table is static and outlives a test, while each
// case needs a new clip on the current stage.
struct ClipCase {
    const char* name;
    std::function<std::shared_ptr<rt::Clip>()> make;
    // What a press opens under each portal ("" = nothing).
    std::map<std::string, std::string> opens;
};

// Turns the pointer to the made type into one to rt::Clip, which gives all rows of the table the
// same function signature.
template <class T>
std::shared_ptr<rt::Clip> create() {
    return rt::make<T>();
}

// Built on the first call and then kept. The imglink rows show the fallback for a missing store
// page: the birthday party and the dentist visit have no App Store cell in the game's table, so
// APPS expects the artist page, while the ice cream maker has a page of its own. AZS is not
// listed, so looking it up with at() would throw.
const std::vector<ClipCase>& clipCases() {
    static const std::vector<ClipCase> cases = {
        {"PMLogo", create<PMLogo>,
         {{"GP", kFamilyHome}, {"PMG", kFamilyHome}, {"WKS", kMakerFamilyGames}, {"APPS", kFamilyHome}}},
        {"Symbol2logo_57", create<Symbol2logo_57>,
         {{"GP", kFamilyHome}, {"PMG", kFamilyHome}, {"WKS", kMakerHome}, {"APPS", kFamilyHome}}},
        {"wkslogo_97", create<wkslogo_97>,
         {{"GP", kFamilyHome}, {"PMG", kFamilyHome}, {"WKS", kMakerHome}, {"APPS", kFamilyHome}}},
        {"moregames_1284", create<moregames_1284>,
         {{"GP", kFamilyHome}, {"PMG", kFamilyHome}, {"WKS", kMakerFamilyGames}, {"APPS", kFamilyHome}}},
        {"mowel_1301", create<mowel_1301>,
         {{"GP", kDeveloperPage}, {"PMG", kFamilyCategory}, {"WKS", kMakerFamilyGames}, {"APPS", kArtistPage}}},
        {"mowelcopy2_1362", create<mowelcopy2_1362>,
         {{"GP", kDeveloperPage}, {"PMG", kFamilyCategory}, {"WKS", kMakerFamilyGames}, {"APPS", kArtistPage}}},
        {"addgames_1286", create<addgames_1286>,
         {{"GP", ""},
          {"PMG", "https://family.example.com/download-baby-pemmi-games/"},
          {"WKS", "https://games.example.com/download-baby-games/"},
          {"APPS", ""}}},
        {"fbbutton_90", create<fbbutton_90>,
         {{"GP", ""},
          {"PMG", "https://www.facebook.com/example.family"},
          {"WKS", "https://www.facebook.com/example.games"},
          {"APPS", ""}}},
        {"imglink1_1318", create<imglink1_1318>,
         {{"GP", googlePlay("babypemmibirthdayparty")},
          {"PMG", "https://family.example.com/games/baby-pemmi-birthday-party.html"},
          {"WKS", "https://games.example.com/baby-pemmi-birthday-party.html"},
          {"APPS", kArtistPage}}},
        {"imglink2_1320", create<imglink2_1320>,
         {{"GP", googlePlay("babypemmiicecreammaker")},
          {"PMG", "https://family.example.com/games/baby-pemmi-ice-cream-maker.html"},
          {"WKS", "https://games.example.com/baby-pemmi-ice-cream-maker.html"},
          {"APPS", "https://apps.apple.com/us/app/baby-pemmi-ice-cream-maker/id1100000001?mt=8"}}},
        {"imglink3_1316", create<imglink3_1316>,
         {{"GP", googlePlay("babypemmidentistvisit")},
          {"PMG", "https://family.example.com/games/baby-pemmi-dentist-visit.html"},
          {"WKS", "https://games.example.com/baby-pemmi-dentist-visit.html"},
          {"APPS", kArtistPage}}},
        {"imglink_2_1328", create<imglink_2_1328>,
         {{"GP", googlePlay("babypemmigardenday")},
          {"PMG", "https://family.example.com/games/baby-pemmi-garden-day.html"},
          {"WKS", "https://games.example.com/baby-pemmi-garden-day.html"},
          {"APPS", "https://apps.apple.com/us/app/baby-pemmi-garden-day/id1100000002?mt=8"}}},
        {"sdsdsd_1326", create<sdsdsd_1326>,
         {{"GP", googlePlay("babypemmibeachholiday")},
          {"PMG", "https://family.example.com/games/baby-pemmi-beach-holiday.html"},
          {"WKS", "https://games.example.com/baby-pemmi-beach-holiday.html"},
          {"APPS", "https://apps.apple.com/us/app/baby-pemmi-beach-holiday/id1100000003?mt=8"}}},
        // Opens nothing by itself: the credit screen opens the company site for it.
        {"Nimbrel_39", create<Nimbrel_39>,
         {{"GP", ""}, {"PMG", ""}, {"WKS", ""}, {"APPS", ""}}},
    };
    return cases;
}

class LinkClips : public LinkTest {
protected:
    // Places the clip in the middle of the 800 by 480 stage. The stage shares ownership, so the
    // clip stays under later presses until it is removed or the runtime is reset.
    std::shared_ptr<rt::Clip> place(const ClipCase& c) {
        auto clip = c.make();
        clip->x = 400;
        clip->y = 240;
        rt::stage().addChild(clip);
        return clip;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) rt::stage().runFrame();
    }
    // deliver() hands the input over at once, where queue() would leave it for the next frame. The
    // press therefore acts on the frame the clip stands on now, which the test of the late
    // listeners depends on.
    void click(rt::Point p) {
        rt::stage().deliver({PointerInput::Kind::Down, p.x, p.y});
        rt::stage().deliver({PointerInput::Kind::Up, p.x, p.y});
    }
    void click(const rt::DisplayObject& o) { click(o.bounds().centre()); }
};

}  // namespace

TEST_F(LinkClips, PressOpensThePortalsLink) {
    for (const char* code : {"GP", "PMG", "WKS", "APPS"}) {
        for (const ClipCase& c : clipCases()) {
            SCOPED_TRACE(std::string(code) + " " + c.name);
            // Runs for each of the 56 pairs of portal and clip. It comes before the handler, the
            // portal and the clip are set up, so that they belong to the new runtime and nothing
            // is left over from the pair before.
            rt::resetRuntime(&audio, &app);
            URLHandler fresh;
            URLHandler::setPortal(code);
            auto clip = place(c);
            ticks(2);  // past the frame 1 of the clips that listen from frame 2
            EXPECT_EQ(opens([&] { click(*clip); }), c.opens.at(code));
        }
    }
}

TEST_F(LinkClips, ArmedOnceHoweverOftenTheFrameComesRound) {
    URLHandler::setPortal("WKS");  // every clip but the company name opens something here
    for (const ClipCase& c : clipCases()) {
        if (c.opens.at("WKS").empty()) continue;
        SCOPED_TRACE(c.name);
        auto clip = place(c);
        // A clip that adds its listener in a frame's code would add one more on each pass unless
        // it guards against that, and one press would then open the page several times.
        ticks(60);  // the playing clips wrap round to frame 1 twice
        // Bring the listening frame round again for the clips that rest on it.
        for (int i = 0; i < 3; ++i) {
            // A stopped clip has to be moved off its frame and back for that frame's code to run
            // again. One resting on frame 1 goes by way of 2, others by way of 1, and clips with a
            // single frame are left alone since they have nowhere to go.
            if (clip->totalFrames() > 1 && !clip->isPlaying()) {
                int rest = clip->currentFrame();
                clip->gotoAndStop(rest == 1 ? 2 : 1);
                clip->gotoAndStop(rest);
            }
        }
        app.opened.clear();
        click(*clip);
        // The number of openings is checked and not the link: a second listener would make it two.
        EXPECT_EQ(app.opened.size(), 1u);
        clip->removeFromParent();
    }
}

TEST_F(LinkClips, FirstFrameOfLateListenersTakesNoPress) {
    URLHandler::setPortal("WKS");
    for (const ClipCase& c : clipCases()) {
        // A std::string, so that the comparisons below look at the text and not at the pointers.
        const std::string name = c.name;
        if (name != "fbbutton_90" && name != "mowel_1301") continue;
        SCOPED_TRACE(name);
        auto clip = place(c);
        ASSERT_EQ(clip->currentFrame(), 1);
        // Frame 1 has no listener yet, so the press must open nothing. One frame later the same
        // press has to work.
        EXPECT_EQ(opens([&] { click(*clip); }), "");
        ticks(1);
        EXPECT_EQ(clip->currentFrame(), 2);
        EXPECT_EQ(opens([&] { click(*clip); }), c.opens.at("WKS"));
        ticks(5);
        EXPECT_EQ(clip->currentFrame(), 2);  // it rests there
        clip->removeFromParent();
    }
}

TEST_F(LinkClips, LogosActOnlyForTheirButton) {
    URLHandler::setPortal("WKS");
    std::vector<std::shared_ptr<rt::Clip>> logos = {rt::make<PMLogo>(), rt::make<Symbol2logo_57>()};
    for (auto& logo : logos) {
        SCOPED_TRACE(logo->className());
        logo->x = 400;
        logo->y = 240;
        rt::stage().addChild(logo);
        // Something else on the logo, beside its button: a press there does nothing.
        auto extra = rt::make<links::LinkArt>(std::vector<rt::Look>{rt::Look::rect(80, 80, 0xff0000ff)});
        // This is a child of the logo too, so a logo that answered to a press anywhere inside it
        // would open its link here.
        extra->name = "shine";
        extra->x = 150;
        logo->addChild(extra);
        EXPECT_EQ(opens([&] { click(*extra); }), "");
        auto button = logo->childByName("btnLogo");
        ASSERT_TRUE(button);
        // Any link will do at this point, since the exact one is checked with the table.
        EXPECT_NE(opens([&] { click(*button); }), "");
        logo->removeFromParent();
    }
}

TEST_F(LinkClips, FamilyLogoShowsAnOutsideLogoInsteadOfItsButton) {
    URLHandler::setPortal("WKS");
    auto outside = rt::make<links::LinkArt>(std::vector<rt::Look>{rt::Look::rect(100, 100, 0x00ff00ff)});
    // The logo picks this up while it is being made, so it is set just before and cleared right
    // after. Left in place, the static would change family logos made later.
    Vetwick::mcExt = outside;
    auto logo = rt::make<PMLogo>();
    Vetwick::mcExt = nullptr;
    logo->x = 400;
    logo->y = 240;
    rt::stage().addChild(logo);
    ticks(3);
    EXPECT_EQ(logo->currentFrame(), 1);
    EXPECT_EQ(outside->parent(), logo.get());
    // The position is relative to the logo, which is now the parent, and not to the stage.
    EXPECT_EQ(outside->x, -50);
    EXPECT_EQ(outside->y, -59);
    EXPECT_FALSE(logo->childByName("btnLogo"));
    EXPECT_EQ(opens([&] { click(*outside); }), "");  // the logo does not listen
}

TEST_F(LinkClips, PressTargetsTheScreensNameTheirSound) {
    // The screens play their click sound by the press target's name.
    struct Case {
        std::shared_ptr<rt::Clip> clip;
        const char* target;
    };
    const Case cases[] = {
        {rt::make<moregames_1284>(), "BtnMoreGame"},
        {rt::make<mowel_1301>(), "BtnMoreGame"},
        {rt::make<mowelcopy2_1362>(), "BtnMoreGame"},
        {rt::make<addgames_1286>(), "BtnAddGame"},
        {rt::make<PMLogo>(), "btnLogo"},
        {rt::make<Symbol2logo_57>(), "btnLogo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip->className());
        c.clip->x = 400;
        c.clip->y = 240;
        rt::stage().addChild(c.clip);
        // One frame is needed before looking, because mowel_1301 starts to listen on its second
        // frame.
        ticks(1);
        // targetAt() gives the object that a press there would report, so the names belong to the
        // button inside the clip and not to the clip.
        auto hit = rt::stage().targetAt({400, 240});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->name, c.target);
        EXPECT_TRUE(hit->buttonMode);
        c.clip->removeFromParent();
    }
}

TEST_F(LinkClips, CompanyNameIsItselfThePressTarget) {
    auto name = rt::make<Nimbrel_39>();
    name->name = "ourURL";
    name->x = 400;
    name->y = 400;
    rt::stage().addChild(name);
    // The clip itself must be reported and not some part of it, because its name, ourURL, is set
    // from outside. The second point, 80 to the right and 10 higher, shows that this holds away
    // from the centre as well.
    EXPECT_EQ(rt::stage().targetAt({400, 400}).get(), name.get());
    EXPECT_EQ(rt::stage().targetAt({480, 390}).get(), name.get());
    // Moving over the name, without a press, is enough to show the hand.
    rt::stage().deliver({PointerInput::Kind::Move, 400, 400});
    EXPECT_TRUE(rt::stage().handCursorShown());
}

TEST_F(LinkClips, EveryClipIsBigEnoughForSmallFingers) {
    URLHandler::setPortal("GP");
    for (const ClipCase& c : clipCases()) {
        SCOPED_TRACE(c.name);
        auto clip = place(c);
        // Playing clips may change size, so 30 frames are measured, starting with the first, as
        // the tick comes after the checks. The sides must also stay within the stage, from 0 to
        // its full width.
        for (int f = 0; f < 30; ++f) {
            rt::Rect b = clip->bounds();
            // Stops here on an empty rectangle, whose width and height would say nothing.
            ASSERT_FALSE(b.empty);
            EXPECT_GE(b.w, 64);
            EXPECT_GE(b.h, 64);
            EXPECT_GE(b.x, 0);
            EXPECT_LE(b.right(), rt::kStageWidth);
            ticks(1);
        }
        clip->removeFromParent();
    }
}
