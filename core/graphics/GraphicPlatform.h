#pragma once
#include "core/files/JsonSettings.h"

#include <array>
#include <string>
#include <string_view>

namespace core {

// Which of the two sprite resolutions the device draws; the member names are also atlas name suffixes.
enum class GraphicPlatform { x1 = 0, x2 = 1 };

} // namespace core

template <> struct core::utils::EnumNames<core::GraphicPlatform> {
    static constexpr std::array<EnumMember<core::GraphicPlatform>, 2> Members{{
        {core::GraphicPlatform::x1, "x1"},
        {core::GraphicPlatform::x2, "x2"},
    }};
};

namespace core {

struct GraphicPlatformUtils {
    static constexpr std::string_view GraphicPlatformsFolderName = "GraphicPlatforms";
    static constexpr std::string_view AtlasesDataFolderName = "AtlasesData";

    // "Menu" or "Menu.x1" with x2 gives "Menu.x2": a suffix of either platform is replaced.
    static std::string GetAtlasName(std::string_view atlasName, GraphicPlatform platform) {
        std::string name(atlasName);
        for (const auto& member : utils::EnumNames<GraphicPlatform>::Members) {
            const std::string suffix = "." + std::string(member.name);
            if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                name.erase(name.size() - suffix.size());
                break;
            }
        }
        return name + "." + std::string(utils::EnumName(platform));
    }
};

} // namespace core
