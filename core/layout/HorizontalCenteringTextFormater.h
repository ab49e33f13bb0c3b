#pragma once
#include "core/layout/AbstractTextFormater.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <vector>

namespace core {

// Lines labels up side by side, centred on the formatter's origin, `Offset` apart. Hidden entries take no
// room; an entry's box collider is made as wide as its text.
class HorizontalCenteringTextFormater : public AbstractTextFormater {
public:
    // The object that moves (the label's own or one that carries it) and the label measured.
    class LabelData {
    public:
        LabelData(engine::GameObject& object, engine::Label& label) : _transform(object), _label(label) {}
        engine::Transform* Transform() const;
        engine::Label* Label() const { return _label.Get(); }

    private:
        engine::Ref<engine::GameObject> _transform;
        engine::Ref<engine::Label> _label;
    };

    using AbstractTextFormater::AbstractTextFormater;

    float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }
    const std::vector<LabelData>& List() const { return _list; }
    void SetList(std::vector<LabelData> list) { _list = std::move(list); }

    void Rebuild() override;

private:
    float _offset = 1;
    std::vector<LabelData> _list;
};

} // namespace core
