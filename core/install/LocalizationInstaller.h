#pragma once
#include "core/analytics/IAnalyticsUserProperties.h"
#include "core/localization/GoogleSheetsLocalizationController.h"
#include "core/localization/ILocalizationController.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Locale.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

#include <memory>

namespace core {

// The localization controller: one for the run, made while the container starts, under
// ILocalizationController only, so its own Initialize never runs.
template <class T = GoogleSheetsLocalizationController> struct LocalizationInstaller {
    // T is made from the engine's locale, platform and template registry and the bound resources and
    // preference store.
    static void Install(engine::Container& container) {
        Install(container, [](engine::Container& c) {
            engine::Engine& game = c.Resolve<engine::Engine>();
            auto controller = std::make_unique<T>(GoogleSheetsLocalizationController::Dependencies{
                .resources = c.Resolve<engine::Resources>(),
                .prefs = c.Resolve<engine::PreferenceStore>(),
                .locale = game.DeviceLocale(),
                .platform = game.Device().Platform(),
                .templates = &game.GetWorld(),
            });
            // Injected after construction, when present: later language changes reach the user property.
            if (c.HasBinding<IAnalyticsUserProperties>()) {
                engine::Container* owner = &c;
                controller->SetLanguagePropertySetter([owner](const std::string& code) {
                    if (auto* properties = owner->TryResolve<IAnalyticsUserProperties>())
                        properties->SetPropertyValue(AnalyticsUserPropertyId::Language, code);
                });
            }
            return controller;
        });
    }

    // factory: (Container&) -> std::unique_ptr<T>.
    template <class F> static void Install(engine::Container& container, F factory) {
        container.Bind<ILocalizationController>()
            .template To<T>()
            .FromFactory(std::move(factory))
            .AsSingle()
            .NonLazy();
    }
};

} // namespace core
