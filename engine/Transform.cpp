/*
 * Computes world poses from local position, rotation and scale, and edits the object tree those
 * poses depend on. Local values are the source: reading a world value under a parent refreshes a
 * cached pose from the root downwards, while setting one converts it into the parent's space and
 * stores a local value. Tree order and ownership sit in lists of game objects, so reparenting and
 * reordering move the owning pointer between or within those lists. A change of local value or
 * parent marks the cached poses from there down as stale.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Applies o first, then this: a move by 10 times a scale by 2 takes x = 1 to 12.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {}; // a zero scale has no inverse; identity keeps points finite
    const float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Undoes the offset in the already inverted axes: scale 2 with tx 10 gives a = 0.5 and tx =
    // -5, so 12 goes back to 1.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

namespace {
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
} // namespace

Affine2D Transform::LocalMatrix() const {
    const float r = Radians(_localRotation);
    const float cs = std::cos(r), sn = std::sin(r);
    // Scales, then rotates, then moves: at 90 degrees with scale (2, 1), the point (1, 0) lands
    // (0, 2) away from the position.
    return {cs * _localScale.x, sn * _localScale.x, -sn * _localScale.y, cs * _localScale.y, _localPosition.x,
            _localPosition.y};
}

void Transform::Invalidate() {
    if (_stale) return;
    _stale = true;
    for (auto& child : _owner._children) child->GetTransform().Invalidate();
}

const Transform::WorldPose& Transform::Pose() const {
    if (!_stale) return _pose;
    if (_parent) {
        // Refreshing the parent first keeps the rule Invalidate stops on: a fresh pose has fresh
        // ones all the way up.
        const WorldPose& p = _parent->Pose();
        _pose.matrix = p.matrix * LocalMatrix();
        _pose.z = p.z + _localPosition.z * p.lossyScale.z;
        _pose.rotation = p.rotation + _localRotation;
        // Multiplied per axis, so for a rotated child under an uneven parent scale this is an
        // approximation; the matrix holds the true shape.
        _pose.lossyScale = {p.lossyScale.x * _localScale.x, p.lossyScale.y * _localScale.y,
                            p.lossyScale.z * _localScale.z};
    } else {
        _pose = {LocalMatrix(), _localPosition.z, _localRotation, _localScale};
    }
    _stale = false;
    return _pose;
}

Affine2D Transform::WorldMatrix() const { return Pose().matrix; }

Vec3 Transform::Position() const {
    if (!_parent) return _localPosition;
    const WorldPose& p = Pose();
    return {p.matrix.tx, p.matrix.ty, p.z};
}

void Transform::SetPosition(Vec3 world) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world); }

float Transform::Rotation() const { return _parent ? Pose().rotation : _localRotation; }

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(_parent ? worldDegrees - _parent->Rotation() : worldDegrees);
}

Vec3 Transform::LossyScale() const { return _parent ? Pose().lossyScale : _localScale; }

Vec3 Transform::TransformPoint(Vec3 local) const {
    const WorldPose& p = Pose();
    const Vec2 xy = p.matrix.Apply(local.XY());
    return {xy.x, xy.y, p.z + local.z * p.lossyScale.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const WorldPose& p = Pose();
    const Vec2 xy = p.matrix.Inverse().Apply(world.XY());
    const float sz = p.lossyScale.z;
    const float z = sz != 0 ? (world.z - p.z) / sz : 0;
    return {xy.x, xy.y, z};
}

int Transform::ChildCount() const { return static_cast<int>(_owner._children.size()); }

// at() throws for an index out of range; a negative one turns into a huge size_t and throws too.
Transform& Transform::GetChild(int index) const { return _owner._children.at(index)->GetTransform(); }

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_owner._children
                               : (_owner._scene ? _owner._scene->_roots : _owner._world._persistentRoots);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &_owner) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_owner._children
                         : (_owner._scene ? _owner._scene->_roots : _owner._world._persistentRoots);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &_owner; });
    if (it == list.end()) return;
    // Taken out before the erase, which would otherwise free the object. The index counts in the
    // list without it: moving A to 1 in A, B, C gives B, A, C.
    auto self = std::move(*it);
    list.erase(it);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so a transform counts as a child of itself; SetParent relies on
    // that to refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (auto& child : current->_owner._children)
            if (child->Name() == name) {
                // With equal names the first in sibling order wins.
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path gives nullptr, while a trailing slash changes nothing: "a/" finds the same
    // child as "a".
    return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return; // would make a cycle
    // Read while the old parent still applies; after the switch these calls would give the new
    // pose.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const Vec3 worldScale = LossyScale();

    GameObject& self = _owner;
    World& world = self._world;
    // Take the object out of wherever it is owned now.
    auto& from = _parent ? _parent->_owner._children : (self._scene ? self._scene->_roots : world._persistentRoots);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &self; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    _parent = parent;
    Invalidate();
    if (parent) {
        parent->_owner._children.push_back(std::move(owned));
        self._scene = parent->_owner._scene;
    } else {
        // Without a parent the object joins the active scene, whatever owned it before.
        self._scene = &world.ActiveScene();
        self._scene->_roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // World scale 4 under a parent scale of 2 becomes 2; a zero parent axis keeps the world
        // value as it is.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    self.UpdateActiveInHierarchy(parent ? parent->_owner.ActiveInHierarchy() : true);
}

} // namespace engine
