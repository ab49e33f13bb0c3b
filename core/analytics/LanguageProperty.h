#pragma once
#include "core/analytics/AbstractAnalyticsUserProperty.h"
#include "engine/Container.h"
#include "engine/device/Locale.h"

#include <memory>

namespace core {

// Starts with the device's preferred language as the platform reports it ("pt_BR"); the localization
// controller sends each language it switches to.
class LanguageProperty final : public AbstractAnalyticsUserProperty {
public:
    LanguageProperty(IDebugService& debug, IAnalyticsService& analytics, engine::Locale& locale)
        : AbstractAnalyticsUserProperty(debug, analytics), _locale(locale) {}

    // The bound engine::Locale, else the engine's.
    static std::unique_ptr<LanguageProperty> Create(engine::Container& c);

    AnalyticsUserPropertyId Property() const override { return AnalyticsUserPropertyId::Language; }
    void Init() override { SetValue(_locale.Identifier()); }

private:
    engine::Locale& _locale;
};

} // namespace core
