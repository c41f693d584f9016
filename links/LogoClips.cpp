/*
 * Defines four logo clips and how they react to a press. Three of them register a click handler
 * from a frame script and pass the press to URLHandler; the fourth only makes itself pressable.
 * PMLogo alone branches: its first frame either adopts the clip held in Vetwick::mcExt or moves on
 * to its own button.
 */
#include "links/LogoClips.h"

#include "GameURL/URLHandler.h"
#include "core/Vetwick.h"
#include "links/LinkArt.h"

using namespace links;

// ---- PMLogo
void PMLogo::define(rt::Def<PMLogo>& d) {
    d.frames(2)
        .place("btnLogo", art(badge(130, 80, colour::kPink, "👶", "Pemmi", 20)), 2, 2)
        .button()
        .script(1, &PMLogo::frame1)
        .script(2, &PMLogo::frame2);
}

void PMLogo::frame1() {
    stop();
    // An outside logo, when the game was given one, takes the place of our own button.
    if (rt::Ptr ext = Vetwick::mcExt) {
        ext->x = -50;
        ext->y = -59;
        addChild(ext);
        return;
    }
    // btnLogo and the script that listens for clicks belong to frame 2 only. That keeps our button
    // from showing beside an outside logo, and it means the clip must move there when none was
    // given.
    gotoAndStop(2);
}

void PMLogo::frame2() {
    stop();
    on(rt::EventType::Click, this, &PMLogo::onLogoClick);
}

void PMLogo::onLogoClick(rt::Event& e) {
    // The listener sits on the whole clip, so the target's name limits the action to a press on
    // the button itself.
    if (e.target && e.target->name == "btnLogo") URLHandler::openPlayMoreGames("baby-pemmi");
}

// ---- Symbol2logo_57
void Symbol2logo_57::define(rt::Def<Symbol2logo_57>& d) {
    d.frames(1)
        .place("btnLogo", art(badge(130, 80, colour::kPurple, "🌈", "Pemmi", 20)), 1, 1)
        .button()
        .script(1, &Symbol2logo_57::frame1);
}

void Symbol2logo_57::frame1() {
    stop();
    on(rt::EventType::Click, this, &Symbol2logo_57::onLogoClick);
}

void Symbol2logo_57::onLogoClick(rt::Event& e) {
    if (e.target && e.target->name == "btnLogo") URLHandler::openMainSiteURL();
}

// ---- wkslogo_97: a badge that breathes while it plays round
void wkslogo_97::define(rt::Def<wkslogo_97>& d) {
    d.frames(24);
    // Half 0 covers frames 1 to 12 with the small halo and half 1 covers 13 to 24 with the large
    // one; the badge is the same in both.
    for (int half = 0; half < 2; ++half) {
        const int from = half * 12 + 1, to = from + 11;
        d.look(from, to, halo(130, 76, colour::kGlow, half == 1));
        for (const rt::Look& l : badge(130, 76, colour::kOrange, "🎮", "Games", 20))
            d.look(from, to, l);
    }
    d.script(1, &wkslogo_97::frame1);
}

void wkslogo_97::frame1() {
    buttonMode = true;
    on(rt::EventType::Click, this, &wkslogo_97::onLogoClick);
}

void wkslogo_97::onLogoClick(rt::Event&) { URLHandler::openMainSiteURL(); }

// ---- Nimbrel_39
void Nimbrel_39::define(rt::Def<Nimbrel_39>& d) {
    d.frames(1)
        .look(rt::Look::hitArea(220, 70))
        .place("nameArt", art(badge(220, 70, colour::kNavy, "🏢", "Nimbrel", 24)), 1, 1)
        .script(1, &Nimbrel_39::frame1);
}

void Nimbrel_39::frame1() {
    buttonMode = true;
    mouseChildren = false;
}
