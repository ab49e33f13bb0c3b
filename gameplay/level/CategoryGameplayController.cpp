/*
 * Runs the shared course of a category's gameplay, from laying out the scene to reporting
 * completion. Initialize lets the derived class load its items, then places the background and
 * ties the anchors to the camera. StartGameplay speaks an opening phrase and hands over to the
 * virtual PrepeareNextItem, from where the derived class drives play until it calls EndGameplay.
 * That raises OnGameplayComplete, at once or after a voice still playing has finished. Inject must
 * come first, since the lookups and object creation use the pointers it stores.
 */
#include "gameplay/level/CategoryGameplayController.h"

#include "core/analytics/AnalyticsSubcategoryNames.h"
#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/CameraAnchor.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/items/BaseClickItem.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/progress/BaseProgressBar.h"
#include "gameplay/voice/MurrelVoiceManager.h"

namespace gameplay {

// Resolve serves the services this class uses without a check; the sound and voice managers come
// from TryResolve and may be null, so they are tested before use and a level without them plays
// silently.
void CategoryGameplayController::Inject(engine::Container& container) {
    _container = &container;
    _levelChanger = &container.Resolve<core::LevelChanger>();
    _currentCycle = &container.Resolve<CurrentCycle>();
    _soundManager = container.TryResolve<core::SoundManager>();
    _voiceManager = container.TryResolve<MurrelVoiceManager>();
    _itemsConfig = &container.Resolve<GameplayItemsConfig>();
}

void CategoryGameplayController::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

GameplaySubcategoryItemsConfig& CategoryGameplayController::CurrentItemsConfig() {
    return _itemsConfig->GetItemsConfig(_levelChanger->CurrentLevel(), _currentCycle->SelectedCategory(),
                                        _currentCycle->SelectedSubcategory());
}

std::string CategoryGameplayController::AnalyticsScreenName() const {
    const CategoryID category = _currentCycle->SelectedCategory();
    return std::string(core::LevelName(_levelChanger->CurrentLevel())) + "-" +
           std::string(core::utils::EnumName(category)) + "_" +
           std::string(core::AnalyticsSubcategoryNames::Get(static_cast<int>(category),
                                                            _currentCycle->SelectedSubcategory()));
}

void CategoryGameplayController::Initialize(engine::Camera& camera, BaseProgressBar* bar) {
    // Virtual: a derived class loads its items here, before the base lays anything out.
    LoadItems();
    PlaceBackground();
    CacheScreenName();
    SetProgressBar(bar);
    // Comes after PlaceBackground, which appends the background's own anchors to _anchors; bound
    // earlier, those would get no camera.
    BindAnchors(camera);
}

void CategoryGameplayController::SetProgressBar(BaseProgressBar* bar) {
    _progressBar = bar;
}

void CategoryGameplayController::PlaceBackground() {
    // Derived classes call this before the base Initialize to read the background's layouts, so
    // the second call must not create another background.
    if (_background) return;
    const std::string path = CurrentItemsConfig().Background;
    engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &GetTransform(), *_container);
    auto* object = made.Get();
    if (!object) return; // logged by the world
    object->GetTransform().SetLocalPosition({0, 0, 10});
    _background = object->GetComponent<GamePlayBackground>();
    if (auto* background = _background.Get())
        for (auto& anchor : background->Anchors())
            _anchors.push_back(anchor);
}

void CategoryGameplayController::BindAnchors(engine::Camera& camera) {
    for (auto& anchor : _anchors)
        if (auto* a = anchor.Get()) a->SetAnchorCamera(&camera);
    // The background is fitted to the same camera once the anchors have theirs.
    if (auto* background = _background.Get()) background->Cover(&camera);
}

