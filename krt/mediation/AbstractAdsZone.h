#pragma once
#include "core/debug/IDebugService.h"
#include "krt/data/MediationData.h"
#include "krt/mediation/AbstractMediationNetworkAdapter.h"
#include "krt/mediation/IAdsZone.h"
#include "krt/mediation/MediationUtils.h"

#include <atomic>

namespace krt::mediation {

// The base of every zone class: its id chosen once from the record and the screen, its adapter, and the
// loading flag, which network threads may set.
template <class TKind> class AbstractAdsZone : public TKind {
public:
    AbstractAdsZone(AbstractMediationNetworkAdapter& adapter, const data::MediationZoneData& record, AdType type)
        : _debugService(adapter.Debug()), _adapter(adapter), _adType(type),
          _zoneData{record.Network, MediationUtils::GetZoneId(record, type, adapter.ScreenWidth(), adapter.Density())} {}

    const MediationZoneDataProxy& ZoneData() const override { return _zoneData; }
    AdType GetAdType() const override { return _adType; }
    bool IsLoadingInProgress() const override { return _isLoadingInProgress.load(); }

protected:
    void Loaded() { this->OnLoad.Raise(); }
    void FailedLoaded() { this->OnFailedLoad.Raise(); }

    core::IDebugService& _debugService;
    AbstractMediationNetworkAdapter& _adapter;
    const AdType _adType;
    const MediationZoneDataProxy _zoneData;
    std::atomic<bool> _isLoadingInProgress{false};
};

} // namespace krt::mediation
