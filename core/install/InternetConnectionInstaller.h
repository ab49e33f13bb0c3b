#pragma once
#include "core/internet/IInternetConnection.h"
#include "engine/Container.h"

namespace core {

// IInternetConnection to TConnection, single, eager. TConnection provides
// `static std::unique_ptr<TConnection> Create(engine::Container&)`; the ones here check the bound
// engine::Reachability, else the engine's own.
template <class TConnection> struct InternetConnectionInstaller {
    static void Install(engine::Container& container) {
        container.Bind<IInternetConnection>()
            .template To<TConnection>()
            .FromFactory([](engine::Container& c) { return TConnection::Create(c); })
            .AsSingle()
            .NonLazy();
    }
};

} // namespace core
