/*
 * Sorts the world's cameras in CamerasInDrawOrder and derives the other two answers by filtering
 * that list, so drawing, input and the main camera agree on ties.
 */
#include "engine/render/CameraOrder.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

std::vector<Camera*> CamerasInDrawOrder(const World& world) {
    // FindComponents lists in creation order, so a stable sort keeps it as the last key.
    std::vector<Camera*> cameras = world.FindComponents<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->TargetTexture() != nullptr, bt = b->TargetTexture() != nullptr;
        // Returning at puts the camera with a texture first, whatever the depths are.
        if (at != bt) return at;
        return a->Depth() < b->Depth();
    });
    return cameras;
}

std::vector<Camera*> CamerasForInput(const World& world) {
    std::vector<Camera*> cameras = CamerasInDrawOrder(world);
    std::erase_if(cameras, [](const Camera* c) { return c->TargetTexture() || !c->InputEnabled(); });
    // Reversing the whole list also reverses ties: of two cameras at equal depth, the one created
    // later gets input first.
    std::reverse(cameras.begin(), cameras.end());
    return cameras;
}

Camera* MainCamera(const World& world) {
    std::vector<Camera*> cameras = CamerasInDrawOrder(world);
    std::erase_if(cameras, [](const Camera* c) { return c->TargetTexture() != nullptr; });
    for (Camera* c : cameras)
        if (c->Owner().Tag() == "MainCamera") return c;
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace engine
