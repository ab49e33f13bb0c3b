#pragma once
#include <string_view>

namespace core::utils::censure {

// An obscene-word check for Russian text typed by a user: true when the text starts with a stem of
// CensorDictionary, bare or after one of its prefixes, in any letter case and with Latin look-alikes.
struct Censor {
    static bool ContainsObsceneLanguage(std::string_view str);
};

} // namespace core::utils::censure
