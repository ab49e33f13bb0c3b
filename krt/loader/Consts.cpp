#include "krt/loader/Consts.h"

#ifndef GAME_KRT_HOST
#define GAME_KRT_HOST ""
#endif

namespace krt::loader {

std::string_view Consts::BuildHost() {
    return GAME_KRT_HOST;
}

const std::map<std::string, ServerId, std::less<>>& Consts::RegionsServer() {
    static const std::map<std::string, ServerId, std::less<>> regions{
        {"ru", ServerId::Cis},    {"uk", ServerId::Cis},

        {"tr", ServerId::Ar},     {"ar", ServerId::Ar},    {"fa-ir", ServerId::Ar},

        {"en", ServerId::Usa},    {"es-mx", ServerId::Usa},

        {"pt-br", ServerId::La},

        {"fr", ServerId::Eu},     {"es", ServerId::Eu},    {"de", ServerId::Eu},    {"pt", ServerId::Eu},
        {"it", ServerId::Eu},     {"pl", ServerId::Eu},

        {"zh", ServerId::Id},     {"zh-tw", ServerId::Id}, {"ko", ServerId::Id},    {"ja", ServerId::Id},
        {"vi", ServerId::Id},     {"ms", ServerId::Id},    {"hi", ServerId::Id},    {"id", ServerId::Id},
        {"th", ServerId::Id},
    };
    return regions;
}

std::optional<ServerId> Consts::RegionalServer(std::string_view rawLanguageCode) {
    const auto& regions = RegionsServer();
    if (auto found = regions.find(rawLanguageCode); found != regions.end()) return found->second;
    return std::nullopt;
}

} // namespace krt::loader
