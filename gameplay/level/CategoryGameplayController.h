#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/render/Animator.h"
#include "engine/render/CameraAnchor.h"
#include "gameplay/config/WaypointsPreset.h"
#include "gameplay/cycle/CategoryID.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/progress/BaseProgressBar.h"

#include <functional>
#include <string>
#include <vector>

namespace core {
class LevelChanger;
class SoundManager;
} // namespace core
namespace engine {
class Animator;
class Camera;
class CameraAnchor;
class Container;
class Transform;
} // namespace engine

namespace gameplay {

class BaseClickItem;
class BaseProgressBar;
class CurrentCycle;
class GamePlayBackground;
class GameplayItemsConfig;
class GameplaySubcategoryItemsConfig;
class MurrelVoiceManager;

// The gameplay of one category in a level scene: it finds the item set of the running level, category and
// sub-category, lays the background, speaks the opening and end phrases, moves the progress bar, cheers
// through the title character and reports completion once the level is won.
class CategoryGameplayController : public engine::Component {
public:
    static constexpr std::string_view PracticeFinishVoice = "v_Gameplay.Practice.Finish";

    // The scene services, from the container that made this object.
    virtual void Inject(engine::Container& container);

    CategoryID Category() const { return _category; }
    void SetCategory(CategoryID category) { _category = category; }
    void SetStartVoices(std::vector<std::string> keys) { _startVoices = std::move(keys); }
    const std::vector<std::string>& StartVoices() const { return _startVoices; }
    void SetEndGameVoice(std::string key) { _endGameVoice = std::move(key); }
    void SetAnimator(engine::Animator* animator);
    std::vector<engine::Ref<engine::CameraAnchor>>& Anchors() { return _anchors; }

    engine::Event<> OnGameplayComplete;

    virtual void Initialize(engine::Camera& camera, BaseProgressBar* bar);
    virtual void StartGameplay();
    virtual void PrepeareNextItem(BaseClickItem* /*item*/) {}
    virtual void LoadItems() {}
    virtual void ShowHappyAnim();
    virtual void ShowHappyAnim(BaseClickItem& item);
    void ShowWrongAnim();
    void SetRideAnim(bool state);

    void UpdateProgressBar(float progress);
    void EndGameplay();

    // Looked up anew at each use.
    GameplaySubcategoryItemsConfig& CurrentItemsConfig();
    // "{level}-{category}_{sub-category name}".
    std::string AnalyticsScreenName() const;
    const std::string& CachedScreenName() const { return _screenName; }
    GamePlayBackground* Background() const { return _background.Get(); }
    BaseProgressBar* ProgressBar() const { return _progressBar.Get(); }

protected:
    // Replaces the places under `holder` with one object per waypoint of `preset`, named `prefix` and the
    // index, each given to `decorate` (when set) before it is listed in `places`.
    void MakePlaces(const WaypointsPreset& preset, const std::string& holderName, const std::string& prefix,
                    engine::Ref<engine::GameObject>& holder, std::vector<engine::Ref<engine::GameObject>>& places,
                    const std::function<void(engine::GameObject&)>& decorate = {});
    void PlaceBackground();
    void CacheScreenName() { _screenName = AnalyticsScreenName(); }
    void BindAnchors(engine::Camera& camera);
    void SetProgressBar(BaseProgressBar* bar);
    void SetHappyTrigger();

    engine::Container* _container = nullptr;
    core::LevelChanger* _levelChanger = nullptr;
    CurrentCycle* _currentCycle = nullptr;
    core::SoundManager* _soundManager = nullptr;
    MurrelVoiceManager* _voiceManager = nullptr;
    GameplayItemsConfig* _itemsConfig = nullptr;

private:
    engine::Task WaitAndFinish();

    CategoryID _category = CategoryID::None;
    std::vector<std::string> _startVoices;
    std::string _endGameVoice;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::CameraAnchor>> _anchors;
    engine::Ref<BaseProgressBar> _progressBar;
    engine::Ref<GamePlayBackground> _background;
    std::string _screenName;
};

} // namespace gameplay
