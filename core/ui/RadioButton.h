#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

namespace core {

class RadioGroup;

// A button of a RadioGroup: two objects show whether it is the chosen one. A click asks the group to choose
// it; a button that was never given a group says so in the log.
class RadioButton : public AbstractButton {
public:
    // Either object may be absent.
    RadioButton(engine::GameObject* deactivated = nullptr, engine::GameObject* activated = nullptr);

    void RegisterGroup(RadioGroup& group);
    RadioGroup* Group() const { return _radioGroup.Get(); }

    virtual void Activate();
    virtual void Deactivate();

protected:
    void ButtonAction() override;

private:
    engine::Ref<engine::GameObject> _deactivated;
    engine::Ref<engine::GameObject> _activated;
    engine::Ref<RadioGroup> _radioGroup;
};

} // namespace core
