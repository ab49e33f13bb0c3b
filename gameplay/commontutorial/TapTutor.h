#pragma once
#include "gameplay/commontutorial/AbstractTutor.h"
#include "gameplay/commontutorial/TutorialObjectSettings.h"

namespace gameplay::common_tutorial {

// A hand that appears on a point, presses four times, fades, waits and does it again.
class TapTutor : public AbstractTutor<TapTutorialObjectSettings> {
public:
    static constexpr double FadeTime = 0.4;
    static constexpr double PressTime = 0.4;
    static constexpr float PressScale = 0.9f;
    static constexpr int Presses = 4;

    void Show(const TapTutorialObjectSettings& settings) override;
    void Hide() override;
};

} // namespace gameplay::common_tutorial
