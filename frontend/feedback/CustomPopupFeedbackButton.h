#pragma once
#include "core/popups/PopupId.h"
#include "frontend/feedback/BaseFeedbackButon.h"

namespace core {
class PopupManager;
}

namespace frontend {

// The feedback button of screens with their own "no internet" popup: offline, that popup opens instead
// of the system's message.
class CustomPopupFeedbackButton : public BaseFeedbackButon {
public:
    void Inject(engine::Container& container) override;
    void SetCustomLostInternetPopup(core::PopupId id) { _customLostInternetPopupId = id; }
    void SetPopupManager(core::PopupManager* popupManager) { _popupManager = popupManager; }

protected:
    void CheckInternet() override;

private:
    core::PopupManager* _popupManager = nullptr;
    core::PopupId _customLostInternetPopupId = core::PopupId::ExamplePopup;
};

} // namespace frontend
