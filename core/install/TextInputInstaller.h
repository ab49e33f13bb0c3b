#pragma once
#include "core/textinput/AbstractTextInput.h"
#include "core/textinput/ITextInput.h"
#include "core/textinput/MobileTextInput.h"
#include "engine/Container.h"
#include "engine/device/TextInput.h"

#include <memory>

namespace core {

// The text input under its interfaces and itself, single; the application container ticks it.
struct TextInputInstaller {
    static void Install(engine::Container& container) {
        container.BindInterfacesAndSelfTo<MobileTextInput, ITextInput, AbstractTextInput>()
            .FromFactory([](engine::Container& c) {
                return std::make_unique<MobileTextInput>(c.TryResolve<engine::TextInput>());
            })
            .AsSingle();
    }
};

} // namespace core
