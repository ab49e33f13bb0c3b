/*
 * Runs a queue of pages. Each GoToNextStage drops the current page and activates the first
 * remaining one that wants to be shown; when there is none, it stores completion and starts the
 * closing animation. Setup has to fill the queue before Show, because an empty queue goes straight
 * to closing. The closing task ends by calling the callback given to Show and switching the popup
 * off.
 */
#include "frontend/customization/CustomizationPopup.h"

#include "core/settings/SerializedPrefsBool.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/customization/CustomizationStage.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <algorithm>
#include <string>

namespace frontend {
namespace {

// The static query and SetComplete both come through here, so they share one key and one default.
core::SerializedPrefsBool CompleteSetting(engine::PreferenceStore& store) {
    return core::SerializedPrefsBool(
        store, std::string(CustomizationPopup::CUSTOMIZATION_COMPLETE_PREFS_NAME), false);
}

} // namespace

bool CustomizationPopup::CustomizationComplete(engine::PreferenceStore& store) {
    return CompleteSetting(store).Value();
}

CustomizationPopup::CustomizationPopup(engine::PreferenceStore& store, engine::TweenEngine& tweens,
                                       gameplay::MurrelVoiceManager* voiceManager,
                                       core::SoundManager* soundManager)
    : _store(store), _tweens(tweens), _voiceManager(voiceManager), _soundManager(soundManager) {}

void CustomizationPopup::Setup(std::vector<CustomizationStage*> stages, engine::Transform* windowObj,
                               engine::Transform* fakeParentalControlButton,
                               engine::ParticleSystem* closePS) {
    _stages.clear();
    for (CustomizationStage* s : stages)
        _stages.emplace_back(s);
    _windowObj = windowObj ? &windowObj->Owner() : nullptr;
    _fakeParentalControlButton = fakeParentalControlButton ? &fakeParentalControlButton->Owner() : nullptr;
    _closePS = closePS;
}

void CustomizationPopup::Show(std::function<void()> closeCallback) {
    _closeCallback = std::move(closeCallback);
    Owner().SetActive(true);
    GoToNextStage();
}

void CustomizationPopup::GoToNextStage() {
    // A tap during the closing animation must not advance the queue.
    if (_hiding) return;
    if (CustomizationStage* current = _currentStage.Get()) {
        // The erase compares against _currentStage, so the ref is cleared only afterwards.
        std::erase(_stages, _currentStage);
        _currentStage = nullptr;
        current->Owner().SetActive(false);
    }
    std::erase_if(_stages, [](const engine::Ref<CustomizationStage>& s) { return !s; });
    // A page that declines is skipped but stays in the queue, so later calls ask it again.
    const auto next =
        std::find_if(_stages.begin(), _stages.end(), [](const auto& s) { return s->NeedToShow(); });
    if (next == _stages.end()) {
        SetComplete();
        Hide();
        return;
    }
    // Music and voice start once, with the first page that opens, not on every page change.
    if (!_opened) {
        _opened = true;
        if (_soundManager) _soundManager->PlayMusic(std::string(Music));
        if (_voiceManager) {
            _voiceManager->ResetQueue();
            _voiceManager->ForceStopVoice();
            _voiceManager->PlayVoice(std::string(ShowVoice), "", {}, 2);
        }
    }
    _currentStage = *next;
    (*next)->Owner().SetActive(true);
}

void CustomizationPopup::SetComplete() {
    CompleteSetting(_store).SetValue(true);
}

void CustomizationPopup::Hide() {
    // Needed for a direct call to Hide, which does not pass through GoToNextStage.
    SetComplete();
    if (_hiding) return;
    _hiding = true;
    StartTask(CloseSequence());
}

engine::Task CustomizationPopup::CloseSequence() {
    // Without both objects the flight is skipped, but the waits, the burst and the callback still
    // run.
    if (_windowObj && _fakeParentalControlButton) {
        engine::Transform& window = _windowObj->GetTransform();
        _tweens.Move(window, _fakeParentalControlButton->GetTransform().Position(), 1.0)
            .SetEase(engine::Ease::InCubic);
        _tweens.Scale(window, 0.0f, 1.0).SetEase(engine::Ease::InCubic);
    }
    // As long as the move and the scale, so the burst comes when the window has shrunk to nothing.
    co_await engine::WaitForSeconds(1.0);
    if (_closePS) _closePS->Play();
    co_await engine::WaitForSeconds(1.0);
    // Moved to a local so that a callback which sets a new _closeCallback does not replace the
    // function while it runs.
    auto callback = std::move(_closeCallback);
    if (callback) callback();
    // Stopping this task from inside it is safe: the scheduler ends it after this step.
    Owner().SetActive(false);
}

void CustomizationPopup::Update() {
    if (_userInactiveTimer) _userInactiveTimer(0.0f);
}

} // namespace frontend
