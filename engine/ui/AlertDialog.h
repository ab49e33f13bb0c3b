#pragma once
#include "engine/Event.h"
#include "engine/Trackable.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class InputSystem;
class TextRenderer;
class World;

struct AlertDialogContent {
    struct Button {
        std::string label;
        std::function<void()> action;
    };
    std::string title;
    std::string body;
    std::vector<Button> buttons;
    std::function<void()> dismissAction; // the back key or a tap beside the panel
};

// The in-engine stand-in for the platform's alert dialog. It never blocks: the frame loop goes on while it is
// up, it takes every touch meant for the game (its backdrop is above every scene camera), and exactly one
// action runs per dialog, after the dialog has closed (so an action may show the next one). Dialogs shown
// while one is up wait their turn. It survives scene loads, as a platform dialog does.
class AlertDialog : public Trackable {
public:
    static constexpr int Layer = 31;
    static constexpr float CameraDepth = 200;

    AlertDialog(World& world, TextRenderer& text, InputSystem& input);
    ~AlertDialog() override;

    void Show(AlertDialogContent content);
    bool IsShowing() const;
    std::size_t Waiting() const { return _queue.size(); }
    // Once a frame after input: the back key dismisses the dialog.
    void Update();

    // What is on screen, for tests that press buttons by index: -1 is the backdrop.
    void PressForTest(int buttonIndex);
    int ButtonCountForTest() const { return IsShowing() ? static_cast<int>(_current.buttons.size()) : 0; }
    Event<> Shown;
    Event<> Closed;

private:
    void Build(const AlertDialogContent& content);
    void Answer(std::function<void()> action);

    World& _world;
    TextRenderer& _text;
    InputSystem& _input;
    std::deque<AlertDialogContent> _queue;
    AlertDialogContent _current;
    Ref<GameObject> _root;
    std::vector<Subscription> _subscriptions;
    bool _answered = false;
};

} // namespace engine
