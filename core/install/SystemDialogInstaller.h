#pragma once
#include "engine/Container.h"

namespace core {

// ISystemDialogService to AndroidSystemDialogService, single. It presents through the bound
// IAlertDialogPresenter when there is one.
struct SystemDialogInstaller {
    static void Install(engine::Container& container);
};

} // namespace core
