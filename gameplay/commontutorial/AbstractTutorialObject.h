#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Scheduler.h"
#include "engine/Trackable.h"
#include "gameplay/commontutorial/TutorialVoiceSettings.h"

#include <string>

namespace engine {
class Container;
}
namespace core {
class VoiceManager;
}

namespace gameplay::common_tutorial {

class ITutorialObject;
class TutorialController;

// Sits on a hintable object: counts its own waiting time while the object can be acted on and no popup is
// open, and once that passes the show delay the scene's controller may show it; a shown hint repeats a
// phrase. The child's action on the object (its ITutorialObject's OnTutorAction) is the controller's right
// action, which hides the hint and starts every object's count again.
class AbstractTutorialObject : public engine::Component {
public:
    virtual void Inject(engine::Container& container);
    void SetController(TutorialController* controller);
    void SetVoiceManager(core::VoiceManager* voice) { _voiceManager = voice; }
    void SetShowDelayTime(float seconds) { _showDelayTime = seconds; }
    float ShowDelayTime() const { return _showDelayTime; }
    TutorialVoiceSettings& VoiceSettings() { return _voiceSettings; }

    // The object exists and can be acted on, and its wait is over.
    virtual bool IsAvailable() const;
    virtual void ShowTutorial();
    virtual void HideTutorial();
    virtual void PlayTutorialVoice();

    bool IsShowed() const { return _isShowed; }
    float Timer() const { return _timer; }
    void ResetTimer() { _timer = 0; }
    ITutorialObject* TutorialObject() const { return _tutorialObject; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    TutorialController* Controller() const;

private:
    void Bind();
    void Unbind();

    // The controller's header includes this one, so it is held by its base.
    engine::Ref<engine::Component> _tutorialController;
    core::VoiceManager* _voiceManager = nullptr;
    float _showDelayTime = 7;
    TutorialVoiceSettings _voiceSettings;
    ITutorialObject* _tutorialObject = nullptr;
    float _timer = 0;
    std::string _previousTutorialVoice;
    bool _isShowed = false;
    engine::CallHandle _voiceSchedule{};
    engine::Subscription _rightAction;
    engine::Subscription _tutorAction;
};

} // namespace gameplay::common_tutorial
