/*
 * Plays a video over the level and calls back when it is over. Start() picks the clip for the
 * language and prepares it; StartCutScene() stores the callback, silences the game, switches
 * cameras and plays. Update() then advances the player and reads taps, which first bring up the
 * prompt and then skip. The end of the video, a skip and a failure during a run all meet in
 * OnVideoComplete(), which restores the sound before calling back. A failure before the run is
 * remembered in _failed, so StartCutScene() then completes at once.
 */
#include "gameplay/cutscene/CutSceneController.h"

#include "core/localization/ILocalizationController.h"
#include "core/sound/SoundManager.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/VideoRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenEngine.h"
#include "engine/video/VideoPlayer.h"

#include <algorithm>

namespace gameplay {

CutSceneController::CutSceneController() = default;

CutSceneController::~CutSceneController() = default;

// A service that is not registered stays null, and the methods here check for that before calling
// it. Awake() hands _audio to the video player, so injection has to come before it.
void CutSceneController::Inject(engine::Container& container) {
    _localization = container.TryResolve<core::ILocalizationController>();
    _soundManager = container.TryResolve<core::SoundManager>();
    _audio = container.TryResolve<engine::AudioSystem>();
    _input = container.TryResolve<engine::InputSystem>();
    _resources = container.TryResolve<engine::Resources>();
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void CutSceneController::SetClips(std::string defaultVideoClip, std::string ruVideoClip) {
    _defaultVideoClip = std::move(defaultVideoClip);
    _ruVideoClip = std::move(ruVideoClip);
}

void CutSceneController::SetSceneObjects(engine::VideoRenderer* surface,
                                         std::vector<engine::Renderer*> prompt,
                                         engine::Camera* cutSceneCamera,
                                         std::vector<engine::Camera*> cameras) {
    _videoPlayerMesh = surface;
    _promptText.assign(prompt.begin(), prompt.end());
    _cutSceneCamera = cutSceneCamera;
    _cameras.assign(cameras.begin(), cameras.end());
}

void CutSceneController::Awake() {
    // Made before the first enable, which listens to its end.
    _videoPlayer = std::make_unique<engine::VideoPlayer>(_audio);
}

void CutSceneController::Start() {
    // Without a localization service the default clip is chosen.
    const bool ru = _localization && _localization->CurrentLanguageCode() == "ru";
    _chosenClip = ru ? _ruVideoClip : _defaultVideoClip;
    SetPromptAlpha(0);
    if (auto* surface = _videoPlayerMesh.Get()) {
        surface->SetPlayer(_videoPlayer.get());
        surface->SetEnabled(false); // shown when the video plays, not over the level before it
    }
    // An empty clip path skips the lookup and ends in Fail() just as a file that is not found
    // does.
    const auto file = _resources && !_chosenClip.empty() ? _resources->FindFile(_chosenClip, {".mp4"})
                                                         : std::optional<std::filesystem::path>{};
    if (!file) {
        Fail("no clip at '" + _chosenClip + "'");
        return;
    }
    // Set before Prepare(), so that an error raised while preparing already reaches Fail().
    _videoPlayer->SetOnError([this](const std::string& message) { Fail(message); });
    _videoPlayer->Prepare(*file);
}

void CutSceneController::OnEnable() {
    if (_videoPlayer) _videoPlayer->SetOnEnded([this] { OnVideoComplete(); });
}

void CutSceneController::OnDisable() {
    if (_videoPlayer) _videoPlayer->SetOnEnded(nullptr);
}

void CutSceneController::OnDestroy() {
    // Whatever ends the object, the game is never left silent.
    GiveSoundBack();
}

void CutSceneController::Fail(const std::string& why) {
    // The first failure alone is logged; later ones still go through the ending below.
    if (!_failed) engine::LogWarning("CutSceneController", "the cut-scene is skipped: " + why);
    _failed = true;
    // Either condition means a run is under way; when the caller passed an empty callback,
    // _isVideoPlaying is what tells. Outside a run the flag set above is enough, as
    // StartCutScene() reads it.
    if (_isVideoPlaying || _onCutSceneComplete) {
        if (_videoPlayer) _videoPlayer->Stop();
        SwitchCameras(false);
        OnVideoComplete();
    }
}

void CutSceneController::StartCutScene(std::function<void()> onCutSceneComplete) {
    // A call made during a run is dropped together with its callback.
    if (_isVideoPlaying || _onCutSceneComplete) return; // one run at a time
    _onCutSceneComplete = std::move(onCutSceneComplete);
    if (_failed || !_videoPlayer) {
        OnVideoComplete();
        return;
    }
    if (_soundManager) {
        // One group switched off is enough to mute the whole video: with Music off and Voice and
        // Sfx on, it plays without sound.
        const bool anyOff = !_soundManager->GetSoundGroupState(core::SoundGroup::Music) ||
                            !_soundManager->GetSoundGroupState(core::SoundGroup::Voice) ||
                            !_soundManager->GetSoundGroupState(core::SoundGroup::Sfx);
        if (anyOff) _videoPlayer->SetMuted(true);
    }
    SwitchCameras(true);
    if (_audio) {
        _audio->SetListenerVolume(0);
        // Remembered so that GiveSoundBack() touches the listener volume only if this object has
        // turned it down.
        _silenced = true;
    }
    _videoPlayer->Play();
    _isVideoPlaying = true;
    if (auto* surface = _videoPlayerMesh.Get()) {
        surface->SetEnabled(true);
        if (auto* camera = _cutSceneCamera.Get()) {
            const engine::Rect visible = camera->VisibleWorldRect();
            // The smaller ratio keeps the whole surface in view and its proportions unchanged. A
            // view 8.52 wide and 9.6 high gives min(1, 2) = 1, so the width decides.
            const float k = std::min(visible.width / ReferenceWidth, visible.height / ReferenceHeight);
            engine::Transform& t = surface->GetTransform();
            const engine::Vec3 s = t.LocalScale();
            t.SetLocalScale({s.x * k, s.y * k, s.z});
        }
    }
    // Unscaled time, the same clock Update() compares with, so the skip lock does not stretch or
    // shrink with the game's time scale.
    _startVideoTime = GetWorld().GetTime().unscaledTime;
}

bool CutSceneController::FirstPointerPressed() const {
    if (!_input) return false;
    // Only the frame in which a press begins counts, so a finger held down does not show the
    // prompt and then skip; touches with an id other than 0 are ignored.
    for (const engine::PointerEvent& e : _input->Pointers())
        if (e.phase == engine::PointerPhase::Began && (e.id == 0 || e.IsMouse())) return true;
    return false;
}

void CutSceneController::Update() {
    if (!_videoPlayer) return;
    // The player raises its events from here; it is advanced on the clock the child sees.
    _videoPlayer->Update(GetWorld().GetTime().unscaledDeltaTime);
    // Checked after the player's update: if the video ended in it, the flag is already false and a
    // tap in the same frame does nothing.
    if (!_isVideoPlaying || !FirstPointerPressed()) return;
    // A tap 1.5 s in is ignored; one at 2.0 s counts.
    if (GetWorld().GetTime().unscaledTime - _startVideoTime < SkipLockTime) return;
    if (_promptShowed) {
        _videoPlayer->Stop();
        SwitchCameras(false);
        OnVideoComplete();
        return;
    }
    ShowPrompt();
}

// The flag goes up before the fade begins and comes down when the fade-out ends, so a second tap
// skips even while the prompt is half faded. That leaves about 0.25 + 5 + 0.25 = 5.5 s to confirm;
// a tap after that shows the prompt again.
void CutSceneController::ShowPrompt() {
    _promptShowed = true;
    // With no tween engine the prompt appears at once and stays, so the next tap skips however
    // late it comes.
    if (!_tweens) {
        SetPromptAlpha(1);
        return;
    }
    // The tween callbacks can outlive the component; they hold this reference and test it instead
    // of using a bare this.
    engine::Ref<CutSceneController> self(this);
    _promptTween.Kill();
    _promptTween = _tweens->To(
        engine::TweenTarget(*this), [self] { return self ? self->_promptAlpha : 0.0f; },
        [self](float a) {
            if (self) self->SetPromptAlpha(a);
        },
        1.0f, PromptFadeTime);
    _promptTween.SetEase(engine::Ease::Linear).SetUpdate(true).OnComplete([self] {
        if (!self) return;
        self->_promptTween = self->_tweens->To(
            engine::TweenTarget(*self), [self] { return self ? self->_promptAlpha : 0.0f; },
            [self](float a) {
                if (self) self->SetPromptAlpha(a);
            },
            0.0f, PromptFadeTime);
        self->_promptTween.SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .SetDelay(PromptShowTime)
            .OnComplete([self] {
                if (self) self->_promptShowed = false;
            });
    });
}

void CutSceneController::SetPromptAlpha(float alpha) {
    _promptAlpha = alpha;
    for (auto& ref : _promptText)
        if (auto* r = ref.Get()) {
            r->SetAlpha(alpha);
            // At zero the renderers are switched off altogether, and the first step of a fade-in
            // switches them on again.
            r->SetEnabled(alpha > 0);
        }
}

void CutSceneController::SwitchCameras(bool cutScene) {
    for (auto& ref : _cameras)
        if (auto* camera = ref.Get()) camera->SetEnabled(!cutScene);
    if (auto* camera = _cutSceneCamera.Get()) camera->SetEnabled(cutScene);
}

// Can be called repeatedly: after the first call _silenced is false, so OnDestroy() following a
// finished run changes nothing.
void CutSceneController::GiveSoundBack() {
    if (_silenced && _audio) _audio->SetListenerVolume(1);
    _silenced = false;
}

void CutSceneController::OnVideoComplete() {
    _isVideoPlaying = false;
    GiveSoundBack();
    // The member is emptied before the call, so the callback runs once per run and may itself
    // start another cut-scene without being turned away by the check in StartCutScene().
    if (auto done = std::exchange(_onCutSceneComplete, nullptr)) done();
}

} // namespace gameplay
