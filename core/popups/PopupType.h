#pragma once

namespace core {

// How a popup sits over the scene: only a window dims it with the backdrop.
enum class PopupType { window = 0, fullscreen = 1, windowWithoutBG = 2 };

} // namespace core
