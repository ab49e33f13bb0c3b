/*
 * Works through a queue of figures that Initialize builds once, with PrepeareNextSet as the hub.
 * While a figure is current, a call to it closes that figure; otherwise it starts the front of
 * _sets or, with none left, schedules the end of the level. A figure's completion event leads to
 * FinishCurrent, which takes it off the queue, and after ShelfDelay to MoveToShelf, which clears
 * _currentSet and calls the hub again. Delayed callbacks hold tracked references and check them,
 * because the level or a figure may be gone by the time they run.
 */
#include "gameplay/level/PaintingGameController.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/tweens/SpriteRendererExtensions.h"
#include "core/utils/ListExtensions.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/painting/PaintingPoint.h"
#include "gameplay/painting/PaintingPointsConnectionSet.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <algorithm>

namespace gameplay {
namespace {

constexpr const char* Tag = "PaintingGameController";

} // namespace

// Either service may be missing, so each use checks its pointer first.
void PaintingGameController::Inject(engine::Container& container) {
    CategoryGameplayController::Inject(container);
    _events = container.TryResolve<core::BaseEventsSender>();
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void PaintingGameController::SetDarkBG(engine::Renderer* backdrop) {
    _darkBG = backdrop;
}

void PaintingGameController::SetPaintingWP(engine::GameObject* place) {
    _paintingWP = place;
}

// Takes the cycle's used items that have a template in this set. If none has, it falls back to the
// set's stored names, in stored order and no more than there are shelf places: with 4 places and 7
// usable names it returns the first 4.
std::vector<std::string> PaintingGameController::FigureNames() {
    GameplaySubcategoryItemsConfig& set = CurrentItemsConfig();
    std::vector<std::string> names;
    for (const std::string& name : _currentCycle->UsedItems()) {
        if (GetWorld().HasTemplate(set.ItemPath(name)))
            names.push_back(name);
        else
            engine::LogError(Tag, "no figure for \"" + name + "\" at " + set.ItemPath(name) + " (" +
                                      set._name + "): it is left out");
    }
    if (names.empty()) {
        // Entered without the first level's choice (or with names of no figure): the set's own names.
        engine::LogWarning(Tag, "no figures among the chosen items: " + set._name + " draws its own names");
        for (const std::string& name : set.StoredAdditionalItems())
            if (names.size() < _setsWP.size() && GetWorld().HasTemplate(set.ItemPath(name)))
                names.push_back(name);
    }
    // Only the used items can exceed the places, as the fallback is capped. Nothing is trimmed
    // here: with 5 figures and 4 places, the fifth one drawn finds no free place in MoveToShelf.
    if (names.size() > _setsWP.size())
        engine::LogWarning(Tag, std::to_string(names.size()) + " figures for " +
                                    std::to_string(_setsWP.size()) + " shelf places (" + set._name +
                                    "): the last ones leave the scene when drawn");
    return names;
}

void PaintingGameController::Initialize(engine::Camera& camera, BaseProgressBar* bar) {
    CacheScreenName();
    if (_events) _events->FunnelsEventsGroup().StartScreen(CachedScreenName());
    _camera = &camera;
    std::vector<std::string> names = FigureNames();
    // Shuffled after the choice, so chance decides the drawing order but not which figures appear.
    core::utils::ListExtensions::Shuffle(names);
    GameplaySubcategoryItemsConfig& config = CurrentItemsConfig();
    engine::Transform* holder = _paintingWP ? &_paintingWP->GetTransform() : &GetTransform();
    for (const std::string& name : names) {
        engine::Ref<engine::GameObject> made =
            GetWorld().Instantiate(config.ItemPath(name), holder, *_container);
        auto* figure = made ? made->GetComponent<PaintingPointsConnectionSet>() : nullptr;
        // An object without the figure component is destroyed and skipped, so _sets may end up
        // shorter than names.
        if (!figure) {
            engine::LogError(Tag, "the template at " + config.ItemPath(name) + " is no figure");
            if (made) made->Destroy();
            continue;
        }
        _sets.emplace_back(figure);
        // Stays inactive until PrepeareNextSet brings it on.
        made->SetActive(false);
        engine::Transform& t = made->GetTransform();
        t.SetParent(holder, false);
        t.SetLocalPosition({});
        t.SetLocalScale({1, 1, 1});
        figure->SetCamera(&camera);
    }
    CategoryGameplayController::Initialize(camera, bar);
    if (auto* backdrop = _darkBG.Get()) {
        backdrop->SetAlpha(0);
        backdrop->SetEnabled(false);
    }
}

// Expects _sets to be filled by Initialize; with no figures the level ends after EndDelay.
void PaintingGameController::StartGameplay() {
    CategoryGameplayController::StartGameplay();
    PrepeareNextSet();
}

// `then` runs when the fade is over, or before this returns if there is no backdrop or tween
// engine. A fade killed by a later one does not run it.
void PaintingGameController::FadeBackdrop(float alpha, double time, std::function<void()> then) {
    auto* backdrop = _darkBG.Get();
    if (!backdrop || !_tweens) {
        if (backdrop) backdrop->SetAlpha(alpha);
        if (then) then();
        return;
    }
    _tweens->KillAll(*backdrop);
    backdrop->SetEnabled(true);
    core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *backdrop, alpha, static_cast<float>(time),
                                                     std::move(then));
}

// The value of _currentSet alone picks the branch, so a call made while a figure is being drawn
// closes it, finished or not.
void PaintingGameController::PrepeareNextSet() {
    if (auto* done = _currentSet.Get()) {
        FinishCurrent(*done);
        return;
    }
    // Drops figures whose objects were destroyed meanwhile, so the front of the queue is a live
    // one.
    std::erase_if(_sets, [](const engine::Ref<PaintingPointsConnectionSet>& r) { return !r; });
    if (_sets.empty()) {
        engine::Ref<PaintingGameController> self(this);
        Invoke(EndDelay, [self] {
            if (self) self->EndGameplay();
        });
        return;
    }
    PaintingPointsConnectionSet* set = _sets.front().Get();
    _currentSet = set;
    FadeBackdrop(BackdropAlpha, BackdropInTime, nullptr);
    set->Owner().SetActive(true);
    engine::Ref<PaintingGameController> self(this);
    // Subscribed before StartStroking, so a completion raised during the start would still be
    // heard.
    _setCompleted = set->OnSetCompleted.Subscribe([self] {
        if (self) self->PrepeareNextSet();
    });
    set->StartStroking(true);
    StartTask(WaitUntilDrawing(set));
}

engine::Task PaintingGameController::WaitUntilDrawing(engine::Ref<PaintingPointsConnectionSet> set) {
    // Polls once a frame. The IsComplete test ends the wait for a figure that was finished without
    // being seen active, and a destroyed figure ends it without touching the hint time.
    while (set && !set->IsStrokingActive() && !set->IsComplete)
        co_await engine::NextFrame();
    if (set && _setInactiveTime) _setInactiveTime(HintNowTime);
}

void PaintingGameController::FinishCurrent(PaintingPointsConnectionSet& set) {
    engine::Ref<PaintingGameController> self(this);
    // The fade lasts 0.75 s and the next figure's fade-in comes at least 1 s (ShelfDelay) later,
    // so it does not cut off this callback.
    FadeBackdrop(0, BackdropOutTime, [self] {
        if (self) self->ShowHappyAnim();
    });
    // Pending and running phrases are cut even if the figure has no voice; otherwise its name
    // would wait behind them.
    if (_voiceManager) {
        _voiceManager->ResetQueue();
        _voiceManager->ForceStopVoice();
        if (!set.Voice().empty())
            _voiceManager->PlayVoice(set.Voice(), "", nullptr, MurrelVoiceManager::GameplayPriority);
    }
    std::erase_if(_sets,
                  [&set](const engine::Ref<PaintingPointsConnectionSet>& r) { return r.Get() == &set; });
    // Unsubscribed at once: _currentSet still points to this figure until the shelf move ends, so
    // a second completion event would finish it twice.
    _setCompleted.Reset();
    if (auto* holder = set.SegmentsParent()) holder->SetActive(true);
    for (const auto& ref : set.ItemSprites()) {
        auto* sprite = ref.Get();
        if (!sprite) continue;
        sprite->SetEnabled(true);
        if (_tweens)
            core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *sprite, 1,
                                                             static_cast<float>(PictureFadeTime));
        else
            sprite->SetAlpha(1);
    }
    engine::Ref<PaintingPointsConnectionSet> figure(&set);
    Invoke(ShelfDelay, [self, figure] {
        if (self && figure) self->MoveToShelf(*figure);
    });
}

