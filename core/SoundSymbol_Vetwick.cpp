/*
 * Runs the music switch the way the effects switch works: one button per frame, and a tap changes
 * the frame, the master music volume and the shared `musicOff` flag together.
 */
#include "core/SoundSymbol_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "core/clips/ScreenArt.h"

void SoundSymbol_Vetwick::define(rt::Def<SoundSymbol_Vetwick>& d) {
    d.frames(2)
        .child<ScreenMusicOn>("s1", 1, 1)
        .button()
        .child<ScreenMusicOff>("s2", 2, 2)
        .button()
        .script(1, &SoundSymbol_Vetwick::frameScript)
        .script(2, &SoundSymbol_Vetwick::frameScript);
}

void SoundSymbol_Vetwick::frameScript() {
    stop();
    buttonMode = true;
    if (made_) return;
    // Set before the jump because frame 2 shares this script. Without it, going back to frame 1
    // could still see `musicOff` set and jump to frame 2 again.
    made_ = true;
    if (!armed()) on(rt::EventType::Click, this, &SoundSymbol_Vetwick::handleClick);
    if (Vetwick::musicOff) gotoAndStop(2);
}

bool SoundSymbol_Vetwick::armed() const {
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &SoundSymbol_Vetwick::handleClick));
}

void SoundSymbol_Vetwick::handleClick(rt::Event& e) {
    auto keep = self();
    const std::string name = screenart::tappedName(e);
    SoundController_Vetwick* sc = Vetwick::soundController;
    if (name == "s1") {
        gotoAndStop(2);
        if (sc) sc->setMusicVolume(0);
        Vetwick::musicOff = true;
    } else if (name == "s2") {
        gotoAndStop(1);
        if (sc) sc->setMusicVolume(80);
        Vetwick::musicOff = false;
    }
}
