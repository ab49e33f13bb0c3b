#pragma once
#include "core/layout/AbstractTextFormater.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <string>

namespace core {

// Pins decorations to both ends of a label's text: each pivot goes `Offset` beyond its side of the text,
// wherever the label's alignment puts the text inside its rect.
class SidePivotFormater : public AbstractTextFormater {
public:
    enum class Direction { left = -1, center = 0, right = 1 };

    class PivotData {
    public:
        PivotData() = default;
        PivotData(engine::GameObject& object, float offset) : _transform(object), _offset(offset) {}
        engine::Transform* Transform() const;
        float Offset() const { return _offset; }

    private:
        engine::Ref<engine::GameObject> _transform;
        float _offset = 0;
    };

    using AbstractTextFormater::AbstractTextFormater;

    // The engine's label does not report its alignment or rect, so the formatter is told them and passes
    // them on to the label: set them here, not on the label directly. A label starts centred, without a rect.
    void SetLabel(engine::Label& label);
    void SetLabelAlignment(std::string alignment);
    // 0 in a dimension: as large as the text.
    void SetLabelRectSize(engine::Vec2 size);
    const std::string& LabelAlignment() const { return _alignment; }
    float LabelRectWidth() const { return _rectWidth; }

    void SetRightPivot(PivotData pivot) { _rightPivot = pivot; }
    void SetLeftPivot(PivotData pivot) { _leftPivot = pivot; }

    void Rebuild() override;

private:
    void Place(const PivotData& pivot, Direction direction);

    engine::Ref<engine::Label> _label;
    std::string _alignment = "Center";
    float _rectWidth = 0;
    PivotData _rightPivot;
    PivotData _leftPivot;
};

} // namespace core
