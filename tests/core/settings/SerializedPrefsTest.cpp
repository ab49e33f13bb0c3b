/*
 * Checks how the typed preference wrappers read, write and refuse values on a real preference
 * store. Each test puts raw values in through the store and reads them through a wrapper, or the
 * other way round, so the stored form is tested as well as the result. Reads never change the
 * store, and a missing or unusable value gives the wrapper's default. The fixture keeps the store
 * on a temporary database, and Reopen shows what was really saved.
 */
#include "core/settings/SerializedPrefsBool.h"
#include "core/settings/SerializedPrefsFloat.h"
#include "core/settings/SerializedPrefsInt.h"
#include "core/settings/SerializedPrefsString.h"

#include "support/TempFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace core;
using testsupport::LogCapture;

namespace {

// A real store on a temporary database, reopened to see what reached the disk.
class SerializedPrefs : public testing::Test {
protected:
    SerializedPrefs() : store(std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite")) {}
    void Reopen() {
        // The old store is destroyed before the new one opens the same file, so the values read
        // afterwards come from disk and not from a live object.
        store.reset();
        store = std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
    }

    // Declared before the store because the store's path is built from it, and so destroyed after
    // the store has let go of its file.
    storagetest::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> store;
};

} // namespace

TEST_F(SerializedPrefs, ABoolIsTheIntegerZeroOrOneAndAnyNonZeroReadsTrue) {
    struct Case {
        int stored;
        bool reads;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true},
                         Case{std::numeric_limits<int>::min(), true}}) {
        SCOPED_TRACE(c.stored);
        store->SetInt("IS_SFX_ENABLED", c.stored);
        // The default is the opposite of the expected value, so falling back to it could never
        // pass for a correct read.
        EXPECT_EQ(SerializedPrefsBool(*store, "IS_SFX_ENABLED", !c.reads).Value(), c.reads);
    }
    SerializedPrefsBool music(*store, "IS_MUSIC_ENABLED", false);
    // A stored 2 already reads as true, yet SetValue(true) must still write, turning it into 1.
    store->SetInt("IS_MUSIC_ENABLED", 2);
    music.SetValue(true);
    // The default of -5 is neither 0 nor 1, so a missing key would show up.
    EXPECT_EQ(store->GetInt("IS_MUSIC_ENABLED", -5), 1) << "true is always written as 1";
    music.SetValue(false);
    EXPECT_EQ(store->GetInt("IS_MUSIC_ENABLED", -5), 0);
}

TEST_F(SerializedPrefs, AMissingKeyReadsTheDefaultAndStaysMissing) {
    EXPECT_TRUE(SerializedPrefsBool(*store, "IS_VOICE_ENABLED", true).Value());
    EXPECT_FALSE(SerializedPrefsBool(*store, "SAVED_LANGUAGE_IS_MANUAL", false).Value());
    EXPECT_EQ(SerializedPrefsInt(*store, "GraphicPlatformPrefs", 0).Value(), 0);
    EXPECT_EQ(SerializedPrefsFloat(*store, "ANALYTICS_OVERLAY_ALPHA", 0.3f).Value(), 0.3f);
    EXPECT_EQ(SerializedPrefsString(*store, "PUSH_REQUEST", "[]").Value(), "[]");
    // Checked after all the reads, so a wrapper that saved its default on first use would be
    // caught here.
    for (const char* key : {"IS_VOICE_ENABLED", "SAVED_LANGUAGE_IS_MANUAL", "GraphicPlatformPrefs",
                            "ANALYTICS_OVERLAY_ALPHA", "PUSH_REQUEST"})
        EXPECT_FALSE(store->HasKey(key)) << key << ": a read wrote the store";
}

