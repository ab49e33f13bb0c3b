/*
 * Holds weak life tokens and derives one answer from them: input is on when no listed token is
 * alive. Requests edit the list and push that answer to the attached input system only after a
 * change. A subscription to the system's update event does the same for owners that died without
 * releasing.
 */
#include "core/ui/InputBlockManager.h"

#include "engine/input/InputSystem.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

// Process-wide, as the one switch of the run is; Reset() empties it for tests.
std::vector<std::weak_ptr<void>> _blockers;
engine::Ref<engine::InputSystem> _input;
engine::Subscription _inputUpdated;

bool DropDeadOwners() {
    return std::erase_if(_blockers, [](const auto& owner) { return owner.expired(); }) > 0;
}

void ApplySwitch() {
    if (engine::InputSystem* input = _input.Get())
        input->SetInputEnabled(InputBlockManager::IsInputEnabled());
}

// Compares ownership rather than locking, so it still works on expired tokens.
bool SameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

// Skips dead owners still in the list, so this can turn true before the switch itself is updated.
bool InputBlockManager::IsInputEnabled() {
    return std::none_of(_blockers.begin(), _blockers.end(),
                        [](const auto& owner) { return !owner.expired(); });
}

std::size_t InputBlockManager::BlockerCount() {
    return static_cast<std::size_t>(std::count_if(_blockers.begin(), _blockers.end(),
                                                  [](const auto& owner) { return !owner.expired(); }));
}

void InputBlockManager::SetInputState(const engine::Trackable& owner, bool state) {
    SetInputState(owner.LifeToken(), state);
}

void InputBlockManager::SetInputState(const std::weak_ptr<void>& ownerToken, bool state) {
    // Must come before the search, because erasing would invalidate `listed`. It also completes a
    // release by a dead owner, whose entry is dropped here.
    bool changed = DropDeadOwners();
    const auto listed = std::find_if(_blockers.begin(), _blockers.end(),
                                     [&](const auto& o) { return SameOwner(o, ownerToken); });
    if (!state && listed == _blockers.end() && !ownerToken.expired()) {
        _blockers.push_back(ownerToken);
        changed = true;
    } else if (state && listed != _blockers.end()) {
        _blockers.erase(listed);
        changed = true;
    }
    if (changed) ApplySwitch();
}

void InputBlockManager::SetInputSystem(engine::InputSystem* input) {
    _inputUpdated.Reset();
    _input = input;
    if (!input) return;
    _inputUpdated = input->InputUpdated.Subscribe([] {
        if (DropDeadOwners()) ApplySwitch();
    });
    // Only the off state is pushed; with no live blocker the new system keeps its current switch.
    if (!IsInputEnabled()) input->SetInputEnabled(false);
}

void InputBlockManager::Reset() {
    _blockers.clear();
    _inputUpdated.Reset();
    _input.Reset();
}

} // namespace core
