/*
 * Shows a faded copy of a sample object travelling from the sample to the target, over and over.
 * EnsureSampleInstance builds the copy once, and RunSequence drives it with a move tween handed in
 * by the caller, which lets a derived hint change only the route. Hiding stops the sequence and
 * switches the copy off for the next show. KillSampleInstance and OnDestroy are what remove it.
 */
#include "gameplay/tutorial/DragTutorialItem.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <limits>

namespace gameplay {
namespace {

// The smallest positive float, so comparing with it in effect asks whether the alpha is above 0.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
// The ghost appears at 0.5 s and moves until 1.5. Fading and scaling run from 1.3 to 1.7, so they
// begin 0.2 s before it arrives.
constexpr double ShowAt = 0.5;
constexpr double MoveTime = 1.0;
constexpr double FadeAt = 1.3;
constexpr double FadeTime = 0.4;

// Eyes drawn as two children switched by the item's own logic: the copy keeps them open.
void OpenEyes(engine::GameObject& object) {
    engine::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::GameObject& child = t.GetChild(i).Owner();
        // Only nodes without a renderer of their own are switched. The search still goes down
        // through every child, whether it matched or not.
        if (!child.GetComponent<engine::Renderer>()) {
            if (child.Name() == "Eye")
                child.SetActive(true);
            else if (child.Name() == "Eye_Close")
                child.SetActive(false);
        }
        OpenEyes(child);
    }
}

} // namespace

DragTutorialItem::~DragTutorialItem() = default;

// Null makes the hint's own object the sample. A copy that already exists is not rebuilt; call
// KillSampleInstance for the next show to use the new sample.
void DragTutorialItem::SetNewItem(engine::Transform* sample) {
    _itemSample =
        sample ? engine::Ref<engine::GameObject>(&sample->Owner()) : engine::Ref<engine::GameObject>();
}

engine::Transform& DragTutorialItem::Sample() const {
    if (auto* sample = _itemSample.Get()) return sample->GetTransform();
    return GetTransform();
}

void DragTutorialItem::KillSampleInstance() {
    // Stopped first, because the sequence's tweens act on the copy's transform and sprites.
    StopSequence();
    if (auto* copy = _sampleInstance.Get()) copy->Destroy();
    _sampleInstance.Reset();
    _sampleSprites.clear();
}

// Starts the phrase schedule alone, without a ghost.
void DragTutorialItem::VoiceTutorial() {
    BaseTutorialItem::ShowTutorial();
}

engine::GameObject* DragTutorialItem::EnsureSampleInstance(bool openEyes) {
    // An existing copy is returned as it is, so openEyes matters only in the call that creates it.
    if (auto* copy = _sampleInstance.Get()) return copy;
    engine::Transform& sample = Sample();
    // At the scene's root, so its local scale is a world scale; it is the hint's, destroyed with it.
    engine::Ref<engine::GameObject> made = GetWorld().InstantiateLook(sample.Owner(), nullptr);
    if (!made) return nullptr;
    engine::GameObject& copy = *made;
    copy.SetName(sample.Owner().Name() + "_Hint");
    if (openEyes) OpenEyes(copy);
    _sampleSprites.clear();
    for (auto* sprite : copy.GetComponentsInChildren<engine::Renderer>(true)) {
        // Sprites at alpha 0 stay at 0, so parts hidden in the sample do not appear in the ghost.
        if (sprite->Alpha() > Epsilon) sprite->SetAlpha(GhostAlpha);
        _sampleSprites.emplace_back(sprite);
    }
    copy.SetActive(false);
    copy.GetTransform().SetRotation(sample.Rotation());
    _sampleInstance = made;
    return &copy;
}

// Judged by the current alpha, so a sprite at 0 is passed over both when the loop resets the alpha
// and when HideTutorial does.
std::vector<engine::Renderer*> DragTutorialItem::VisibleSprites() const {
    std::vector<engine::Renderer*> visible;
    for (const auto& ref : _sampleSprites)
        if (auto* sprite = ref.Get(); sprite && sprite->Alpha() > Epsilon) visible.push_back(sprite);
    return visible;
}

engine::Vec3 DragTutorialItem::StartPoint() const {
    const engine::Vec3 sample = Sample().Position();
    // One unit below the smaller z of the object and its target: depths 5 and 3 give 2. The x and
    // y come from the sample, which may stand elsewhere.
    const float depth = std::min(GetTransform().Position().z, PointedPlace().Position().z) - 1;
    return {sample.x, sample.y, depth};
}

