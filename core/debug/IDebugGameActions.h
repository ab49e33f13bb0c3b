#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace core {

// The debug panel's strip of per-scene action buttons, as gameplay code sees it (the panel itself lives in
// the front end). Owners are compared by identity; the strip drops every button when a scene starts
// loading.
class IDebugGameActions {
public:
    virtual ~IDebugGameActions() = default;
    // A button labelled `name` that runs `action`; the same pair registered twice makes two buttons.
    virtual void Register(const void* owner, std::string name, std::function<void()> action) = 0;
    // Removes the first button of that owner and name; nothing when there is none.
    virtual void Unregister(const void* owner, std::string_view name) = 0;
};

} // namespace core
