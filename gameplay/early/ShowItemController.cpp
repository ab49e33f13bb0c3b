/*
 * Runs a game of tapping items until each has changed colour. An item accepts one tap, starts its
 * colour change and reports to the controller, which removes it from the list and begins the
 * delayed end when none is left.
 */
#include "gameplay/early/ShowItemController.h"

#include "core/scenes/LevelChanger.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay::early {

void ShowItemitem::OnEnable() {
    AbstractButton::OnEnable();
    if (auto* sprite = _spriteRenderer.Get()) sprite->SetColor(_startColor);
}

void ShowItemitem::ButtonPressed() {
    // Set on the first tap and checked here, so later taps neither restart the fade nor report
    // again.
    if (_isAppear) return;
    _isAppear = true;
    ButtonAction();
    if (engine::Renderer* sprite = _spriteRenderer.Get()) {
        if (_tweens)
            _tweens->To(*sprite, [sprite] { return sprite->GetColor(); },
                        [sprite](engine::Color c) { sprite->SetColor(c); }, _endColor, ColourTime);
        else
            sprite->SetColor(_endColor);
    }
    // Reported when the fade starts, not when it finishes; the 0.5 s fade fits within the 2 s end
    // delay.
    if (_controller) _controller->EndColored(*this);
}

void ShowItemController::SetItems(const std::vector<ShowItemitem*>& items) {
    _showItemitem.assign(items.begin(), items.end());
    for (auto& item : _showItemitem)
        if (item) item->SetController(this);
}

void ShowItemController::EndColored(ShowItemitem& item) {
    const auto before = _showItemitem.size();
    std::erase_if(_showItemitem, [&](const engine::Ref<ShowItemitem>& r) { return !r || r.Get() == &item; });
    if (_showItemitem.size() < before && _showItemitem.empty()) EndGame();
}

void ShowItemController::EndGameDelayed() {
    if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::SelectRight, true);
}

} // namespace gameplay::early
