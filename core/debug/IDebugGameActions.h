#pragma once
#include "engine/Trackable.h"

#include <functional>
#include <string>
#include <string_view>

namespace core {

// The debug panel's strip of per-scene action buttons, as gameplay code sees it (the panel itself lives in
// the front end). A button lives no longer than its owner; the strip drops every button when a scene
// starts loading.
class IDebugGameActions {
public:
    virtual ~IDebugGameActions() = default;
    // A button labelled `name` that runs `action`; the same pair registered twice makes two buttons.
    virtual void Register(const engine::Trackable& owner, std::string name, std::function<void()> action) = 0;
    // Removes the first button of that owner and name; nothing when there is none.
    virtual void Unregister(const engine::Trackable& owner, std::string_view name) = 0;
};

} // namespace core
