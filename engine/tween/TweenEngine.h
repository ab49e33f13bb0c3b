#pragma once
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Transform;
class World;

// Runs every tween of a world, once a frame after the components' Update. Each tween belongs to a target
// and dies silently with it; each picks scaled or unscaled time. A tween's clock starts at the frame time it
// is made in, so it lands exactly its duration of frame time later: one made during a frame before Update
// takes no step in that Update. One made by a callback during Update waits for the next Update; one killed
// in a callback never steps again. Start values are read when the delay ends. Tweens ease with DefaultEase
// unless told otherwise.
class TweenEngine {
public:
    // `time` is the world's clock, read when a tween is made and at each Update.
    explicit TweenEngine(const Time& time);
    // On the world's clock, and in its leftover checks at scene unloads (World::SweepLeftovers).
    explicit TweenEngine(World& world);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void Update();

    // Values through a getter and a setter, from what the getter gives when the tween starts to `end`.
    Tween To(const TweenTarget& target, std::function<float()> getter, std::function<void(float)> setter,
             float end, double duration);
    Tween To(const TweenTarget& target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
             Vec2 end, double duration);
    Tween To(const TweenTarget& target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
             Vec3 end, double duration);
    Tween To(const TweenTarget& target, std::function<Color()> getter, std::function<void(Color)> setter,
             Color end, double duration);

    // Transforms, found by the transform: moves in world or local space, one axis keeping the others as they
    // are at each step; rotations about the depth axis; local scales.
    Tween Move(Transform& transform, Vec3 end, double duration);
    Tween MoveX(Transform& transform, float x, double duration);
    Tween MoveY(Transform& transform, float y, double duration);
    Tween MoveZ(Transform& transform, float z, double duration);
    Tween LocalMove(Transform& transform, Vec3 end, double duration);
    Tween LocalMoveX(Transform& transform, float x, double duration);
    Tween LocalMoveY(Transform& transform, float y, double duration);
    Tween LocalMoveZ(Transform& transform, float z, double duration);
    Tween Rotate(Transform& transform, float degrees, double duration, RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(Transform& transform, float degrees, double duration,
                      RotateMode mode = RotateMode::Fast);
    Tween Scale(Transform& transform, Vec3 end, double duration);
    Tween Scale(Transform& transform, float uniform, double duration);
    Tween ScaleX(Transform& transform, float x, double duration);
    Tween ScaleY(Transform& transform, float y, double duration);
    Tween ScaleZ(Transform& transform, float z, double duration);
    // From the position where the tween starts through the waypoints, on a Catmull-Rom curve in 3-D.
    Tween Path(Transform& transform, std::vector<Vec3> waypoints, double duration, PathOptions options = {});
    Tween LocalPath(Transform& transform, std::vector<Vec3> waypoints, double duration,
                    PathOptions options = {});

    // An empty sequence living on `owner`; the tweens placed in it keep their own targets.
    Sequence CreateSequence(const TweenTarget& owner);

    // Tweens and sequences made on this target (not those nested in a sequence) that are neither killed
    // nor complete; with alsoPlaying, not paused either.
    bool IsTweening(const TweenTarget& target, bool alsoPlaying = false) const;
    // Returns how many were killed. With complete, each lands on its end and runs its completion first.
    int KillAll(const TweenTarget& target, bool complete = false);
    int KillAll();
    int TotalPlaying() const;
    std::size_t TotalActive() const;

private:
    template <class T>
    Tween MakeValue(const TweenTarget& target, std::function<T()> getter, std::function<void(T)> setter,
                    T end, double duration);
    template <class Prop, class T> Tween PropertyTween(Transform& transform, T end, double duration);
    template <class Prop>
    Tween RotationOf(Transform& transform, float degrees, double duration, RotateMode mode);
    template <class Prop>
    Tween PathOf(Transform& transform, std::vector<Vec3> waypoints, double duration, PathOptions options);
    std::shared_ptr<TweenCore> Adopt(std::shared_ptr<TweenCore> core);
    void Sweep();
    // Silently ends the tweens found by this key whose life goes on though the key's object is gone, and
    // counts them; those whose life ended go silently too, uncounted, as Update would.
    int EndLeftovers(const void* key);

    const Time& _time;
    std::vector<std::shared_ptr<TweenCore>> _tweens; // in the order made; nested ones leave on the next sweep
    bool _updating = false;
    Subscription _leftovers;
};

} // namespace engine
