#pragma once
#include "core/analytics/AbstractEventsSender.h"
#include "core/analytics/CrAdsEventsGroup.h"
#include "core/analytics/CrPushRateEventsGroup.h"
#include "core/analytics/CtrKrtEventsGroup.h"
#include "core/analytics/FunnelsEventsGroup.h"
#include "core/analytics/IAdvertismentController.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace core {

// The analytics entry point every reporter receives. The groups exist from Initialize on; asking for one
// before is a programming error.
class BaseEventsSender : public AbstractEventsSender {
public:
    BaseEventsSender(IAnalyticsService& analytics, IAdvertismentController& advertisment)
        : AbstractEventsSender(analytics), _advertisment(advertisment) {}

    // Makes the groups (Funnels, CTR_KRT, CR_PUSH_RATE, CR_ADS), then lets CR_ADS subscribe.
    void Initialize() override;

    core::FunnelsEventsGroup& FunnelsEventsGroup() const { return Required(_funnels); }
    CtrKrtEventsGroup& KrtEventsGroup() const { return Required(_krt); }
    CrPushRateEventsGroup& PushRateEventsGroup() const { return Required(_pushRate); }
    CrAdsEventsGroup& AdsEventsGroup() const { return Required(_ads); }

    // Empty until the first screen starts.
    const std::string& CurrentScreenId() const;

private:
    template <class G> static G& Required(const std::unique_ptr<G>& group) {
        if (!group)
            throw std::logic_error("BaseEventsSender: the event groups exist only once it is initialized");
        return *group;
    }

    IAdvertismentController& _advertisment;
    std::unique_ptr<core::FunnelsEventsGroup> _funnels;
    std::unique_ptr<CtrKrtEventsGroup> _krt;
    std::unique_ptr<CrPushRateEventsGroup> _pushRate;
    std::unique_ptr<CrAdsEventsGroup> _ads;
};

} // namespace core
