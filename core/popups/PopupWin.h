#pragma once
#include "core/popups/PopupScreenWindow.h"

#include <vector>

namespace core {

// The end-of-chain win popup. Its elements drift gently around the origin of their parents, within
// WanderRadius, while it exists; its argument, a PopupAction, runs after the popup has closed.
class PopupWin : public PopupScreenWindow {
public:
    static constexpr float WanderRadius = 0.15f;
    static constexpr float WanderSpeed = 0.15f; // units a second

    PopupWin();
    void SetCloseCallback(PopupAction closeAction) { _closeAction = std::move(closeAction); }
    void AddElement(engine::GameObject& element) { _elements.emplace_back(&element); }

protected:
    void Start() override;
    void OnHidden() override;

private:
    void Wander(engine::GameObject& element);

    std::vector<engine::Ref<engine::GameObject>> _elements;
    PopupAction _closeAction;
};

} // namespace core
