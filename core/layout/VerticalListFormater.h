#pragma once
#include "core/layout/AbstractTextFormater.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <vector>

namespace core {

// Stacks labels downwards from the formatter's origin, `Offset` apart; a label without text takes no room.
// Height is the extent the last rebuild filled, negative (downwards), the trailing gap included once more.
class VerticalListFormater : public AbstractTextFormater {
public:
    using AbstractTextFormater::AbstractTextFormater;

    float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }
    // Top to bottom.
    void SetList(std::vector<engine::Ref<engine::Label>> list) { _list = std::move(list); }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }

    void Rebuild() override;

private:
    float _offset = 0;
    std::vector<engine::Ref<engine::Label>> _list;
    float _height = 0;
};

} // namespace core
