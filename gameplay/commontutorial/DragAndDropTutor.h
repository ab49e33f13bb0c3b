#pragma once
#include "gameplay/commontutorial/AbstractTutor.h"
#include "gameplay/commontutorial/DragAndDropPhantom.h"
#include "gameplay/commontutorial/TutorialObjectSettings.h"

namespace gameplay::common_tutorial {

// A hand that takes hold, carries the object's phantom (with the Phantom flag) to the target, lets go,
// fades, waits and does it again.
class DragAndDropTutor : public AbstractTutor<DragAndDropObjectSettings> {
public:
    static constexpr double FadeTime = 0.4, GripTime = 0.2, MoveTime = 0.8, PhantomFadeTime = 0.1;
    static constexpr float GripScale = 0.9f, PhantomAlpha = 0.5f;

    void SetPhantomsParent(engine::Transform* parent) { _phantomsParent = parent ? &parent->Owner() : nullptr; }
    void SetPhantom(DragAndDropPhantom* phantom) { _currentPhantom = phantom; }
    void Show(const DragAndDropObjectSettings& settings) override;
    void Hide() override;

private:
    engine::Ref<engine::GameObject> _phantomsParent;
    DragAndDropPhantom* _currentPhantom = nullptr; // owned by the drag hint that shows it
};

} // namespace gameplay::common_tutorial
