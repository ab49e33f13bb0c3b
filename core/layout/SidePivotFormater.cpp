/*
 * Computes where the ends of a label's text lie and moves a pivot object to each in world x. The
 * setters do not move the pivots, which stay put until the next Rebuild.
 */
#include "core/layout/SidePivotFormater.h"

namespace core {

engine::Transform* SidePivotFormater::PivotData::Transform() const {
    engine::GameObject* object = _transform.Get();
    return object ? &object->GetTransform() : nullptr;
}

void SidePivotFormater::SetLabel(engine::Label& label) {
    _label = label;
    label.SetAlignment(_alignment);
}

void SidePivotFormater::SetLabelAlignment(std::string alignment) {
    _alignment = std::move(alignment);
    if (engine::Label* label = _label.Get()) label->SetAlignment(_alignment);
}

void SidePivotFormater::SetLabelRectSize(engine::Vec2 size) {
    // A zero or negative width is kept as 0, which Place reads as no rect.
    _rectWidth = size.x > 0 ? size.x : 0;
    if (engine::Label* label = _label.Get()) label->SetRectSize(size);
}

void SidePivotFormater::Rebuild() {
    Place(_rightPivot, Direction::right);
    Place(_leftPivot, Direction::left);
}

void SidePivotFormater::Place(const PivotData& pivot, Direction direction) {
    engine::Transform* transform = pivot.Transform();
    engine::Label* label = _label.Get();
    if (!transform || !label) return;
    const float rendered = label->RenderedSize().x;
    // Without a rect the label is exactly as wide as its text.
    const float rect = _rectWidth > 0 ? _rectWidth : rendered;
    float side = 0;
    if (_alignment.find("Left") != std::string::npos)
        side = -1;
    else if (_alignment.find("Right") != std::string::npos)
        side = 1;
    const float dir = static_cast<float>(direction);
    // The first term finds the text's centre inside the rect, the second goes from there past its
    // end. With rect 10, text 4, offset 1 and "Left" at label x 0, the centre is -3, so the left
    // pivot goes to -6 and the right to 0.
    const float x = (rect - rendered) * 0.5f * side + (rendered * 0.5f + pivot.Offset()) * dir +
                    label->GetTransform().Position().x;
    engine::Vec3 position = transform->Position();
    position.x = x;
    transform->SetPosition(position);
}

} // namespace core
