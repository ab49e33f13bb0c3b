/*
 * Measures how long a hintable object has waited and connects it to its controller. Binding
 * registers the object and subscribes both ways: the object's own tutor action is passed to the
 * controller as a right action, and the controller's right-action event sets the timer back to
 * zero. Update advances the timer, availability compares it with the show delay, and showing
 * starts a repeating voice call that hiding cancels.
 */
#include "gameplay/commontutorial/AbstractTutorialObject.h"

#include "core/sound/VoiceManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/commontutorial/ITutorialObject.h"
#include "gameplay/commontutorial/TutorialController.h"

#include <random>

namespace gameplay::common_tutorial {

void AbstractTutorialObject::Inject(engine::Container& container) {
    SetController(container.TryResolve<TutorialController>());
    _voiceManager = container.TryResolve<core::VoiceManager>();
}

void AbstractTutorialObject::SetController(TutorialController* controller) {
    // Made in code, an object is enabled before it is given its controller: it registers then.
    const bool bound = IsActiveAndEnabled();
    // Unbinding has to come before the assignment, because it unregisters from whichever
    // controller is stored at that moment. A null controller is accepted and leaves the object
    // unbound.
    if (bound) Unbind();
    _tutorialController = controller;
    if (bound) Bind();
}

TutorialController* AbstractTutorialObject::Controller() const {
    // The downcast holds because SetController is the only writer of this field and takes a
    // TutorialController.
    return static_cast<TutorialController*>(_tutorialController.Get());
}

void AbstractTutorialObject::Awake() {
    _tutorialObject = Owner().GetComponent<ITutorialObject>();
}

void AbstractTutorialObject::OnEnable() {
    Bind();
}

void AbstractTutorialObject::Bind() {
    // Looked up again on each bind while still null, so an ITutorialObject added after Awake is
    // found.
    if (!_tutorialObject) _tutorialObject = Owner().GetComponent<ITutorialObject>();
    TutorialController* controller = Controller();
    if (!controller) return;
    controller->RegisterForTutorial(*this);
    engine::Ref<AbstractTutorialObject> self(this);
    _rightAction = controller->OnRightAction.Subscribe([self] {
        if (self) self->_timer = 0;
    });
    if (_tutorialObject)
        _tutorAction = _tutorialObject->OnTutorAction().Subscribe([self] {
            if (self && self->Controller()) self->Controller()->RightAction();
        });
}

void AbstractTutorialObject::OnDisable() {
    Unbind();
}

void AbstractTutorialObject::Unbind() {
    _rightAction.Reset();
    _tutorAction.Reset();
    if (TutorialController* controller = Controller()) controller->UnregisterFromTutorial(*this);
    // Virtual, and run while the controller is still reachable, since overrides use it to take
    // down what they showed.
    if (_isShowed) HideTutorial();
}

void AbstractTutorialObject::Update() {
    TutorialController* controller = Controller();
    // An inactive timer or an unavailable object only pauses the count; the time gathered so far
    // is kept.
    if (!controller || !controller->IsTimerActive()) return;
    if (!_tutorialObject || !_tutorialObject->IsAvailable()) return;
    // Counting must go past the delay, because IsAvailable needs strictly more. With a delay of 7
    // and frames of 0.5, the timer at 7.0 still grows and stops at 7.5.
    if (_timer <= _showDelayTime) _timer += static_cast<float>(GetWorld().GetTime().deltaTime);
}

bool AbstractTutorialObject::IsAvailable() const {
    return _tutorialObject && _tutorialObject->IsAvailable() && _timer > _showDelayTime;
}

void AbstractTutorialObject::ShowTutorial() {
    _isShowed = true;
    // Showing again without hiding would otherwise leave the earlier repetition running with no
    // handle to cancel it.
    if (_voiceSchedule) CancelInvoke(_voiceSchedule);
    engine::Ref<AbstractTutorialObject> self(this);
    _voiceSchedule = InvokeRepeating(0.1, _voiceSettings._voiceRepeatRate > 0 ? _voiceSettings._voiceRepeatRate : 10,
                                     [self] {
                                         if (self) self->PlayTutorialVoice();
                                     });
}

void AbstractTutorialObject::HideTutorial() {
    _isShowed = false;
    if (_voiceSchedule) CancelInvoke(_voiceSchedule);
    _voiceSchedule = {};
}

void AbstractTutorialObject::PlayTutorialVoice() {
    const auto& voices = _voiceSettings._voices;
    if (voices.empty() || !_voiceManager) return;
    std::string key;
    if (voices.size() == 1) {
        key = voices.front();
    } else {
        std::vector<const std::string*> others;
        // Leaves out the phrase played last, so two in a row differ. If every entry equals that
        // phrase, nothing is left and this turn stays silent.
        for (const auto& v : voices)
            if (v != _previousTutorialVoice) others.push_back(&v);
        if (others.empty()) return;
        static thread_local std::mt19937 random{std::random_device{}()};
        key = *others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(random)];
    }
    _voiceManager->PlayTutorialVoice(key, "", nullptr);
    _previousTutorialVoice = key;
}

} // namespace gameplay::common_tutorial
