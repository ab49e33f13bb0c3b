#include "gameplay/scenes/LevelSceneParts.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/scenes/TitleCharacter.h"

namespace gameplay {

LevelSceneParts::MainItemBubble
LevelSceneParts::AddMainItemBubble(engine::World& w, engine::Container& c, engine::GameObject& gameplay,
                                   std::vector<engine::Ref<engine::CameraAnchor>>& anchors, float scale) {
    engine::GameObject& anchor = w.CreateObject("BubbleAnchor", &gameplay.GetTransform());
    anchor.GetTransform().SetLocalPosition({0, 0, -1});
    auto& point = anchor.AddComponent<engine::CameraAnchor>();
    point.SetAnchorPoint(engine::AnchorPoint::UpperLeft);
    point.SetAnchorOffsetPixels({250, -300});
    anchors.emplace_back(&point);
    engine::GameObject& bubble = w.CreateObject("Bubble", &anchor.GetTransform());
    bubble.GetTransform().SetLocalScale({scale, scale, 1});
    if (auto* picture = LevelArt::Picture(w, c, bubble.GetTransform(), "Gameplay/UI/Bubble", 4.4f))
        picture->SetSortingOrder(5);
    engine::GameObject& holder = w.CreateObject("BubbleItemWP", &bubble.GetTransform());
    holder.GetTransform().SetLocalPosition({0, 0.15f, -0.5f});
    holder.GetTransform().SetLocalScale({1.9f * 0.7f, 1.9f * 0.7f, 1});
    return {&bubble, &holder};
}

engine::Animator* LevelSceneParts::AddCharacter(engine::World& w, engine::Container& c, engine::GameObject& gameplay,
                                                std::vector<engine::Ref<engine::CameraAnchor>>& anchors) {
    engine::GameObject& anchor = w.CreateObject("CharacterAnchor", &gameplay.GetTransform());
    anchor.GetTransform().SetLocalPosition({0, 0, -1});
    auto& point = anchor.AddComponent<engine::CameraAnchor>();
    point.SetAnchorPoint(engine::AnchorPoint::LowerLeft);
    point.SetAnchorOffsetPixels({195, 215});
    anchors.emplace_back(&point);
    return TitleCharacter::Build(w, c, anchor.GetTransform(), 3.2f);
}

} // namespace gameplay
