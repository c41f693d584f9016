#pragma once
// Every clip class the playground level places, in one include.
#include "levels/playground/AnimalClips.h"
#include "levels/playground/AnimalStoryClips.h"
#include "levels/playground/DialogClips.h"
#include "levels/playground/FriendClips.h"
#include "levels/playground/PemmiClips.h"
#include "levels/playground/PemmiStoryClips.h"
#include "levels/playground/PlaygroundLayout.h"
#include "levels/playground/Props.h"
#include "levels/playground/Proxies.h"
