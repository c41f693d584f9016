#pragma once
// The cat level's autoplay: its table of hint to action, and the cues that show no open
// bubble and no guide hand: inside the close-up the next tool glows instead (and the new
// tooth shines on the main stage), and the brushing moves on to the second jaw by itself.
#include <functional>

#include "runtime/Stage.h"

class Step6_Vetwick;

namespace CatAutoplay {

// Wraps the framework's autoplay hook for this level.
std::function<rt::AutoAction()> hook(Step6_Vetwick& level, std::function<rt::AutoAction()> common);

}  // namespace CatAutoplay
