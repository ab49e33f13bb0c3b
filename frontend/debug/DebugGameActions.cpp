/*
 * Keeps a row of buttons that game objects add for themselves, each tied to its owner's life
 * token. Setup must run before Register, which needs the factory. Single removals and additions
 * are followed by a new layout and by hiding the row if it is empty, and the start of a level load
 * removes every button.
 */
#include "frontend/debug/DebugGameActions.h"

#include "core/scenes/LevelChanger.h"
#include "engine/GameObject.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/DebugFactory.h"
#include "frontend/debug/DebugStyle.h"

namespace frontend {
namespace {
// Neither token ordering before the other means that they share one control block. This also holds
// for expired tokens, which lock() could not compare.
bool SameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
} // namespace

void DebugGameActions::Setup(DebugFactory& factory, core::LevelChanger* levelChanger) {
    _factory = &factory;
    if (levelChanger)
        _startLoad = levelChanger->OnStartLoad.Subscribe([this](core::LevelId) {
            while (!_buttons.empty())
                RemoveAt(_buttons.size() - 1);
        });
}

// Does nothing before Setup. The same name registered twice gives two buttons. The button's
// closure holds only a weak token, so it does not keep the owner alive.
void DebugGameActions::Register(const engine::Trackable& owner, const std::string& name,
                                std::function<void()> action) {
    if (!_factory) return;
    DebugBaseButton& button = _factory->CreateButton(Owner(), ButtonWidth);
    std::weak_ptr<void> token = owner.LifeToken();
    // The owner is checked at the tap itself, so a dead owner's action never runs even within its frame.
    button.Init(name, [this, token, action = std::move(action)] {
        if (token.expired()) {
            DropDeadOwners();
            return;
        }
        if (action) action();
    });
    _buttons.push_back({std::move(token), name, engine::Ref<DebugBaseButton>(button)});
    Relayout();
    ShowByContent();
}

void DebugGameActions::Unregister(const engine::Trackable& owner, const std::string& name) {
    const std::weak_ptr<void> token = owner.LifeToken();
    // Removes the first match only, and returns at once because the erase has shifted the later
    // indices.
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (SameOwner(_buttons[i].owner, token) && _buttons[i].name == name) {
            RemoveAt(i);
            Relayout();
            ShowByContent();
            return;
        }
}

void DebugGameActions::RemoveAt(std::size_t index) {
    if (DebugBaseButton* button = _buttons[index].button.Get()) button->Owner().Destroy();
    _buttons.erase(_buttons.begin() + static_cast<std::ptrdiff_t>(index));
}

void DebugGameActions::DropDeadOwners() {
    bool changed = false;
    // Runs from the end, so an erase moves only entries already checked.
    for (std::size_t i = _buttons.size(); i-- > 0;)
        if (_buttons[i].owner.expired()) {
            RemoveAt(i);
            changed = true;
        }
    if (!changed) return;
    Relayout();
    ShowByContent();
}

// Places centres: button i has its left edge at i * (ButtonWidth + RowGap), so a removal closes
// the hole.
void DebugGameActions::Relayout() {
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (DebugBaseButton* button = _buttons[i].button.Get())
            button->GetTransform().SetLocalPosition(
                {ButtonWidth / 2 + static_cast<float>(i) * (ButtonWidth + DebugStyle::RowGap), 0, 0});
}

void DebugGameActions::ShowByContent() { Owner().SetActive(!_buttons.empty()); }

void DebugGameActions::ClickForTest(std::size_t index) {
    if (index < _buttons.size())
        if (DebugBaseButton* button = _buttons[index].button.Get()) button->Click();
}

std::vector<std::string> DebugGameActions::Names() const {
    std::vector<std::string> names;
    for (const auto& b : _buttons)
        names.push_back(b.name);
    return names;
}

// The load callback captures this, so the subscription ends with the component.
void DebugGameActions::OnDestroy() { _startLoad.Reset(); }

} // namespace frontend
