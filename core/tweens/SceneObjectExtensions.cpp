/*
 * Puts a whole object tree on one layer by plain recursion: a call sets its own object, then
 * repeats itself for the owner of each direct child. The overload taking a name resolves it once
 * and hands the number on.
 */
#include "core/tweens/SceneObjectExtensions.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/LayerTable.h"

#include <string>

namespace core::tweens {

void SceneObjectExtensions::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        SetLayerRecursively(t.GetChild(i).Owner(), layer);
}

void SceneObjectExtensions::SetLayerRecursively(engine::GameObject& object, std::string_view layerName,
                                                const engine::LayerTable& layers) {
    const int layer = layers.NameToLayer(layerName);
    if (layer < 0) {
        engine::LogWarning("Layers", "no layer is named '" + std::string(layerName) + "'; '" + object.Name() +
                                         "' keeps its layers");
        return;
    }
    // The lookup is settled before the first object changes, so an unknown name can't leave the
    // tree half switched.
    SetLayerRecursively(object, layer);
}

} // namespace core::tweens
