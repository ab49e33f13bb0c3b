/*
 * Turns a press on a sub-category into a level load, either at once or after an advert. The advert
 * path runs through two events that share _rewardRecieved: the reward sets it, and the closing
 * advert uses it up and loads. The button listens to these events only between OnEnable and
 * OnDisable.
 */
#include "frontend/menu/SelectSubCategoryButton.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/IAdvertismentController.h"
#include "core/internet/IInternetConnection.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/level/ISubcategoryContent.h"

namespace frontend {

void SelectSubCategoryButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _levelChanger = container.TryResolve<core::LevelChanger>();
    _advertismentController = container.TryResolve<core::IAdvertismentController>();
    _internetConnection = container.TryResolve<core::IInternetConnection>();
    _baseEventsSender = container.TryResolve<core::BaseEventsSender>();
    _currentCycle = container.TryResolve<gameplay::CurrentCycle>();
    _content = container.TryResolve<gameplay::ISubcategoryContent>();
}

// Without a content service the type is Free, so neither the advert icon nor the report in Start
// appears.
gameplay::ContentType SelectSubCategoryButton::ContentType() const {
    return _content ? _content->GetContentTypeForSubcategory(_subCategory) : gameplay::ContentType::Free;
}

// A button whose number was never set keeps 0 and is not offered.
bool SelectSubCategoryButton::IsAvailable() const {
    return Enabled() && Owner().ActiveInHierarchy() && Availability() && _subCategory > 0 &&
           gameplay::IsOpenContent(ContentType());
}

void SelectSubCategoryButton::Start() {
    if (ContentType() == gameplay::ContentType::Ads && _baseEventsSender)
        _baseEventsSender->AdsEventsGroup().ShowAdElement(core::AdType::Rewarded);
}

void SelectSubCategoryButton::OnEnable() {
    AbstractButton::OnEnable();
    if (_advertismentController) {
        // The handlers capture this, so the subscriptions are kept as members and dropped in
        // OnDisable.
        _rewardSub = _advertismentController->OnRewardRecieved.Subscribe(
            [this](const std::string& id, const std::string& tag) { RewardRecieved(id, tag); });
        _closedSub = _advertismentController->OnClosed.Subscribe(
            [this](const std::string& id, core::AdType type) { AdvertismentClosed(id, type); });
    }
    // Checked again on each enable, so a content type that changed in the meantime shows the next
    // time the button appears.
    if (auto* icon = _adsIcon.Get()) icon->SetActive(ContentType() == gameplay::ContentType::Ads);
}

void SelectSubCategoryButton::OnDisable() {
    _rewardSub = {};
    _closedSub = {};
    AbstractButton::OnDisable();
}

void SelectSubCategoryButton::ButtonAction() {
    // An authoring fault of the template; a throw here would cross the frame loop.
    if (_subCategory <= 0) {
        engine::LogError("SelectSubCategoryButton", "Bad subCategory: " + std::to_string(_subCategory));
        return;
    }
    if (gameplay::IsOpenContent(ContentType()))
        LoadFirstLevel();
    else
        WatchAdsForSubcategory();
}

void SelectSubCategoryButton::WatchAdsForSubcategory() {
    if (_advertismentController && _advertismentController->IsAvailable(core::AdType::Rewarded)) {
        _advertismentController->Show(core::AdType::Rewarded, RewardTag());
    } else if (_advertismentController && _advertismentController->IsAvailable(core::AdType::Interstitial)) {
        // The reward is granted before the interstitial is shown, so the flag is already set when
        // its closing event arrives, however early that is.
        RewardRecieved({}, RewardTag());
        _advertismentController->Show(core::AdType::Interstitial, RewardTag());
    } else if (_internetConnection) {
        _internetConnection->ShowLostInternetMessage(core::LostInternetMessage::watchAds, {});
    }
}

void SelectSubCategoryButton::RewardRecieved(const std::string&, const std::string& rewardTag) {
    // Sub-category 3 reacts to the tag ending in "Subcategory.3"; a different tag leaves the flag
    // as it was, so another button's reward does not count here.
    if (core::utils::EqualsIgnoreAsciiCase(rewardTag, RewardTag())) _rewardRecieved = true;
}

void SelectSubCategoryButton::AdvertismentClosed(const std::string&, core::AdType adType) {
    // The closing event carries no tag, so the flag is what links it to this button. Other advert
    // types neither load nor clear the flag.
    const bool fullScreen = adType == core::AdType::Interstitial || adType == core::AdType::Rewarded;
    if (!fullScreen || !_rewardRecieved) return;
    // Cleared before loading, so a second closing event does not start another load.
    _rewardRecieved = false;
    LoadFirstLevel();
}

void SelectSubCategoryButton::LoadFirstLevel() {
    // The choice is stored before the load starts, so it is in place for whatever the load brings
    // up.
    if (_currentCycle) _currentCycle->SetSelectedSubcategory(_subCategory);
    if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::Familiarization, true);
}

} // namespace frontend
