#pragma once
// The bird level's autoplay: its table of hint to action, and the leg close-up's cues,
// where the doctor's bubble stays hidden and the next tool only glows, which the level's
// hook answers before the common player.
#include <functional>

#include "runtime/Stage.h"

class Step5_Vetwick;

namespace BirdAutoplay {

// Wraps the framework's autoplay hook for this level.
std::function<rt::AutoAction()> hook(Step5_Vetwick& level, std::function<rt::AutoAction()> common);

// The tap the leg close-up asks for now ("" when it asks for none).
std::string closeUpCue(const Step5_Vetwick& level);

}  // namespace BirdAutoplay
