#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace core {
class IContentService;
}

namespace frontend::logo {

// One window of the start-up chain. It decides whether it still needs showing and ends itself.
class AbstractLogoWindow : public engine::Component {
public:
    engine::Event<> OnEnd;
    bool WasShowed() const { return _wasShowed; }

    void SetContentService(core::IContentService* contentService) { _contentService = contentService; }

    virtual bool NeedToShow() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Hides, marks the window shown and tells the chain.
    void End();

protected:
    // The question windows never show in a build that has everything open.
    bool NotPremium() const;

    core::IContentService* _contentService = nullptr;

private:
    bool _wasShowed = false;
};

} // namespace frontend::logo
