/*
 * Creates tweens and sequences, keeps them in one list in the order made, and steps that list once
 * per Update. The factory functions end in Adopt, which stamps a new core with the current frame
 * and appends it. Update, EndLeftovers and both KillAll merely mark cores killed; Sweep later
 * drops those, along with cores that have moved into a sequence. Callbacks may add tweens or kill
 * them in the middle of a walk, so the loops that run callbacks go by index up to a count taken
 * beforehand, and no sweep runs during Update.
 */
#include "engine/tween/TweenEngine.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>

namespace engine {

// The clock is kept by reference, so it must outlive the engine. An engine made this way has no
// part in leftover checks.
TweenEngine::TweenEngine(const Time& time) : _time(time) {}

TweenEngine::TweenEngine(World& world) : _time(world.GetTime()) {
    // The handler adds to the count it is given, so several subscribers can share one total. The
    // subscription is the last member and is therefore destroyed first, before the list its
    // handler walks.
    _leftovers =
        world.SweepLeftovers.Subscribe([this](const void* key, int& ended) { ended += EndLeftovers(key); });
}

int TweenEngine::EndLeftovers(const void* key) {
    int ended = 0;
    for (auto& t : _tweens) {
        // A nested tween is left to its sequence, and a killed one was already counted or needs no
        // count.
        if (t->IsKilled() || t->InSequence()) continue;
        // Count before killing. With three tweens on this key, one of them with an ended life, all
        // three are killed but the result is 2.
        if (t->TargetAlive() && t->Key() == key) ++ended;
        if (!t->TargetAlive() || t->Key() == key) t->KillSilently();
    }
    // Inside an Update, erasing would shift the list under the running loop, so the marked cores
    // wait for the sweep at its end.
    if (!_updating) Sweep();
    return ended;
}

TweenEngine::~TweenEngine() {
    // Cores are shared, so one held elsewhere may outlive the engine; it is left killed, and no
    // kill callback runs during teardown.
    for (auto& t : _tweens)
        t->KillSilently();
}

void TweenEngine::Update() {
    // A nested update would step the tweens twice in one frame, and its sweep would free cores
    // that the outer loop still points to.
    if (_updating) {
        LogWarning("Tween", "TweenEngine::Update called from inside a tween callback; ignored");
        return;
    }
    _updating = true;
    // Only what existed when the update began: tweens made by callbacks wait for the next one.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A callback may append to the list and move its storage, but the core itself stays where
        // it is, so this pointer holds while an iterator would not.
        TweenCore* t = _tweens[i].get(); // stays alive until the sweep, even if a callback kills it
        if (t->IsKilled() || t->InSequence()) continue;
        // The target is checked right before the step, because a callback of an earlier tween in
        // this same pass may have ended it.
        if (!t->TargetAlive()) {
            t->KillSilently();
            continue;
        }
        if (t->IsPaused() || t->IsComplete()) continue;
        // Made this frame before the update: it begins now, at position 0.
        const double delta = t->CreatedFrame() == _time.frameCount ? 0.0 : _time.Delta(t->Kind());
        // Made in frame 10 before Update, a tween advances by 0 in frame 10 and by the frame's
        // delta in frame 11. Even the zero step matters, as it goes through Goto at position 0.
        t->Advance(delta);
    }
    // Clear the flag once the loop is done; from here on EndLeftovers may sweep by itself again.
    _updating = false;
    Sweep();
}

void TweenEngine::Sweep() {
    // Erasing keeps the order of the rest, so tweens go on stepping in the order they were made. A
    // nested core loses just the engine's reference.
    std::erase_if(_tweens,
                  [](const std::shared_ptr<TweenCore>& t) { return t->IsKilled() || t->InSequence(); });
}

std::shared_ptr<TweenCore> TweenEngine::Adopt(std::shared_ptr<TweenCore> core) {
    // Update compares this stamp with its own frame to decide whether the first step has length 0.
    core->SetCreatedFrame(_time.frameCount);
    _tweens.push_back(core);
    return core;
}

template <class T>
Tween TweenEngine::MakeValue(const TweenTarget& target, std::function<T()> getter,
                             std::function<void(T)> setter, T end, double duration) {
    // The end is stored as given; ValueTween reads the getter and resolves a relative end in
    // Startup, after the delay.
    return Tween(Adopt(std::make_shared<ValueTween<T>>(target.Life(), target.Key(), duration,
                                                       std::move(getter), std::move(setter), end)));
}

