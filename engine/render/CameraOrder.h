#pragma once
#include <vector>

namespace engine {

class Camera;
class World;

// The one order of cameras, shared by drawing and input. Drawing goes first to last: cameras that render
// into textures first (screen cameras may show those textures), then by depth, lower first, then in
// creation order. Input takes screen cameras only, last drawn first, and skips those whose input is off.
std::vector<Camera*> CamerasInDrawOrder(const World& world);
std::vector<Camera*> CamerasForInput(const World& world);

// The camera of the screen that scripted world points and the game's top layer go by: the screen camera
// tagged "MainCamera", else the screen camera drawn first. A camera that renders into a texture never is.
Camera* MainCamera(const World& world);

} // namespace engine
