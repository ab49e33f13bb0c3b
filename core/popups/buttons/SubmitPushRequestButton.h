#pragma once
#include "core/popups/IPushRequestConfirm.h"
#include "core/popups/buttons/AbstractPushRequestButton.h"

namespace core {

// Accepts: reports Agree, tells the push controller, closes. Reports Open when it starts.
class SubmitPushRequestButton : public AbstractPushRequestButton {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void ButtonAction() override;

private:
    IPushRequestConfirm* _pushController = nullptr;
};

} // namespace core
