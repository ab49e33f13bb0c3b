#pragma once
#include "core/analytics/CrPushRateEventsGroup.h"
#include "core/popups/PopupScreenWindow.h"

#include <string_view>

namespace core {

class BaseEventsSender;
class IPopupVoice;

// Offers reminder notifications. It says its phrase when it starts, reports Open when shown, Agree on
// Confirm() and Refuse when it goes without; its argument, a PopupAction, runs after it has closed.
class PopupPushRequest : public PopupScreenWindow {
public:
    static constexpr std::string_view VoiceKey = "v_Popup.Push";
    static constexpr int VoicePriority = 2;

    PopupPushRequest();
    void Inject(engine::Container& container) override;
    void SetCloseAction(PopupAction closeAction) { _closeAction = std::move(closeAction); }
    void Confirm();
    bool Result() const { return _result; }

protected:
    void Start() override;
    void OnShow(Action callback) override;
    void OnHide(Action callback) override;
    void OnHidden() override;

private:
    void Log(CrPushRateEventsGroup::ActionType action);

    IPopupVoice* _voice = nullptr;          // the scene's: it outlives the popup, which goes with the scene
    BaseEventsSender* _analytics = nullptr; // an application service
    PopupAction _closeAction;
    bool _result = false;
};

} // namespace core
