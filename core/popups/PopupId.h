#pragma once
#include "core/files/JsonSettings.h"

#include <array>
#include <string>
#include <string_view>

namespace core {

// Every popup of the run; the member's name is its text in "Configs/PopupsConfig.json" and in log lines.
enum class PopupId {
    ExamplePopup = 0, // also what LastPopupId answers for an empty stack
    Push = 150,
    Rate = 151,
    PopupParentControlAge = 152,
    ExamplePopup1 = 154,
    SelectSubCategory = 155,
    Settings = 156,
    Language = 157,
    ConfirmExit = 158,
    Win = 159,
    Preview = 161,
    ParentalCustomization = 163,
};

} // namespace core

template <> struct core::utils::EnumNames<core::PopupId> {
    static constexpr std::array<EnumMember<core::PopupId>, 12> Members{{
        {core::PopupId::ExamplePopup, "ExamplePopup"},
        {core::PopupId::Push, "Push"},
        {core::PopupId::Rate, "Rate"},
        {core::PopupId::PopupParentControlAge, "PopupParentControlAge"},
        {core::PopupId::ExamplePopup1, "ExamplePopup1"},
        {core::PopupId::SelectSubCategory, "SelectSubCategory"},
        {core::PopupId::Settings, "Settings"},
        {core::PopupId::Language, "Language"},
        {core::PopupId::ConfirmExit, "ConfirmExit"},
        {core::PopupId::Win, "Win"},
        {core::PopupId::Preview, "Preview"},
        {core::PopupId::ParentalCustomization, "ParentalCustomization"},
    }};
};

namespace core {

// The member's name; the number for a value that names no member.
inline std::string PopupIdName(PopupId id) {
    const std::string_view name = utils::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

} // namespace core