void CategoryGameplayController::StartGameplay() {
    if (!_startVoices.empty()) {
        // Sub-categories count from 1 and the voice list from 0. With three voices, sub-category 2
        // takes index 1, while sub-category 5 gives index 4, which is out of range and falls back
        // to the first voice.
        const int index = _currentCycle->SelectedSubcategory() - 1;
        const std::string& key = index >= 0 && index < static_cast<int>(_startVoices.size())
                                     ? _startVoices[static_cast<std::size_t>(index)]
                                     : _startVoices.front();
        if (_voiceManager && _soundManager && _soundManager->IsClipExists(key))
            _voiceManager->PlayVoice(key, "", nullptr, MurrelVoiceManager::GameplayPriority);
    }
    // Null means that no item has been finished yet; the derived class takes it as the signal to
    // set up its first step.
    PrepeareNextItem(nullptr);
}

void CategoryGameplayController::UpdateProgressBar(float progress) {
    // The bar is held as a Ref, so a level without one, or whose bar is gone, skips the update.
    if (auto* bar = _progressBar.Get()) bar->SetProgress(progress);
}

void CategoryGameplayController::SetHappyTrigger() {
    if (auto* animator = _animator.Get())
        animator->SetTrigger("Happy_" + std::to_string(core::utils::Random::Range(1, 3)));
}

void CategoryGameplayController::ShowHappyAnim() {
    SetHappyTrigger();
}
// The tapped item is ignored here; the overload exists so that a derived class can cheer
// differently for a particular item.
void CategoryGameplayController::ShowHappyAnim(BaseClickItem&) {
    SetHappyTrigger();
}

void CategoryGameplayController::ShowWrongAnim() {
    if (auto* animator = _animator.Get()) animator->SetTrigger("Wrong");
}

void CategoryGameplayController::SetRideAnim(bool state) {
    if (auto* animator = _animator.Get()) animator->SetBool("Ride", state);
}

// Completion is reported on every path. A missing clip or voice manager only drops the phrase, and
// a phrase that does start is not waited for: the event is raised right after it begins.
void CategoryGameplayController::EndGameplay() {
    const bool clip = !_endGameVoice.empty() && _soundManager && _soundManager->IsClipExists(_endGameVoice);
    if (clip && _voiceManager) {
        // Only the practice finish phrase waits for a voice in progress; another end phrase is
        // started straight away. The return leaves raising the event to WaitAndFinish, so
        // completion is reported once.
        if (_voiceManager->IsVoicePlaying() && _endGameVoice == PracticeFinishVoice) {
            StartTask(WaitAndFinish());
            return;
        }
        _voiceManager->PlayVoice(_endGameVoice, "", nullptr, MurrelVoiceManager::GameplayPriority);
    }
    OnGameplayComplete.Raise();
}

// Checks once a frame until the current voice stops, then speaks the end phrase and raises
// completion. It uses _voiceManager without a test because EndGameplay starts it only when there
// is one.
engine::Task CategoryGameplayController::WaitAndFinish() {
    while (_voiceManager->IsVoicePlaying())
        co_await engine::NextFrame();
    _voiceManager->PlayVoice(_endGameVoice, "", nullptr, MurrelVoiceManager::GameplayPriority);
    OnGameplayComplete.Raise();
}

void CategoryGameplayController::MakePlaces(const WaypointsPreset& preset, const std::string& holderName,
                                            const std::string& prefix, engine::Ref<engine::GameObject>& holder,
                                            std::vector<engine::Ref<engine::GameObject>>& places,
                                            const std::function<void(engine::GameObject&)>& decorate) {
    // The old places are children of the old holder, so destroying it removes them too; clearing
    // the list then drops the references to them.
    if (auto* old = holder.Get()) old->Destroy();
    places.clear();
    engine::GameObject& parent = GetWorld().CreateObject(holderName, &GetTransform());
    holder = &parent;
    for (std::size_t i = 0; i < preset.Waypoints.size(); ++i) {
        // Places are made in waypoint order, so entry i of `places` is named with i and stands at
        // waypoint i until a caller shuffles the list.
        engine::GameObject& place = GetWorld().CreateObject(prefix + std::to_string(i), &parent.GetTransform());
        place.GetTransform().SetLocalPosition({preset.Waypoints[i], 0});
        // Runs once the place has its parent and position, so the decorator can rely on both.
        if (decorate) decorate(place);
        places.emplace_back(&place);
    }
}

} // namespace gameplay
