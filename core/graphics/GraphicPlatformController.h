#pragma once
#include "core/graphics/IGraphicPlatformInfo.h"
#include "core/graphics/GraphicPlatform.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/render/SpriteLibrary.h"

#include <string_view>

namespace engine {
class DeviceServices;
class PreferenceStore;
class RenderSystem;
} // namespace engine

namespace core {

class IDebugService;
class PlatformsAtlasesHolder;

// Picks 1x or 2x sprites once per install, by the screen's pixel size at the first run, and keeps that
// choice under "GraphicPlatformPrefs" whatever the screen later is. Answers the renderer's requests for
// atlases it has not loaded with the holder's atlas of that resolution.
class GraphicPlatformController final : public engine::IInitializable,
                                        public engine::IDisposable,
                                        public IGraphicPlatformInfo {
public:
    static constexpr std::string_view GraphicPlatformPrefs = "GraphicPlatformPrefs";
    static constexpr int Threshold = 1600; // pixels of either side, inclusive

    GraphicPlatformController(engine::PreferenceStore& prefs, const engine::DeviceServices& device,
                              engine::RenderSystem* render, IDebugService* debug,
                              PlatformsAtlasesHolder* platformsAtlasesHolder = nullptr)
        : _prefs(prefs), _device(device), _render(render), _debugService(debug),
          _platformsAtlasesHolder(platformsAtlasesHolder) {}
    static std::unique_ptr<GraphicPlatformController> Create(engine::Container& container);

    void Initialize() override;
    void Dispose() override;
    void SetGraphicPlatform(GraphicPlatform platform);
    GraphicPlatform DetectGraphicPlatform() const;
    GraphicPlatform CurrentGraphicPlatform() const { return _graphicPlatform; }
    std::string GraphicPlatformName() const override {
        return std::string(utils::EnumName(_graphicPlatform));
    }
    // Unanswered when the holder has no atlas of that name.
    void AtlasRequestedHandler(std::string_view atlasName,
                               const engine::SpriteLibrary::AtlasAnswer& callback);

private:
    engine::PreferenceStore& _prefs;
    const engine::DeviceServices& _device;
    engine::RenderSystem* _render; // none in tests without a renderer
    IDebugService* _debugService;
    PlatformsAtlasesHolder* _platformsAtlasesHolder;
    engine::Subscription _atlasRequested;
    GraphicPlatform _graphicPlatform = GraphicPlatform::x2;
};

} // namespace core
