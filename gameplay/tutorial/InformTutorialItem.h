#pragma once
#include "gameplay/tutorial/BaseTutorialItem.h"

namespace gameplay {

// An extra object switched on while the hint shows (an arrow, a picture of what to do). Always available,
// so the scheduler may pick it whenever the child is idle.
//
// A scene adds it on any object of the scene, with the object to show (kept switched off otherwise):
//     auto& hint = board.AddComponent<InformTutorialItem>();
//     hint.Inject(container);
//     hint.SetInformObject(&arrow);
class InformTutorialItem : public BaseTutorialItem {
public:
    void SetInformObject(engine::GameObject* object);

    bool IsAvailable() const override { return true; }
    void ShowTutorial() override;
    void HideTutorial() override;
    // Nothing to act on.
    HintGesture Gesture() const override { return {}; }

private:
    engine::Ref<engine::GameObject> _informObj;
};

} // namespace gameplay
