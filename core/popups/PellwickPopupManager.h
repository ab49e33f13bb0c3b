#pragma once
#include "core/popups/PopupManager.h"

namespace core {

// The popup stack under a second name; the popups-camera template may carry either.
class PellwickPopupManager : public PopupManager {};

} // namespace core
