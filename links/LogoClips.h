#pragma once
// The logo clips: the family logo, its second form, the maker's portal logo and the
// company name on the credit screen.
#include "runtime/Clip.h"

// Family logo. Shows an outside logo when the game was given one; else its own button
// `btnLogo`, which opens the family's "baby-pemmi" page of the portal.
class PMLogo : public rt::Clip {
public:
    RT_CLIP(PMLogo)
    static void define(rt::Def<PMLogo>& d);
    void frame1();
    void frame2();
    void onLogoClick(rt::Event& e);
};

// Second family logo: its button `btnLogo` opens the portal's main site.
class Symbol2logo_57 : public rt::Clip {
public:
    RT_CLIP(Symbol2logo_57)
    static void define(rt::Def<Symbol2logo_57>& d);
    void frame1();
    void onLogoClick(rt::Event& e);
};

// The maker's portal logo (pause screen): any press opens the main site. It keeps playing.
class wkslogo_97 : public rt::Clip {
public:
    RT_CLIP(wkslogo_97)
    static void define(rt::Def<wkslogo_97>& d);
    void frame1();
    void onLogoClick(rt::Event& e);
};

// The company name on the credit screen. It opens nothing itself: the screen opens the
// company site for a press on it, so its children never take the press.
class Nimbrel_39 : public rt::Clip {
public:
    RT_CLIP(Nimbrel_39)
    static void define(rt::Def<Nimbrel_39>& d);
    void frame1();
};
