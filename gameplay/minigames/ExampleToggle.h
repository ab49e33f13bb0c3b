#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

namespace engine {
class UIItem;
}

namespace gameplay {

// An on-off button of an example's panel: a tap flips it; its check mark shows while it is on.
class ExampleToggle : public engine::Component {
public:
    engine::Event<bool> OnValueChanged;

    void SetUIItem(engine::UIItem* item);
    void SetCheckMark(engine::GameObject* mark) { _checkMark = mark; }
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

private:
    engine::Ref<engine::GameObject> _checkMark;
    engine::Subscription _click;
    bool _isOn = false;
};

} // namespace gameplay
