#pragma once
#include "engine/Component.h"

namespace gameplay::early {

// The scene object of the early cycle; it does nothing of its own.
class GameCycle : public engine::Component {};

} // namespace gameplay::early
