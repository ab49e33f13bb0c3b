#pragma once
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseOutline.h"

namespace gameplay {

// An outline whose indicator (a child that draws the eye) switches on when asked.
class BubbleDragAndDropSimpleOutline : public BubbleDragAndDropBaseOutline {
public:
    void SetIndicator(engine::GameObject* indicator) { _indicator = indicator; }
    void EnableIndicator() override {
        if (auto* indicator = _indicator.Get()) indicator->SetActive(true);
    }
    engine::GameObject* Indicator() const { return _indicator.Get(); }

private:
    engine::Ref<engine::GameObject> _indicator;
};

} // namespace gameplay
