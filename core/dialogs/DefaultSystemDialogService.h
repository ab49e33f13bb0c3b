#pragma once
#include "core/dialogs/ISystemDialogService.h"

namespace core {

// Shows nothing and never answers: platforms without a native alert.
class DefaultSystemDialogService final : public ISystemDialogService {
public:
    bool Show(MobileSystemDialog) override { return false; }
};

} // namespace core
