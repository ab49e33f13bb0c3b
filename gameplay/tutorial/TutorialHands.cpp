#include "gameplay/tutorial/TutorialHands.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/tutorial/DragTutorialAnimator.h"
#include "gameplay/tutorial/TapTutorialAnimation.h"

namespace gameplay {
namespace {

// Over everything else of a level, popups aside.
constexpr int HandSortingOrder = 400;
// The picture's fingertip sits this far below its top, as a share of its height.
constexpr float FingertipInset = 0.03f;

// The hand picture under `parent`, placed so that its fingertip is at the parent's origin: a turn or a
// press of the parent then happens about the tip.
engine::SpriteRenderer* HandPicture(engine::World& w, engine::Container& c, engine::Transform& parent,
                                    std::string_view picture) {
    engine::SpriteRenderer* sprite =
        LevelArt::Picture(w, c, parent, picture, TutorialHands::HandSize, "Picture");
    if (!sprite) return nullptr;
    sprite->SetSortingOrder(HandSortingOrder);
    const float height = sprite->Size().y * sprite->GetTransform().LocalScale().y;
    sprite->GetTransform().SetLocalPosition({0, -height * (0.5f - FingertipInset), 0});
    return sprite;
}

} // namespace

void TutorialHands::Register(engine::World& world) {
    world.RegisterTemplate(
        std::string(TapHandPath),
        [](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            engine::GameObject& root = w.CreateObject("TapHand", parent);
            engine::GameObject& hand = w.CreateObject("Hand", &root.GetTransform());
            engine::SpriteRenderer* sprite = HandPicture(w, c, hand.GetTransform(), TapHandPicture);
            auto& animation = root.AddComponent<TapTutorialAnimation>();
            animation.SetTweens(c.TryResolve<engine::TweenEngine>());
            animation.SetHand(&hand.GetTransform(), sprite);
            return root;
        });
    world.RegisterTemplate(
        std::string(DragHandPath),
        [](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            engine::GameObject& root = w.CreateObject("DragHand", parent);
            engine::GameObject& offset = w.CreateObject("Offset", &root.GetTransform());
            engine::SpriteRenderer* sprite = HandPicture(w, c, offset.GetTransform(), DragHandPicture);
            auto& animator = root.AddComponent<DragTutorialAnimator>();
            animator.SetTweens(c.TryResolve<engine::TweenEngine>());
            animator.SetParts(&offset.GetTransform(), sprite);
            return root;
        });
}

} // namespace gameplay