TEST_F(SerializedPrefs, WrappersOfOneKeyAgreeAndWritesReachTheDisk) {
    SerializedPrefsInt first(*store, "Common.CurrentCycleNumber", 0);
    SerializedPrefsInt second(*store, "Common.CurrentCycleNumber", 0);
    first.SetValue(5);
    EXPECT_EQ(second.Value(), 5) << "nothing is cached";
    store->SetInt("Common.CurrentCycleNumber", 6); // another writer
    EXPECT_EQ(first.Value(), 6);

    SerializedPrefsFloat timer(*store, "Common.TotalSessionTimer", 0.0f);
    SerializedPrefsString language(*store, "SAVED_LANGUAGE_CODE", "en");
    // 123.5 has an exact float representation, so it can be compared for equality after the trip
    // through the database.
    timer.SetValue(123.5f);
    language.SetValue("ar");
    Reopen();
    EXPECT_EQ(SerializedPrefsInt(*store, "Common.CurrentCycleNumber", 0).Value(), 6);
    EXPECT_EQ(SerializedPrefsFloat(*store, "Common.TotalSessionTimer", 0.0f).Value(), 123.5f);
    EXPECT_EQ(SerializedPrefsString(*store, "SAVED_LANGUAGE_CODE", "en").Value(), "ar");
}

// Types are not converted, even where it looks harmless: the float 1.0 is no bool, the integer 3
// is no string, and the text "1.5" is no float.
TEST_F(SerializedPrefs, AValueOfAnotherTypeReadsTheDefaultWithOneLogLineAndIsKept) {
    store->SetString("USER_AGE", "seven");
    store->SetFloat("IS_SFX_ENABLED", 1.0f);
    store->SetInt("SAVED_LANGUAGE_CODE", 3);
    store->SetString("Common.LastSessionTimer", "1.5");
    LogCapture log;
    // This wrapper is kept and read twice, while the three below are temporaries read once. Five
    // reads through four wrappers give the expected 4 lines.
    SerializedPrefsInt age(*store, "USER_AGE", 0);
    EXPECT_EQ(age.Value(), 0);
    EXPECT_EQ(age.Value(), 0);
    EXPECT_EQ(SerializedPrefsBool(*store, "IS_SFX_ENABLED", false).Value(), false);
    EXPECT_EQ(SerializedPrefsString(*store, "SAVED_LANGUAGE_CODE", "en").Value(), "en");
    EXPECT_EQ(SerializedPrefsFloat(*store, "Common.LastSessionTimer", 0.0f).Value(), 0.0f);
    EXPECT_EQ(log.Lines().size(), 4u) << "once per wrapper, not once per read";
    EXPECT_TRUE(log.Contains("USER_AGE"));
    EXPECT_EQ(store->GetString("USER_AGE", ""), "seven") << "a bad value is not overwritten by a read";
}

TEST_F(SerializedPrefs, AValidatorGuardsReadsAndWritesWithoutLosingTheStoredValue) {
    // Both ends are allowed, which the rows with 0 and 18 check. Out-of-range values such as -3
    // read as the default 0.
    const auto ageInRange = [](const int& age) { return age >= 0 && age <= 18; };
    SerializedPrefsInt age(*store, "USER_AGE", 0, ageInRange);
    struct Case {
        int stored;
        int reads;
    };
    for (const Case c : {Case{7, 7}, Case{0, 0}, Case{18, 18}, Case{-3, 0}, Case{2000000000, 0}}) {
        SCOPED_TRACE(c.stored);
        store->SetInt("USER_AGE", c.stored);
        EXPECT_EQ(age.Value(), c.reads);
        // Reading a rejected value leaves it in the store, so -3 is still there after Value
        // returned 0.
        EXPECT_EQ(store->GetInt("USER_AGE", 0), c.stored);
    }
    store->SetInt("USER_AGE", 9);
    LogCapture log;
    age.SetValue(-1);
    EXPECT_EQ(store->GetInt("USER_AGE", 0), 9) << "a refused write keeps the stored value";
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(SerializedPrefs, FloatsMustBeFinite) {
    SerializedPrefsFloat alpha(*store, "ANALYTICS_OVERLAY_ALPHA", 0.3f);
    alpha.SetValue(0.75f);
    LogCapture log;
    // Each refused write logs one line and keeps 0.75, which makes the 3 lines counted after the
    // loop.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        alpha.SetValue(bad);
        EXPECT_EQ(alpha.Value(), 0.75f);
    }
    EXPECT_EQ(log.Lines().size(), 3u);

    // Written past the wrapper, so its write check never sees the value and the read has to catch
    // it. The result is the default 0.3, not the earlier 0.75, which has been overwritten.
    store->SetFloat("ANALYTICS_OVERLAY_ALPHA", std::numeric_limits<float>::infinity()); // another writer
    EXPECT_EQ(alpha.Value(), 0.3f);
    EXPECT_TRUE(log.Contains("not finite"));
}