void PaintingGameController::MoveToShelf(PaintingPointsConnectionSet& set) {
    set.DisableOutline();
    // Tweens already running on a point are killed first, since they would go on writing the scale
    // that is being shrunk.
    for (PaintingPoint* p : set.Points()) {
        engine::Transform& visual = p->ParentSprite();
        if (_tweens) {
            _tweens->KillAll(visual);
            _tweens->Scale(visual, 0.0f, PointsHideTime);
        } else {
            visual.SetLocalScale({0, 0, 0});
        }
    }
    engine::GameObject* place = nullptr;
    // A place counts as free while it has no children. Parenting the figure to it below therefore
    // takes the place as the move begins, not when it ends.
    for (auto& ref : _setsWP)
        if (auto* wp = ref.Get(); wp && wp->GetTransform().ChildCount() == 0) {
            place = wp;
            break;
        }
    engine::Ref<PaintingGameController> self(this);
    // _currentSet must be cleared before the call, or PrepeareNextSet would finish this same
    // figure again.
    auto next = [self] {
        if (!self) return;
        self->_currentSet = nullptr;
        self->PrepeareNextSet();
    };
    if (!place) {
        // More figures than places: the authoring check says so; here the picture just leaves the scene.
        engine::LogWarning(Tag, "no free shelf place for '" + set.Owner().Name() + "': it leaves the scene");
        engine::Ref<engine::GameObject> figure(&set.Owner());
        if (!_tweens) {
            set.Owner().SetActive(false);
            next();
            return;
        }
        _tweens->Scale(set.GetTransform(), 0.0f, ShelfMoveTime)
            .SetEase(engine::Ease::InBack)
            .OnComplete([figure, next] {
                if (figure) figure->SetActive(false);
                next();
            });
        return;
    }
    engine::Transform& t = set.GetTransform();
    // The world pose is kept, so the figure glides from where it was drawn; local zero is then the
    // place itself.
    t.SetParent(&place->GetTransform(), true);
    const float scale = set.WpCustomScale();
    if (!_tweens) {
        t.SetLocalPosition({});
        t.SetLocalScale({scale, scale, scale});
        next();
        return;
    }
    _tweens->LocalMove(t, {}, ShelfMoveTime);
    // Both tweens last ShelfMoveTime, so the end of the scaling alone is enough to go on to the
    // next figure.
    _tweens->Scale(t, scale, ShelfMoveTime).OnComplete(next);
}

} // namespace gameplay
