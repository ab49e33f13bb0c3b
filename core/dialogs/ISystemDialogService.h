#pragma once
#include "core/dialogs/MobileSystemDialog.h"

namespace core {

// Native alerts. Show returns at once; an answer comes later, on the main thread.
class ISystemDialogService {
public:
    virtual ~ISystemDialogService() = default;
    // False when nothing shows (a platform without the dialog): then no action of it ever runs.
    virtual bool Show(MobileSystemDialog dialog) = 0;
};

} // namespace core
