/*
 * Builds the level character out of a still picture that is swapped and tweened, driven by an
 * animator whose states are start and stop functions. Place hangs an anchor in the lower left
 * corner of the camera view, has Build make the character under it and gives the resulting
 * animator to the gameplay. Each state first resets the body, then sets its picture and starts its
 * tweens, so no state inherits the motion of the one before.
 */
#include "gameplay/scenes/TitleCharacter.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/level/CategoryGameplayController.h"
#include "gameplay/scenes/LevelArt.h"

#include <memory>

namespace gameplay {

engine::Animator* TitleCharacter::Build(engine::World& world, engine::Container& container,
                                        engine::Transform& parent, float height) {
    engine::GameObject& root = world.CreateObject("TitleCharacter", &parent);
    // All motion is applied to this child. The root stays where its parent puts it, and the reset
    // can simply go back to zero.
    engine::GameObject& body = world.CreateObject("Body", &root.GetTransform());
    auto& animator = root.AddComponent<engine::Animator>();
    auto* render = container.TryResolve<engine::RenderSystem>();
    auto* tweens = container.TryResolve<engine::TweenEngine>();
    engine::SpriteRenderer* picture =
        LevelArt::Picture(world, container, body.GetTransform(), IdlePicture, height);
    if (picture) picture->SetSortingOrder(6);
    // The state functions are kept by the animator and run later, so they hold checked references
    // instead of raw pointers. A missing picture leaves the reference empty and the pose change is
    // skipped.
    engine::Ref<engine::SpriteRenderer> sprite(picture);
    engine::Ref<engine::GameObject> bodyRef(&body);
    auto pose = [render, sprite](const char* path) {
        if (render && sprite) sprite->SetSprite(render->Sprites().GetImage(path));
    };
    auto reset = [bodyRef, tweens] {
        if (!bodyRef) return;
        // Tweens must be killed before the values are restored, or a running one would overwrite
        // them on its next update. This matters most for Idle, whose tween never ends by itself.
        if (tweens) tweens->KillAll(bodyRef->GetTransform());
        bodyRef->GetTransform().SetLocalPosition({});
        bodyRef->GetTransform().SetLocalRotation(0);
        bodyRef->GetTransform().SetLocalScale({1, 1, 1});
    };
    auto state = [&](const char* name, const char* picturePath, float length,
                     std::function<void(engine::TweenEngine&, engine::Transform&)> move) {
        engine::AnimatorState s;
        s.name = name;
        s.length = length;
        // Everything is captured by value because this function outlives Build. The picture path
        // is still a bare pointer, so pass only strings that live for the whole program.
        s.start = [pose, reset, picturePath, move, tweens, bodyRef] {
            reset();
            pose(picturePath);
            if (tweens && bodyRef && move) move(*tweens, bodyRef->GetTransform());
        };
        s.stop = reset;
        animator.AddState(std::move(s));
    };
    // Minus one loops endlessly; one sway out and back takes 2 x 1.0 seconds, the state's length.
    state("Idle", IdlePicture, 2.0f, [](engine::TweenEngine& t, engine::Transform& b) {
        t.Scale(b, engine::Vec3{1.03f, 0.97f, 1}, 1.0)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    });
    // Four passes of 0.22 take 0.88 seconds, inside the 0.9 length. The even count brings the body
    // back to the ground.
    state("Happy_1", HappyPicture, 0.9f, [](engine::TweenEngine& t, engine::Transform& b) {
        t.LocalMoveY(b, 0.7f, 0.22).SetEase(engine::Ease::OutQuad).SetLoops(4, engine::LoopType::Yoyo);
    });
    state("Happy_2", HappyPicture, 0.9f, [](engine::TweenEngine& t, engine::Transform& b) {
        // Six turns of 0.15 fill the 0.9 seconds exactly, so a longer turn would be cut off by the
        // state's end.
        t.LocalRotate(b, 6, 0.15).SetEase(engine::Ease::InOutSine).SetLoops(6, engine::LoopType::Yoyo);
        t.Scale(b, 1.06f, 0.3).SetEase(engine::Ease::OutBack).SetLoops(2, engine::LoopType::Yoyo);
    });
    state("Wrong", WrongPicture, 0.7f, [](engine::TweenEngine& t, engine::Transform& b) {
        // Eight passes of 0.07 take 0.56 of the 0.7 seconds, leaving a short rest in the wrong
        // pose.
        t.LocalMoveX(b, 0.15f, 0.07).SetEase(engine::Ease::InOutSine).SetLoops(8, engine::LoopType::Yoyo);
    });
    // The empty source name lets a trigger interrupt whichever state is playing. The way back has
    // no condition and waits for the state to finish.
    for (const char* trigger : {"Happy_1", "Happy_2", "Wrong"}) {
        animator.AddTransition({"", trigger, {{engine::AnimatorConditionKind::Trigger, trigger}}, false, 1});
        animator.AddTransition({trigger, "Idle", {}, true, 1});
    }
    return &animator;
}

void TitleCharacter::Place(engine::World& world, engine::Container& container,
                           CategoryGameplayController& gameplay, engine::Vec2 offsetPixels, float height) {
    engine::GameObject& anchor = world.CreateObject("CharacterAnchor", &gameplay.GetTransform());
    anchor.GetTransform().SetLocalPosition({0, 0, -1});
    auto& point = anchor.AddComponent<engine::CameraAnchor>();
    point.SetAnchorPoint(engine::AnchorPoint::LowerLeft);
    point.SetAnchorOffsetPixels(offsetPixels);
    // The anchor joins the gameplay's own list, alongside the other anchors the gameplay keeps.
    gameplay.Anchors().emplace_back(&point);
    gameplay.SetAnimator(Build(world, container, anchor.GetTransform(), height));
}

} // namespace gameplay
