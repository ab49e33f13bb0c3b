#pragma once
#include "gameplay/tutorial/DragTutorialItem.h"

#include <vector>

namespace gameplay {

// The ghost copy along a path: it starts at the sample and passes through the path's points in order, on a
// smooth curve in 1 s. Every show says the drawing phrase ("v_Gameplay.Painting.Tutorial").
//
// A scene adds it on the object the child starts from (a figure's first point) and lists the points:
//     auto& hint = firstPoint.Owner().AddComponent<DragPathTutorialItem>();
//     hint.Inject(container);
//     hint.SetNewItem(&paintDrop);               // what the ghost looks like
//     hint.SetPath({&point1, &point2, &point0});  // the points keep their own depth
class DragPathTutorialItem : public DragTutorialItem {
public:
    static constexpr const char* PaintingVoice = "v_Gameplay.Painting.Tutorial";

    void SetPath(std::vector<engine::Transform*> path);
    std::vector<engine::Vec3> PathPoints() const;

    void ShowTutorial() override;
    HintGesture Gesture() const override;

private:
    std::vector<engine::Ref<engine::GameObject>> _path;
};

} // namespace gameplay
