/*
 * Settles the sprite resolution at startup and then serves the renderer's atlas requests with it.
 * Initialize takes the stored number or detects one from the screen, hands it to
 * SetGraphicPlatform and only then subscribes, so a request arriving through the subscription
 * finds _graphicPlatform already chosen. Requests are passed on to the atlas holder until Dispose
 * resets the subscription.
 */
#include "core/graphics/GraphicPlatformController.h"

#include "core/debug/IDebugService.h"
#include "core/graphics/PlatformsAtlasesHolder.h"
#include "engine/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PreferenceStore.h"

namespace core {

std::unique_ptr<GraphicPlatformController> GraphicPlatformController::Create(engine::Container& container) {
    return std::make_unique<GraphicPlatformController>(
        container.Resolve<engine::PreferenceStore>(), container.Resolve<engine::DeviceServices>(),
        container.TryResolve<engine::RenderSystem>(), container.TryResolve<IDebugService>(),
        container.TryResolve<PlatformsAtlasesHolder>());
}

void GraphicPlatformController::Initialize() {
    GraphicPlatform platform;
    const int stored = _prefs.GetInt(GraphicPlatformPrefs, -1);
    // The range is tested before the cast, so a stored 7 never becomes a GraphicPlatform without a
    // name; it is detected again and overwritten.
    if (_prefs.HasKey(GraphicPlatformPrefs) && (stored == 0 || stored == 1)) {
        platform = static_cast<GraphicPlatform>(stored);
    } else {
        if (_prefs.HasKey(GraphicPlatformPrefs))
            engine::LogWarning("GraphicPlatform", "stored graphics platform " + std::to_string(stored) +
                                                      " is neither 0 nor 1; detected again");
        platform = DetectGraphicPlatform();
        // Only a detected value is stored. SetGraphicPlatform does not write the preference, so a
        // platform set through it later lasts until the next Initialize.
        _prefs.SetInt(GraphicPlatformPrefs, static_cast<int>(platform));
    }
    SetGraphicPlatform(platform);
    // The handler captures this, so the subscription must not outlive the controller.
    if (_render)
        _atlasRequested = _render->Sprites().AtlasRequested.Subscribe(
            [this](std::string_view atlasName, const engine::SpriteLibrary::AtlasAnswer& callback) {
                AtlasRequestedHandler(atlasName, callback);
            });
}

void GraphicPlatformController::Dispose() { _atlasRequested.Reset(); }

void GraphicPlatformController::AtlasRequestedHandler(std::string_view atlasName,
                                                      const engine::SpriteLibrary::AtlasAnswer& callback) {
    if (!_platformsAtlasesHolder) return;
    if (auto atlas = _platformsAtlasesHolder->GetSpriteAtlas(_graphicPlatform, atlasName)) callback(std::move(atlas));
}

GraphicPlatform GraphicPlatformController::DetectGraphicPlatform() const {
    // One side is enough, so orientation does not matter: 1600x900 gives x2, 1599x1599 gives x1.
    return _device.ScreenWidth() >= Threshold || _device.ScreenHeight() >= Threshold ? GraphicPlatform::x2
                                                                                     : GraphicPlatform::x1;
}

void GraphicPlatformController::SetGraphicPlatform(GraphicPlatform platform) {
    _graphicPlatform = platform;
    // The renderer is given "2x" or "1x", the reverse spelling of the member names "x2" and "x1"
    // used in atlas names.
    if (_render) _render->SetAssetPlatform(platform == GraphicPlatform::x2 ? "2x" : "1x");
    const std::string line = "Set current GraphicPlatform to: " + std::string(utils::EnumName(platform));
    if (_debugService) _debugService->Log(line);
    else engine::LogInfo("GraphicPlatform", line);
}

} // namespace core
