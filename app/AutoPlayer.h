#pragma once
#include "engine/Event.h"
#include "engine/InputScript.h"
#include "engine/Math.h"
#include "engine/Trackable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Engine;
class Scene;
} // namespace engine
namespace gameplay {
class BaseTutorialController;
class BaseTutorialItem;
struct HintGesture;
} // namespace gameplay

namespace app {

// Plays the game as a patient child would: in each scene it waits for the inactivity hint and does what it
// shows (taps the pointed item, drags it to its place, along its path), through the engine's input path as
// touches. When a hint is available but none is shown for a while (a popup holds the count), it acts on the
// one on top: of the hints whose object a finger at their point would reach, the last registered. It knows
// nothing of the scenes beyond their registered hints.
//
// A shown popup that offers no hint (the win popup at a chain's end) is answered the same patient way:
// after a while its next button, else its close button, is pressed. An alert dialog over everything is
// dismissed with a tap beside it.
//
// It prints a line per scene left, with the time spent there; with quitAfterChain it stops the run once it
// is back at the main menu after a level, and, with an idle limit, when a scene offers nothing to act on
// for that long.
class AutoPlayer : public engine::Trackable {
public:
    struct Options {
        double thinkSeconds = 0.6;    // a look at a shown hint before acting on it
        double patienceSeconds = 8.0; // then an available hint that is not shown is acted on anyway
        double cooldownSeconds = 0.3; // after each gesture
        double idleLimitSeconds = 0;  // 0: never gives up
        bool quitAfterChain = false;
        int framesPerUnit = 4; // drag speed: frames of movement per world unit, at least 8 a segment
    };
    struct SceneRecord {
        std::string scene;
        double seconds = 0;
        long long frames = 0;
        int gestures = 0;
    };
    using Printer = std::function<void(const std::string& line)>;

    // Headless: one chain, then stop (or after a minute with nothing to act on). With a window: on and on.
    static Options ForRun(bool headless);

    AutoPlayer(engine::Engine& engine, Options options, Printer print = {});
    ~AutoPlayer() override;
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    const std::vector<SceneRecord>& Scenes() const { return _records; }
    int Gestures() const { return _gestures; }
    bool ChainFinished() const { return _chainFinished; }
    // Why it stopped the run, when it did.
    const std::string& StopReason() const { return _stopReason; }
    // A line for each gesture it was shown that a finger could not make: a point of the press, the drag
    // or the drop off the screen or outside its safe area. A test that sees one fails.
    const std::vector<std::string>& OutOfReach() const { return _outOfReach; }
    // It stopped because nothing could be done: a run that stalled, which must not pass.
    bool Stalled() const { return _stalled; }

private:
    struct Step {
        int kind; // 0 press, 1 move, 2 release
        engine::Vec2 screen;
    };

    void OnFrame();
    void OnSceneLoaded(const engine::Scene& scene);
    gameplay::BaseTutorialController* Controller() const;
    gameplay::BaseTutorialItem* Choose(gameplay::BaseTutorialController& controller);
    engine::Camera* CameraFor(const gameplay::BaseTutorialItem& hint) const;
    bool Reachable(const gameplay::BaseTutorialItem& hint, const gameplay::HintGesture& gesture) const;
    bool Plan(gameplay::BaseTutorialItem& hint);
    // The screen point of a shown popup's button to press when no hint is there, if any.
    bool PopupButton(engine::Vec2& screen) const;
    // An alert dialog up: after a patient look, a tap beside its panel, the parent's way of going on without
    // leaving the app (the dialog's dismiss). True while a dialog holds the turn.
    bool AnswerAlertDialog(double now);
    void Stop(std::string reason);
    void Send(engine::ScriptCommand::Kind kind, engine::Vec2 screen);
    double Now() const;
    double _popupSince = -1;
    double _dialogSince = -1;
    bool _stalled = false;

    engine::Engine& _engine;
    Options _options;
    Printer _print;
    engine::Subscription _frame;
    engine::Subscription _sceneLoaded;
    std::vector<SceneRecord> _records;
    std::string _scene;
    double _sceneStart = 0;
    long long _sceneStartFrame = 0;
    int _sceneGestures = 0;
    bool _playedLevel = false;
    bool _chainFinished = false;
    std::string _stopReason;
    std::vector<std::string> _outOfReach;

    engine::Ref<gameplay::BaseTutorialItem> _chosen;
    double _chosenAt = 0;
    double _availableSince = -1;
    double _idleSince = 0;
    double _readyAt = 0;
    std::vector<Step> _steps;
    std::size_t _nextStep = 0;
    int _gestures = 0;
};

} // namespace app
