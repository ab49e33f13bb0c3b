#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>
#include <utility>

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
    // Most starts show none of the questions, so a window's objects are made the first time it is shown.
    void SetBuilder(std::function<void()> build) { _build = std::move(build); }
    void Build() {
        if (auto build = std::exchange(_build, nullptr)) build();
    }

protected:
    // The question windows never show in a build that has everything open.
    bool NotPremium() const;

    core::IContentService* _contentService = nullptr;

private:
    bool _wasShowed = false;
    std::function<void()> _build;
};

} // namespace frontend::logo
