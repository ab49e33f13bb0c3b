#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace core {

inline constexpr std::string_view PopupsCameraTemplatePath = "Common/PopupsCamera";

// The popup stack's object: the PopupManager, its PopupCamera (an overlay camera above the scenes and below
// the load screen), the dim backdrop and the blocking collider. Its builder takes the tween engine from the
// container, and the scene switcher and sound service when they are bound.
void RegisterPopupsCameraTemplate(engine::World& world);

} // namespace core
