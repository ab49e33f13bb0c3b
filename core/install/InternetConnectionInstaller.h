#pragma once
#include "core/internet/FixedInternetReachability.h"
#include "core/internet/IInternetConnection.h"
#include "engine/Container.h"

namespace core {

// IInternetConnection to TConnection, single, eager. TConnection provides
// `static std::unique_ptr<TConnection> Create(engine::Container&)`.
// Until the device's reachability check is bound before this step, the connection counts as present.
template <class TConnection> struct InternetConnectionInstaller {
    static void Install(engine::Container& container) {
        if (!container.HasBinding<IInternetReachability>())
            container.Bind<IInternetReachability>().To<FixedInternetReachability>().AsSingle();
        container.Bind<IInternetConnection>()
            .template To<TConnection>()
            .FromFactory([](engine::Container& c) { return TConnection::Create(c); })
            .AsSingle()
            .NonLazy();
    }
};

} // namespace core
