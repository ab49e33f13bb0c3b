/*
 * Ties a button to one popup id for its whole life, with the manager arriving later by injection.
 */
#pragma once
#include "core/popups/PopupId.h"
#include "core/ui/AbstractButton.h"

namespace core {

class PopupManager;

// Opens its popup, without callback or arguments.
class PopupOpenButton : public AbstractButton {
public:
    explicit PopupOpenButton(PopupId popupId) : _popupId(popupId) {}
    void Inject(engine::Container& container) override;
    PopupId GetPopupId() const { return _popupId; }

protected:
    // Also the step PopupOpenParentalButton runs once its gate agrees.
    void ButtonAction() override;

private:
    PopupManager* _popupManager = nullptr;
    PopupId _popupId;
};

} // namespace core
