#pragma once
#include "core/settings/SerializedPrefsBool.h"
#include "engine/Trackable.h"
#include "frontend/logo/AbstractLogoWindow.h"

#include "engine/GameObject.h"
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace frontend::logo {

// The terms-of-use notice, until it was accepted once. The stored flag means "still to show": true until
// the notice is accepted, false afterwards, in spite of its key's name.
class WindowsTermsOfUse : public AbstractLogoWindow {
public:
    static constexpr std::string_view TermsPrefs = "TERMSOFUSE_ANSWERED";

    explicit WindowsTermsOfUse(engine::PreferenceStore& store);
    void SetWindow(engine::GameObject* window);

    bool NeedToShow() const override { return NotPremium() && _needToShow.Value(); }
    void Show() override;
    void Hide() override;

private:
    core::SerializedPrefsBool _needToShow;
    engine::Ref<engine::GameObject> _window;
};

} // namespace frontend::logo
