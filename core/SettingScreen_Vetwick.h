#pragma once
// Settings: the music switch `soundBn`, the effects switch `soundBnEffects`, credits, the
// family's social page, rating the app, and Back. Opens over the welcome screen, which
// stays armed beneath it.
#include "runtime/Clip.h"

class SettingScreen_Vetwick : public rt::Clip {
public:
    RT_CLIP(SettingScreen_Vetwick)
    static void define(rt::Def<SettingScreen_Vetwick>& d);

    // Arms the tap handler (only if it is not armed) and shows the system pointer.
    void init();
    // Takes the tap handler off.
    void removeListeners();
    // "BtnBack": disarm, close the settings, click. "BtnCredit": the credits over this
    // screen (which stays armed), click. "BtnFacebook": the family's social page, click.
    // "btnStar": this app's store page, click. The switches take "s1" to "s4" themselves;
    // other names: nothing.
    void handleClick(rt::Event& e);
    bool armed() const;
};
