/*
 * Creates the event groups on this sender and takes the current screen from the funnels group.
 */
#include "core/analytics/BaseEventsSender.h"

namespace core {

void BaseEventsSender::Initialize() {
    _funnels = std::make_unique<core::FunnelsEventsGroup>(*this);
    _krt = std::make_unique<CtrKrtEventsGroup>(*this);
    _pushRate = std::make_unique<CrPushRateEventsGroup>(*this);
    _ads = std::make_unique<CrAdsEventsGroup>(*this, _advertisment);
    // Needs the funnels group made above, whose screen-change event resets the adverts' remembered
    // screen.
    _ads->Subscribe(*_funnels);
}

const std::string& BaseEventsSender::CurrentScreenId() const {
    return FunnelsEventsGroup().CurrentScreenId();
}

} // namespace core
