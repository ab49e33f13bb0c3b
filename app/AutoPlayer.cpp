/*
 * Plays the game through synthetic touches, driven by two engine events: the end of a frame's
 * update and the loading of a scene. A frame either sends one step of the gesture under way or,
 * with none left and the cooldown over, looks for something to do: first an alert dialog, then a
 * tutorial hint, then a popup's button. Whatever is found becomes a list of steps in _steps, which
 * later frames send one by one. A scene load closes the record of the old scene, drops the
 * unfinished gesture and decides whether a chain has ended. The waits use unscaled time, so the
 * time scale does not shorten them.
 */
#include "app/AutoPlayer.h"

#include "core/popups/AbstractPopupScreen.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LevelId.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraOrder.h"
#include "engine/ui/AlertDialog.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/BaseTutorialItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

// Press, moves and release carry the same finger number, so they form one touch.
constexpr int AutoFinger = 0;

// Logo and MainMenu have level ids too but do not count as played. Without this, going from the
// logo to the menu at start would look like a finished chain.
bool IsLevel(std::string_view scene) {
    for (core::LevelId id : core::AllLevelIds)
        if (core::LevelName(id) == scene) return id != core::LevelId::Logo && id != core::LevelId::MainMenu;
    return false;
}

// A very long scene name is cut to fit the buffer; snprintf still ends the text with a zero.
std::string Format(const AutoPlayer::SceneRecord& r) {
    char line[160];
    std::snprintf(line, sizeof line, "autoplay: %s took %.2f s (%lld frames, %d gestures)", r.scene.c_str(),
                  r.seconds, r.frames, r.gestures);
    return line;
}

} // namespace

AutoPlayer::Options AutoPlayer::ForRun(bool headless) {
    Options o;
    if (headless) {
        o.quitAfterChain = true;
        o.idleLimitSeconds = 60;
    }
    return o;
}

AutoPlayer::AutoPlayer(engine::Engine& engine, Options options, Printer print)
    : _engine(engine), _options(options), _print(std::move(print)) {
    // Flushed line by line, so the output is there even if the process ends abruptly.
    if (!_print)
        _print = [](const std::string& line) {
            std::fputs((line + "\n").c_str(), stdout);
            std::fflush(stdout);
        };
    // Both handlers capture this, so the player must stay at one address; copying is deleted in
    // the class.
    _frame = _engine.AfterUpdate.Subscribe([this] { OnFrame(); });
    _sceneLoaded =
        _engine.GetWorld().SceneLoaded.Subscribe([this](const engine::Scene& s) { OnSceneLoaded(s); });
    // The player may be made while a scene is already active, and that scene is then timed from
    // here. If the name is empty, the first load writes no record.
    _scene = _engine.GetWorld().ActiveScene().Name();
    _sceneStart = _idleSince = Now();
    _sceneStartFrame = _engine.GetWorld().GetTime().frameCount;
}

AutoPlayer::~AutoPlayer() = default;

// The game's own clock without its scale: what a person watching would count.
void AutoPlayer::Send(engine::ScriptCommand::Kind kind, engine::Vec2 screen) {
    engine::ScriptCommand c;
    c.kind = kind;
    c.point = {false, screen};
    c.finger = AutoFinger;
    _engine.Perform(c);
}

double AutoPlayer::Now() const {
    return _engine.GetWorld().GetTime().unscaledTime;
}

// The first reason wins: later calls neither replace it nor ask the engine to quit again. A
// non-empty _stopReason also makes OnFrame do nothing, so the reason must never be empty.
void AutoPlayer::Stop(std::string reason) {
    if (!_stopReason.empty()) return;
    _stopReason = std::move(reason);
    _print("autoplay: " + _stopReason);
    _engine.Quit();
}

