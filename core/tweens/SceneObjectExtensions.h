#pragma once
#include <string_view>

namespace engine {
class GameObject;
class LayerTable;
} // namespace engine

namespace core::tweens {

struct SceneObjectExtensions {
    // The object and, depth first, every descendant.
    static void SetLayerRecursively(engine::GameObject& object, int layer);
    // The layer looked up by name; an unknown name changes nothing and logs a line.
    static void SetLayerRecursively(engine::GameObject& object, std::string_view layerName,
                                    const engine::LayerTable& layers);
};

} // namespace core::tweens
