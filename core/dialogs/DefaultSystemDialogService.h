#pragma once
#include "core/dialogs/ISystemDialogService.h"

namespace core {

// Shows nothing and never answers: platforms without a native alert.
class DefaultSystemDialogService final : public ISystemDialogService {
public:
    void Show(MobileSystemDialog) override {}
};

} // namespace core
