#pragma once
#include "core/files/JsonSettings.h"

#include <array>

namespace gameplay {

// The seven categories a child picks from; None only before a choice. The numbers are stored and sent.
enum class CategoryID {
    None = 0,
    Animals = 1,
    Colors = 2,
    Numbers = 3,
    Plants = 4,
    Professions = 5,
    Shapes = 6,
    Transport = 7
};

} // namespace gameplay

// Saved category orders name their members.
template <> struct core::utils::EnumNames<gameplay::CategoryID> {
    static constexpr std::array<EnumMember<gameplay::CategoryID>, 8> Members{{
        {gameplay::CategoryID::None, "None"},
        {gameplay::CategoryID::Animals, "Animals"},
        {gameplay::CategoryID::Colors, "Colors"},
        {gameplay::CategoryID::Numbers, "Numbers"},
        {gameplay::CategoryID::Plants, "Plants"},
        {gameplay::CategoryID::Professions, "Professions"},
        {gameplay::CategoryID::Shapes, "Shapes"},
        {gameplay::CategoryID::Transport, "Transport"},
    }};
};