void AutoPlayer::OnSceneLoaded(const engine::Scene& scene) {
    const long long frame = _engine.GetWorld().GetTime().frameCount;
    // The old scene must be recorded before the fields below are overwritten, since its time,
    // frames and gestures are measured against them.
    if (!_scene.empty()) {
        SceneRecord r{_scene, Now() - _sceneStart, frame - _sceneStartFrame, _sceneGestures};
        _records.push_back(r);
        _print(Format(r));
        if (IsLevel(_scene)) _playedLevel = true;
    }
    _scene = scene.Name();
    _sceneStart = _idleSince = Now();
    _sceneStartFrame = frame;
    _sceneGestures = 0;
    _chosen.Reset();
    _availableSince = -1;
    _popupSince = -1;
    // A gesture begun in the old scene ends where it is; nothing of it reaches the new one.
    if (_nextStep < _steps.size() && _nextStep > 0)
        Send(engine::ScriptCommand::Kind::Release, _steps[_nextStep - 1].screen);
    _steps.clear();
    _nextStep = 0;
    // After its last level a chain goes on to the next sub-category's first level, or back to the menu.
    const bool menu = _scene == core::LevelName(core::LevelId::MainMenu);
    const bool nextChain = _scene == core::LevelName(core::LevelId::Familiarization);
    // Coming from the logo to the menu, or from the menu to the first level, _playedLevel is still
    // false and nothing ends. It is set when a level is left, so level, then menu, does count.
    if ((menu || nextChain) && _playedLevel) {
        _chainFinished = true;
        _print(menu ? "autoplay: chain played, back at " + _scene
                    : "autoplay: chain played, the next one begins");
        if (_options.quitAfterChain) Stop("stopping after one chain");
    }
}

// Looked up anew on each call, because the container belongs to the active scene and changes with
// it. Null when the scene has no container or no controller in it.
gameplay::BaseTutorialController* AutoPlayer::Controller() const {
    engine::World& world = _engine.GetWorld();
    engine::Container* c = world.ActiveScene().GetContainer();
    return c ? c->TryResolve<gameplay::BaseTutorialController>() : nullptr;
}

engine::Camera* AutoPlayer::CameraFor(const gameplay::BaseTutorialItem& hint) const {
    // The topmost camera that shows the hint's object, as a finger would see it.
    for (engine::Camera* c : engine::CamerasForInput(_engine.GetWorld()))
        if (c->SeesLayer(hint.Owner().Layer())) return c;
    return nullptr;
}

// A finger at the hint's first point would press the hinted object (or something of it), not what covers
// it: a popup over the scene, another item.
bool AutoPlayer::Reachable(const gameplay::BaseTutorialItem& hint, const gameplay::HintGesture& g) const {
    if (g.kind == gameplay::HintGesture::Kind::None || g.points.empty()) return false;
    engine::Camera* camera = CameraFor(hint);
    if (!camera) return false;
    engine::World& world = _engine.GetWorld();
    engine::UIItem* item = _engine.Input().ItemAt(world, camera->WorldToScreenPoint(g.points.front())).item;
    if (!item) return false;
    const engine::Transform& hinted = hint.GetTransform();
    // Accepts the hinted object itself or a child of it, such as a picture inside a button.
    for (const engine::Transform* t = &item->GetTransform(); t; t = t->Parent())
        if (t == &hinted) return true;
    // Also accepts a parent of the hinted object, for a hint placed on a part of a larger item
    // that takes the touch.
    for (const engine::Transform* t = hinted.Parent(); t; t = t->Parent())
        if (t == &item->GetTransform()) return true;
    return false;
}

gameplay::BaseTutorialItem* AutoPlayer::Choose(gameplay::BaseTutorialController& controller) {
    // The hint on screen is the one a child is shown.
    if (gameplay::BaseTutorialItem* active = controller.ActiveTutorialItem())
        if (Reachable(*active, active->Gesture())) return active;
    // Else, after a while, what lies on top: the latest registered of the reachable hints (a popup's
    // buttons come after the scene's items).
    gameplay::BaseTutorialItem* chosen = nullptr;
    for (gameplay::BaseTutorialItem* hint : controller.AvailableTutorialItems())
        if (Reachable(*hint, hint->Gesture())) chosen = hint;
    if (!chosen) {
        _availableSince = -1;
        return nullptr;
    }
    // The count starts when some unshown hint becomes reachable and goes on even if another one
    // becomes the choice. With the default of 8 s, a hint reachable since 20.0 is returned from
    // 28.0 on.
    if (_availableSince < 0) _availableSince = Now();
    return Now() - _availableSince >= _options.patienceSeconds ? chosen : nullptr;
}

