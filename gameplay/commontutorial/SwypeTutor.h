#pragma once
#include "engine/render/TrailRenderer.h"
#include "gameplay/commontutorial/AbstractTutor.h"
#include "gameplay/commontutorial/TutorialObjectSettings.h"

namespace gameplay::common_tutorial {

// A hand, a trail or both that glide along a path, fade, wait and do it again.
class SwypeTutor : public AbstractTutor<SwypeTutorialObjectSettings> {
public:
    static constexpr double FadeTime = 0.4, PauseTime = 0.2, MoveTime = 0.8, HideTime = 0.2;

    void SetTrail(engine::TrailRenderer* trail) { _trail = trail; }
    void Show(const SwypeTutorialObjectSettings& settings) override;
    void Hide() override;

private:
    engine::Ref<engine::TrailRenderer> _trail;
};

} // namespace gameplay::common_tutorial
