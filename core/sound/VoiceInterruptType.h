#pragma once

namespace core {

// With the phrase queue off, what a phrase of the playing one's priority does.
enum class VoiceInterruptType { ContinuePrevious = 0, InterruptPrevious = 1 };

} // namespace core
