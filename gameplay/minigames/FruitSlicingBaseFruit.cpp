/*
 * Runs one fruit through flight, cut and reuse. Initialize supplies the controller, pool and
 * borders that the flight's end and a cut rely on, so it comes before Launch. An uncut fruit ends
 * its flight in Release, which restores it and hands it to the pool. PopFruit instead reports the
 * cut and calls RAZVALIT, which stops the flight and sends the halves to the bottom.
 */
#include "gameplay/minigames/FruitSlicingBaseFruit.h"

#include "core/utils/GenericPool.h"
#include "engine/GameObject.h"
#include "engine/input/UIItem.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/minigames/IFruitSlicingController.h"

#include <algorithm>
#include <random>

namespace gameplay {

// Call it while the halves sit in their uncut places: the positions and rotations read here are
// what Restore puts back.
void FruitSlicingBaseFruit::SetParts(engine::Transform* left, engine::Transform* right, engine::Renderer* middle) {
    _left = left ? &left->Owner() : nullptr;
    _right = right ? &right->Owner() : nullptr;
    _middle = middle;
    if (left) {
        _leftHome = left->LocalPosition();
        _leftHomeRotation = left->LocalRotation();
    }
    if (right) {
        _rightHome = right->LocalPosition();
        _rightHomeRotation = right->LocalRotation();
    }
}

void FruitSlicingBaseFruit::SetCutFx(engine::ParticleSystem* fx) {
    _cutFx = fx;
}

void FruitSlicingBaseFruit::SetCollider(engine::Collider* collider) {
    _collider = collider;
}

void FruitSlicingBaseFruit::SetUIItem(engine::UIItem* item) {
    _press.Reset();
    if (!item) return;
    engine::Ref<FruitSlicingBaseFruit> self(this);
    _press = item->OnDown.Subscribe([self] {
        if (self) self->PopFruit();
    });
}

void FruitSlicingBaseFruit::Initialize(IFruitSlicingController* gameController, Pool* pool,
                                       engine::Transform* leftBorder, engine::Transform* rightBorder) {
    _gameController = gameController;
    _releasePool = pool;
    _leftBorder = leftBorder ? &leftBorder->Owner() : nullptr;
    _rightBorder = rightBorder ? &rightBorder->Owner() : nullptr;
}

void FruitSlicingBaseFruit::OnEnable() {
    if (!_tweens) return;
    // One relative turn of 360 degrees in 5 seconds is 72 degrees a second; it ends at the angle
    // it began with, so the endless restart shows no jump.
    _turn = _tweens->LocalRotate(GetTransform(), 360, TurnTime, engine::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

void FruitSlicingBaseFruit::OnDisable() {
    _turn.Kill();
    _flight.Kill();
}

void FruitSlicingBaseFruit::Launch(std::array<engine::Vec3, 3> movePath, engine::Vec3 cuttedEndPoint,
                                   std::function<void()> onCuttedPartsDropped, float delay) {
    _cuttedEndPoint = cuttedEndPoint;
    _onCuttedPartsDropped = std::move(onCuttedPartsDropped);
    // Placed at once, so the fruit waits out its delay at the start of the path.
    GetTransform().SetPosition(movePath[0]);
    if (!_tweens) return;
    engine::Ref<FruitSlicingBaseFruit> self(this);
    engine::Sequence flight = _tweens->CreateSequence(*this);
    // A negative delay counts as 0. With a delay of 1 the fruit reaches the apex after 3 seconds
    // and is released after 5; easing out, then in, makes it slow towards the apex and speed up
    // after it.
    flight.AppendInterval(std::max(0.0f, delay))
        .Append(_tweens->Move(GetTransform(), movePath[1], RiseTime).SetEase(engine::Ease::OutCubic))
        .Append(_tweens->Move(GetTransform(), movePath[2], FallTime).SetEase(engine::Ease::InCubic))
        .AppendCallback([self] {
            if (self) self->Release();
        });
    _flight = flight;
}

void FruitSlicingBaseFruit::PopFruit() {
    engine::Collider* collider = _collider.Get();
    // Cut once: the collider goes off with the first cut.
    if (_cut || (collider && !collider->Enabled())) return;
    // Set before the controller is told, so another cut during that call returns above; the flag
    // also guards a fruit without a collider.
    _cut = true;
    if (collider) collider->SetEnabled(false);
    if (_gameController) _gameController->FruitCutted();
    RAZVALIT();
}

float FruitSlicingBaseFruit::RandomBetween(float a, float b) {
    static thread_local std::mt19937 random{std::random_device{}()};
    // The distribution needs its lower bound first, and callers may pass the ends in either order.
    return std::uniform_real_distribution<float>(std::min(a, b), std::max(a, b))(random);
}

void FruitSlicingBaseFruit::RAZVALIT() {
    // Turn and flight stop first, or they would go on moving the parent and carry the halves
    // along.
    _turn.Kill();
    _flight.Kill();
    engine::Transform& t = GetTransform();
    if (_tweens) _tweens->KillAll(t);
    const engine::Vec3 at = t.Position();
    const float borderZ = _leftBorder ? _leftBorder->GetTransform().Position().z : at.z;
    t.SetPosition({at.x, at.y, borderZ});
    if (_tweens)
        if (engine::Renderer* middle = _middle.Get())
            _tweens->To(*middle, [middle] { return middle->GetColor().a; },
                        [middle](float a) { middle->SetAlpha(a); }, 0.0f, 0.05);
    if (auto* fx = _cutFx.Get()) fx->Play();

    engine::Transform* left = Left();
    engine::Transform* right = Right();
    if (!left || !right || !_tweens) {
        if (_onCuttedPartsDropped) _onCuttedPartsDropped();
        return;
    }
    // The fruit may have turned over by now, so the halves are told apart by their world
    // positions; at equal x, right counts as the right-hand one.
    engine::Transform* rightPart = right->Position().x >= left->Position().x ? right : left;
    engine::Transform* leftPart = rightPart == right ? left : right;
    const float rightBorderX = _rightBorder ? _rightBorder->GetTransform().Position().x : rightPart->Position().x + MinHalfTravel;
    const float leftBorderX = _leftBorder ? _leftBorder->GetTransform().Position().x : leftPart->Position().x - MinHalfTravel;
    // Within 2 units of a border the range turns round; the halves still land between the borders.
    const float rx = rightPart->Position().x, lx = leftPart->Position().x;
    // With rx = 1 and the border at 6.2 the half travels 2 to 5.2 and lands between 3 and 6.2.
    // With rx = 5 the range becomes 1.2 to 2, and the clamp below brings an end between 6.2 and 7
    // back to 6.2.
    float rightEnd = rx + RandomBetween(MinHalfTravel, rightBorderX - rx);
    float leftEnd = lx - RandomBetween(MinHalfTravel, lx - leftBorderX);
    // std::clamp is undefined when its low bound exceeds its high one, so crossed borders skip it.
    if (leftBorderX <= rightBorderX) {
        rightEnd = std::clamp(rightEnd, leftBorderX, rightBorderX);
        leftEnd = std::clamp(leftEnd, leftBorderX, rightBorderX);
    }
    _halfEnds = {leftEnd, rightEnd};

    const engine::Vec3 end = _cuttedEndPoint;
    engine::Ref<FruitSlicingBaseFruit> self(this);
    engine::Ref<engine::GameObject> rightRef(&right->Owner()), leftRef(&left->Owner()),
        rightPartRef(&rightPart->Owner()), leftPartRef(&leftPart->Owner());
    // Each half first slides 0.5 sideways in 0.35 seconds, then falls for 1.3 after a pause of
    // 0.15, so it is down 1.8 seconds after the cut. The references are checked because the
    // objects can be gone by the time the slide ends.
    _tweens->LocalMoveX(*right, right->LocalPosition().x + 0.5f, 0.35)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, rightRef, rightPartRef, end, rightEnd] {
            if (!self || !rightRef || !rightPartRef) return;
            engine::TweenEngine& tweens = *self->_tweens;
            const engine::Vec3 p = rightRef->GetTransform().Position();
            rightRef->GetTransform().SetPosition({p.x, p.y, end.z});
            tweens.LocalRotate(rightPartRef->GetTransform(), -100, 1.3).SetRelative().SetEase(engine::Ease::InOutSine);
            tweens.Move(rightPartRef->GetTransform(), {rightEnd, end.y, end.z}, 1.3).SetDelay(0.15).SetEase(engine::Ease::InOutSine);
        });
    _tweens->LocalMoveX(*left, left->LocalPosition().x - 0.5f, 0.35)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, leftRef, leftPartRef, end, leftEnd] {
            if (!self || !leftRef || !leftPartRef) return;
            engine::TweenEngine& tweens = *self->_tweens;
            const engine::Vec3 p = leftRef->GetTransform().Position();
            leftRef->GetTransform().SetPosition({p.x, p.y, end.z});
            tweens.Move(leftPartRef->GetTransform(), {leftEnd, end.y, end.z}, 1.3).SetDelay(0.15).SetEase(engine::Ease::InOutSine);
            tweens.LocalRotate(leftPartRef->GetTransform(), 100, 1.3).SetRelative().SetEase(engine::Ease::InOutSine);
            // Called from this side only, so once per cut, and as the falls start, not when they
            // end.
            if (self->_onCuttedPartsDropped) self->_onCuttedPartsDropped();
        });
}

void FruitSlicingBaseFruit::Release() {
    Restore();
    if (_releasePool)
        _releasePool->ReleaseObject(this);
    else
        Owner().SetActive(false);
}

void FruitSlicingBaseFruit::Restore() {
    _cut = false;
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
    // A tween still running on a half would move it away from the home place set below.
    if (_tweens) {
        if (auto* l = Left()) _tweens->KillAll(*l);
        if (auto* r = Right()) _tweens->KillAll(*r);
    }
    if (auto* l = Left()) {
        l->SetLocalPosition(_leftHome);
        l->SetLocalRotation(_leftHomeRotation);
    }
    if (auto* r = Right()) {
        r->SetLocalPosition(_rightHome);
        r->SetLocalRotation(_rightHomeRotation);
    }
    if (auto* middle = _middle.Get()) middle->SetAlpha(1);
}

} // namespace gameplay
