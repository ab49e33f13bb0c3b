#pragma once

namespace engine {

// Seconds on a clock that never goes back and keeps counting while the machine sleeps, so the age of
// something measured on it survives a suspend and any change of the wall clock.
double BootClockSeconds();

} // namespace engine
