#pragma once
#include "gameplay/mechanics/BubbleController.h"

namespace gameplay {

// The bubble of the level scenes.
class KidsBubbleController : public BubbleController {};

} // namespace gameplay
