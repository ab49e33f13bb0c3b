/*
 * Reports the stored cycle number as a user property. Init sends only the number found at that
 * moment; later numbers have to come in through SetValue.
 */
#pragma once
#include "core/analytics/AbstractAnalyticsUserProperty.h"
#include "core/analytics/AnalyticsEventsData.h"
#include "engine/Container.h"

#include <memory>

namespace core {

// Starts with the number of finished chains; the learning cycle sends each new number.
class CycleNumberProperty final : public AbstractAnalyticsUserProperty {
public:
    CycleNumberProperty(IDebugService& debug, IAnalyticsService& analytics, AnalyticsEventsData& data)
        : AbstractAnalyticsUserProperty(debug, analytics), _data(data) {}

    // The new property keeps references to the resolved objects, so they must outlive it.
    static std::unique_ptr<CycleNumberProperty> Create(engine::Container& c) {
        return std::make_unique<CycleNumberProperty>(
            c.Resolve<IDebugService>(), c.Resolve<IAnalyticsService>(), c.Resolve<AnalyticsEventsData>());
    }

    AnalyticsUserPropertyId Property() const override { return AnalyticsUserPropertyId::CycleNumber; }
    // The factory runs this right after Create, so the number is sent before the property is
    // registered.
    void Init() override { SetValue(_data.CurrentGameCycleId()); }

private:
    AnalyticsEventsData& _data;
};

} // namespace core
