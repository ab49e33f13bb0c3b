#pragma once
#include "core/analytics/AnalyticsEventsData.h"
#include "core/analytics/AnalyticsUserProperties.h"
#include "core/analytics/AnalyticsUserPropertiesFactory.h"
#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/IAdvertismentController.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/analytics/IAnalyticsUserProperties.h"
#include "engine/Container.h"
#include "engine/storage/PreferenceStore.h"

#include <memory>
#include <type_traits>

namespace core {

// The analytics services, all single and made on first use; their initialize runs in the order user
// properties, sink, sender. TService provides `static std::unique_ptr<TService> Create(engine::Container&)`.
// They need IDebugService, IAdvertismentController, engine::PreferenceStore and engine::Locale (or
// engine::Engine) bound.
struct AnalyticsInstaller {
    template <class TService> static void Install(engine::Container& container) {
        InstallCommon<TService>(container);
        container.BindInterfacesAndSelfTo<BaseEventsSender>()
            .FromFactory([](engine::Container& c) { return MakeSender<BaseEventsSender>(c); })
            .AsSingle();
    }

    // The same, with a sender of the caller's own type, answering for BaseEventsSender and for itself.
    // TSender derives from BaseEventsSender and is made from (IAnalyticsService&, IAdvertismentController&).
    template <class TService, class TSender> static void Install(engine::Container& container) {
        static_assert(std::is_base_of_v<BaseEventsSender, TSender>, "the sender must be a BaseEventsSender");
        InstallCommon<TService>(container);
        container.BindInterfacesAndSelfTo<TSender, BaseEventsSender>()
            .FromFactory([](engine::Container& c) { return MakeSender<TSender>(c); })
            .AsSingle();
    }

private:
    template <class TService> static void InstallCommon(engine::Container& container) {
        static_assert(std::is_base_of_v<IAnalyticsService, TService>,
                      "the sink must be an IAnalyticsService");
        container.BindInterfacesAndSelfTo<AnalyticsUserProperties, IAnalyticsUserProperties>()
            .FromFactory([](engine::Container& c) {
                return std::make_unique<AnalyticsUserProperties>(c.Resolve<AnalyticsUserPropertiesFactory>());
            })
            .AsSingle();
        container.Bind<AnalyticsUserPropertiesFactory>()
            .FromFactory(
                [](engine::Container& c) { return std::make_unique<AnalyticsUserPropertiesFactory>(c); })
            .AsSingle();
        container.BindInterfacesAndSelfTo<TService, IAnalyticsService>()
            .FromFactory([](engine::Container& c) { return TService::Create(c); })
            .AsSingle();
        container.Bind<AnalyticsEventsData>()
            .FromFactory([](engine::Container& c) {
                return std::make_unique<AnalyticsEventsData>(c.Resolve<engine::PreferenceStore>());
            })
            .AsSingle();
    }

    template <class TSender> static std::unique_ptr<TSender> MakeSender(engine::Container& c) {
        return std::make_unique<TSender>(c.Resolve<IAnalyticsService>(),
                                         c.Resolve<IAdvertismentController>());
    }
};

} // namespace core