Tween TweenEngine::To(const TweenTarget& target, std::function<float()> getter,
                      std::function<void(float)> setter, float end, double duration) {
    return MakeValue<float>(target, std::move(getter), std::move(setter), end, duration);
}

Tween TweenEngine::To(const TweenTarget& target, std::function<Vec2()> getter,
                      std::function<void(Vec2)> setter, Vec2 end, double duration) {
    return MakeValue<Vec2>(target, std::move(getter), std::move(setter), end, duration);
}

Tween TweenEngine::To(const TweenTarget& target, std::function<Vec3()> getter,
                      std::function<void(Vec3)> setter, Vec3 end, double duration) {
    return MakeValue<Vec3>(target, std::move(getter), std::move(setter), end, duration);
}

Tween TweenEngine::To(const TweenTarget& target, std::function<Color()> getter,
                      std::function<void(Color)> setter, Color end, double duration) {
    return MakeValue<Color>(target, std::move(getter), std::move(setter), end, duration);
}

namespace {
// A transform property as a getter and a setter. They hold the transform by pointer: the engine calls them
// only while its object lives.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)> struct Property {
    // Get and Set are template arguments, so the lambda captures nothing but the transform
    // pointer.
    static std::function<T()> Getter(Transform* t) {
        return [t] { return (t->*Get)(); };
    }
    static std::function<void(T)> Setter(Transform* t) {
        return [t](T v) { (t->*Set)(v); };
    }
};
using WorldPosition = Property<Vec3, &Transform::Position, &Transform::SetPosition>;
using LocalPosition = Property<Vec3, &Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScale = Property<Vec3, &Transform::LocalScale, &Transform::SetLocalScale>;
using WorldRotation = Property<float, &Transform::Rotation, &Transform::SetRotation>;
using LocalRotation = Property<float, &Transform::LocalRotation, &Transform::SetLocalRotation>;

// One coordinate of a vector property, the others read afresh at each step.
template <class Whole, float Vec3::*Axis> struct AxisOf {
    static std::function<float()> Getter(Transform* t) {
        return [get = Whole::Getter(t)] { return get().*Axis; };
    }
    static std::function<void(float)> Setter(Transform* t) {
        // Reading the whole vector at each write lets tweens on different axes run together. With
        // the transform at (1, 2, 3), an X step to 5 writes (5, 2, 3), and a Y step after it keeps
        // that 5.
        return [get = Whole::Getter(t), set = Whole::Setter(t)](float v) {
            Vec3 p = get();
            p.*Axis = v;
            set(p);
        };
    }
};
} // namespace

template <class Prop, class T>
Tween TweenEngine::PropertyTween(Transform& transform, T end, double duration) {
    // The transform converts to a TweenTarget, which makes it the key and its game object the
    // life. The getter's value type picks the overload of To.
    return To(transform, Prop::Getter(&transform), Prop::Setter(&transform), end, duration);
}

template <class Prop>
Tween TweenEngine::RotationOf(Transform& transform, float degrees, double duration, RotateMode mode) {
    // Built by hand because RotationTween and PathTween are not made through To; key and life come
    // out the same as for the other transform tweens.
    const TweenTarget target(transform);
    return Tween(
        Adopt(std::make_shared<RotationTween>(target.Life(), target.Key(), duration, Prop::Getter(&transform),
                                              Prop::Setter(&transform), degrees, mode)));
}

template <class Prop>
Tween TweenEngine::PathOf(Transform& transform, std::vector<Vec3> waypoints, double duration,
                          PathOptions options) {
    const TweenTarget target(transform);
    return Tween(
        Adopt(std::make_shared<PathTween>(target.Life(), target.Key(), duration, Prop::Getter(&transform),
                                          Prop::Setter(&transform), std::move(waypoints), options)));
}