engine::Vec3 DragTutorialItem::EndPoint() const {
    const engine::Vec3 target = PointedPlace().Position();
    return {target.x, target.y, StartPoint().z};
}

void DragTutorialItem::ShowTutorial() {
    BaseTutorialItem::ShowTutorial();
    engine::GameObject* copy = EnsureSampleInstance(true);
    if (!copy || !_tweens) return;
    RunSequence(_tweens->Move(copy->GetTransform(), EndPoint(), MoveTime).SetEase(engine::Ease::InOutCubic));
}

// Expects the copy to exist already and the move to act on it; without a copy or a tween engine it
// only stops the old sequence.
void DragTutorialItem::RunSequence(engine::Tween move) {
    StopSequence();
    engine::GameObject* copy = _sampleInstance.Get();
    if (!copy || !_tweens) return;
    engine::Transform& t = copy->GetTransform();
    const engine::Vec3 start = StartPoint();
    const float sampleRotation = Sample().Rotation();
    t.SetPosition(start);
    t.SetRotation(sampleRotation);
    const std::vector<engine::Renderer*> visible = VisibleSprites();
    // The callbacks hold a checked reference instead of this, so one that runs after the hint is
    // destroyed does nothing.
    engine::Ref<DragTutorialItem> self(this);

    _sequence = _tweens->CreateSequence(*this);
    // Runs at the start of every loop, putting the copy back and keeping it hidden until ShowAt.
    // The start is captured once per show, so a sample that moves meanwhile does not shift it.
    _sequence.InsertCallback(0, [self, start] {
        if (auto* copy = self ? self->_sampleInstance.Get() : nullptr) {
            copy->GetTransform().SetPosition(start);
            copy->SetActive(false);
        }
    });
    _sequence.InsertCallback(ShowAt, [self] {
        auto* copy = self ? self->_sampleInstance.Get() : nullptr;
        if (!copy) return;
        for (auto* sprite : self->VisibleSprites())
            sprite->SetAlpha(GhostAlpha);
        // Undoes the previous loop's scaling to EndScale. The copy has no parent, so the sample's
        // world scale can be set as its local one.
        copy->GetTransform().SetLocalScale(self->Sample().LossyScale());
        copy->SetActive(true);
    });
    _sequence.Insert(ShowAt, move);
    for (auto* sprite : visible) {
        _sequence.Insert(FadeAt, core::tweens::SpriteRendererExtensions::SetAlpha(
                                     *_tweens, *sprite, FadedAlpha, static_cast<float>(FadeTime)));
    }
    _sequence.Insert(FadeAt, _tweens->Scale(t, EndScale, FadeTime).SetEase(engine::Ease::InOutCubic));
    _sequence.InsertCallback(LoopTime, [self] {
        if (auto* copy = self ? self->_sampleInstance.Get() : nullptr) copy->SetActive(false);
    });
    _sequence.SetLoops(-1, engine::LoopType::Restart);
    // Clears the handle when the sequence is killed from elsewhere too.
    _sequence.OnKill([self] {
        if (self) self->_sequence.Reset();
    });
}

void DragTutorialItem::StopSequence() {
    _sequence.Kill();
    _sequence.Reset();
}

void DragTutorialItem::HideTutorial() {
    BaseTutorialItem::HideTutorial();
    StopSequence();
    if (auto* copy = _sampleInstance.Get()) {
        copy->SetActive(false);
        // Killing the sequence leaves the alpha wherever the fade had got to. The next run sets
        // GhostAlpha again at ShowAt.
        for (auto* sprite : VisibleSprites())
            sprite->SetAlpha(1);
    }
}

void DragTutorialItem::OnDestroy() {
    StopSequence();
    // The copy is not a child of this object, so it has to be destroyed explicitly.
    if (auto* copy = _sampleInstance.Get()) copy->Destroy();
}

HintGesture DragTutorialItem::Gesture() const {
    HintGesture g;
    g.kind = HintGesture::Kind::Drag;
    // Starts at this object, not at the sample, and uses real depths: the drag has to take hold of
    // the item itself, while the ghost only illustrates it.
    g.points = {GetTransform().Position(), PointedPlace().Position()};
    return g;
}

} // namespace gameplay
