#include "frontend/authors/AuthorsCreditsPage.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/ScrollView.h"
#include "frontend/authors/AuthorsListHolder.h"
#include "frontend/authors/AuthorsScrollableArea.h"

namespace frontend {
namespace {

struct LabelLook {
    float size;
    engine::Color color;
};
constexpr engine::Color Grape{0.42f, 0.26f, 0.70f, 1};
constexpr engine::Color Ink{0.16f, 0.18f, 0.30f, 1};
constexpr engine::Color Soft{0.30f, 0.33f, 0.45f, 1};

Buffer MakeBuffer(engine::World& world, engine::TextRenderer& text, engine::GameObject& root, LabelLook look,
                  float width) {
    return Buffer(
        [&world, &text, look, width](engine::GameObject& r) -> AuthorsLabel& {
            engine::GameObject& o = world.CreateObject("AuthorsLabel", &r.GetTransform());
            o.SetLayer(core::ICreditsPage::CreditsLayer);
            engine::GameObject& textObject = world.CreateObject("Text", &o.GetTransform());
            textObject.SetLayer(core::ICreditsPage::CreditsLayer);
            auto& label = textObject.AddComponent<engine::Label>(text);
            label.SetFontSize(look.size);
            label.SetColor(look.color);
            label.SetAlignment("Top");
            label.SetRectSize({width, 0});
            label.SetWordWrap(true);
            auto& authors = o.AddComponent<AuthorsLabel>();
            authors.Setup(&label);
            o.SetActive(false);
            return authors;
        },
        root);
}

} // namespace

engine::GameObject& AuthorsCreditsPage::BuildCredits(engine::Transform& parent, engine::Camera& camera,
                                                     engine::Vec2 size) {
    engine::World& world = _container.Resolve<engine::World>();
    engine::TextRenderer& text = _container.Resolve<engine::TextRenderer>();
    engine::GameObject& root = world.CreateObject("Credits", &parent);
    auto& view = root.AddComponent<engine::ScrollView>();
    view.Setup(_container.Resolve<engine::InputSystem>(), camera, size, core::ICreditsPage::CreditsLayer);
    engine::GameObject& labels = world.CreateObject("Labels", &view.Content().GetTransform());
    labels.SetLayer(core::ICreditsPage::CreditsLayer);
    labels.GetTransform().SetLocalPosition({0, -0.2f, 0});
    engine::GameObject& buffers = world.CreateObject("Buffers", &view.Content().GetTransform());
    buffers.SetLayer(core::ICreditsPage::CreditsLayer);

    auto& area = root.AddComponent<AuthorsScrollableArea>();
    AuthorsScrollableArea::Parts parts;
    parts.holder = _container.TryResolve<AuthorsListHolder>();
    parts.clipView = &view;
    parts.labelsParent = &labels;
    const float width = size.x - 0.8f;
    parts.categoryLabelBuffer = MakeBuffer(world, text, buffers, {0.62f, Grape}, width);
    parts.postLabelBuffer = MakeBuffer(world, text, buffers, {0.46f, Ink}, width);
    parts.membersLabelBuffer = MakeBuffer(world, text, buffers, {0.36f, Soft}, width);
    parts.offsets = {0.25f, 0.1f, 0.6f, 0.3f};
    area.Setup(std::move(parts));
    return root;
}

} // namespace frontend
