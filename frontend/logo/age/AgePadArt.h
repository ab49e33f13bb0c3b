#pragma once
#include "engine/Math.h"
#include "frontend/logo/age/AgePadButtonState.h"

namespace core {
class PopupArt;
}
namespace engine {
class Container;
class Transform;
} // namespace engine

namespace frontend::logo::age {

class AgeInputView;
class AgeResetButton;

// The number pad drawn in code: a display, the digits in three columns, a reset key and the place of the
// accept key, whose two looks (on and off) it also draws. Shared by the start-up window and the
// questionnaire.
struct AgePadArt {
    static constexpr float Height = 9.8f; // from the top of the display to the bottom row

    struct Parts {
        AgeInputView* view = nullptr;
        AgeResetButton* reset = nullptr;
        engine::GameObject* accept = nullptr; // put the accept button on it
        AgePadButtonState acceptLook;
    };
    // `top` is the display's top edge in the parent's space.
    static Parts Build(core::PopupArt& art, engine::Container& container, engine::Transform& parent,
                       engine::Vec2 top, int order);
};

} // namespace frontend::logo::age
