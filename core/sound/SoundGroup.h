#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace core {

// The member's name is also the name of its mixer group.
enum class SoundGroup { Sfx = 0, Music = 1, Voice = 2 };

inline constexpr std::array<SoundGroup, 3> AllSoundGroups{SoundGroup::Sfx, SoundGroup::Music,
                                                          SoundGroup::Voice};

// Empty for a value outside the enum (one read from a number, say).
constexpr std::string_view SoundGroupName(SoundGroup group) {
    switch (group) {
    case SoundGroup::Sfx:
        return "Sfx";
    case SoundGroup::Music:
        return "Music";
    case SoundGroup::Voice:
        return "Voice";
    }
    return "";
}

// The mixer's exposed volume parameter of the group, in dB.
constexpr std::string_view SoundGroupVolumeParameter(SoundGroup group) {
    switch (group) {
    case SoundGroup::Sfx:
        return "SfxVolume";
    case SoundGroup::Music:
        return "MusicVolume";
    case SoundGroup::Voice:
        return "VoiceVolume";
    }
    return "";
}

} // namespace core
