/*
 * Runs the effects switch by giving each of its two frames a differently named button, so the name
 * of the tapped child tells which way to switch.
 */
#include "core/SoundSymbol1_Vetwick.h"

#include "core/SoundController_Vetwick.h"
#include "core/Vetwick.h"
#include "core/clips/ScreenArt.h"

void SoundSymbol1_Vetwick::define(rt::Def<SoundSymbol1_Vetwick>& d) {
    d.frames(2)
        .child<ScreenEffectsOn>("s3", 1, 1)
        .button()
        .child<ScreenEffectsOff>("s4", 2, 2)
        .button()
        .script(1, &SoundSymbol1_Vetwick::frameScript)
        .script(2, &SoundSymbol1_Vetwick::frameScript);
}

void SoundSymbol1_Vetwick::frameScript() {
    stop();
    buttonMode = true;
    if (made_) return;
    // Set before the jump below because frame 2 runs this same script. It also keeps a later
    // return to frame 1 from reading `soundOff`, which handleClick clears only after changing the
    // frame.
    made_ = true;
    if (!armed()) on(rt::EventType::Click, this, &SoundSymbol1_Vetwick::handleClick);
    if (Vetwick::soundOff) gotoAndStop(2);
}

bool SoundSymbol1_Vetwick::armed() const {
    return hasEventListener(rt::EventType::Click,
                            rt::ListenerKey::of(this, &SoundSymbol1_Vetwick::handleClick));
}

void SoundSymbol1_Vetwick::handleClick(rt::Event& e) {
    auto keep = self();
    const std::string name = screenart::tappedName(e);
    SoundController_Vetwick* sc = Vetwick::soundController;
    if (name == "s3") {
        gotoAndStop(2);
        if (sc) sc->setSoundVolume(0);
        Vetwick::soundOff = true;
    } else if (name == "s4") {
        gotoAndStop(1);
        if (sc) sc->setSoundVolume(80);
        Vetwick::soundOff = false;
    }
}
