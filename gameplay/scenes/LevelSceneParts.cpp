/*
 * Builds the reusable pieces of the drag levels as plain object trees under a parent given by the
 * caller. The bubble and the character each hang from an anchor object, whose reference is added
 * to the caller's list because no camera is set here. The caller adds the behaviour: it uses the
 * returned objects to place the main item, attach an item component or play the character.
 */
#include "gameplay/scenes/LevelSceneParts.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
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
    // The list must belong to someone who gives the anchors their camera; an anchor left out of it
    // could not be reached that way.
    anchors.emplace_back(&point);
    engine::GameObject& bubble = w.CreateObject("Bubble", &anchor.GetTransform());
    bubble.GetTransform().SetLocalScale({scale, scale, 1});
    if (auto* picture = LevelArt::Picture(w, c, bubble.GetTransform(), "Gameplay/UI/Bubble", 4.4f))
        picture->SetSortingOrder(5);
    engine::GameObject& holder = w.CreateObject("BubbleItemWP", &bubble.GetTransform());
    holder.GetTransform().SetLocalPosition({0, 0.15f, -0.5f});
    // The holder scales by 1.33, so an item picture of 2.5 units at local scale 1 spans about 3.3
    // units inside the 4.4 bubble once the bubble itself is at full scale.
    holder.GetTransform().SetLocalScale({1.9f * 0.7f, 1.9f * 0.7f, 1});
    return {&bubble, &holder};
}

engine::GameObject& LevelSceneParts::MakeDragObject(engine::World& w, engine::Container& c,
                                                    engine::Transform* parent, const std::string& itemName) {
    engine::GameObject& object = w.CreateObject("Item_" + itemName, parent);
    engine::GameObject& visual = w.CreateObject("Visual", &object.GetTransform());
    if (auto* picture =
            LevelArt::Picture(w, c, visual.GetTransform(), "Gameplay/Items/" + itemName, LevelArt::ItemSize))
        picture->SetSortingOrder(8);
    // The collider sits on the root, while the fitting scale is set on the picture's own object
    // below, so it stays a 2.5 unit square even for a narrow picture or when no picture could be
    // made.
    object.AddComponent<engine::BoxCollider>(engine::Vec3{LevelArt::ItemSize, LevelArt::ItemSize, 0});
    object.AddComponent<engine::UIItem>();
    object.AddComponent<engine::UIDragFollower>();
    return object;
}

engine::Animator* LevelSceneParts::AddCharacter(engine::World& w, engine::Container& c,
                                                engine::GameObject& gameplay,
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
