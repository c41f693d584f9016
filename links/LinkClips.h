#pragma once
// The fourteen link and logo clips that the screens place.
#include "links/ImageLinks.h"
#include "links/LogoClips.h"
#include "links/StoreButtons.h"
