#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Scheduler.h"

#include <string>
#include <vector>

namespace engine {
class Container;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

class BaseTutorialController;
class ITutorialItem;
class MurrelVoiceManager;

// What a hint asks the child to do, in world points: the automatic player acts it out through the real
// input path. Tap: a tap at points[0]. Drag: press at points[0], through the others, release at the last.
// None: nothing to act on (a hint that only informs).
struct HintGesture {
    enum class Kind { None, Tap, Drag };
    Kind kind = Kind::None;
    std::vector<engine::Vec3> points;
};

// Base of every hint kind. It sits on the object that also carries the ITutorialItem it hints at (found on
// enabling), registers with the scene's BaseTutorialController while enabled, and says its phrase once the
// hint has shown for a while and then every TUTORIAL_VOICE_REPEAT_RATE seconds. Call Inject with the scene
// container before the object wakes (the scene's templates do).
class BaseTutorialItem : public engine::Component {
public:
    static constexpr double TUTORIAL_VOICE_REPEAT_RATE = 10.0;
    static constexpr double DefaultVoiceStartDelay = 5.0;

    // The controller (BaseTutorialController) and the phrase queue (MurrelVoiceManager) of the scene.
    virtual void Inject(engine::Container& container);
    void SetController(BaseTutorialController* controller);
    void SetVoiceManager(MurrelVoiceManager* voice) { _voiceManager = voice; }
    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }

    void SetTutorialVoice(std::vector<std::string> keys) { _tutorialVoice = std::move(keys); }
    const std::vector<std::string>& TutorialVoice() const { return _tutorialVoice; }
    void SetTutorialVoiceStartDelay(double seconds) { _tutorialVoiceStartDelay = seconds; }

    // The object's ITutorialItem answer; false without one.
    virtual bool IsAvailable() const;
    // A hint that brings its own delay (only the tap hint may).
    virtual bool TimeOverride() const { return false; }
    virtual float NewHelpTime() const { return 0; }
    // Every kind starts the phrase schedule in its show and stops it in its hide.
    virtual void ShowTutorial();
    virtual void HideTutorial();
    // Says one of the hint's phrases (never the one any hint said last, when there is a choice).
    virtual void PlayTutorialVoice();
    // What the hint points at, for the automatic player.
    virtual HintGesture Gesture() const;

    ITutorialItem* TutorialItem() const { return _tutorialItem; }
    BaseTutorialController* Controller() const { return _tutorialController; }
    // Where a hint on this object points: the item's DragTutorialTarget, else this object.
    engine::Transform& PointedPlace() const;
    // The phrase schedule runs (between a show and a hide).
    bool VoiceScheduled() const;

    // The phrase key said last by any hint of the run; cleared by tests.
    static const std::string& PreviousTutorialVoice();
    static void ResetPreviousTutorialVoice();

protected:
    void OnEnable() override;
    void OnDisable() override;

    BaseTutorialController* _tutorialController = nullptr;
    MurrelVoiceManager* _voiceManager = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    engine::Container* _container = nullptr;

private:
    void HideTutorialVoiceSchedule();

    std::vector<std::string> _tutorialVoice;
    double _tutorialVoiceStartDelay = DefaultVoiceStartDelay;
    ITutorialItem* _tutorialItem = nullptr;
    engine::CallHandle _voiceSchedule;
    bool _registered = false;
};

} // namespace gameplay
