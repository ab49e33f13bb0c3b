#pragma once
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/items/AbstractDragItem.h"

#include <limits>
#include <optional>

namespace gameplay {

// A drag item with an id of type T that is dropped on targets of type U: on release it looks for a target
// that takes its id (a sphere of radius CastRadius swept into the scene from the cast point); none found, it
// flies back to its origin in ReturnTime and can be dragged again.
template <class T, class U> class AbstractDragAndDropItem : public AbstractDragItem {
public:
    static constexpr float CastRadius = 0.5f;
    static constexpr double ReturnTime = 0.5;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }

    virtual T Id() const { return T{}; }
    virtual engine::Vec3 GetOriginPos() const { return {}; }
    virtual engine::Vec3 GetCastPoint() const { return GetTransform().Position(); }

    virtual void GoToOriginPos() {
        GoToOriginPosStart();
        engine::Ref<AbstractDragAndDropItem> self(this);
        auto arrive = [self] {
            if (!self) return;
            self->SetDragEnabled(true);
            self->GoToOriginPosEnd();
        };
        if (!_tweens) {
            GetTransform().SetLocalPosition(GetOriginPos());
            arrive();
            return;
        }
        engine::Tween back =
            _tweens->LocalMove(GetTransform(), GetOriginPos(), ReturnTime).OnComplete(arrive);
        if (_returnEase) back.SetEase(*_returnEase);
    }

    // True when a target took the item.
    virtual bool FindTarget() {
        U* target = SearchTarget();
        if (target) OnTargetPlace(*target);
        return target != nullptr;
    }

    // The first target under the cast that takes this item's id, in the order the physics query gives.
    U* SearchTarget() const {
        const engine::Physics physics(GetWorld());
        for (const auto& hit :
             physics.SphereCastAll(GetCastPoint(), CastRadius, std::numeric_limits<float>::infinity())) {
            if (!hit.collider) continue;
            for (U* target : hit.collider->Owner().template GetComponents<U>())
                if (target->IsActiveAndEnabled() && target->Compare(Id())) return target;
        }
        return nullptr;
    }

protected:
    void StartDrag() override {}
    void EndDrag() override {
        SetDragEnabled(false);
        if (!FindTarget()) {
            GoToOriginPos();
            SoundWrongPlace();
        }
    }

    virtual void SoundWrongPlace() {}
    virtual void OnTargetPlace(U& target) = 0;
    virtual void GoToOriginPosStart() {}
    virtual void GoToOriginPosEnd() {}

    engine::TweenEngine* _tweens = nullptr;
    // None: the tween library's default.
    std::optional<engine::Ease> _returnEase;
};

} // namespace gameplay
