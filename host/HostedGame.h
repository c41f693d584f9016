#pragma once
// What the host needs of the game controller it creates from the game module. The host
// never links the module, so it reaches the controller only through this interface (all
// inline, so both sides carry it without sharing a library).
#include <string>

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
