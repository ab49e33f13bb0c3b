#pragma once

namespace engine {
class World;
}

namespace app {

// Registers a scene for every level and the templates the composition root is given.
void RegisterScenes(engine::World& world);
void RegisterTemplates(engine::World& world);

} // namespace app
