#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"
#include "gameplay/level/ICutSceneController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {
class ILocalizationController;
class SoundManager;
} // namespace core
namespace engine {
class AudioSystem;
class Container;
class Camera;
class InputSystem;
class Renderer;
class Resources;
class TweenEngine;
class VideoPlayer;
class VideoRenderer;
} // namespace engine

namespace gameplay {

// A short video between two levels, full screen on a camera of its own, with the game's sounds silenced.
// A tap 2 s or more into it shows a skip prompt for 5 s; a tap while the prompt shows skips. The callback
// runs once, at the end, on a skip, or at once when the clip cannot be played, and the game's sound is
// always given back first.
class CutSceneController : public engine::Component, public ICutSceneController {
public:
    static constexpr double SkipLockTime = 2.0;
    static constexpr double PromptFadeTime = 0.25;
    static constexpr double PromptShowTime = 5.0;
    // The area the surface is authored for, in world units.
    static constexpr float ReferenceWidth = 8.52f;
    static constexpr float ReferenceHeight = 4.8f;

    CutSceneController();
    ~CutSceneController() override;

    void Inject(engine::Container& container);
    // Resource paths of the two clips (an ".mp4" file each); "ru" plays the second.
    void SetClips(std::string defaultVideoClip, std::string ruVideoClip);
    void SetSceneObjects(engine::VideoRenderer* surface, std::vector<engine::Renderer*> prompt,
                         engine::Camera* cutSceneCamera, std::vector<engine::Camera*> cameras);

    void StartCutScene(std::function<void()> onCutSceneComplete) override;

    const std::string& ChosenClip() const { return _chosenClip; }
    bool IsVideoPlaying() const { return _isVideoPlaying; }
    bool PromptShowed() const { return _promptShowed; }
    float PromptAlpha() const { return _promptAlpha; }
    engine::VideoPlayer& Player() { return *_videoPlayer; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnVideoComplete();
    void Fail(const std::string& why);
    void ShowPrompt();
    void SetPromptAlpha(float alpha);
    void SwitchCameras(bool cutScene);
    bool FirstPointerPressed() const;
    void GiveSoundBack();

    core::ILocalizationController* _localization = nullptr;
    core::SoundManager* _soundManager = nullptr;
    engine::AudioSystem* _audio = nullptr;
    engine::InputSystem* _input = nullptr;
    engine::Resources* _resources = nullptr;
    engine::TweenEngine* _tweens = nullptr;

    std::unique_ptr<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::VideoRenderer> _videoPlayerMesh;
    std::vector<engine::Ref<engine::Renderer>> _promptText;
    engine::Ref<engine::Camera> _cutSceneCamera;
    std::vector<engine::Ref<engine::Camera>> _cameras;
    std::string _defaultVideoClip;
    std::string _ruVideoClip;
    std::string _chosenClip;

    bool _promptShowed = false;
    bool _isVideoPlaying = false;
    bool _failed = false;
    bool _silenced = false;
    std::function<void()> _onCutSceneComplete;
    double _startVideoTime = 0;
    float _promptAlpha = 0;
    engine::Tween _promptTween;
};

} // namespace gameplay
