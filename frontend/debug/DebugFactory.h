#pragma once
#include "engine/Trackable.h"

namespace engine {
class Container;
class GameObject;
class TextRenderer;
class World;
} // namespace engine

namespace frontend {

class DebugBaseButton;
class DebugBaseDropDown;
class DebugLabel;
class DebugModuleButton;
class DebugSeparatorLabel;

// Makes the panel's widgets under a parent, on its layer. Buttons and drop-downs get their services from
// the container (the click sound); labels and separators are plain text.
class DebugFactory {
public:
    explicit DebugFactory(engine::Container& container);

    DebugBaseButton& CreateButton(engine::GameObject& parent, float width);
    DebugModuleButton& CreateModuleButton(engine::GameObject& parent, float width);
    DebugBaseDropDown& CreateDropDown(engine::GameObject& parent, float width);
    DebugLabel& CreateLabel(engine::GameObject& parent, float width);
    DebugSeparatorLabel& CreateSeparator(engine::GameObject& parent, float width);

private:
    engine::GameObject& NewObject(engine::GameObject& parent, const char* name);

    engine::Container& _container;
    engine::World& _world;
    engine::TextRenderer& _text;
};

} // namespace frontend
