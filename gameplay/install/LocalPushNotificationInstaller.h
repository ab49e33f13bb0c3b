#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "core/localization/ILocalizationController.h"
#include "core/time/IWallClock.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/level/IPushRequestChecker.h"
#include "platform/notifications/LocalNotificationCenter.h"

#include <memory>

namespace gameplay {

// The reminders: the platform's notification service (its schedule in the data folder; shown on the
// desktop, or only logged in a headless run), the push controller as a component on an object of its own,
// created with the container, and the request checker.
template <class T, class T2> struct LocalPushNotificationInstaller {
    static constexpr const char* ScheduleFile = "LocalNotifications.json";

    static void Install(engine::Container& container) {
        container.Bind<platform::LocalNotificationCenter>()
            .FromFactory([](engine::Container& c) {
                auto* engine = c.TryResolve<engine::Engine>();
                const std::filesystem::path file = engine && !engine->DataDir().empty()
                                                       ? engine->DataDir() / ScheduleFile
                                                       : std::filesystem::path();
                auto presenter = engine && !engine->IsHeadless()
                                     ? platform::LocalNotificationCenter::DesktopPresenter("Murrel's Train")
                                     : platform::LocalNotificationCenter::LogPresenter();
                return std::make_unique<platform::LocalNotificationCenter>(file, std::move(presenter));
            })
            .AsSingle();
        // The popup's request button answers through the controller.
        container.BindInterfacesAndSelfTo<T, core::IPushRequestConfirm>()
            .FromNewComponentOnNewGameObject([](engine::Container& c, engine::GameObject& object) -> T& {
                auto* device = c.TryResolve<engine::DeviceServices>();
                return object.AddComponent<T>(c.TryResolve<core::ILocalizationController>(),
                                              &c.Resolve<platform::LocalNotificationCenter>(),
                                              device ? core::RuntimeEnvironment::Of(*device)
                                                     : core::RuntimeEnvironment::ThisBuild(),
                                              c.TryResolve<core::IWallClock>());
            })
            .AsSingle()
            .NonLazy();
        container.BindInterfacesAndSelfTo<T2, IPushRequestChecker>()
            .FromFactory([](engine::Container& c) {
                return std::make_unique<T2>(&c.Resolve<T>(), c.TryResolve<CurrentCycle>(),
                                            c.Resolve<engine::PreferenceStore>());
            })
            .AsSingle();
    }
};

} // namespace gameplay
