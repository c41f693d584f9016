/*
 * Draws the settings screen and turns taps on its buttons into calls on the controller or opened
 * links. define() lays out the picture and the named children, and init() arms the one tap
 * handler, which picks its action by the tapped child's name. The two sound switches handle their
 * own taps, so this code only places them.
 */
#include "core/SettingScreen_Vetwick.h"

#include "core/SoundSymbol1_Vetwick.h"
#include "core/SoundSymbol_Vetwick.h"
#include "core/Vetwick.h"
#include "runtime/Stage.h"
#include "core/clips/ScreenArt.h"
#include "core/clips/ScreenLinks.h"

using namespace screenart;

void SettingScreen_Vetwick::define(rt::Def<SettingScreen_Vetwick>& d) {
    d.frames(1);
    d.look(backdrop(0xdff7eaff));
    d.look(rt::Look::emoji("🐰", 70, 70, 420));
    d.look(rt::Look::emoji("🐱", 66, 730, 420));
    d.look(card(560, 330, kWhite, kBlue, 400, 250, 36));
    d.look(card(380, 76, kCream, kBlue, 400, 58, 38));
    d.look(title("Settings", 400, 58, 40, kBlueDark));

    // Two rows: what the switch is about, then the switch itself.
    d.look(card(440, 110, 0xeef6ffff, 0xcfe3f8ff, 400, 170, 30));
    d.look(rt::Look::emoji("🎶", 62, 260, 170));
    d.look(rt::Look::label("Music", 30, kInk, 160, 40, 380, 170).boldText());
    d.look(card(440, 110, 0xeef6ffff, 0xcfe3f8ff, 400, 292, 30));
    d.look(rt::Look::emoji("🔔", 62, 260, 292));
    d.look(rt::Look::label("Sounds", 30, kInk, 160, 40, 380, 292).boldText());

    d.child<SoundSymbol_Vetwick>("soundBn", 1, 1, {540, 170});
    d.child<SoundSymbol1_Vetwick>("soundBnEffects", 1, 1, {540, 292});
    // handleClick compares against these four names as plain text. A child renamed here but not
    // there would still be drawn, yet its tap would match no branch and do nothing.
    d.child<ScreenCreditButton>("BtnCredit", 1, 1, {290, 420}).button();
    d.child<ScreenSocialButton>("BtnFacebook", 1, 1, {400, 420}).button();
    d.child<ScreenRateButton>("btnStar", 1, 1, {510, 420}).button();
    d.child<ScreenBackButton>("BtnBack", 1, 1, {62, 58}).button();
}

// Asks for the exact pair of this object and handleClick, so other click listeners on the screen
// do not count as armed.
bool SettingScreen_Vetwick::armed() const {
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &SettingScreen_Vetwick::handleClick));
}

void SettingScreen_Vetwick::init() {
    if (!armed()) on(rt::EventType::Click, this, &SettingScreen_Vetwick::handleClick);
    rt::stage().systemCursorVisible = true;
}

void SettingScreen_Vetwick::removeListeners() {
    off(rt::EventType::Click, this, &SettingScreen_Vetwick::handleClick);
}

void SettingScreen_Vetwick::handleClick(rt::Event& e) {
    auto keep = self();  // the controller drops this screen while the handler runs
    Vetwick* game = Vetwick::instance;
    const std::string name = tappedName(e);
    if (name == "BtnBack") {
        // The handler comes off before the controller drops the screen, so the closed screen does
        // not go on answering taps. The credits branch has no such step because this screen stays
        // in use beneath.
        removeListeners();
        if (game) game->removeSettingScreen();
        playClick();
    } else if (name == "BtnCredit") {
        if (game) game->createCreditScreen();
        playClick();
    } else if (name == "BtnFacebook") {
        screenlinks::open(screenlinks::familySocialPage());
        playClick();
    } else if (name == "btnStar") {
        screenlinks::open(screenlinks::ownStorePage());
        playClick();
    }
}
