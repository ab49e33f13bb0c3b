#pragma once

namespace engine {
class Container;
class World;
} // namespace engine

namespace frontend {

class CustomizationPopup;
class ICategoriesSelection;

// The questionnaire drawn in code, asleep until shown: its own camera over the menu (a tap never reaches
// the menu behind it), a dimmed backdrop and a paper window with its six pages: greeting, age (number
// pad), gender, favourite categories, activities, setup.
struct CustomizationPopupArt {
    static constexpr float CameraSize = 7.68f;

    static CustomizationPopup& Build(engine::World& world, engine::Container& container,
                                     ICategoriesSelection* categories);
};

} // namespace frontend
