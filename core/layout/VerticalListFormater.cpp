/*
 * Walks the list once, placing each label that has text at a running y.
 */
#include "core/layout/VerticalListFormater.h"

#include "engine/Transform.h"

namespace core {

void VerticalListFormater::Rebuild() {
    float y = 0;
    for (const auto& ref : _list) {
        engine::Label* label = ref.Get();
        if (!label || label->Text().empty()) continue;
        engine::Transform& transform = label->GetTransform();
        engine::Vec3 local = transform.LocalPosition();
        local.y = y;
        transform.SetLocalPosition(local);
        y -= label->RenderedSize().y + _offset;
    }
    // Heights 2 and 3 with offset 1 sit at 0 and -3; y ends at -7 and the height is -8.
    _height = y - _offset;
}

} // namespace core
