#pragma once
#include "engine/Component.h"
#include "engine/Container.h"
#include "krt/data/AppInfoData.h"
#include "krt/data/PlatformData.h"
#include "krt/data/KrtEnums.h"

namespace engine {
class DeviceServices;
class GameObject;
} // namespace engine

namespace krt {

class KrtDataHolder;
namespace loader {
class KrtLoadersFactory;
}

// The centre of the SDK: at start it learns which app and platform it runs as, fetches the catalogue,
// finds the app's category in it, then the app's own documents in a fixed chain; back from the
// background it refetches the app document and the three cross-promotion plans once they are old.
// Ages are measured on the holder's monotonic clock, so a wall clock set back or forward changes nothing.
class KrtController final : public engine::Component, public engine::IInitializable {
public:
    static constexpr float ReleaseRefreshSeconds = 3600;
    static constexpr float DebugRefreshSeconds = 60;

    static KrtController& Create(engine::Container& container, engine::GameObject& object);
    void Setup(KrtDataHolder& holder, loader::KrtLoadersFactory& factory, const engine::DeviceServices& device,
               bool debugBuild);

    void Initialize() override;
    bool NeedToRefresh(const data::AbstractKrtData* record) const;
    float ConfigsRefreshTimeInSeconds() const { return _configsRefreshTimeInSeconds; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    void OnPlatformData(std::optional<data::PlatformData> record);
    void OnAppInfoData(std::optional<data::AppInfoData> record);
    void StartAppDocuments();
    void LoadAppInfo();
    void LoadBackFill();
    void LoadFeatured();
    void LoadIcon();

    KrtDataHolder* _krtDataHolder = nullptr;
    loader::KrtLoadersFactory* _krtLoadersFactory = nullptr;
    const engine::DeviceServices* _device = nullptr;
    bool _refreshEnabled = false;
    bool _appDocumentsStarted = false; // step four of the chain has run
    float _configsRefreshTimeInSeconds = ReleaseRefreshSeconds;
};

} // namespace krt
