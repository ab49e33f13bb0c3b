#pragma once
#include "core/ui/AbstractButton.h"
#include "core/internet/IInternetConnection.h"
#include "core/ui/LinkServices.h"
#include "engine/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace core::urls {

// A link button for the app's own pages: a click tints its label (if any) with the inverse of its colour,
// passes the parental gate in the app's show mode, then the internet check, which shows the lost-internet
// dialog of its kind when offline; the release gives the label its colour back.
class AbstractOpenUrlButton : public AbstractButton {
public:
    // The label whose colour the press changes: its colour is read now as the start colour. The two calls act
    // only while `label` lives.
    void SetLabel(const engine::Trackable& label, std::function<engine::Color()> getColor,
                  std::function<void(engine::Color)> setColor);
    core::LostInternetMessage GetLostInternetMessage() const { return _lostInternetMessage; }
    void SetLostInternetMessage(core::LostInternetMessage message) { _lostInternetMessage = message; }
    void Inject(engine::Container& container) override;
    LinkServices& Links() { return _links; }

protected:
    virtual std::string TransitionUrl() const = 0;
    virtual void InternetFailed() {}
    virtual void InternetSuccesses();

    void ButtonAction() override;
    void Released() override;

private:
    void TintLabel(engine::Color color);

    struct Label {
        std::weak_ptr<void> life;
        std::function<engine::Color()> getColor;
        std::function<void(engine::Color)> setColor;
    };
    Label _tmp;
    engine::Color _startColor;
    core::LostInternetMessage _lostInternetMessage = core::LostInternetMessage::transition;
    LinkServices _links;
};

} // namespace core::urls
