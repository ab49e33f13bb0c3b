#pragma once
#include "core/ui/AbstractButton.h"

namespace core {

class PopupManager;

// Closes the top popup.
class PopupCloseButton : public AbstractButton {
public:
    void Inject(engine::Container& container) override;
    void SetPopupManager(PopupManager* popupManager) { _popupManager = popupManager; }

protected:
    void ButtonAction() override;
    PopupManager* Manager() const { return _popupManager; }

private:
    PopupManager* _popupManager = nullptr; // an application service: it outlives every popup
};

} // namespace core
