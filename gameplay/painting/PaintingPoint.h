#pragma once
#include "engine/Trackable.h"
#include "gameplay/mechanics/AbstractPointsConnectionSegment.h"
#include "gameplay/tutorial/ITutorialItem.h"

#include <vector>

namespace engine {
class Collider;
class Renderer;
class UIItem;
} // namespace engine

namespace gameplay {

// One dot of a painting figure. It draws no rubber-band line: the drop of paint follows the finger instead,
// and the painted stroke that ends here shows once the point is connected. While it waits, its guide (a
// dotted line from the point before and an arrowhead) shows the way to it.
class PaintingPoint : public AbstractPointsConnectionSegment, public ITutorialItem {
public:
    static constexpr double GuideFadeTime = 0.2;
    static constexpr double StrokeFadeTime = 0.5;

    void SetUIItem(engine::UIItem* item);
    engine::UIItem* UIItemOf() const { return _uiItem.Get(); }
    void SetColliders(const std::vector<engine::Collider*>& colliders);
    void SetConnectedSegment(engine::Renderer* stroke);
    engine::Renderer* ConnectedSegment() const { return _connectedSegment.Get(); }
    void SetArrow(const std::vector<engine::Renderer*>& guide);
    const std::vector<engine::Ref<engine::Renderer>>& Arrow() const { return _arrow; }

    void SetState(PointsConnectionSegmentState state, double time) override;
    void SetLineLength(float) override {}
    void SetTarget(engine::Vec3) override {}

    // The colliders on or off; the UI item takes presses only when on and the point is connected.
    void SetColliderState(bool on);
    bool CollidersOn() const;
    void ForceActivateUIItem();

    bool IsAvailable() const override;
    engine::Transform* DragTutorialTarget() const override;

protected:
    void Start() override;

private:
    void FadeGuide(float alpha, bool switchOffAtEnd);

    engine::Ref<engine::UIItem> _uiItem;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::Renderer> _connectedSegment;
    std::vector<engine::Ref<engine::Renderer>> _arrow;
};

} // namespace gameplay
