/*
 * Replays a placed item's phrases on a press, through the reference stored by Initialize; with no
 * item to reach, the press does nothing.
 */
#include "gameplay/items/PracticePlayVoiceButton.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/items/BaseDragItem.h"

namespace gameplay {

void PracticePlayVoiceButton::Initialize(BaseDragItem& item, engine::Vec2 colliderSize) {
    _item = &item;
    if (auto* box = Owner().GetComponent<engine::BoxCollider>()) box->SetSize(colliderSize);
}

void PracticePlayVoiceButton::ButtonPressed() {
    if (auto* item = _item.Get()) item->PlayVoiceAgain();
}

} // namespace gameplay
