#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

#include <array>
#include <functional>

namespace engine {
class TweenEngine;
class UIItem;
} // namespace engine
namespace core::utils {
template <class T> class GenericPool;
}

namespace gameplay {

class IFruitSlicingController;

// A thrown fruit: it turns as it flies up to its apex and down again, then goes back to its pool. A swipe
// through it or a press on it cuts it once: the middle fades, the two halves part and fall away to the
// bottom, each to a random place between the borders.
class FruitSlicingBaseFruit : public engine::Component {
public:
    using Pool = core::utils::GenericPool<FruitSlicingBaseFruit>;
    static constexpr double TurnTime = 5;
    static constexpr double RiseTime = 2, FallTime = 2;
    static constexpr float MinHalfTravel = 2; // how far at least a half falls sideways

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetParts(engine::Transform* left, engine::Transform* right, engine::Renderer* middle);
    void SetCutFx(engine::ParticleSystem* fx);
    void SetCollider(engine::Collider* collider);
    void SetUIItem(engine::UIItem* item);

    void Initialize(IFruitSlicingController* gameController, Pool* pool, engine::Transform* leftBorder,
                    engine::Transform* rightBorder);
    void Launch(std::array<engine::Vec3, 3> movePath, engine::Vec3 cuttedEndPoint,
                std::function<void()> onCuttedPartsDropped, float delay);
    virtual void PopFruit();
    virtual void RAZVALIT();
    virtual void Release();
    virtual void Restore();

    bool IsCut() const { return _cut; }
    engine::Collider* GetCollider() const { return _collider.Get(); }
    engine::Transform* Left() const { return _left ? &_left->GetTransform() : nullptr; }
    engine::Transform* Right() const { return _right ? &_right->GetTransform() : nullptr; }
    // The two x values the halves fall to, once cut.
    engine::Vec2 HalfEnds() const { return _halfEnds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A random value between a and b, whichever is larger.
    static float RandomBetween(float a, float b);

    engine::TweenEngine* _tweens = nullptr;
    // Parts and borders by their objects: a transform lives as long as its object.
    engine::Ref<engine::GameObject> _left, _right;
    engine::Ref<engine::Renderer> _middle;
    engine::Ref<engine::ParticleSystem> _cutFx;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::GameObject> _leftBorder, _rightBorder;
    engine::Vec3 _cuttedEndPoint;
    std::function<void()> _onCuttedPartsDropped;
    Pool* _releasePool = nullptr;
    IFruitSlicingController* _gameController = nullptr;
    engine::Subscription _press;
    engine::Tween _turn, _flight;
    bool _cut = false;
    engine::Vec2 _halfEnds;
    // The halves' places inside the fruit, to put them back when it is used again.
    engine::Vec3 _leftHome, _rightHome;
    float _leftHomeRotation = 0, _rightHomeRotation = 0;
};

} // namespace gameplay
