#include "core/scenes/LoadscreenTemplate.h"

#include "core/scenes/LoadscreenManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace core {

void RegisterLoadscreenTemplate(engine::World& world) {
    world.RegisterTemplate(std::string(LoadscreenTemplatePath),
                           [](engine::World& w, engine::Transform* parent, engine::Container&) -> engine::GameObject& {
                               engine::GameObject& root = w.CreateObject("Loadscreen", parent);
                               engine::GameObject& screen = w.CreateObject("Screen", &root.GetTransform());
                               screen.SetActive(false);
                               root.AddComponent<LoadscreenManager>().SetScreen(&screen);
                               return root;
                           });
}

} // namespace core
