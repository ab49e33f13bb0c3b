#pragma once
#include "core/parental/AbstractParentalControl.h"
#include "core/parental/IParentalControl.h"
#include "core/parental/PopupParentalControl.h"
#include "core/parental/WithoutParentalControl.h"
#include "engine/Container.h"

#include <type_traits>

namespace core {

// The gate under IParentalControl and itself, single, and the popup way of asking under the Popup id. TGate
// is default constructible or gives `static std::unique_ptr<TGate> Create(engine::Container&)`.
template <class TGate = WithoutParentalControl> struct ParentalControlInstaller {
    static void Install(engine::Container& container) {
        auto binding = [&] {
            if constexpr (std::is_base_of_v<AbstractParentalControl, TGate>)
                return container.BindInterfacesAndSelfTo<TGate, IParentalControl, AbstractParentalControl>();
            else
                return container.BindInterfacesAndSelfTo<TGate, IParentalControl>();
        }();
        if constexpr (requires(engine::Container & c) { TGate::Create(c); })
            binding.FromFactory([](engine::Container& c) { return TGate::Create(c); });
        binding.AsSingle();
        container.Bind<IParentalControlShowMode>()
            .To<PopupParentalControl>()
            .WithId(engine::BindingId(ParentalControlShowMode::Popup))
            .FromFactory([](engine::Container& c) { return PopupParentalControl::Create(c); })
            .AsSingle();
    }
};

} // namespace core
