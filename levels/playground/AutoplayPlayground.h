#pragma once
// The playground's autoplay: its table of hint to action, and the three cues that show no
// bubble and no guide hand (the merry-go-round's own pointing hand, the plus sign, the
// clinic door), which the level's autoplay hook answers before the common player.
#include <functional>

#include "runtime/Stage.h"

class Step1_Vetwick;

namespace PlaygroundAutoplay {

// Wraps the framework's autoplay hook for this level.
std::function<rt::AutoAction()> hook(Step1_Vetwick& level, std::function<rt::AutoAction()> common);

}  // namespace PlaygroundAutoplay
