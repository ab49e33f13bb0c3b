#pragma once
#include <string_view>

namespace core {

// What a button needs of the sound service: one interface sound by its catalogue key, played once as an
// effect, with no tag and no callback, not kept across scenes. The sound service implements it (or an adapter
// over its PlaySfx does).
class IButtonSound {
public:
    virtual ~IButtonSound() = default;
    virtual void PlayButtonSound(std::string_view key) = 0;
};

} // namespace core
