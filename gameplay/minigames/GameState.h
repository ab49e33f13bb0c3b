#pragma once

namespace gameplay {

// The states of a stand-alone mini-game, in the only order they are entered.
enum class GameState { none = 0, init = 1, start = 2, end = 3 };

} // namespace gameplay
