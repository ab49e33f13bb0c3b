/*
 * Tints the label on a click, passes the success and failure hooks to the link chain, and restores
 * the label on release. The derived class's address is requested only on success.
 */
#include "core/ui/urls/AbstractOpenUrlButton.h"

namespace core::urls {

void AbstractOpenUrlButton::SetLabel(const engine::Trackable& label, std::function<engine::Color()> getColor,
                                     std::function<void(engine::Color)> setColor) {
    _tmp = {label.LifeToken(), std::move(getColor), std::move(setColor)};
    if (_tmp.getColor) _startColor = _tmp.getColor();
}

void AbstractOpenUrlButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _links.Inject(container);
}

void AbstractOpenUrlButton::TintLabel(engine::Color color) {
    // The token is checked first because setColor may refer to a destroyed label.
    if (_tmp.setColor && !_tmp.life.expired()) _tmp.setColor(color);
}

void AbstractOpenUrlButton::ButtonAction() {
    // A channel of 0.2 becomes 0.8, while alpha is set to 1, not inverted.
    TintLabel({1 - _startColor.r, 1 - _startColor.g, 1 - _startColor.b, 1});
    _links.Run(
        *this, ParentalControlSettings::AppParentalControlShowMode, [this] { InternetSuccesses(); },
        [this] { InternetFailed(); }, _lostInternetMessage);
}

void AbstractOpenUrlButton::Released() {
    TintLabel(_startColor);
}

void AbstractOpenUrlButton::InternetSuccesses() {
    _links.Open(TransitionUrl());
}

} // namespace core::urls
