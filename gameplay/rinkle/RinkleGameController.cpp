/*
 * Runs a board where a character hops along a hidden path of places, one right tap at a time.
 * Initialize picks the path, fills path places with names of the current sub-category and the
 * others with foreign names, then shrinks every place to nothing. StartGameplay grows the first
 * place; each right tap moves _currentHexagon and starts a jump, and Landed grows the nearby
 * places or ends the game. A hexagon's place is read from its parent transform, so hexagons must
 * stay direct children of their places.
 */
#include "gameplay/rinkle/RinkleGameController.h"

#include "gameplay/config/WrongItemNames.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/scenes/LevelChanger.h"
#include "core/tweens/SpriteRendererExtensions.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/progress/ItemsProgressBar.h"
#include "gameplay/progress/ItemsProgressBarItem.h"
#include "gameplay/rinkle/RinkleGorvel.h"
#include "gameplay/rinkle/RinkleHexagon.h"
#include "gameplay/tutorial/IBackgroundTutorial.h"
#include "gameplay/voice/MurrelVoiceManager.h"
#include "gameplay/voice/RightWrongVoiceController.h"

#include <algorithm>
#include <stdexcept>

namespace gameplay {
namespace {

constexpr const char* Tag = "RinkleGameController";

} // namespace

// These services are optional, so each use checks for null.
void RinkleGameController::Inject(engine::Container& container) {
    CategoryGameplayController::Inject(container);
    _backgroundTutorial = container.TryResolve<IBackgroundTutorial>();
    _rightWrong = container.TryResolve<RightWrongVoiceController>();
    _events = container.TryResolve<core::BaseEventsSender>();
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void RinkleGameController::SetGorvel(RinkleGorvel* gorvel) {
    _rinkleGorvel = gorvel;
}

void RinkleGameController::SetDarkScreen(engine::Renderer* darkScreen) {
    _darkScreen = darkScreen;
    // Starts transparent and disabled; ShowStartTutorial enables it again.
    if (darkScreen) {
        darkScreen->SetAlpha(0);
        darkScreen->SetEnabled(false);
    }
}

std::optional<RinkleGameController::WrongItem>
RinkleGameController::PickWrongItem(const std::vector<GameplaySubcategoryItemsConfig*>& others,
                                    const std::set<std::string>& taken) {
    // The caller puts both this sub-category's own names and those already on the board into
    // taken, so a pick can neither pass for a right answer nor repeat one.
    const auto picks = WrongItemNames::Draw(others, std::vector<std::string>(taken.begin(), taken.end()), 1);
    if (!picks) return std::nullopt;
    // The pick names one of `others`: hand back that set itself.
    for (GameplaySubcategoryItemsConfig* set : others)
        if (set == picks->front().set) return WrongItem{set, picks->front().name};
    return std::nullopt;
}

// Picks in three steps: an unused chain name, then an unused name of the sub-category, and only
// then a repeat. With four chain names and a path of six places, the first four places use up the
// chain and the last two draw on the sub-category.
std::string RinkleGameController::TakeRightName(std::vector<std::string>& names,
                                                const std::set<std::string>& taken) {
    // The list belongs to the caller and shrinks with each call, so a chain name is handed out
    // only once.
    std::erase_if(names, [&](const std::string& n) { return taken.contains(n); });
    if (!names.empty()) return core::utils::ListExtensions::RemoveRandomItem(names);
    // Fewer names came from the first level than the path has places (the red set plays four, a level
    // entered directly none): the sub-category's own names that are not on the board yet fill in.
    std::vector<std::string> free;
    for (const std::string& name : CurrentItemsConfig().StoredAdditionalItems())
        if (!taken.contains(name)) free.push_back(name);
    if (!free.empty()) return core::utils::ListExtensions::GetRandomItem(free);
    engine::LogError(Tag, "the path is longer than the names of " + CurrentItemsConfig()._name +
                              "; a name shows twice");
    return core::utils::ListExtensions::GetRandomItem(CurrentItemsConfig().StoredAdditionalItems());
}

RinkleHexagon& RinkleGameController::MakeHexagon(const GameplaySubcategoryItemsConfig& set,
                                                 const std::string& name, engine::GameObject& place,
                                                 bool right) {
    const std::string path = set.ItemPath(name);
    engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &place.GetTransform(), *_container);
    auto* hexagon = made ? made->GetComponent<RinkleHexagon>() : nullptr;
    // A missing template stops the setup with an exception, because callers take the result as a
    // reference.
    if (!hexagon) throw std::runtime_error("no hexagon template at '" + path + "' (" + set._name + ")");
    engine::Transform& t = hexagon->GetTransform();
    t.SetParent(&place.GetTransform(), false);
    // Right hexagons get their own local depth; wrong ones sit at the place's zero.
    t.SetLocalPosition(right ? engine::Vec3{0, 0, RightHexagonDepth} : engine::Vec3{});
    t.SetLocalScale({1, 1, 1});
    hexagon->SetItemName(name);
    return *hexagon;
}

void RinkleGameController::PutMainItemInBubble() {
    GameplaySubcategoryItemsConfig& set = CurrentItemsConfig();
    auto* gorvel = _rinkleGorvel.Get();
    auto* holder = gorvel ? gorvel->NextHexagonBubbleWp() : nullptr;
    // The bubble stays empty when the set has no main item or the character offers no holder.
    if (!set.IsMainItemExist() || !holder) return;
    const std::string path = set.ItemPath(set.MainItem);
    engine::Ref<engine::GameObject> made = GetWorld().Instantiate(path, &holder->GetTransform(), *_container);
    auto* object = made.Get();
    if (!object) return; // logged by the world
    object->GetTransform().SetParent(&holder->GetTransform(), false);
    object->GetTransform().SetLocalPosition({});
    object->GetTransform().SetLocalScale({1, 1, 1});
    // A picture in the bubble, not a place to hop to.
    if (auto* hexagon = object->GetComponent<RinkleHexagon>()) {
        if (auto* icon = hexagon->ProgressBarItem()) icon->Owner().SetActive(false);
        // With the hexagon and its UI item disabled, the copy should not answer taps as a board
        // hexagon would.
        hexagon->SetEnabled(false);
    }
    if (auto* ui = object->GetComponent<engine::UIItem>()) ui->SetEnabled(false);
}

// Builds the whole board. It throws when there is no path or a hexagon template is missing, while
// a wrong place with no name left is only logged and stays empty.
void RinkleGameController::Initialize(engine::Camera& camera, BaseProgressBar* bar) {
    CacheScreenName();
    if (_events) _events->FunnelsEventsGroup().StartScreen(CachedScreenName());
    // Null when the bar is of another kind; the icon row is then skipped throughout.
    _itemsProgressBar = dynamic_cast<ItemsProgressBar*>(bar);
    CategoryGameplayController::Initialize(camera, bar);

    if (_rinklesPaths.empty()) throw std::runtime_error("a hopping board without a path");
    _rightPathWaypoints = core::utils::ListExtensions::GetRandomItem(_rinklesPaths).Path;
    // The start place is normally no path place, so its path index is -1 and the next expected
    // index is 0.
    _currentHexagon = _startHexagonWP;

    GameplaySubcategoryItemsConfig& set = CurrentItemsConfig();
    const std::vector<GameplaySubcategoryItemsConfig*> others =
        _itemsConfig->GetOtherItemsConfig(_levelChanger->CurrentLevel(), set.CategoryId, set.SubCategoryId);
    PutMainItemInBubble();

    // No name shows twice on a board, and no wrong hexagon shows a name of this sub-category.
    const std::vector<std::string> own = set.AllNames();
    const std::set<std::string> taken(own.begin(), own.end());
    // The chain's names, as far as they belong to this sub-category (the cycle may still hold another's).
    std::vector<std::string> names;
    // The main item is left out too, since it is already shown in the bubble.
    for (const std::string& name : _currentCycle->UsedItems()) {
        if (taken.contains(name) && name != set.MainItem)
            names.push_back(name);
        else
            engine::LogWarning(Tag, "\"" + name + "\" is not an item of " + set._name + "; left out");
    }
    std::set<std::string> onBoard;
    std::vector<ItemsProgressBarItem*> icons;
    for (auto& ref : _hexagonsWPs) {
        engine::GameObject* place = ref.Get();
        if (!place) continue;
        const bool right = PathIndexOf(place) >= 0;
        RinkleHexagon* hexagon = nullptr;
        if (right) {
            // Only names on the board are excluded here, as right names come from this very
            // sub-category.
            const std::string name = TakeRightName(names, onBoard);
            onBoard.insert(name);
            hexagon = &MakeHexagon(set, name, *place, true);
        } else {
            // Copied for each place because the board's names grow as the loop goes on.
            std::set<std::string> excluded = taken;
            excluded.insert(onBoard.begin(), onBoard.end());
            const auto wrong = PickWrongItem(others, excluded);
            if (!wrong) {
                engine::LogError(Tag, "no wrong name left for " + place->Name() + " of " + set._name);
                continue;
            }
            onBoard.insert(wrong->Name);
            hexagon = &MakeHexagon(*wrong->Set, wrong->Name, *place, false);
        }
        _usedHexagons.emplace_back(hexagon);
        hexagon->Initialize(this);
        if (right)
            _rightHexagons.emplace_back(hexagon);
        else if (auto* icon = hexagon->ProgressBarItem())
            icon->Owner().SetActive(false);
    }
    // The icons light up as the character walks the path, so they stand in path order, which the board
    // order need not be.
    for (auto& place : _rightPathWaypoints)
        for (auto& ref : _rightHexagons)
            if (ref && PlaceOf(*ref) == place.Get())
                if (auto* icon = ref->ProgressBarItem()) icons.push_back(icon);
    // On a board listing places A, B, C with the path C, A, the icons arrive as C, A.
    if (auto* row = _itemsProgressBar.Get()) row->SetItems(icons);
    for (auto& ref : _hexagonsWPs)
        if (auto* place = ref.Get()) place->GetTransform().SetLocalScale({0, 0, 1});
}

void RinkleGameController::StartGameplay() {
    CategoryGameplayController::StartGameplay();
    // The path's own first place, which the board order need not start with.
    engine::GameObject* first = _rightPathWaypoints.empty() ? nullptr : _rightPathWaypoints.front().Get();
    if (first) {
        engine::Ref<RinkleGameController> self(this);
        engine::Ref<engine::GameObject> firstRef(first);
        // The pulse waits for the growth to end, since it would otherwise play on a place that is
        // still tiny.
        Grow(*first, [self, firstRef] {
            if (!self || !firstRef) return;
            for (auto& ref : self->_rightHexagons)
                if (ref && PlaceOf(*ref) == firstRef.Get()) ref->Pulse();
        });
    }
    if (_startShow) {
        ShowStartTutorial();
        // The handle is kept so that the first right tap can cancel the picture before it appears.
        _pendingHexImage = Invoke(_hexImageDelay, [this] { ShowHexImage(); });
    }
}

engine::GameObject* RinkleGameController::PlaceOf(const RinkleHexagon& hexagon) {
    engine::Transform* parent = hexagon.GetTransform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

// Returns the first match, or -1 for null and for places off the path. The places of a path must
// therefore be distinct: a repeated one would send the walk back to its earlier index.
int RinkleGameController::PathIndexOf(const engine::GameObject* place) const {
    if (!place) return -1;
    for (std::size_t i = 0; i < _rightPathWaypoints.size(); ++i)
        if (_rightPathWaypoints[i].Get() == place) return static_cast<int>(i);
    return -1;
}

bool RinkleGameController::IsNextHexagon(const RinkleHexagon& hexagon) const {
    // The 1 is added before the cast, so -1 becomes 0 and not a huge unsigned number. On the last
    // of five places next is 5, which fails the size check, so no hexagon matches.
    const std::size_t next = static_cast<std::size_t>(PathIndexOf(_currentHexagon.Get()) + 1);
    return next < _rightPathWaypoints.size() && _rightPathWaypoints[next].Get() == PlaceOf(hexagon);
}

void RinkleGameController::HexagonClicked(RinkleHexagon& hexagon) {
    // Taps during a jump are dropped, neither right nor wrong, until Landed clears the flag.
    if (_isGorvelMoving) return;
    // Index of the place being left, read before _currentHexagon changes below.
    const int i = PathIndexOf(_currentHexagon.Get());
    // Past the path's last place every tap is wrong, whatever the board order.
    if (!IsNextHexagon(hexagon)) {
        if (_backgroundTutorial) _backgroundTutorial->WrongAction();
        ShowWrongAnim();
        if (_voiceManager) {
            // Queued lines are dropped along with the one playing, so the reply is not followed by
            // stale speech.
            _voiceManager->ResetQueue();
            _voiceManager->ForceStopVoice();
        }
        if (_rightWrong) _rightWrong->PlayNegative();
        hexagon.WrongResponse();
        return;
    }
    if (_backgroundTutorial) _backgroundTutorial->RightAction();
    // True only when leaving the path's first place, so the spoken praise comes on the hop to the
    // second place and not on every right tap.
    if (i == 0) {
        if (_voiceManager) {
            _voiceManager->ResetQueue();
            _voiceManager->ForceStopVoice();
        }
        if (_rightWrong) _rightWrong->PlayPositive();
    }
    hexagon.RightResponse();
    _isGorvelMoving = true;
    // Updated at the tap and not at the landing, so Landed already finds the new place here.
    _currentHexagon = PlaceOf(hexagon);
    DisableStartTutorial();
    CancelInvoke(_pendingHexImage);
    SetRideAnim(true);
    auto* gorvel = _rinkleGorvel.Get();
    if (!gorvel) {
        // Without a character there is no jump to wait for, so the landing follows at once and
        // play can go on.
        Landed(&hexagon);
        return;
    }
    gorvel->HideBubble();
    engine::Vec3 target = hexagon.GetTransform().Position();
    target.z = gorvel->GetTransform().Position().z; // stays in front of the board
    engine::Ref<RinkleGameController> self(this);
    // The hexagon may be destroyed during the jump, so the landing gets a ref and checks it before
    // lighting the icon.
    engine::Ref<RinkleHexagon> landing(&hexagon);
    gorvel->JumpTo(target, [self, landing] {
        if (self) self->Landed(landing);
    });
}

// Ends a hop. On the last path place the character goes on to the finish, and the game ends after
// that second jump, or at once if the character or the finish is absent. Elsewhere the surrounding
// places appear. The hexagon's icon lights up in both cases.
void RinkleGameController::Landed(engine::Ref<RinkleHexagon> hexagon) {
    SetRideAnim(false);
    const bool last =
        !_rightPathWaypoints.empty() && _currentHexagon.Get() == _rightPathWaypoints.back().Get();
    if (last) {
        engine::Ref<RinkleGameController> self(this);
        auto finished = [self] {
            if (!self) return;
            self->ShowHappyAnim();
            self->EndGameplay();
        };
        auto* gorvel = _rinkleGorvel.Get();
        auto* finish = _finish.Get();
        if (gorvel && finish) {
            engine::Vec3 target = finish->GetTransform().Position();
            // The finish gives only x and y; the character keeps its own depth.
            target.z = gorvel->GetTransform().Position().z;
            gorvel->JumpTo(target, finished);
        } else {
            finished();
        }
    } else {
        ShowNeighbours();
    }
    _isGorvelMoving = false;
    if (auto* row = _itemsProgressBar.Get())
        if (hexagon)
            if (auto* icon = hexagon->ProgressBarItem()) row->CompleteItem(*icon, 0);
}

// Brings a place to full size and then runs the optional callback, which is called with or without
// a tween engine.
void RinkleGameController::Grow(engine::GameObject& place, std::function<void()> then) {
    engine::Transform& t = place.GetTransform();
    if (!_tweens) {
        t.SetLocalScale({1, 1, 1});
        if (then) then();
        return;
    }
    // A place may still be growing, so the earlier scale tween is stopped before a new one starts.
    _tweens->KillAll(t);
    // OutBack overshoots the full size a little before settling on it.
    auto tween = _tweens->Scale(t, engine::Vec3{1, 1, 1}, GrowTime).SetEase(engine::Ease::OutBack);
    if (then) tween.OnComplete(std::move(then));
}

// Grows the places around the current one, right and wrong alike, so the player has to choose
// between them.
void RinkleGameController::ShowNeighbours() {
    auto* current = _currentHexagon.Get();
    if (!current) return;
    const engine::Vec3 c = current->GetTransform().Position();
    for (auto& ref : _hexagonsWPs) {
        auto* place = ref.Get();
        if (!place) continue;
        const engine::Vec3 p = place->GetTransform().Position();
        const float dx = p.x - c.x, dy = p.y - c.y;
        const engine::Vec3 s = place->GetTransform().LocalScale();
        // Compares squares to avoid a root, and ignores z. If the distance were 2, offsets of 1
        // and 1.5 give 3.25 < 4 and the place grows, while 2 and 0 give 4 and it does not. Places
        // already at full scale are left alone.
        if (dx * dx + dy * dy < NeighbourDistance * NeighbourDistance && (s.x != 1 || s.y != 1)) Grow(*place);
    }
}

void RinkleGameController::ShowStartTutorial() {
    auto* dark = _darkScreen.Get();
    // The hint is purely a timed fade, so it is skipped when there is no tween engine.
    if (!dark || !_tweens) return;
    _darkTween.Kill();
    dark->SetEnabled(true);
    namespace fx = core::tweens;
    // Both times are offsets from the start of the sequence: the screen darkens at the first and
    // clears at the second.
    _darkTween = _tweens->CreateSequence(*dark)
                     .Insert(DarkShowDelay, fx::SpriteRendererExtensions::SetAlpha(
                                                *_tweens, *dark, DarkAlpha, static_cast<float>(DarkFadeTime)))
                     .Insert(DarkHideAt, fx::SpriteRendererExtensions::SetAlpha(
                                             *_tweens, *dark, 0, static_cast<float>(DarkFadeTime)));
}

void RinkleGameController::DisableStartTutorial() {
    // The sequence is stopped before the alpha check, so even a darkening that has not begun yet
    // is called off.
    _darkTween.Kill();
    auto* dark = _darkScreen.Get();
    // Runs on every right tap, so a screen that is already clear is the usual case.
    if (!dark || dark->Alpha() <= 0) return;
    if (!_tweens) {
        dark->SetAlpha(0);
        return;
    }
    core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *dark, 0, static_cast<float>(DarkFadeTime));
}

// Called by the timer from StartGameplay; a right tap before it fires cancels it, and a later one
// hides the bubble.
void RinkleGameController::ShowHexImage() {
    if (auto* gorvel = _rinkleGorvel.Get()) gorvel->ShowBubble();
}

} // namespace gameplay
