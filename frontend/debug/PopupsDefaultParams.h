#pragma once
#include "core/popups/PopupArgs.h"
#include "core/popups/PopupId.h"

#include <map>

namespace frontend {

// The arguments the panel's popup list opens each popup with; empty unless a developer fills it.
struct PopupsDefaultParams {
    std::map<core::PopupId, core::PopupArgs> Params;
};

} // namespace frontend
