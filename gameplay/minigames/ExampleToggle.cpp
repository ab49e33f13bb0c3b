/*
 * Keeps an on-off state that clicks flip, mirrored by the check mark.
 */
#include "gameplay/minigames/ExampleToggle.h"

#include "engine/input/UIItem.h"

namespace gameplay {

void ExampleToggle::SetUIItem(engine::UIItem* item) {
    _click.Reset();
    if (!item) return;
    engine::Ref<ExampleToggle> self(this);
    _click = item->OnClick.Subscribe([self] {
        if (self) self->SetIsOn(!self->_isOn);
    });
}

void ExampleToggle::SetIsOn(bool on) {
    const bool changed = on != _isOn;
    _isOn = on;
    if (auto* mark = _checkMark.Get()) mark->SetActive(on);
    // Raised last, so listeners find the state and mark already updated; setting the same value
    // again stays silent.
    if (changed) OnValueChanged.Raise(on);
}

} // namespace gameplay
