#include "krt/mediation/adapters/StandInAdapter.h"

#include "engine/World.h"
#include "krt/mediation/adapters/StandInZones.h"
#include "platform/ads/StandInAdNetwork.h"

namespace krt::mediation {

void StandInAdapter::Update() {
    if (_sdk) _sdk->Update(GetWorld().GetTime().unscaledTime);
}

template <class TKind> void StandInZone<TKind>::Load() {
    if (this->_isLoadingInProgress) return;
    // Set before the call goes out, so a second Load meanwhile returns at once; either answer
    // clears it.
    this->_isLoadingInProgress = true;
    const auto zone = this->_zoneData;
    const auto type = this->_adType;
    auto& adapter = _standIn;
    platform::StandInLoadCallbacks callbacks;
    callbacks.onLoaded = Guard(
        [this, zone, type, &adapter] {
            // Both flags are settled before anyone is told, so a listener can show the advert at
            // once.
            _state->loaded = true;
            this->_isLoadingInProgress = false;
            adapter.Loaded(zone, type);
            this->Loaded();
        },
        true);
    callbacks.onFailed = Guard(
        [this, zone, type, &adapter](const std::string& error) {
            this->_isLoadingInProgress = false;
            adapter.FailedLoad(zone, type, error);
            this->FailedLoaded();
        },
        true);
    if (auto* sdk = adapter.Sdk()) sdk->Load(zone.ZoneId, std::move(callbacks));
}

template <class TKind> void StandInZone<TKind>::ShowFullScreen(const std::string& tag) {
    const auto zone = this->_zoneData;
    const auto type = this->_adType;
    auto& adapter = _standIn;
    // The exchange takes the loaded mark in one step: the first show gets through, and a second
    // one without a new load reports FailedShowed.
    if (!_state->loaded.exchange(false)) {
        adapter.FailedShowed(zone, type);
        return;
    }
    platform::StandInShowCallbacks callbacks;
    callbacks.onShowed = Guard([zone, type, &adapter] { adapter.Showed(zone, type); });
    // Only a rewarded advert earns a reward, whatever the network's script says.
    if (type == AdType::Rewarded) callbacks.onReward = Guard([zone, tag, &adapter] { adapter.RewardReceived(zone, tag); });
    callbacks.onClosed = Guard([zone, type, &adapter] { adapter.Closed(zone, type); });
    callbacks.onFailed = Guard([zone, type, &adapter] { adapter.FailedShowed(zone, type); });
    callbacks.onClicked = Guard([zone, type, &adapter] { adapter.Clicked(zone, type); });
    if (auto* sdk = adapter.Sdk()) sdk->Show(zone.ZoneId, std::move(callbacks));
}

void StandInBannerZone::Show() {
    _shown = true;
    _standIn.Showed(_zoneData, _adType);
}

void StandInBannerZone::Hide() {
    _shown = false;
}

void StandInBannerZone::Pause(bool paused) {
    _paused = paused;
}

// The member bodies live in this source file, so the three kinds are instantiated here for other
// units to link against.
template class StandInZone<IBannerZone>;
template class StandInZone<IInterstitialZone>;
template class StandInZone<IRewardZone>;

} // namespace krt::mediation
