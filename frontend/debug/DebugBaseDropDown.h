#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/ui/DropDown.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace frontend {

// A drop-down of labelled actions, in order: choosing an option runs the action at its position; the
// first option, shown at the start, runs only when chosen after another.
class DebugBaseDropDown : public engine::Component {
public:
    using Values = std::vector<std::pair<std::string, std::function<void()>>>;

    void Build(engine::TextRenderer& text, float width);
    void Init(Values values);
    engine::DropDown* Control() const { return _dropDown.Get(); }
    float Height() const;

private:
    engine::Ref<engine::DropDown> _dropDown;
    engine::TextRenderer* _text = nullptr;
    float _width = 3;
    Values _values;
    engine::Subscription _changed;
};

} // namespace frontend