// Turns the hint's world points into screen steps and replaces what _steps held. Nothing is sent
// here; OnFrame starts with the press on the next frame. False means there was nothing to plan,
// and _steps is unchanged.
bool AutoPlayer::Plan(gameplay::BaseTutorialItem& hint) {
    const gameplay::HintGesture g = hint.Gesture();
    if (g.kind == gameplay::HintGesture::Kind::None || g.points.empty()) return false;
    engine::Camera* camera = CameraFor(hint);
    if (!camera) return false;
    auto screen = [camera](engine::Vec3 p) { return camera->WorldToScreenPoint(p); };
    _steps.clear();
    _nextStep = 0;
    _steps.push_back({0, screen(g.points.front())});
    if (g.kind == gameplay::HintGesture::Kind::Drag) {
        for (std::size_t i = 1; i < g.points.size(); ++i) {
            const engine::Vec3 a = g.points[i - 1], b = g.points[i];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // With 4 frames per unit, a segment of 3 units takes 12 frames, while one of 1.5 units
            // would take 6 and is raised to 8. The minimum also keeps the division below from
            // dividing by zero when two points coincide.
            const int frames =
                std::max(8, static_cast<int>(std::ceil(length * static_cast<float>(_options.framesPerUnit))));
            // Starts at 1 because the segment's first point is already the last step; at f ==
            // frames, t is 1 and the move ends on the segment's end point.
            for (int f = 1; f <= frames; ++f) {
                const float t = static_cast<float>(f) / static_cast<float>(frames);
                _steps.push_back({1, screen(a + (b - a) * t)});
            }
        }
        // A moment still at the place, as a finger settles before letting go.
        _steps.push_back({1, _steps.back().screen});
    }
    _steps.push_back({2, _steps.back().screen});
    // Every point a finger would pass, not only the press: a drop or a path beyond the screen's edge or
    // under a notch cannot be made by a child.
    const SDL_Rect safe = _engine.Device().SafeArea();
    const float width = static_cast<float>(_engine.GetWorld().ScreenWidth());
    const float height = static_cast<float>(_engine.GetWorld().ScreenHeight());
    // Reports the first bad point and stops looking, so a gesture adds at most one line. The
    // gesture is still played: the line is for whoever reads OutOfReach.
    for (const Step& step : _steps) {
        const engine::Vec2 p = step.screen;
        const bool onScreen = p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
        const bool inSafeArea = p.x >= static_cast<float>(safe.x) && p.y >= static_cast<float>(safe.y) &&
                                p.x < static_cast<float>(safe.x + safe.w) && p.y < static_cast<float>(safe.y + safe.h);
        if (onScreen && inSafeArea) continue;
        char line[240];
        std::snprintf(line, sizeof line, "autoplay: the hint on %s in %s points %s at (%.0f, %.0f) of %.0fx%.0f",
                      hint.Owner().Name().c_str(), _scene.c_str(),
                      onScreen ? "outside the safe area" : "off the screen", p.x, p.y, width, height);
        _outOfReach.emplace_back(line);
        _print(line);
        break;
    }
    return true;
}

