/*
 * Picks loaded zones for showing and passes loading on to a waterfall that is built on first use.
 * The settings are looked up once and kept, so both loading and ticking work from the same copy.
 * The banner holder also remembers which zone is on screen, since hiding, pausing and the
 * waterfall's keep test all need it.
 */
#include "krt/mediation/AbstractMediationAds.h"

#include "krt/mediation/MediationSettings.h"

namespace krt::mediation {

AbstractMediationAds::AbstractMediationAds(Zones zones, AdType type, double timeout, WaterfallMaker makeWaterfall)
    : _zones(std::move(zones)), _adType(type), _timeout(timeout), _makeWaterfall(std::move(makeWaterfall)) {}

bool AbstractMediationAds::IsAvailable() const {
    return GetAdsZone() != nullptr;
}

// List order decides: if the first zone isn't loaded and the second and third are, the second is
// returned.
std::shared_ptr<IAdsZone> AbstractMediationAds::GetAdsZone() const {
    for (const auto& zone : _zones)
        if (zone->IsLoaded()) return zone;
    return nullptr;
}

const MediationWaterfallSettings& AbstractMediationAds::WaterfallSettings() {
    // Read once for this holder; a later change in MediationSettings doesn't reach it.
    if (!_waterfallSettings) _waterfallSettings = MediationSettings::SettingsOf(_adType);
    return *_waterfallSettings;
}

MediationWaterfall& AbstractMediationAds::Waterfall() {
    if (!_waterfall) _waterfall = _makeWaterfall(_zones, _adType, _timeout, WaterfallSettings());
    return *_waterfall;
}

void AbstractMediationAds::Load(bool isManual) {
    // A manual load skips the auto-cache test, so it starts the waterfall even where
    // AutoCacheEnabled is false.
    if (isManual || WaterfallSettings().AutoCacheEnabled) Waterfall().StartWaterfall();
}

void AbstractMediationAds::Tick() {
    Waterfall().Tick();
}

MediationBanner::MediationBanner(Zones zones, double timeout, WaterfallMaker makeWaterfall)
    : AbstractMediationAds(std::move(zones), AdType::Banner, timeout, std::move(makeWaterfall)) {
    // Builds the waterfall already at construction, so the maker must be usable by then. The
    // callback holds `this`, which ties it to this object's address.
    Waterfall().SetKeep([this](const IAdsZone& zone) { return &zone == _showedBannerZone.get(); });
}

void MediationBanner::Show() {
    // Comes before the search, so when no zone is loaded the old banner is gone and none replaces
    // it.
    Hide();
    auto banner = std::dynamic_pointer_cast<IBannerZone>(GetAdsZone());
    if (!banner) return;
    // Set before Show, so the keep test already recognises the zone while Show runs.
    _showedBannerZone = banner;
    banner->Show();
}

void MediationBanner::Hide() {
    if (!_showedBannerZone) return;
    _showedBannerZone->Hide();
    _showedBannerZone.reset();
}

void MediationBanner::Pause(bool paused) {
    if (_showedBannerZone) _showedBannerZone->Pause(paused);
}

} // namespace krt::mediation
