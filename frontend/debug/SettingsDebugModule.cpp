/*
 * Builds the debug page for settings and carries out its actions. Inject looks up optional
 * services, and each action tests its pointer, so a missing service skips only its own step.
 * InitInner lays out the controls in the order they are created, and their handlers call back into
 * this module.
 */
#include "frontend/debug/SettingsDebugModule.h"

#include "core/ads/IAskForConsent.h"
#include "core/files/FileManager.h"
#include "core/notifications/PushController.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/DebugPanel.h"
#include "frontend/debug/FpsMetre.h"
#include "frontend/logo/COPPA.h"
#include "frontend/logo/WindowsTermsOfUse.h"

namespace frontend {

void SettingsDebugModule::SetFpsMetre(FpsMetre* metre) { _fpsMetre = engine::Ref<FpsMetre>(metre); }

void SettingsDebugModule::Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) {
    AbstractDebugModule::Inject(panel, factory, container);
    _prefs = container.TryResolve<engine::PreferenceStore>();
    _levelChanger = container.TryResolve<core::LevelChanger>();
    _consent = container.TryResolve<core::IAskForConsent>();
    _push = container.TryResolve<core::PushController>();
}

void SettingsDebugModule::InitInner() {
    CreateSeparator("Debug Settings");
    CreateButton(
        [this] {
            // The caption is a function, not fixed text, so each call reads the meter's present
            // state. A meter that is unset or gone reads as disabled.
            const FpsMetre* metre = _fpsMetre.Get();
            return std::string("FPS metre: ") + (metre && metre->Enabled() ? "enabled" : "disabled");
        },
        [this] {
            if (FpsMetre* metre = _fpsMetre.Get()) metre->SetEnabled(!metre->Enabled());
        });

    CreateSeparator("Forced KRT Icon");
    auto storeIcon = [this](int value) {
        if (_prefs) _prefs->SetInt(DebugCrosspromoIconPrefsName, value);
    };
    // Each option holds its own copy of storeIcon, since the local one ends with InitInner.
    // Choosing "enabled" stores 1 under the preference name, "disabled" stores 0.
    CreateDropDown({{"disabled", [storeIcon] { storeIcon(0); }}, {"enabled", [storeIcon] { storeIcon(1); }}});

    CreateSeparator("Work with cache");
    CreateButton("Clear PlayerPrefs", [this] { ClearPlayerPrefs(); });
    CreateButton("Clear Cache", [this] { ClearCache(); });

    CreateSeparator("Other");
    CreateButton("Create Test Pushes", [this] {
        if (_push) _push->CreateTestPushes();
    });
    CreateButton("Restart logo", [this] { RestartLogo(); });
}

void SettingsDebugModule::ClearPlayerPrefs() {
    if (_prefs) _prefs->DeleteAll();
}

void SettingsDebugModule::ClearCache() {
    // Clearing the cache takes the preferences with it, so this button does all that the one above
    // it does and more.
    ClearPlayerPrefs();
    (void)core::utils::FileManager::DeleteCache(); // a refusal logs its own line
}

void SettingsDebugModule::RestartLogo() {
    // The stored terms and age go first and the consent after them, all before the logo level is
    // loaded, because its windows decide from such values whether to show.
    if (_prefs) {
        _prefs->DeleteKey(logo::WindowsTermsOfUse::TermsPrefs);
        _prefs->DeleteKey(COPPA::UserAgePrefs);
    }
    if (_consent) _consent->ClearValues();
    if (_debugPanel) _debugPanel->SetState(false);
    if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::Logo, false);
}

} // namespace frontend
