#pragma once
#include "frontend/debug/AbstractDebugModule.h"
#include "frontend/debug/FpsMetre.h"

#include <string_view>

namespace core {
class IAskForConsent;
class LevelChanger;
class PushController;
} // namespace core
namespace engine {
class PreferenceStore;
}

namespace frontend {

class FpsMetre;

// "Settings": the frame-rate meter, the forced cross-promotion icon, clearing the preferences and the
// cache, test reminders and a restart of the start-up windows.
class SettingsDebugModule : public AbstractDebugModule {
public:
    static constexpr std::string_view DebugCrosspromoIconPrefsName = "DEBUG_CROSSPROMO_ICON";

    void SetFpsMetre(FpsMetre* metre);
    void Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) override;
    std::string ModuleName() const override { return "Settings"; }

    void ClearPlayerPrefs();
    // Every preference through the store, then the app-cache folder only.
    void ClearCache();
    void RestartLogo();

protected:
    void InitInner() override;

private:
    engine::PreferenceStore* _prefs = nullptr;
    core::LevelChanger* _levelChanger = nullptr;
    core::IAskForConsent* _consent = nullptr;
    core::PushController* _push = nullptr;
    engine::Ref<FpsMetre> _fpsMetre;
};

} // namespace frontend
