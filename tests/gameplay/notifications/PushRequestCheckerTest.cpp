/*
 * Works on a temporary preference file: the instance calls refuse to offer a request, while a
 * static rule still tells which cycles are due. Offered cycles live in the preferences, so a
 * second checker on the same store sees them.
 */
#include "gameplay/notifications/PushRequestChecker.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using gameplay::PushRequestChecker;

TEST(PushRequestChecker, NeverOffersTheRequestButKnowsTheCyclesItWouldBeDueIn) {
    storagetest::TempFolder folder;
    engine::PreferenceStore prefs(folder / "prefs.sqlite");
    PushRequestChecker checker(nullptr, nullptr, prefs);
    EXPECT_FALSE(checker.CheckPushRequest());
    EXPECT_FALSE(checker.NeedToShow());
    // From 8 on, the due cycles lie 15 apart: 23, 38, 53. -7 is 8 - 15, so a bare remainder test
    // would accept it.
    const std::vector<std::pair<int, bool>> cycles{{0, false},  {4, true},  {5, false}, {8, true},
                                                   {22, false}, {23, true}, {38, true}, {53, true},
                                                   {-7, false}, {9, false}};
    for (const auto& [cycle, due] : cycles)
        EXPECT_EQ(PushRequestChecker::NeedToShow(cycle), due) << cycle;
}

TEST(PushRequestChecker, OffersMadeAreStoredOnceEachAndADamagedListReadsAsNone) {
    storagetest::TempFolder folder;
    engine::PreferenceStore prefs(folder / "prefs.sqlite");
    {
        PushRequestChecker checker(nullptr, nullptr, prefs);
        EXPECT_FALSE(checker.IsShowed(4));
        checker.SetShowedCircle(4);
        checker.SetShowedCircle(4);
        checker.SetShowedCircle(23);
    }
    EXPECT_EQ(prefs.GetString(std::string(PushRequestChecker::PushRequestPrefs), ""), "[4,23]");
    PushRequestChecker again(nullptr, nullptr, prefs);
    EXPECT_TRUE(again.IsShowed(23));
    // The checker that just read the good list must notice this text on its next call, so it
    // cannot rely on a copy of the list.
    prefs.SetString(std::string(PushRequestChecker::PushRequestPrefs), "{not json");
    EXPECT_FALSE(again.IsShowed(4));
    again.SetShowedCircle(8);
    EXPECT_TRUE(again.IsShowed(8));
}
