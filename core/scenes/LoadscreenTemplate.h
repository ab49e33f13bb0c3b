#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace core {

inline constexpr std::string_view LoadscreenTemplatePath = "Common/Loadscreen";

// The load screen object: a LoadscreenManager and its hidden full-screen child.
void RegisterLoadscreenTemplate(engine::World& world);

} // namespace core
