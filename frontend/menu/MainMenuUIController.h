#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"

#include <vector>

namespace engine {
class Container;
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {
class ICategoryOrder;
}

namespace frontend {

// Moves the decorative groups of the menu's two screens on and off: the first screen's groups slide up
// out of sight, the category screen's slide down into it, the title and the scroll arrows scale.
class MainMenuUIController : public engine::Component {
public:
    static constexpr float Shift = 5;
    static constexpr float MoveTime = 0.5f;
    static constexpr float MoveDelay = 0.5f;
    static constexpr float ArrowsDelay = 3;
    static constexpr float ArrowsDelayFirstLaunch = 6;
    static constexpr float ArrowsBackDelay = 0.8f;

    // The category order (the default order when none is bound).
    void Inject(engine::Container& container);
    void Setup(engine::TweenEngine& tweens, std::vector<engine::Transform*> mainMenuUI,
               std::vector<engine::Transform*> chooseCategoryUI,
               std::vector<engine::Transform*> chooseCategoryScaledUI, engine::Transform* title);

    void ForceShowChooseCategoryUI();
    void ShowChooseCategoryUI();
    void ShowMainMenuUI();
    // The arrows' name keeps the system's spelling.
    void ChandeScrollButtonsState(bool state);

private:
    using Group = std::vector<engine::Ref<engine::GameObject>>;
    static Group Collect(const std::vector<engine::Transform*>& transforms);
    void MoveBy(const Group& group, float dy, float delay, bool outCubic);
    void Scale(engine::Transform& t, float to, float delay, bool grow);
    std::size_t CategoryCount() const;

    engine::TweenEngine* _tweens = nullptr;
    const gameplay::ICategoryOrder* _categoriesConfig = nullptr;
    Group _mainMenuUI;
    Group _chooseCategoryUI;
    Group _chooseCategoryScaledUI;
    engine::Ref<engine::GameObject> _title;
};

} // namespace frontend
