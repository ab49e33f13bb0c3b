#pragma once
#include "core/analytics/CrPushRateEventsGroup.h"
#include "core/popups/PopupScreenWindow.h"
#include "core/ui/AbstractButton.h"
#include "engine/Event.h"

#include <string>

namespace core {
class BaseEventsSender;
class HalvornTeamHolder;
class IInternetConnection;
class ILocalizationController;
class ISystemDialogService;
} // namespace core

namespace frontend {

class FeedbackController;
class FeedbackPage;
class RateController;
class RatePage;

// The rate popup of two pages: a good rating goes to the store's page, a bad one slides in the note to
// the makers. Each of the two answers counts once per popup. The popup table may name it for the Rate id
// instead of PopupRate.
class BaseRatePopup : public core::PopupScreenWindow {
public:
    void Inject(engine::Container& container) override;
    void SetPages(RatePage* ratePage, FeedbackPage* feedbackPage);
    void PopupCloseButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(Action callback) override;

private:
    void OnRateResult(bool good);
    void OnFeedbackSend(const std::string& text);
    void Log(core::CrPushRateEventsGroup::ActionType action);
    std::string Text(std::string_view key) const;

    RateController* _rate = nullptr; // application services
    FeedbackController* _feedback = nullptr;
    core::HalvornTeamHolder* _teams = nullptr;
    core::IInternetConnection* _internet = nullptr;
    core::ISystemDialogService* _dialogs = nullptr;
    core::ILocalizationController* _localization = nullptr;
    core::BaseEventsSender* _analytics = nullptr;
    RatePage* _ratePage = nullptr; // children of the popup
    FeedbackPage* _feedbackPage = nullptr;
    engine::Subscription _rateResult, _feedbackSend;
    bool _rateClicked = false;
    bool _sendClicked = false;
};

class RatePopupCloseButton : public core::AbstractButton {
public:
    void SetPopup(BaseRatePopup* popup) { _popup = popup; }

protected:
    void ButtonAction() override {
        if (_popup) _popup->PopupCloseButtonClick();
    }

private:
    BaseRatePopup* _popup = nullptr;
};

} // namespace frontend
