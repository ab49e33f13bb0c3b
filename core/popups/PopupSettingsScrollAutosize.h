#pragma once
#include "core/popups/PopupScreenFullscreen.h"
#include "engine/Event.h"

namespace core {

class IScrollLengths;
class PopupListLayout;

// The settings popup: a full-screen popup whose scroll area is sized to its list whenever the list is laid
// out again. Without a scroll area (the list fits) it only shows the list.
class PopupSettingsScrollAutosize : public PopupScreenFullscreen {
public:
    void SetScroll(IScrollLengths* scrollableArea, PopupListLayout& listFormater,
                   engine::GameObject& upperScrollBorder, engine::GameObject& lowerScrollBorder);
    virtual void RebuildScroll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IScrollLengths* _scrollableArea = nullptr; // a component of the popup's own tree when set
    engine::Ref<PopupListLayout> _listFormater;
    engine::Ref<engine::GameObject> _upperScrollBorder;
    engine::Ref<engine::GameObject> _lowerScrollBorder;
    engine::Subscription _rebuilt;
};

} // namespace core
