#pragma once

namespace core::scenes {

// The game states of a template gameplay scene; a controller holds 0 until its first change.
enum class GameState { Init = 1, Gameplay = 2, Loose = 3, Win = 4 };

} // namespace core::scenes
