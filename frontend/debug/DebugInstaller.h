#pragma once
#include "engine/World.h"

#include <optional>
#include <string>

namespace engine {
class Container;
}

namespace frontend {

constexpr const char* DebugPanelTemplatePath = "DebugPanel/DebugPanel";

// Binds the widget maker and the popups' default arguments, then the panel, made from the given template
// or from "DebugPanel/DebugPanel"; its initialize runs before every other service's.
struct DebugInstaller {
    static constexpr int PanelInitializeOrder = -20;
    static void Install(engine::Container& container, std::optional<engine::TemplateBuilder> panelTemplate = std::nullopt);
};

// Registers the panel's template under DebugPanelTemplatePath.
void RegisterDebugPanelTemplate(engine::World& world);

} // namespace frontend
