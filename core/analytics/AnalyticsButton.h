#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h" // completes the item's camera handle

#include <string>
#include <vector>

namespace core {

// An older analytics button: while enabled it listens to its item's clicks and reports nothing.
class AnalyticsButton : public engine::Component {
public:
    AnalyticsButton(engine::UIItem* uiItem, std::string category, std::vector<std::string> steps);

    const std::string& Category() const { return _category; }
    const std::vector<std::string>& Steps() const { return _steps; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick() {}

    engine::Ref<engine::UIItem> _uiItem;
    std::string _category;
    std::vector<std::string> _steps;
    engine::Subscription _click;
};

} // namespace core
