#pragma once
// A game run under the headless driver, with the sound player and the recording services
// at hand for the screen-flow checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CreditScreen_Vetwick.h"
#include "core/Instruction_Vetwick.h"
#include "core/PauseScreen_Vetwick.h"
#include "core/SettingScreen_Vetwick.h"
#include "core/SoundController_Vetwick.h"
#include "core/Tutorial_Vetwick.h"
#include "core/Welcome_Vetwick.h"
#include "core/YouLose_Vetwick.h"
#include "core/YouWin_Vetwick.h"
#include "tests/support/GameSession.h"

namespace flowtest {

class Session : public testsupport::GameSession {
public:
    using GameSession::GameSession;

    SoundController_Vetwick& player() const { return *Vetwick::soundController; }
    double musicVolume() const { return player().musicTransform.volume; }
    double soundVolume() const { return player().soundTransform.volume; }
    rt::RecordingApp& app() { return driver->app(); }
};

// Any display object pointer as the display tree sees it, for comparisons.
template <class P>
const rt::DisplayObject* obj(const P& p) {
    return p.get();
}

inline std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& l : v) s += "  " + l + "\n";
    return s;
}

}  // namespace flowtest
