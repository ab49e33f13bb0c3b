#pragma once
#include "core/ui/AbstractToucheObject.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

namespace frontend::logo::age {

// The two looks of a pad button that can be switched off: one object shown while on, the other while off;
// touches land only while on.
struct AgePadButtonState {
    engine::Ref<engine::GameObject> active;
    engine::Ref<engine::GameObject> inactive;

    void Apply(core::AbstractToucheObject& button, bool on) const {
        if (active) active->SetActive(on);
        if (inactive) inactive->SetActive(!on);
        button.SetColliderState(on);
    }
};

} // namespace frontend::logo::age
