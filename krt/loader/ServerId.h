/*
 * Ties each mirror's fixed number to a name and the name to a lower-case label. ServerLabel reads
 * the name through the EnumNames table, so a new member needs its row there too.
 */
#pragma once
#include "core/files/JsonSettings.h"

#include <array>
#include <string>

namespace krt::loader {

// The mirrors of the configuration host; the lower-cased member name is the server's label.
enum class ServerId { Cdn = 0, Krt = 1, Cis = 10, La = 11, Id = 12, Ar = 13, Usa = 14, Eu = 15 };

} // namespace krt::loader

template <> struct core::utils::EnumNames<krt::loader::ServerId> {
    // The size is written out: a ninth row doesn't compile until 8 is raised.
    static constexpr std::array<EnumMember<krt::loader::ServerId>, 8> Members{{
        {krt::loader::ServerId::Cdn, "Cdn"},
        {krt::loader::ServerId::Krt, "Krt"},
        {krt::loader::ServerId::Cis, "Cis"},
        {krt::loader::ServerId::La, "La"},
        {krt::loader::ServerId::Id, "Id"},
        {krt::loader::ServerId::Ar, "Ar"},
        {krt::loader::ServerId::Usa, "Usa"},
        {krt::loader::ServerId::Eu, "Eu"},
    }};
};

namespace krt::loader {

// Folds A to Z only, so Usa gives "usa" whatever the locale.
inline std::string ServerLabel(ServerId id) {
    std::string label(core::utils::EnumName(id));
    for (auto& c : label)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return label;
}

} // namespace krt::loader
