#pragma once
#include "core/analytics/AbstractAnalyticsUserProperty.h"
#include "core/analytics/AdType.h"
#include "core/analytics/IAdvertismentController.h"
#include "engine/Event.h"
#include "engine/storage/PreferenceStore.h"

#include <string>

namespace core {

// How many adverts of one type this install has shown, kept under "ADS_COUNTER_{property}" across runs.
// The maker's own cross-promotion zones do not count.
class AbstractAdsCounterProperty : public AbstractAnalyticsUserProperty {
public:
    AbstractAdsCounterProperty(IDebugService& debug, IAnalyticsService& analytics,
                               IAdvertismentController& advertisment, engine::PreferenceStore& store)
        : AbstractAnalyticsUserProperty(debug, analytics), _advertisment(advertisment), _store(store) {}

    virtual AdType CountedAdType() const = 0;

    // Starts counting and sends the stored count.
    void Init() override;

    std::string PrefsName() const;
    int Count() const;

private:
    void OnShowed(const std::string& id, AdType type);

    IAdvertismentController& _advertisment;
    engine::PreferenceStore& _store;
    engine::Subscription _showed;
};

} // namespace core
