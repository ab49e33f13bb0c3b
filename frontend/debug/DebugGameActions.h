#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "frontend/debug/AbstractDebugButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {
class LevelChanger;
}

namespace frontend {

class DebugFactory;

// The strip of per-scene actions that gameplay code registers. Owners are kept by their life token: a
// button whose owner died is removed (at the latest at the end of the frame) and its action never runs.
// The strip shows whenever it holds a button; every button goes when a scene starts loading.
class DebugGameActions : public engine::Component {
public:
    static constexpr float ButtonWidth = 2.4f;

    void Setup(DebugFactory& factory, core::LevelChanger* levelChanger);
    // The same owner and name twice make two buttons.
    void Register(const engine::Trackable& owner, const std::string& name, std::function<void()> action);
    // Removes the first button of this owner and name; nothing when there is none.
    void Unregister(const engine::Trackable& owner, const std::string& name);
    std::size_t Count() const { return _buttons.size(); }
    // What a tap on the button at `index` does (tests).
    void ClickForTest(std::size_t index);
    std::vector<std::string> Names() const;
    // Removes the buttons of owners that died (the panel asks every frame, open or not).
    void DropDeadOwners();

protected:
    void OnDestroy() override;

private:
    struct GameAction {
        std::weak_ptr<void> owner;
        std::string name;
        engine::Ref<DebugBaseButton> button;
    };
    void RemoveAt(std::size_t index);
    void Relayout();
    void ShowByContent();

    DebugFactory* _factory = nullptr;
    std::vector<GameAction> _buttons;
    engine::Subscription _startLoad;
};

} // namespace frontend