Tween TweenEngine::Move(Transform& t, Vec3 end, double d) {
    return PropertyTween<WorldPosition>(t, end, d);
}
Tween TweenEngine::MoveX(Transform& t, float x, double d) {
    return PropertyTween<AxisOf<WorldPosition, &Vec3::x>>(t, x, d);
}
Tween TweenEngine::MoveY(Transform& t, float y, double d) {
    return PropertyTween<AxisOf<WorldPosition, &Vec3::y>>(t, y, d);
}
Tween TweenEngine::MoveZ(Transform& t, float z, double d) {
    return PropertyTween<AxisOf<WorldPosition, &Vec3::z>>(t, z, d);
}
Tween TweenEngine::LocalMove(Transform& t, Vec3 end, double d) {
    return PropertyTween<LocalPosition>(t, end, d);
}
Tween TweenEngine::LocalMoveX(Transform& t, float x, double d) {
    return PropertyTween<AxisOf<LocalPosition, &Vec3::x>>(t, x, d);
}
Tween TweenEngine::LocalMoveY(Transform& t, float y, double d) {
    return PropertyTween<AxisOf<LocalPosition, &Vec3::y>>(t, y, d);
}
Tween TweenEngine::LocalMoveZ(Transform& t, float z, double d) {
    return PropertyTween<AxisOf<LocalPosition, &Vec3::z>>(t, z, d);
}
Tween TweenEngine::Scale(Transform& t, Vec3 end, double d) {
    return PropertyTween<LocalScale>(t, end, d);
}
Tween TweenEngine::Scale(Transform& t, float uniform, double d) {
    // Each axis blends from its own start, so proportions change on the way: from (1, 2, 1) to 2,
    // the halfway value is (1.5, 2, 1.5).
    return PropertyTween<LocalScale>(t, Vec3{uniform, uniform, uniform}, d);
}
Tween TweenEngine::ScaleX(Transform& t, float x, double d) {
    return PropertyTween<AxisOf<LocalScale, &Vec3::x>>(t, x, d);
}
Tween TweenEngine::ScaleY(Transform& t, float y, double d) {
    return PropertyTween<AxisOf<LocalScale, &Vec3::y>>(t, y, d);
}
Tween TweenEngine::ScaleZ(Transform& t, float z, double d) {
    return PropertyTween<AxisOf<LocalScale, &Vec3::z>>(t, z, d);
}
Tween TweenEngine::Rotate(Transform& t, float degrees, double d, RotateMode mode) {
    return RotationOf<WorldRotation>(t, degrees, d, mode);
}
Tween TweenEngine::LocalRotate(Transform& t, float degrees, double d, RotateMode mode) {
    return RotationOf<LocalRotation>(t, degrees, d, mode);
}
Tween TweenEngine::Path(Transform& t, std::vector<Vec3> waypoints, double d, PathOptions options) {
    return PathOf<WorldPosition>(t, std::move(waypoints), d, options);
}
Tween TweenEngine::LocalPath(Transform& t, std::vector<Vec3> waypoints, double d, PathOptions options) {
    return PathOf<LocalPosition>(t, std::move(waypoints), d, options);
}

Sequence TweenEngine::CreateSequence(const TweenTarget& owner) {
    // The sequence is itself a core in the list, so Update steps it like a single tween and it
    // steps what is nested in it.
    return Sequence(Adopt(std::make_shared<SequenceCore>(owner.Life(), owner.Key())));
}

namespace {
// A paused tween still counts as running here; callers that care test the pause themselves. A
// completed one that was not killed does not count.
bool Running(const TweenCore& t) {
    return !t.IsKilled() && !t.InSequence() && t.TargetAlive() && !t.IsComplete();
}
} // namespace

bool TweenEngine::IsTweening(const TweenTarget& target, bool alsoPlaying) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& t) {
        return t->Key() == target.Key() && Running(*t) && !(alsoPlaying && t->IsPaused());
    });
}

int TweenEngine::KillAll(const TweenTarget& target, bool complete) {
    int killed = 0;
    // Only those there now: a callback of one may make a new tween on the same target, which lives.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Hold a reference of our own: Kill may run callbacks that add tweens, and the list may
        // then move its storage.
        const std::shared_ptr<TweenCore> t = _tweens[i];
        if (t->Key() != target.Key() || t->IsKilled() || t->InSequence()) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::KillAll() {
    int killed = 0;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> t = _tweens[i];
        if (t->IsKilled() || t->InSequence()) continue;
        // Kills without completing, across all targets. A sequence counts as one, whatever it
        // holds.
        t->Kill(false);
        ++killed;
    }
    return killed;
}

int TweenEngine::TotalPlaying() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const auto& t) { return Running(*t) && !t->IsPaused(); }));
}

std::size_t TweenEngine::TotalActive() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) {
        // Unlike TotalPlaying, this includes paused tweens and completed ones not yet killed.
        return !t->IsKilled() && !t->InSequence() && t->TargetAlive();
    }));
}

} // namespace engine
