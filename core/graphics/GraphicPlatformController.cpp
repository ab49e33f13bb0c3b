#include "core/graphics/GraphicPlatformController.h"

#include "core/debug/IDebugService.h"
#include "engine/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PreferenceStore.h"

namespace core {

std::unique_ptr<GraphicPlatformController> GraphicPlatformController::Create(engine::Container& container) {
    return std::make_unique<GraphicPlatformController>(
        container.Resolve<engine::PreferenceStore>(), container.Resolve<engine::DeviceServices>(),
        container.TryResolve<engine::RenderSystem>(), container.TryResolve<IDebugService>());
}

void GraphicPlatformController::Initialize() {
    GraphicPlatform platform;
    const int stored = _prefs.GetInt(GraphicPlatformPrefs, -1);
    if (_prefs.HasKey(GraphicPlatformPrefs) && (stored == 0 || stored == 1)) {
        platform = static_cast<GraphicPlatform>(stored);
    } else {
        if (_prefs.HasKey(GraphicPlatformPrefs))
            engine::LogWarning("GraphicPlatform", "stored graphics platform " + std::to_string(stored) +
                                                      " is neither 0 nor 1; detected again");
        platform = DetectGraphicPlatform();
        _prefs.SetInt(GraphicPlatformPrefs, static_cast<int>(platform));
    }
    SetGraphicPlatform(platform);
}

GraphicPlatform GraphicPlatformController::DetectGraphicPlatform() const {
    return _device.ScreenWidth() >= Threshold || _device.ScreenHeight() >= Threshold ? GraphicPlatform::x2
                                                                                     : GraphicPlatform::x1;
}

void GraphicPlatformController::SetGraphicPlatform(GraphicPlatform platform) {
    _graphicPlatform = platform;
    if (_render) _render->SetAssetPlatform(platform == GraphicPlatform::x2 ? "2x" : "1x");
    const std::string line = "Set current GraphicPlatform to: " + std::string(utils::EnumName(platform));
    if (_debugService) _debugService->Log(line);
    else engine::LogInfo("GraphicPlatform", line);
}

} // namespace core
