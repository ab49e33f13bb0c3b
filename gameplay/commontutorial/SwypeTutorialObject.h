#pragma once
#include "gameplay/commontutorial/AbstractVisualTutorialObject.h"

#include <vector>

namespace gameplay::common_tutorial {

// Shows the swipe tutor from its object's target along a path of way points.
class SwypeTutorialObject : public AbstractVisualTutorialObject {
public:
    void SetType(int flags) { _type = flags; }
    void SetPath(const std::vector<engine::Transform*>& path);
    void SetEaseType(engine::Ease ease) { _easeType = ease; }
    void ShowTutorial() override;
    void HideTutorial() override;

private:
    int _type = static_cast<int>(SwypeTutorialType::Hand) | static_cast<int>(SwypeTutorialType::Trail);
    std::vector<engine::Ref<engine::GameObject>> _path;
    engine::Ease _easeType = engine::Ease::InOutSine;
};

} // namespace gameplay::common_tutorial
