#pragma once
#include "engine/Trackable.h"

#include <cstddef>
#include <memory>

namespace engine {
class InputSystem;
}

namespace core {

// The one process-wide set of input blockers (popup animations, the debug panel, full-screen
// cross-promotion): UI input is off while any owner is listed. Owners are kept by their life token, never by
// address, so an object made where a destroyed one was is a different owner, and a released or destroyed
// owner never unblocks another. An owner destroyed while blocking stops blocking: it is dropped at the next
// change or at the end of the next input update. Main thread only.
class InputBlockManager {
public:
    // True when no live owner blocks.
    static bool IsInputEnabled();
    // state false lists the owner (once), true removes it. Only when the set changed is the input system's
    // global switch set to IsInputEnabled, so a request that changes nothing leaves the switch alone.
    static void SetInputState(const engine::Trackable& owner, bool state);
    // The same through a token kept from owner.LifeToken(); a dead owner's token can still release its own
    // entry, and matches no other owner.
    static void SetInputState(const std::weak_ptr<void>& ownerToken, bool state);
    static std::size_t BlockerCount();

    // The engine's input system whose global switch follows the set (the composition root sets it once);
    // nullptr detaches. Attached while owners block, the switch goes off at once.
    static void SetInputSystem(engine::InputSystem* input);
    // Tests start clean: no owners, no input system.
    static void Reset();
};

} // namespace core
