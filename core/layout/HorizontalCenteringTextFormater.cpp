/*
 * Places the visible labels in one row by their rendered widths. Rebuild measures first and moves
 * second, because the row's starting point depends on the total width.
 */
#include "core/layout/HorizontalCenteringTextFormater.h"

#include "engine/physics/BoxCollider.h"

namespace core {

engine::Transform* HorizontalCenteringTextFormater::LabelData::Transform() const {
    engine::GameObject* object = _transform.Get();
    return object ? &object->GetTransform() : nullptr;
}

void HorizontalCenteringTextFormater::Rebuild() {
    struct Placed {
        engine::Transform* transform;
        float width;
    };
    std::vector<Placed> shown;
    for (const LabelData& entry : _list) {
        engine::Transform* transform = entry.Transform();
        engine::Label* label = entry.Label();
        if (!transform || !label || !transform->Owner().ActiveInHierarchy()) continue;
        shown.push_back({transform, label->RenderedSize().x});
    }
    // Must precede the subtraction below: size() is unsigned, so 0 - 1 would wrap to a huge count.
    if (shown.empty()) return;

    float total = _offset * static_cast<float>(shown.size() - 1);
    for (const Placed& p : shown)
        total += p.width;
    // The cursor follows the edges, while each object is placed by its centre. Widths 2 and 4 with
    // offset 1 total 7: the cursor starts at -3.5 and the centres land at -2.5 and 1.5.
    float cursor = -total / 2;
    for (const Placed& p : shown) {
        cursor += p.width / 2;
        engine::Vec3 local = p.transform->LocalPosition();
        local.x = cursor;
        p.transform->SetLocalPosition(local);
        cursor += p.width / 2 + _offset;
        if (auto* collider = p.transform->Owner().GetComponent<engine::BoxCollider>()) {
            const engine::Vec3 size = collider->Size();
            collider->SetSize(engine::Vec3{p.width, size.y, size.z});
        }
    }
}

} // namespace core
