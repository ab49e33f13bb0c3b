#pragma once
#include "engine/Trackable.h"
#include "frontend/logo/AbstractLogoWindow.h"

#include "engine/GameObject.h"
#include <functional>
#include <vector>

namespace frontend::logo {

// The advertising-consent question, while the consent store has no answer. The store belongs to the advert
// layer, which this one does not see: the composition hands its two operations in.
class WindowAskForConsent : public AbstractLogoWindow {
public:
    struct ConsentStore {
        std::function<bool()> consentExists;
        std::function<void(bool)> setConsentResult;
    };
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    void Setup(ConsentStore store, engine::GameObject* window, Objects startPage, Objects agreePage,
               Objects disagreePage);

    bool NeedToShow() const override;
    void Show() override;
    void Hide() override;
    void ConsentGetResult(bool result);

private:
    static void SetActive(const Objects& objects, bool active);

    ConsentStore _askForConsent;
    engine::Ref<engine::GameObject> _window;
    Objects _startPageObjs, _agreePageObjs, _disagreePageObjs;
};

} // namespace frontend::logo
