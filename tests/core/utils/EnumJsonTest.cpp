/*
 * Checks how enum values turn into names and JSON and back, with two local enums and the game's
 * level ids. An EnumNames specialisation supplies the name table for each local enum, and the
 * lookups, the value list and the converter all rest on such tables. The converter adds a
 * fallback: input that matches no member reads as the member whose number it was constructed with,
 * zero unless told otherwise.
 */
#include "core/scenes/LevelId.h"
#include "core/utils/DefaultUnknownEnumConverter.h"
#include "core/utils/EnumUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class Advert { Unknown = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
// Gaps between the numbers and a shuffled table below make sure that order comes from the values,
// not from positions.
enum class Popup { ExamplePopup = 0, Push = 150, Rate = 151, Win = 159 };

} // namespace

// A specialisation has to stand in the template's own namespace and ahead of the first use that
// would instantiate it. That is why the unnamed namespace is closed before it and opened again
// afterwards.
template <> struct core::utils::EnumNames<Advert> {
    // The array size must match the enum by hand: too many entries fail to compile, while too few
    // leave a blank entry at the end.
    static constexpr std::array<EnumMember<Advert>, 4> Members{{{Advert::Unknown, "Unknown"},
                                                                {Advert::Banner, "Banner"},
                                                                {Advert::Interstitial, "Interstitial"},
                                                                {Advert::Rewarded, "Rewarded"}}};
};
// Listed out of order on purpose.
template <> struct core::utils::EnumNames<Popup> {
    static constexpr std::array<EnumMember<Popup>, 4> Members{{{Popup::Win, "Win"},
                                                               {Popup::ExamplePopup, "ExamplePopup"},
                                                               {Popup::Rate, "Rate"},
                                                               {Popup::Push, "Push"}}};
};

namespace {

using core::utils::DefaultUnknownEnumConverter;
using nlohmann::json;

TEST(EnumUtil, ValuesComeInAscendingNumericOrder) {
    EXPECT_EQ(core::utils::EnumUtil::GetValues<Popup>(),
              (std::vector<Popup>{Popup::ExamplePopup, Popup::Push, Popup::Rate, Popup::Win}));
}

TEST(EnumUtil, EveryLevelHasItsSceneNameAsItsMemberName) {
    const std::vector<core::LevelId> levels = core::utils::EnumUtil::GetValues<core::LevelId>();
    // AllLevelIds has to list every level in ascending numeric order, because it is compared with
    // the sorted values element by element.
    EXPECT_EQ(levels, std::vector<core::LevelId>(core::AllLevelIds.begin(), core::AllLevelIds.end()));
    for (core::LevelId level : levels) {
        EXPECT_EQ(core::utils::EnumName(level), core::LevelName(level));
        EXPECT_EQ(core::utils::ParseEnumName<core::LevelId>(core::LevelName(level)), level);
    }
    EXPECT_EQ(json(core::LevelId::HiddenObject), json("HiddenObject"));
    // Reading ignores case, while writing uses the exact member name.
    EXPECT_EQ(json("practice").get<core::LevelId>(), core::LevelId::Practice);
}

TEST(DefaultUnknownEnumConverter, UnknownNamesAndNumbersReadAsTheDefaultMember) {
    const DefaultUnknownEnumConverter converter;
    const struct {
        json value;
        Advert expected;
    } Cases[] = {
        {"Banner", Advert::Banner},  {"rewarded", Advert::Rewarded}, {2, Advert::Interstitial},
        {"Native", Advert::Unknown}, {99, Advert::Unknown},          {nullptr, Advert::Unknown},
        {true, Advert::Unknown},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(converter.ReadJson<Advert>(c.value), c.expected) << c.value.dump();

    // With 3 as the default number the same unknown name reads as Rewarded, the member with that
    // value.
    EXPECT_EQ(DefaultUnknownEnumConverter(3).ReadJson<Advert>(json("Native")), Advert::Rewarded);
    json written;
    converter.WriteJson(written, Advert::Interstitial);
    EXPECT_EQ(written, json("Interstitial"));
}

TEST(DefaultUnknownEnumConverter, ConvertsOnlyEnumsThatHaveTheDefaultMember) {
    EXPECT_TRUE(DefaultUnknownEnumConverter().CanConvert<Advert>());
    // Advert has no member numbered 7, so there is nothing to fall back on. CanConvert says so up
    // front, and reading an unknown name throws instead of inventing a value.
    EXPECT_FALSE(DefaultUnknownEnumConverter(7).CanConvert<Advert>());
    EXPECT_FALSE(DefaultUnknownEnumConverter().CanConvert<int>());
    EXPECT_THROW(DefaultUnknownEnumConverter(7).ReadJson<Advert>(json("Native")), core::utils::JsonMismatch);
}

TEST(DefaultUnknownEnumConverter, ReadsRecordMembersAndKeepsAbsentOnes) {
    const DefaultUnknownEnumConverter converter;
    // Neither variable starts as Unknown, so an overwritten value and an untouched one can be told
    // apart: "Video" turns Banner into Unknown, and the absent "Other" leaves Rewarded alone.
    Advert type = Advert::Banner, missing = Advert::Rewarded;
    const json record = {{"Type", "Video"}};
    converter.ReadField(record, "Type", type);
    converter.ReadField(record, "Other", missing);
    EXPECT_EQ(type, Advert::Unknown);
    EXPECT_EQ(missing, Advert::Rewarded);
}

} // namespace
