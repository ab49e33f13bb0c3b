#pragma once
#include "engine/Math.h"

#include <string_view>

namespace engine {
class Container;
class GameObject;
class Transform;
class World;
} // namespace engine

namespace frontend {

class AnotherAppsButton;
class ParentalCustomizationButton;
class PublisherButton;

// The menu's small side buttons, drawn in code and given their services from the container.
struct MenuSideButtons {
    static constexpr float ButtonSize = 1.15f; // world units of the menu camera
    static constexpr float Spacing = 1.45f;
    static constexpr std::string_view ParentalCustomizationPath = "Popups/ParentalCustomization";

    struct StoreButtons {
        PublisherButton* publisher;
        AnotherAppsButton* anotherApps;
    };
    // The publisher and other-apps buttons in a row from the parent's origin to the right.
    static StoreButtons PlaceStoreButtons(engine::World& world, engine::Container& container,
                                          engine::Transform& parent);
    // The parents' category button at the parent's origin: it opens the category switches behind the
    // parental gate.
    static engine::GameObject& PlaceParentsButton(engine::World& world, engine::Container& container,
                                                  engine::Transform& parent);

    // The parents' category popup: a switch with its carriage and name for each category.
    static void RegisterTemplates(engine::World& world);
};

} // namespace frontend
