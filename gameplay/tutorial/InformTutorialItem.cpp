/*
 * Switches one extra object on and off in step with the hint, after the base class has done its
 * part, and skips that step when no object is held.
 */
#include "gameplay/tutorial/InformTutorialItem.h"

#include "engine/GameObject.h"

namespace gameplay {

void InformTutorialItem::SetInformObject(engine::GameObject* object) {
    _informObj = object ? engine::Ref<engine::GameObject>(object) : engine::Ref<engine::GameObject>();
}

void InformTutorialItem::ShowTutorial() {
    BaseTutorialItem::ShowTutorial();
    if (auto* object = _informObj.Get()) object->SetActive(true);
}

void InformTutorialItem::HideTutorial() {
    BaseTutorialItem::HideTutorial();
    if (auto* object = _informObj.Get()) object->SetActive(false);
}

} // namespace gameplay
