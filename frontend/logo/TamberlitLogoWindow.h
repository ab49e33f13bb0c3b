#pragma once
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "frontend/logo/AbstractLogoWindow.h"

namespace frontend::logo {

// The partner's logo, with a camera of its own, for five seconds.
class TamberlitLogoWindow : public AbstractLogoWindow {
public:
    static constexpr double ShowSeconds = 5.0;

    void Setup(engine::GameObject* window, engine::GameObject* additionalCamera);

    bool NeedToShow() const override { return true; }
    void Show() override;
    void Hide() override;

private:
    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::GameObject> _additionalCamera;
};

} // namespace frontend::logo
