#pragma once
#include "core/popups/buttons/PopupOpenButton.h"

namespace core {

class IParentalControl;

// Opens its popup once the parental gate lets it (at once without a gate).
class PopupOpenParentalButton : public PopupOpenButton {
public:
    using PopupOpenButton::PopupOpenButton;
    void Inject(engine::Container& container) override;

protected:
    void ButtonAction() override;

private:
    IParentalControl* _parentalControl = nullptr; // an application service
};

} // namespace core
