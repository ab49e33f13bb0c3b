#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Math.h"
#include "engine/Trackable.h"

namespace gameplay {

class BaseDragItem;

// The button over a placed practice item that says its phrases again.
class PracticePlayVoiceButton : public core::AbstractButton {
public:
    // Takes the item and makes its own box collider the size of the item's.
    void Initialize(BaseDragItem& item, engine::Vec2 colliderSize);

protected:
    void ButtonPressed() override;

private:
    engine::Ref<BaseDragItem> _item;
};

} // namespace gameplay
