#pragma once
#include "krt/loader/ServerId.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace krt::loader {

struct Consts {
    // The request address form: label, configuration host, the maker's folder, then the relative path.
    static constexpr std::string_view RootFolderUrl = "https://{0}.{1}/halvorn/{2}";
    static constexpr std::string_view KrtFolderName = "KRT";
    static constexpr std::string_view CrosspromoFolderName = "Crosspromo";
    static constexpr std::string_view BackFillPreCacheFolderName = "BackFillPreCache";
    static constexpr std::string_view JsonExtension = ".json";
    static constexpr std::string_view DatExtension = ".dat";
    static constexpr std::string_view PngExtension = ".png";
    static constexpr std::string_view Mp4Extension = ".mp4";

    // The configuration host of this build (GAME_KRT_HOST); empty unless the build sets one.
    static std::string_view BuildHost();

    // The regional server of a raw language code.
    static const std::map<std::string, ServerId, std::less<>>& RegionsServer();
    static std::optional<ServerId> RegionalServer(std::string_view rawLanguageCode);
};

} // namespace krt::loader
