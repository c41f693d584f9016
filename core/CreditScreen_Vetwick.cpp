/*
 * Lays out the credits screen and answers its taps through a single click listener on the screen
 * itself. The names given to the children in define are the strings handleClick compares, so the
 * two must change together. init starts the listening, and the back button ends it before the
 * controller removes the screen.
 */
#include "core/CreditScreen_Vetwick.h"

#include "core/Vetwick.h"
#include "runtime/Stage.h"
#include "core/clips/ScreenArt.h"
#include "core/clips/ScreenLinks.h"
#include "links/LinkClips.h"
#include "GameURL/URLHandler.h"

using namespace screenart;

void CreditScreen_Vetwick::define(rt::Def<CreditScreen_Vetwick>& d) {
    d.frames(1);
    d.look(backdrop(kLilac));
    d.look(rt::Look::emoji("🎈", 70, 720, 120));
    d.look(rt::Look::emoji("🎈", 54, 760, 200));
    d.look(rt::Look::emoji("⭐", 40, 60, 420));
    d.look(rt::Look::emoji("💜", 40, 740, 420));
    d.look(card(620, 360, kWhite, kInfo, 400, 272, 36));
    d.look(card(360, 76, kCream, kInfo, 400, 58, 38));
    d.look(title("Credits", 400, 58, 40, kInfoDark));

    d.look(rt::Look::label("Made with love by", 24, kInk, 400, 34, 400, 138));
    d.look(rt::Look::label("Thank you for playing!", 22, kInk, 300, 34, 400, 262).boldText());
    d.look(rt::Look::emoji("👧", 56, 224, 260));
    d.look(rt::Look::emoji("🐶", 56, 576, 260));

    d.child<ScreenFamilyLink>("btnPMGUrl", 1, 1, {270, 364}).button();
    d.child<ScreenGamesLink>("btnWKSUrl", 1, 1, {530, 364}).button();
    d.child<ScreenBackButton>("BtnBack", 1, 1, {62, 58}).button();
    // The maker's logo: the screen opens the company site for it.
    d.child<Nimbrel_39>("ourURL", 1, 1, {400, 192});
}

bool CreditScreen_Vetwick::armed() const {
    // Looks for this exact handler, so another click listener on the screen does not count as
    // armed.
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &CreditScreen_Vetwick::handleClick));
}

void CreditScreen_Vetwick::init() {
    // Calling init twice still leaves one handler, so a tap opens its link once.
    if (!armed()) on(rt::EventType::Click, this, &CreditScreen_Vetwick::handleClick);
    rt::stage().systemCursorVisible = true;
}

void CreditScreen_Vetwick::removeListeners() {
    off(rt::EventType::Click, this, &CreditScreen_Vetwick::handleClick);
}

void CreditScreen_Vetwick::handleClick(rt::Event& e) {
    auto keep = self();  // the controller drops this screen while the handler runs
    const std::string name = tappedName(e);
    if (name == "BtnBack") {
        // Listening stops before the controller is called, so no further click reaches a screen on
        // its way out. `keep` holds the object until the handler returns, past the removal.
        removeListeners();
        if (Vetwick* game = Vetwick::instance) game->removeCreditScreen();
        playClick();
    } else if (name == "ourURL") {
        // The link branches leave the listener on, so the screen goes on answering taps; a tap
        // with any other name does nothing.
        URLHandler::openSiteURL();
    } else if (name == "btnPMGUrl") {
        screenlinks::open(screenlinks::familyPortalHome());
    } else if (name == "btnWKSUrl") {
        screenlinks::open(screenlinks::makerPortalHome());
    }
}
