#pragma once
#include "core/analytics/CrPushRateEventsGroup.h"
#include "core/popups/PopupArgs.h"
#include "core/popups/PopupScreenWindowWithCloseConfirmation.h"

#include <functional>
#include <string>
#include <vector>

namespace core {
class BaseEventsSender;
class HalvornTeamHolder;
class ILocalizationController;
class IPopupVoice;
class ISystemDialogService;
} // namespace core

namespace frontend {

class FeedbackController;
class PopupRateSmile;
class RateController;

// Asks the parent for a rating with smiles: a happy one leads to the store's page, the sad one turns the
// window into a note to the makers. Closed without either, it asks once whether to leave.
class PopupRate : public core::PopupScreenWindowWithCloseConfirmation {
public:
    static constexpr std::string_view VoiceKey = "v_Popup.Rate";
    static constexpr int VoicePriority = 2;
    static constexpr float DriftRadius = 0.15f;
    static constexpr float DriftSpeed = 0.15f; // units a second

    PopupRate();
    void Inject(engine::Container& container) override;
    void SetCloseAction(core::PopupAction closeAction) { _closeAction = std::move(closeAction); }
    void SetParts(std::vector<PopupRateSmile*> smiles, std::vector<engine::GameObject*> page1,
                  std::vector<engine::GameObject*> page2, std::vector<engine::GameObject*> elements);
    // What the parent typed in the note (empty where no field is given).
    void SetFeedbackText(std::function<std::string()> text) { _feedbackText = std::move(text); }

    void Rate(const PopupRateSmile& smile);
    void SendFeedbackButtonClick();
    void AskToClosePopup(Action onSuccess, Action onFailed) override;

    bool RateResultSuccess() const { return _rateResultSuccess; }
    bool ShowsFeedbackPage() const { return _feedbackPage; }

protected:
    void Start() override;
    void OnShow(Action callback) override;
    void OnHidden() override;

private:
    void Drift(engine::GameObject& element);
    void Log(core::CrPushRateEventsGroup::ActionType action);
    void Finish(core::CrPushRateEventsGroup::ActionType action);
    std::string Text(std::string_view key) const;

    RateController* _rate = nullptr; // application services; the voice queue is the scene's
    FeedbackController* _feedback = nullptr;
    core::HalvornTeamHolder* _teams = nullptr;
    core::IPopupVoice* _voice = nullptr;
    core::ISystemDialogService* _dialogs = nullptr;
    core::ILocalizationController* _localization = nullptr;
    core::BaseEventsSender* _analytics = nullptr;
    std::vector<engine::Ref<PopupRateSmile>> _smiles;
    std::vector<engine::Ref<engine::GameObject>> _page1, _page2, _elements;
    std::function<std::string()> _feedbackText;
    core::PopupAction _closeAction;
    bool _rateResultSuccess = false;
    bool _closingRatePopupNativeWindowShowed = false;
    bool _feedbackPage = false;
};

} // namespace frontend
