#pragma once
#include "core/ads/IAskForConsent.h"

namespace krt {

// One store for both sides: the SDK binds it, the game layers see it in core.
using IAskForConsent = core::IAskForConsent;

} // namespace krt
