#pragma once

namespace core {

// How StopSound and ChangeSoundVolume match playing sounds: by catalogue key or by the tag given at start.
enum class SoundKeyType { key = 0, tag = 1 };

} // namespace core
