#pragma once
#include "core/parental/IParentalControl.h"
#include "core/parental/WithoutParentalControl.h"
#include "engine/Container.h"

namespace core {

// The gate under IParentalControl and itself, single. TGate is default constructible or gives
// `static std::unique_ptr<TGate> Create(engine::Container&)`.
template <class TGate = WithoutParentalControl> struct ParentalControlInstaller {
    static void Install(engine::Container& container) {
        auto binding = container.BindInterfacesAndSelfTo<TGate, IParentalControl>();
        if constexpr (requires(engine::Container & c) { TGate::Create(c); })
            binding.FromFactory([](engine::Container& c) { return TGate::Create(c); });
        binding.AsSingle();
    }
};

} // namespace core
