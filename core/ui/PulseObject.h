#pragma once
#include "core/ui/UiEase.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/input/UIItem.h"

namespace core {

// Pulses its object without end: wait, scale out to FinishScale and back (Duration seconds each way, eased),
// wait DelayBetweenPulse, again. A press on the set UI item pauses the pulse where it is; the release resumes
// it from there. Scaled time.
class PulseObject : public engine::Component {
public:
    float FinishScale = 1.1f;
    float Duration = 0.8f; // each way
    EaseType Ease = EaseType::InOutSine;
    float StartDelay = 0;
    float DelayBetweenPulse = 0;
    bool AutoStart = true;

    // The item whose presses pause the pulse (nullptr: none); takes effect at the next enable.
    void SetUiItem(engine::UIItem* item);

    // Drops the running pulse where it is and starts a new one after `delay` seconds.
    void PulseStart(float delay);
    // Drops the pulse and scales back to the start scale in 0.2 s.
    void PulseStop();
    bool IsPulsing() const { return _phase == Phase::Pulsing; }
    bool IsPaused() const { return _paused; }
    engine::Vec3 StartScale() const { return _startScale; }

    static constexpr float StopTime = 0.2f;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Phase { Idle, Pulsing, Stopping };
    void UpdatePulse(float dt);
    void UpdateStop(float dt);

    engine::Ref<engine::UIItem> _uiItem;
    engine::Subscription _down, _release;
    engine::Vec3 _startScale{1, 1, 1};
    Phase _phase = Phase::Idle;
    bool _paused = false;
    float _elapsed = 0;
    float _delay = 0;
    bool _fromTaken = false;
    engine::Vec3 _from{1, 1, 1};
};

} // namespace core
