/*
 * Builds the load screen when the world makes its template: a root placed far away and, under it,
 * a child that starts inactive and holds the camera, the dots and the component that moves them.
 * LoadingDots works from unscaled time, so the dots keep hopping while scaled time stands still.
 * The manager sits on the root rather than on the child, so hiding the child does not switch the
 * manager off with it, and it learns which object to show through SetScreen.
 */
#include "core/scenes/LoadscreenTemplate.h"

#include "core/scenes/LoadscreenManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"

#include <cmath>

namespace core {
namespace {

// Far from every scene camera, so only the load screen's own camera sees its dots.
constexpr engine::Vec3 LoadscreenPlace{10000, 0, 0};
constexpr float LoadscreenCameraDepth = 100;

// Three dots hopping one after the other: a wait that needs no words in any language.
class LoadingDots : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> dots;

protected:
    void Update() override {
        const double t = GetTime().unscaledTime;
        for (std::size_t i = 0; i < dots.size(); ++i) {
            auto* d = dots[i].Get();
            // A dot whose object is gone is passed over, but its index still counts, so the others
            // keep their place in the wave.
            if (!d) continue;
            // The sine runs at 6 radians a second, one cycle in about 1.05 s, and each dot trails
            // the one before it by 0.8 radians, about 0.13 s.
            const double phase = t * 6.0 - static_cast<double>(i) * 0.8;
            // Cutting off the negative half keeps a dot at rest for half of its cycle; the top of
            // a hop is 0.35.
            const float hop = static_cast<float>(std::max(0.0, std::sin(phase))) * 0.35f;
            auto p = d->GetTransform().LocalPosition();
            d->GetTransform().SetLocalPosition({p.x, hop, p.z});
        }
    }
};

} // namespace

void RegisterLoadscreenTemplate(engine::World& world) {
    world.RegisterTemplate(std::string(LoadscreenTemplatePath),
                           [](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
                               engine::GameObject& root = w.CreateObject("Loadscreen", parent);
                               root.GetTransform().SetLocalPosition(LoadscreenPlace);
                               engine::GameObject& screen = w.CreateObject("Screen", &root.GetTransform());
                               screen.SetActive(false);

                               engine::GameObject& cameraObject = w.CreateObject("Camera", &screen.GetTransform());
                               cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
                               auto& camera = cameraObject.AddComponent<engine::Camera>();
                               camera.SetDepth(LoadscreenCameraDepth);
                               camera.SetBackgroundColor({1.0f, 0.85f, 0.45f, 1.0f});

                               auto& dots = screen.AddComponent<LoadingDots>();
                               // Without a text renderer the screen is still made, with its camera
                               // and background but an empty list of dots.
                               if (auto* text = c.TryResolve<engine::TextRenderer>()) {
                                   for (int i = 0; i < 3; ++i) {
                                       engine::GameObject& dot = w.CreateObject("Dot", &screen.GetTransform());
                                       // For i = 0, 1, 2 this gives x = -0.9, 0, 0.9, a row
                                       // centred on the camera.
                                       dot.GetTransform().SetLocalPosition({(static_cast<float>(i) - 1.0f) * 0.9f, 0, 0});
                                       auto& label = dot.AddComponent<engine::Label>(*text);
                                       label.SetText("\u25CF");
                                       label.SetFontSize(0.9f);
                                       label.SetColor({0.36f, 0.23f, 0.55f, 1.0f});
                                       dots.dots.emplace_back(&dot);
                                   }
                               }
                               root.AddComponent<LoadscreenManager>().SetScreen(&screen);
                               return root;
                           });
}

} // namespace core
