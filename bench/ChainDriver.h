#pragma once
#include "app/Game.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/AlertDialog.h"
#include "gameplay/cycle/CategoryID.h"
#include "gameplay/cycle/CurrentCycle.h"

// What a parent does around the automatic player in a timed run: in the menu, once it has come in, asks
// for a chain as its sub-category button would; answers an alert (the next sub-category needs an advert
// and none can be shown; closing the rate popup is to be confirmed) with its last button after a moment;
// closes a popup left open. Called before each frame.
namespace bench {

class ChainDriver {
public:
    explicit ChainDriver(app::Game& game)
        : _game(game), _changer(game.GetContainer().Resolve<core::LevelChanger>()) {}

    // True when it asked for the chain this frame.
    bool AskInMenu(int category, int sub) {
        if (_game.GetWorld().ActiveScene().Name() != "MainMenu" || _changer.IsLoadingStarted()) return false;
        auto& cycle = _game.GetContainer().Resolve<gameplay::CurrentCycle>();
        cycle.SetSelectedCategory(static_cast<gameplay::CategoryID>(category));
        cycle.SetSelectedSubcategory(sub);
        _changer.StartLoadLevel(core::LevelId::Familiarization, true);
        return true;
    }

    void AnswerAlerts() {
        engine::AlertDialog& dialogs = _game.GetEngine().Dialogs();
        if (!dialogs.IsShowing()) {
            _alertFrames = 0;
            return;
        }
        if (++_alertFrames < 120) return;
        dialogs.PressForTest(dialogs.ButtonCountForTest() - 1); // the one that goes on: OK, Yes
        _alertFrames = 0;
        ++_alerts;
    }
    int Alerts() const { return _alerts; }

    // A popup the automatic player leaves open (one without a hint or a button it knows) is closed after
    // 20 s, as a parent would tap its close button: a long run must not end in it.
    void ClosePopupsLeftOpen() {
        engine::Container* c = _game.GetWorld().ActiveScene().GetContainer();
        auto* popups = c ? c->TryResolve<core::PopupManager>() : nullptr;
        if (!popups || !popups->IsAnyPopupsOpened()) {
            _popupFrames = 0;
            return;
        }
        if (++_popupFrames < 20 * 60 || popups->IsAnimating()) return;
        popups->ClosePopup();
        _popupFrames = 0;
        ++_popupsClosed;
    }
    int PopupsClosed() const { return _popupsClosed; }

private:
    app::Game& _game;
    core::LevelChanger& _changer;
    int _alertFrames = 0, _alerts = 0, _popupFrames = 0, _popupsClosed = 0;
};

} // namespace bench
