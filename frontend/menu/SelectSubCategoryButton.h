#pragma once
#include "core/analytics/AdType.h"
#include "core/ui/AbstractButton.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "gameplay/config/ContentType.h"
#include "gameplay/tutorial/ITutorialItem.h"

#include <string>
#include <string_view>

namespace core {
class BaseEventsSender;
class IAdvertismentController;
class IInternetConnection;
class LevelChanger;
} // namespace core

namespace gameplay {
class CurrentCycle;
class ISubcategoryContent;
} // namespace gameplay

namespace frontend {

// One sub-category of the choice popup. An open one stores the choice and loads the chain's first level
// behind the load screen; an advert one first shows a rewarded advert (an interstitial counts as the reward
// when no rewarded one is ready; with neither the lost-internet message shows) and loads once the advert
// has closed with its reward.
class SelectSubCategoryButton : public core::AbstractButton, public gameplay::ITutorialItem {
public:
    static constexpr std::string_view RewardTagPrefix = "Advertisment.WatchAdsForSubcategory.";

    // The bound LevelChanger, CurrentCycle, sub-category content, advert facade, internet check and
    // analytics sender; those missing make the matching step do nothing.
    void Inject(engine::Container& container) override;

    int SubCategory() const { return _subCategory; }
    void SetSubCategory(int subCategory) { _subCategory = subCategory; }
    // Shown exactly while the sub-category needs an advert.
    void SetAdsIcon(engine::GameObject* adsIcon) { _adsIcon = adsIcon; }
    engine::GameObject* AdsIcon() const { return _adsIcon.Get(); }

    std::string RewardTag() const { return std::string(RewardTagPrefix) + std::to_string(_subCategory); }
    gameplay::ContentType ContentType() const;
    bool RewardRecieved() const { return _rewardRecieved; }

    void WatchAdsForSubcategory();
    // Advert events: only this button's tag (in any letter case) counts.
    void RewardRecieved(const std::string& placementID, const std::string& rewardTag);
    void AdvertismentClosed(const std::string& placementID, core::AdType adType);

    // The hints offer the open sub-categories only: an advert is not something to nudge a child towards.
    bool IsAvailable() const override;
    engine::Transform* DragTutorialTarget() const override { return nullptr; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ButtonAction() override;

private:
    void LoadFirstLevel();

    // Application services: they outlive every popup.
    core::LevelChanger* _levelChanger = nullptr;
    core::IAdvertismentController* _advertismentController = nullptr;
    core::IInternetConnection* _internetConnection = nullptr;
    core::BaseEventsSender* _baseEventsSender = nullptr;
    gameplay::CurrentCycle* _currentCycle = nullptr;
    const gameplay::ISubcategoryContent* _content = nullptr;

    int _subCategory = 0;
    engine::Ref<engine::GameObject> _adsIcon;
    bool _rewardRecieved = false;
    engine::Subscription _rewardSub, _closedSub;
};

} // namespace frontend
