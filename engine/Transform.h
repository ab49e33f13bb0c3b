#pragma once
#include "engine/Math.h"

#include <string_view>

namespace engine {

class GameObject;

// 2-D affine part of a world transform; z is carried beside it.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a*x + c*y + tx, y' = b*x + d*y + ty
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
};

// Position with z, rotation about the depth axis in degrees (any value, 720 is two turns), scale.
// Children are kept in order by their game object; the transform reads them from there.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return _owner; }

    Transform* Parent() const { return _parent; }
    // Moves the object under a new parent (nullptr: a root of its scene). Keeps the world pose by default.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform& other) const;
    // A direct child by name, or a path "a/b/c" through children.
    Transform* Find(std::string_view path) const;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) {
        _localPosition = p;
        Invalidate();
    }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) {
        _localRotation = degrees;
        Invalidate();
    }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) {
        _localScale = s;
        Invalidate();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class GameObject;
    friend class World;
    // The world pose, kept until this transform or one above it changes. Invariant: a transform whose cache
    // is stale has only stale ones below it, so marking stops at the first one already marked.
    struct WorldPose {
        Affine2D matrix;
        float z = 0;
        float rotation = 0;
        Vec3 lossyScale{1, 1, 1};
    };
    const WorldPose& Pose() const;
    void Invalidate();

    GameObject& _owner;
    Transform* _parent = nullptr;
    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec3 _localScale{1, 1, 1};
    mutable WorldPose _pose;
    mutable bool _stale = true;
};

} // namespace engine
