/*
 * Holds the zones of one advert type together with the lazily built waterfall that loads them.
 * Load and Tick drive the waterfall, while availability and shows look only at the zones' own
 * loaded state. The derived classes fix the advert type and the zone interface a show needs:
 * banners keep the shown zone until it is hidden, full-screen adverts are started with a tag and
 * keep nothing here.
 */
#pragma once
#include "krt/mediation/IAdsZone.h"
#include "krt/mediation/MediationWaterfall.h"
#include "krt/mediation/MediationWaterfallSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace krt::mediation {

// One advert type's zones in priority order and the waterfall that fills them; shows take the first
// loaded zone.
class AbstractMediationAds {
public:
    using Zones = MediationWaterfall::Zones;
    using WaterfallMaker = std::function<std::unique_ptr<MediationWaterfall>(const Zones&, AdType, double,
                                                                             MediationWaterfallSettings)>;

    AbstractMediationAds(Zones zones, AdType type, double timeout, WaterfallMaker makeWaterfall);
    virtual ~AbstractMediationAds() = default;

    bool IsAvailable() const;
    // Null when no zone is loaded. The result shares ownership, so the zone outlives the call even
    // if the holder goes.
    std::shared_ptr<IAdsZone> GetAdsZone() const;
    // With `isManual` false, loading starts only if the type's settings enable auto caching.
    void Load(bool isManual);
    void Tick();

    AdType Type() const { return _adType; }
    double Timeout() const { return _timeout; }
    const Zones& ZonesList() const { return _zones; }
    // Not const, as the first call makes the waterfall; the reference stays valid as long as the
    // holder.
    MediationWaterfall& Waterfall();
    const MediationWaterfallSettings& WaterfallSettings();

protected:
    Zones _zones;
    AdType _adType;
    double _timeout;

private:
    // Stored by the constructor and called by the first Waterfall(), which hands it the zones,
    // type, timeout and settings.
    WaterfallMaker _makeWaterfall;
    // Declared after _zones and so destroyed before them.
    std::unique_ptr<MediationWaterfall> _waterfall;
    // Empty until WaterfallSettings() is first asked.
    std::optional<MediationWaterfallSettings> _waterfallSettings;
};

class MediationBanner final : public AbstractMediationAds {
public:
    MediationBanner(Zones zones, double timeout, WaterfallMaker makeWaterfall);
    // Hides the banner on screen, then shows the first loaded banner zone, if any.
    void Show();
    void Hide();
    void Pause(bool paused);
    // Null while no banner is shown. The caller doesn't own the zone.
    IBannerZone* ShowedBannerZone() const { return _showedBannerZone.get(); }

private:
    // The same object as in _zones, not a copy; the keep test compares addresses and relies on
    // that.
    std::shared_ptr<IBannerZone> _showedBannerZone;
};

// The interstitial and rewarded holders show alike.
template <class TZone> class MediationFullScreenAds : public AbstractMediationAds {
public:
    MediationFullScreenAds(Zones zones, AdType type, double timeout, WaterfallMaker makeWaterfall)
        : AbstractMediationAds(std::move(zones), type, timeout, std::move(makeWaterfall)) {}
    // False when no zone was given or loaded.
    bool Show(const std::string& tag, const std::shared_ptr<IAdsZone>& zone) {
        // One cast covers both failures: a null zone and a zone of another kind each give null,
        // and Show answers false.
        auto* kind = dynamic_cast<TZone*>(zone.get());
        if (!kind) return false;
        kind->Show(tag);
        return true;
    }
    // Chooses the zone at the moment of the call. An earlier IsAvailable() may be out of date by
    // then, so the result has to be checked.
    bool Show(const std::string& tag) { return Show(tag, GetAdsZone()); }
};

// The zones given must implement IInterstitialZone; any other would load but make Show answer
// false.
class MediationInterstitial final : public MediationFullScreenAds<IInterstitialZone> {
public:
    MediationInterstitial(Zones zones, double timeout, WaterfallMaker makeWaterfall)
        : MediationFullScreenAds(std::move(zones), AdType::Interstitial, timeout, std::move(makeWaterfall)) {}
};

class MediationReward final : public MediationFullScreenAds<IRewardZone> {
public:
    MediationReward(Zones zones, double timeout, WaterfallMaker makeWaterfall)
        : MediationFullScreenAds(std::move(zones), AdType::Rewarded, timeout, std::move(makeWaterfall)) {}
};

} // namespace krt::mediation