// Fills screen and returns true when the top popup has a button that a touch would reach. While
// popups are animating it returns false, as the button may still be moving.
bool AutoPlayer::PopupButton(engine::Vec2& screen) const {
    engine::Container* c = _engine.GetWorld().ActiveScene().GetContainer();
    auto* popups = c ? c->TryResolve<core::PopupManager>() : nullptr;
    if (!popups || !popups->IsAnyPopupsOpened() || popups->IsAnimating()) return false;
    core::AbstractPopupScreen* top = popups->PopupAt(popups->StackSize() - 1);
    if (!top || !top->IsShown()) return false;
    engine::Camera* camera = popups->GetPopupCamera().GetCamera();
    if (!camera) return false;
    engine::GameObject* button = nullptr;
    // With several items named NextButton, the last one found is used. The close button is
    // considered when there is none.
    for (engine::UIItem* item : top->Owner().GetComponentsInChildren<engine::UIItem>())
        if (item->Owner().Name() == "NextButton") button = &item->Owner();
    if (!button) {
        engine::GameObject* close = top->CloseButton();
        if (close && close->ActiveInHierarchy()) button = close;
    }
    if (!button) return false;
    screen = camera->WorldToScreenPoint(button->GetTransform().Position());
    // Only what a finger there would press: nothing covers it.
    engine::UIItem* hit = _engine.Input().ItemAt(_engine.GetWorld(), screen).item;
    // The item hit may be a child of the button, so the walk goes up from it. With no item hit,
    // the loop does not run and the answer is no.
    for (const engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (t == &button->GetTransform()) return true;
    return false;
}

bool AutoPlayer::AnswerAlertDialog(double now) {
    engine::AlertDialog& dialogs = _engine.Dialogs();
    if (!dialogs.IsShowing()) {
        _dialogSince = -1;
        return false;
    }
    // An open dialog does not count as idle time, so it cannot trigger the idle limit.
    _idleSince = now;
    if (_dialogSince < 0) _dialogSince = now;
    if (now - _dialogSince < _options.thinkSeconds) return true;
    // A corner of the screen lies beside the panel, on the backdrop that takes every touch.
    const engine::Vec2 corner{4, 4};
    engine::UIItem* hit = _engine.Input().ItemAt(_engine.GetWorld(), corner).item;
    // If something else takes the touch at the corner, nothing is pressed and the next frame tries
    // again; true keeps hints and popups waiting meanwhile.
    if (!hit || hit->Owner().Name() != "Backdrop") return true;
    // If the dialog stays, or another follows, it gets a full look again before the next tap.
    _dialogSince = -1;
    _steps = {{0, corner}, {2, corner}};
    _nextStep = 0;
    ++_gestures;
    ++_sceneGestures;
    return true;
}

void AutoPlayer::OnFrame() {
    if (!_stopReason.empty()) return;
    const double now = Now();
    using K = engine::ScriptCommand::Kind;
    // One step per frame, so the game sees press, moves and release in separate updates. A gesture
    // under way is finished before dialogs or new hints are looked at; a tap takes two frames.
    if (_nextStep < _steps.size()) {
        const Step& s = _steps[_nextStep++];
        const K kind = s.kind == 0 ? K::Press : s.kind == 1 ? K::Move : K::Release;
        Send(kind, s.screen);
        // The list is emptied after the release, so a non-zero _nextStep means a finger is down.
        // OnSceneLoaded relies on this.
        if (_nextStep == _steps.size()) {
            _steps.clear();
            _nextStep = 0;
            _readyAt = now + _options.cooldownSeconds;
            _idleSince = now;
        }
        return;
    }
    if (now < _readyAt) return;
    if (AnswerAlertDialog(now)) return;

    gameplay::BaseTutorialController* controller = Controller();
    gameplay::BaseTutorialItem* hint = controller ? Choose(*controller) : nullptr;
    // Also reached while Choose is still waiting out its patience, so a popup's button can be
    // pressed before an unshown hint is acted on.
    if (!hint) {
        _chosen.Reset();
        engine::Vec2 button;
        if (PopupButton(button)) {
            if (_popupSince < 0) _popupSince = now;
            if (now - _popupSince >= _options.patienceSeconds) {
                _popupSince = -1;
                _steps = {{0, button}, {2, button}};
                _nextStep = 0;
                ++_gestures;
                ++_sceneGestures;
            }
            _idleSince = now;
            return;
        }
        _popupSince = -1;
        // Waiting for an unshown hint counts as idle here, so a limit in use must be longer than
        // patienceSeconds, or the run stops before the hint is tried.
        if (_options.idleLimitSeconds > 0 && now - _idleSince > _options.idleLimitSeconds) {
            char line[160];
            std::snprintf(line, sizeof line, "nothing to act on in %s for %.0f s; stopping", _scene.c_str(),
                          _options.idleLimitSeconds);
            _stalled = true;
            Stop(line);
        }
        return;
    }
    _idleSince = now;
    // A new choice starts the look again. With 0.6 s to think, a hint chosen at 10.0 is planned
    // from 10.6 on, provided it stays the choice in between.
    if (_chosen.Get() != hint) {
        _chosen = hint;
        _chosenAt = now;
        return;
    }
    if (now - _chosenAt < _options.thinkSeconds) return;
    // Cleared whether or not Plan succeeds: the same hint needs a fresh look before it is tried
    // again, and a failed plan is not repeated every frame.
    _chosen.Reset();
    _availableSince = -1;
    if (Plan(*hint)) {
        ++_gestures;
        ++_sceneGestures;
    }
}

} // namespace app
