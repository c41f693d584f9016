#pragma once
// What the host needs of the game controller it creates from the game module. The host
// never links the module, so it reaches the controller only through this interface (all
// inline, so both sides carry it without sharing a library).
#include <string>

#include "runtime/App.h"

class HostedGame {
public:
    virtual ~HostedGame() = default;
    // Selects the store and web portal for the device ("GP" on Android).
    virtual void setPortal(const std::string& pType = "GP") = 0;
    // Called once, after the controller was added and the preloader removed.
    virtual void Main() = 0;
    // Pauses a running level and mutes; outside a level it only mutes.
    virtual void pauseGame() = 0;
};

// The orientation rule of the host and the controller: while the stage is wider than high
// and the device lies on its side, a turn to upright or upside-down portrait is vetoed.
// Every other turn (rotated left to rotated right, say) is allowed.
inline bool vetoesTurnToPortrait(rt::Orientation before, rt::Orientation after, double stageW,
                                 double stageH) {
    bool onSide = before == rt::Orientation::RotatedLeft || before == rt::Orientation::RotatedRight;
    bool toPortrait = after == rt::Orientation::Default || after == rt::Orientation::UpsideDown;
    return stageW > stageH && onSide && toPortrait;
}
