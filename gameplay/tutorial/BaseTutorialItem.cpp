/*
 * Ties one hint object to the scheduler and speaks its phrases while the hint shows. Enabling
 * finds the component that says whether the hint applies and registers with the controller;
 * disabling hides the hint if it is the one showing and unregisters it. ShowTutorial and
 * HideTutorial, which the controller calls, start and cancel a repeating voice call.
 */
#include "gameplay/tutorial/BaseTutorialItem.h"

#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/ITutorialItem.h"
#include "gameplay/voice/MurrelVoiceManager.h"

namespace gameplay {
namespace {

// Shared by every hint of the run, so two hints never say the same phrase twice in a row.
std::string& LastPhrase() {
    static std::string phrase;
    return phrase;
}

} // namespace

const std::string& BaseTutorialItem::PreviousTutorialVoice() {
    return LastPhrase();
}
void BaseTutorialItem::ResetPreviousTutorialVoice() {
    LastPhrase().clear();
}

void BaseTutorialItem::Inject(engine::Container& container) {
    _container = &container;
    SetController(container.TryResolve<BaseTutorialController>());
    _voiceManager = container.TryResolve<MurrelVoiceManager>();
    _tweens = container.TryResolve<engine::TweenEngine>();
}

// Works before or after the object is enabled: an inactive hint just stores the controller and
// OnEnable registers it later. The _registered flag keeps the two paths from registering twice.
void BaseTutorialItem::SetController(BaseTutorialController* controller) {
    if (controller == _tutorialController) return;
    if (_registered && _tutorialController) _tutorialController->UnregisterFromTutorial(*this);
    _registered = false;
    _tutorialController = controller;
    if (_tutorialController && IsActiveAndEnabled()) {
        _tutorialController->RegisterForTutorial(*this);
        _registered = true;
    }
}

void BaseTutorialItem::OnEnable() {
    // Looked up anew on each enable. The first match in component order wins, and one added later
    // goes unnoticed until the next enable.
    _tutorialItem = nullptr;
    for (auto& component : Owner().Components())
        if (auto* item = dynamic_cast<ITutorialItem*>(component.get());
            item && !component->IsDestroyPending()) {
            _tutorialItem = item;
            break;
        }
    if (_tutorialController && !_registered) {
        _tutorialController->RegisterForTutorial(*this);
        _registered = true;
    }
}

void BaseTutorialItem::OnDisable() {
    // A hint whose object goes (destroyed or switched off) takes its hand along and frees the scheduler.
    if (_tutorialController) _tutorialController->HintGone(*this);
    if (_tutorialController && _registered) _tutorialController->UnregisterFromTutorial(*this);
    _registered = false;
}

bool BaseTutorialItem::IsAvailable() const {
    // With no ITutorialItem found the hint is never available, so the scheduler does not pick it.
    return _tutorialItem && _tutorialItem->IsAvailable();
}

engine::Transform& BaseTutorialItem::PointedPlace() const {
    if (_tutorialItem)
        if (engine::Transform* target = _tutorialItem->DragTutorialTarget()) return *target;
    return GetTransform();
}

void BaseTutorialItem::ShowTutorial() {
    // Showing twice would otherwise leave two repeating calls running, with the first handle lost.
    HideTutorialVoiceSchedule();
    _voiceSchedule = InvokeRepeating(_tutorialVoiceStartDelay, TUTORIAL_VOICE_REPEAT_RATE,
                                     [this] { PlayTutorialVoice(); });
}

void BaseTutorialItem::HideTutorial() {
    HideTutorialVoiceSchedule();
}

void BaseTutorialItem::HideTutorialVoiceSchedule() {
    if (_voiceSchedule) CancelInvoke(_voiceSchedule);
    _voiceSchedule = {};
}

bool BaseTutorialItem::VoiceScheduled() const {
    return _voiceSchedule && GetWorld().GetScheduler().IsPending(_voiceSchedule);
}

void BaseTutorialItem::PlayTutorialVoice() {
    if (_tutorialVoice.empty()) return;
    std::string key;
    // A lone phrase is exempt from the no-repeat rule; filtered like the rest, it would be spoken
    // once and then fall silent.
    if (_tutorialVoice.size() == 1) {
        key = _tutorialVoice.front();
    } else {
        std::vector<const std::string*> fresh;
        // With A and B listed and A said last, only B is left to choose. If every entry equals the
        // last phrase, this turn is silent but the repeat goes on.
        for (const auto& k : _tutorialVoice)
            if (k != LastPhrase()) fresh.push_back(&k);
        if (fresh.empty()) return;
        key = *fresh[static_cast<std::size_t>(core::utils::Random::Next(static_cast<int>(fresh.size())))];
    }
    LastPhrase() = key;
    if (_voiceManager) _voiceManager->PlayTutorialVoice(key, "", nullptr);
}

HintGesture BaseTutorialItem::Gesture() const {
    HintGesture g;
    g.kind = HintGesture::Kind::Tap;
    // The position is read once, so the gesture does not follow a target that moves later.
    g.points.push_back(PointedPlace().Position());
    return g;
}

} // namespace gameplay
