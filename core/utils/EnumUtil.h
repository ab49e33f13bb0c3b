#pragma once
#include "core/files/JsonSettings.h"

#include <algorithm>
#include <vector>

namespace core::utils {

struct EnumUtil {
    // Every member of E (as named in its EnumNames), in ascending numeric order, each value once.
    template <NamedEnum E> static std::vector<E> GetValues() {
        std::vector<E> values;
        for (const auto& member : EnumNames<E>::Members)
            values.push_back(member.value);
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }
};

} // namespace core::utils
