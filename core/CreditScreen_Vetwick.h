#pragma once
// Credits: the maker's logo (`ourURL`), the family portal and the maker's game portal
// links, and Back. Opens over the welcome or the settings screen.
#include "runtime/Clip.h"

class CreditScreen_Vetwick : public rt::Clip {
public:
    RT_CLIP(CreditScreen_Vetwick)
    static void define(rt::Def<CreditScreen_Vetwick>& d);

    // Arms the tap handler (only if it is not armed) and shows the system pointer.
    void init();
    // Takes the tap handler off.
    void removeListeners();
    // "BtnBack": disarm, close the credits, click. "ourURL": the maker's company site;
    // "btnPMGUrl": the family portal's home; "btnWKSUrl": the maker's game portal's home
    // (links, no click). Other names: nothing.
    void handleClick(rt::Event& e);
    bool armed() const;
};
