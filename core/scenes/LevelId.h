#pragma once
#include "core/files/JsonSettings.h"

#include <array>
#include <optional>
#include <string_view>

namespace core {

// One member per scene; a scene's name is the member's name.
enum class LevelId {
    Logo = 0,
    MainMenu = 1,
    Painting = 2,
    Rinkle = 3,
    SelectRight = 4,
    HiddenObject = 5,
    Familiarization = 6,
    Practice = 7
};

inline constexpr std::array<LevelId, 8> AllLevelIds{
    LevelId::Logo,        LevelId::MainMenu,     LevelId::Painting,        LevelId::Rinkle,
    LevelId::SelectRight, LevelId::HiddenObject, LevelId::Familiarization, LevelId::Practice};

constexpr std::string_view LevelName(LevelId id) {
    switch (id) {
    case LevelId::Logo:
        return "Logo";
    case LevelId::MainMenu:
        return "MainMenu";
    case LevelId::Painting:
        return "Painting";
    case LevelId::Rinkle:
        return "Rinkle";
    case LevelId::SelectRight:
        return "SelectRight";
    case LevelId::HiddenObject:
        return "HiddenObject";
    case LevelId::Familiarization:
        return "Familiarization";
    case LevelId::Practice:
        return "Practice";
    }
    return "";
}

// Exact member names only: scene names are written by us, never typed by a user.
constexpr std::optional<LevelId> ParseLevelId(std::string_view name) {
    for (LevelId id : AllLevelIds)
        if (LevelName(id) == name) return id;
    return std::nullopt;
}

} // namespace core

// Member names for the enumeration helpers (EnumUtil::GetValues, JSON), from LevelName.
template <> struct core::utils::EnumNames<core::LevelId> {
    static constexpr std::array<EnumMember<core::LevelId>, core::AllLevelIds.size()> Members = [] {
        std::array<EnumMember<core::LevelId>, core::AllLevelIds.size()> members{};
        for (std::size_t i = 0; i < members.size(); ++i)
            members[i] = {core::AllLevelIds[i], core::LevelName(core::AllLevelIds[i])};
        return members;
    }();
};
