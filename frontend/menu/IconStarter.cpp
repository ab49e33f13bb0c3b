/*
 * Start decides once, from the services Inject stored beforehand, whether to ask the icon to check
 * for showing.
 */
#include "frontend/menu/IconStarter.h"

#include "core/install/InstallerEnvironment.h"
#include "core/ui/ICrosspromoIconButton.h"
#include "engine/Container.h"
#include "gameplay/cycle/CurrentCycle.h"

namespace frontend {

void IconStarter::Inject(engine::Container& container) {
    _currentCycle = container.TryResolve<gameplay::CurrentCycle>();
    _environment = core::InstallerEnvironment(container);
}

void IconStarter::Start() {
    if (!_crosspromoIcon) return;
    // Without a bound cycle this is false; with the default threshold of 3, cycle number 3 passes
    // and 2 does not.
    const bool enoughCycles = _currentCycle && _currentCycle->CycleNumber() >= _requiredCycle;
    if (enoughCycles || _environment.IsEditor()) _crosspromoIcon->CheckForShow();
}

} // namespace frontend
