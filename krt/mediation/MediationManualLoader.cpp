/*
 * Follows a rewarded advert through the facade's events: a show clears the reward flag, a reward
 * sets it, and a close that finds it still clear asks for a new load if the type has no automatic
 * caching.
 */
#include "krt/mediation/MediationManualLoader.h"

#include "core/analytics/IAdvertismentController.h"
#include "krt/mediation/MediationController.h"
#include "krt/mediation/MediationSettings.h"

namespace krt::mediation {

void MediationManualLoader::Initialize() {
    if (!_facade) return;
    _showed = _facade->OnShowed.Subscribe([this](const std::string&, AdType type, const std::string&) {
        // Cleared per show, or a reward from an earlier advert would suppress the reload after
        // this one.
        if (type == AdType::Rewarded) _rewardReceived = false;
    });
    _reward = _facade->OnRewardRecieved.Subscribe([this](const std::string&, const std::string&) { _rewardReceived = true; });
    _closed = _facade->OnClosed.Subscribe([this](const std::string&, AdType type) {
        if (type == AdType::Rewarded && !MediationSettings::SettingsOf(AdType::Rewarded).AutoCacheEnabled &&
            !_rewardReceived)
            Load(AdType::Rewarded);
    });
}

void MediationManualLoader::Load(AdType type) {
    if (auto* holder = _controller.HolderOf(type)) holder->Load(true);
}

} // namespace krt::mediation
