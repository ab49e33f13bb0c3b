/*
 * Registers the play-through state and the items configuration as single bindings, preceded by an
 * analytics sink for the finished-chain count when one can be made. The CurrentCycle factory joins
 * the parts when it runs: level changer and preference store are required, the sink is optional.
 */
#include "gameplay/install/GameplayInstaller.h"

#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/storage/PreferenceStore.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/AnalyticsCycleNumberSink.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/cycle/ICategoryOrder.h"
#include "gameplay/cycle/ICycleNumberSink.h"

#include <memory>

namespace gameplay {

void GameplayInstaller::Install(engine::Container& container) {
    // A sink bound before this call wins. Both checks see only the bindings present now, so the
    // user properties have to be bound first.
    if (!container.HasBinding<ICycleNumberSink>() && container.HasBinding<core::IAnalyticsUserProperties>())
        container.Bind<ICycleNumberSink>()
            .To<AnalyticsCycleNumberSink>()
            .FromFactory([](engine::Container& c) {
                return std::make_unique<AnalyticsCycleNumberSink>(
                    c.Resolve<core::IAnalyticsUserProperties>());
            })
            .AsSingle();
    container.Bind<CurrentCycle>()
        .FromFactory([](engine::Container& c) {
            // The container owns the cycle, so it outlives the source that points back at it.
            engine::Container* owner = &c;
            // The sink is looked up once, while the cycle is being made, but the order again at
            // each call of the lambda.
            return std::make_unique<CurrentCycle>(
                c.Resolve<core::LevelChanger>(), c.Resolve<engine::PreferenceStore>(),
                [owner]() -> const ICategoryOrder* { return owner->TryResolve<ICategoryOrder>(); },
                c.TryResolve<ICycleNumberSink>());
        })
        .AsSingle();
    container.Bind<GameplayItemsConfig>().FromDataResource(GameplayItemsConfig::ResourcePath).AsSingle();
}

} // namespace gameplay
