/*
 * Binds the system dialog service, giving it the runtime environment and an optional presenter.
 */
#include "core/install/SystemDialogInstaller.h"

#include "core/dialogs/AndroidSystemDialogService.h"
#include "core/install/InstallerEnvironment.h"

namespace core {

void SystemDialogInstaller::Install(engine::Container& container) {
    container.Bind<ISystemDialogService>()
        .To<AndroidSystemDialogService>()
        .FromFactory([](engine::Container& c) {
            // InstallerEnvironment prefers a bound RuntimeEnvironment, and the presenter is null
            // when none is bound.
            return std::make_unique<AndroidSystemDialogService>(InstallerEnvironment(c),
                                                                c.TryResolve<IAlertDialogPresenter>());
        })
        .AsSingle();
}

} // namespace core
