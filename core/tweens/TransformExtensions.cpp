/*
 * Moves, lines up, creates and counts transforms. The setters for single axes read a position,
 * change the named parts and write the whole vector back, so the other axes keep their values. The
 * two alignments share one template that spreads the children listed by GetChildsList, and
 * MoveBySpline flies the path that GetPathToPosition draws at random.
 */
#include "core/tweens/TransformExtensions.h"

#include "core/utils/Random.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"

namespace core::tweens {

namespace {

// `edit` works on a copy; nothing reaches the transform until SetPosition writes it back, once per
// edit however many axes change.
template <class Edit> void EditPosition(engine::Transform& t, Edit edit) {
    engine::Vec3 p = t.Position();
    edit(p);
    t.SetPosition(p);
}
template <class Edit> void EditLocalPosition(engine::Transform& t, Edit edit) {
    engine::Vec3 p = t.LocalPosition();
    edit(p);
    t.SetLocalPosition(p);
}

// Only listed children take a place in the row: with onlyActive, a hidden child leaves no gap and
// keeps its old position. `set` writes one local axis, so the others stay as they are.
template <class SetAxis> void Align(engine::Transform& t, float offset, bool onlyActive, SetAxis set) {
    const auto children = TransformExtensions::GetChildsList(t, onlyActive);
    // The first place is half the row's length before the parent's origin. Three children at
    // offset 2 start at (1 - 3) * 2 / 2 = -2 and land on -2, 0 and 2; two land on -1 and 1; a
    // single child lands on 0.
    float at = (1.0f - static_cast<float>(children.size())) * offset / 2.0f;
    for (engine::Transform* child : children) {
        set(*child, at);
        at += offset;
    }
}

} // namespace

void TransformExtensions::SetX(engine::Transform& t, float x) {
    EditPosition(t, [&](auto& p) { p.x = x; });
}
void TransformExtensions::SetY(engine::Transform& t, float y) {
    EditPosition(t, [&](auto& p) { p.y = y; });
}
void TransformExtensions::SetZ(engine::Transform& t, float z) {
    EditPosition(t, [&](auto& p) { p.z = z; });
}
void TransformExtensions::SetXY(engine::Transform& t, float x, float y) {
    EditPosition(t, [&](auto& p) { p.x = x, p.y = y; });
}
void TransformExtensions::SetLocalX(engine::Transform& t, float x) {
    EditLocalPosition(t, [&](auto& p) { p.x = x; });
}
void TransformExtensions::SetLocalY(engine::Transform& t, float y) {
    EditLocalPosition(t, [&](auto& p) { p.y = y; });
}
void TransformExtensions::SetLocalZ(engine::Transform& t, float z) {
    EditLocalPosition(t, [&](auto& p) { p.z = z; });
}
void TransformExtensions::SetLocalXY(engine::Transform& t, float x, float y) {
    EditLocalPosition(t, [&](auto& p) { p.x = x, p.y = y; });
}

void TransformExtensions::SetTopZ(engine::Transform& t, engine::Engine& engine) {
    SetTopZ(t, engine.MainCamera());
}

void TransformExtensions::SetTopZ(engine::Transform& t, const engine::Camera* camera) {
    if (!camera) {
        engine::LogWarning("Transform",
                           "SetTopZ of '" + t.Owner().Name() + "' found no camera; z is unchanged");
        return;
    }
    // Only z changes: with the camera at z -10 the object goes to -9. The value is taken once, so
    // a camera that moves later needs another call.
    SetZ(t, camera->GetTransform().Position().z + 1.0f);
}

std::array<engine::Vec3, 2> TransformExtensions::GetPathToPosition(const engine::Transform& t,
                                                                   engine::Vec3 position) {
    using core::utils::Random;
    const engine::Vec3 start = t.Position();
    // The middle point is halfway along x, and its height is half the rise plus or minus a bow of
    // 50 to 100% of that half. From (0, 0) to (4, 2) the half rise is 1, so a bow of 0.5 puts the
    // middle at (2, 1.5) or (2, 0.5). With equal heights the half rise is 0 and all points lie on
    // one level.
    const float halfRise = (position.y - start.y) / 2.0f;
    // Two draws are taken from the shared source on each call, side first; changing their number
    // or order shifts what later users of that source get.
    const float side = Random::Range(-1.0f, 1.0f) > 0 ? 1.0f : -1.0f;
    const float bow = Random::Range(0.5f, 1.0f);
    const engine::Vec3 middle{(start.x + position.x) / 2.0f, start.y + halfRise + side * halfRise * bow,
                              start.z};
    // Both points keep the starting z, so the flight doesn't change the object's depth.
    return {middle, engine::Vec3{position.x, position.y, start.z}};
}

engine::Tween TransformExtensions::MoveBySpline(engine::TweenEngine& tweens, engine::Transform& t,
                                                engine::Vec3 endPoint, float time) {
    // A fresh curve is drawn here, so a path obtained earlier from GetPathToPosition is not the
    // one flown.
    const auto path = GetPathToPosition(t, endPoint);
    engine::PathOptions options;
    options.closed = false;
    options.resolution = SplineResolution;
    return tweens.Path(t, {path[0], path[1]}, time, options);
}

engine::Transform* TransformExtensions::InstantiateAsChild(engine::Transform& t,
                                                           std::string_view templatePath,
                                                           engine::Container& container) {
    auto made = t.Owner().GetWorld().Instantiate(templatePath, &t, container);
    if (!made) return nullptr;
    engine::Transform& child = made->GetTransform();
    // The parent was already passed to Instantiate; this sets it only when the copy came back
    // under another one.
    if (child.Parent() != &t) child.SetParent(&t, false);
    // Local values are relative to the parent, so they are set once the parent is settled. They
    // replace the template's own scale and position; its rotation is not touched here.
    child.SetLocalScale({1, 1, 1});
    child.SetLocalPosition({0, 0, 0});
    return &child;
}

std::vector<engine::Transform*> TransformExtensions::GetChildsList(const engine::Transform& t,
                                                                   bool onlyActive) {
    std::vector<engine::Transform*> children;
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::Transform& child = t.GetChild(i);
        // ActiveSelf is the child's own flag, so children of a hidden parent can still be listed
        // and aligned before it is shown.
        if (!onlyActive || child.Owner().ActiveSelf()) children.push_back(&child);
    }
    return children;
}

void TransformExtensions::AlignChildsByX(engine::Transform& t, float offset, bool onlyActive) {
    Align(t, offset, onlyActive, [](engine::Transform& c, float x) { SetLocalX(c, x); });
}

void TransformExtensions::AlignChildsByY(engine::Transform& t, float offset, bool onlyActive) {
    Align(t, offset, onlyActive, [](engine::Transform& c, float y) { SetLocalY(c, y); });
}

int TransformExtensions::GetDepthLevel(const engine::Transform& t) {
    // Starts at 1 to count the transform itself; a grandchild of the root gives 3.
    int depth = 1;
    for (const engine::Transform* p = t.Parent(); p; p = p->Parent())
        ++depth;
    return depth;
}

} // namespace core::tweens
