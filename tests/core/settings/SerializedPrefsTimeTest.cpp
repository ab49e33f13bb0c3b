/*
 * Checks how a moment is stored as text with its UTC offset and read back unchanged whatever the
 * time zone. The format tests call Format, Parse and FormatLocal directly, and the value tests go
 * through a preference store. TimeZone switches the zone of the whole process for the length of a
 * scope and then restores it, so local results don't depend on the machine. Text that doesn't
 * match the format exactly gives no value from Parse, and the wrapper then returns its default.
 */
#include "core/settings/SerializedPrefsTime.h"

#include "support/TempFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using core::PrefsTime;
using core::SerializedPrefsTime;
using namespace std::chrono;
using testsupport::LogCapture;

namespace {

// Builds a UTC moment from calendar parts, with no time zone involved.
PrefsTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

// Sets the process time zone for one test (POSIX rules, so no zone database is needed).
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // The old value is copied before setenv runs, since the pointer from getenv may no longer
        // be valid after it.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", rule, 1);
        // The C library reads TZ again here, so the new rule takes effect for local time
        // conversions.
        tzset();
    }
    ~TimeZone() {
        if (_old) setenv("TZ", _old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all. The destructor then removes the variable, which is not the
    // same as setting it to an empty string.
    std::optional<std::string> _old;
};

} // namespace

TEST(SerializedPrefsTimeFormat, WritesTheTwelveHourClockWithInvariantDesignatorsAndTheOffset) {
    struct Case {
        PrefsTime moment;
        int offsetMinutes;
        const char* text;
    };
    // In the first row 07:37:09 UTC plus 330 minutes is 13:07:09, written as 01.07.09 PM. In the
    // row with -480, 03:00 on March 1 goes back 8 hours to 19:00 on February 29.
    const Case cases[] = {
        {Utc(2024, 3, 5, 7, 37, 9), 330, "2024.03.05 01.07.09 PM +05:30"},
        {Utc(2024, 3, 5, 0, 0, 0), 0, "2024.03.05 12.00.00 AM +00:00"},  // midnight
        {Utc(2024, 3, 5, 12, 0, 0), 0, "2024.03.05 12.00.00 PM +00:00"}, // noon
        {Utc(2024, 3, 5, 11, 59, 59), 0, "2024.03.05 11.59.59 AM +00:00"},
        {Utc(2024, 3, 1, 3, 0, 0), -480, "2024.02.29 07.00.00 PM -08:00"}, // the day before, a leap day
        {Utc(2023, 12, 31, 23, 15, 0), 345, "2024.01.01 05.00.00 AM +05:45"},
        {Utc(1, 1, 1, 0, 0, 0), 0, "0001.01.01 12.00.00 AM +00:00"},
        {Utc(9999, 12, 31, 23, 59, 59), 0, "9999.12.31 11.59.59 PM +00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SerializedPrefsTime::Format(c.moment, minutes(c.offsetMinutes)), c.text);
        // The same text must parse back to the UTC moment, so the offset is subtracted again on
        // reading.
        EXPECT_EQ(SerializedPrefsTime::Parse(c.text), c.moment);
    }
    // The year has four digits from 0001 to 9999, judged after the offset is applied: one hour
    // before the start of year 1 falls in year 0 and gives no text.
    EXPECT_EQ(SerializedPrefsTime::Format(Utc(10000, 1, 1, 0, 0, 0), minutes(0)), std::nullopt);
    EXPECT_EQ(SerializedPrefsTime::Format(Utc(1, 1, 1, 0, 0, 0), minutes(-60)), std::nullopt) << "year 0";
}

TEST(SerializedPrefsTimeFormat, ParsesExactlyAndNothingElse) {
    const char* invalid[] = {
        "2024.03.05 01.07.09 pm +05:30",   // designators are capitals
        "2024.03.05 01.07.09 p.m. +05:30", // another culture's designator
        "2024.03.05 1.07.09 PM +05:30",    // one-digit hour
        "2024.03.05 13.07.09 PM +05:30",   // 24-hour clock
        "2024.03.05 00.07.09 AM +05:30",   // there is no hour 0 on the 12-hour clock
        "2024.02.30 01.07.09 PM +05:30",   // no such day
        "2023.02.29 01.07.09 PM +05:30",   // not a leap year
        "0000.01.01 01.07.09 PM +05:30",
        "2024.03.05 01.60.09 PM +05:30",
        "2024.03.05 01.07.60 PM +05:30",
        "2024.03.05 01.07.09 PM +05:60",
        "2024.03.05 01.07.09 PM +15:00", // beyond any offset
        "2024.03.05 01.07.09 PM 05:30",  // no sign
        "2024.03.05 01.07.09 PM +0530",
        "2024-03-05 01:07:09 PM +05:30",
        "2024.03.05 01.07.09 PM +05:30 ",
        " 2024.03.05 01.07.09 PM +05:30",
        "2024.03.05 01.07.09 PM",
        "",
        "\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa4.03.05 01.07.09 PM +05:30", // Arabic-Indic digits
    };
    // Each text breaks the format in one place or leaves a part out, so a lenient parser would
    // fail on its own line, with the text printed.
    for (const char* text : invalid) EXPECT_EQ(SerializedPrefsTime::Parse(text), std::nullopt) << text;
}

TEST(SerializedPrefsTimeFormat, LocalTextRoundTripsInEveryZone) {
    // On November 3, 08:30 UTC is 01:30 in the US Pacific zone, a clock time that comes again an
    // hour later; the written offset keeps the two apart. The 2038 moment is one second past the
    // range of a signed 32-bit time.
    const PrefsTime moments[] = {Utc(2024, 3, 10, 9, 30, 0),   Utc(2024, 11, 3, 8, 30, 0), // around US changes
                                 Utc(2024, 7, 1, 0, 0, 0),     Utc(1970, 1, 1, 0, 0, 0),
                                 Utc(2038, 1, 19, 3, 14, 8),   Utc(2024, 12, 31, 23, 59, 59)};
    // POSIX rules count hours west of Greenwich, so the sign is reversed: IST-5:30 is written as
    // +05:30, and <-03>3 as -03:00.
    for (const char* zone : {"UTC0", "IST-5:30", "NPT-5:45", "PST8PDT,M3.2.0,M11.1.0", "<-03>3", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        SCOPED_TRACE(zone);
        TimeZone tz(zone);
        for (const auto moment : moments) {
            const auto text = SerializedPrefsTime::FormatLocal(moment);
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(SerializedPrefsTime::Parse(*text), moment) << *text;
        }
    }
    TimeZone india("IST-5:30");
    EXPECT_EQ(SerializedPrefsTime::FormatLocal(Utc(2024, 3, 5, 7, 37, 9)), "2024.03.05 01.07.09 PM +05:30");
}

TEST(SerializedPrefsTimeValue, StoresTextAndReadsBackTheSameMomentAcrossZones) {
    storagetest::TempFolder folder;
    engine::PreferenceStore store(folder / "prefs.sqlite");
    const PrefsTime fallback = Utc(2000, 1, 1, 0, 0, 0);
    SerializedPrefsTime lastShow(store, "LAST_SHOW_TIME", fallback);
    EXPECT_EQ(lastShow.Value(), fallback);
    EXPECT_FALSE(store.HasKey("LAST_SHOW_TIME"));

    const PrefsTime moment = Utc(2024, 6, 15, 18, 45, 30);
    {
        TimeZone tz("PST8PDT,M3.2.0,M11.1.0");
        lastShow.SetValue(moment);
        // Daylight time applies in June, so 18:45:30 UTC less 7 hours is 11:45:30, although the
        // zone's standard offset is 8 hours.
        EXPECT_EQ(store.GetString("LAST_SHOW_TIME", ""), "2024.06.15 11.45.30 AM -07:00");
    }
    // The inner scope has already restored the first zone. The offset saved in the text decides
    // the moment, so the new zone must not shift it.
    TimeZone tz("IST-5:30"); // the device travelled
    EXPECT_EQ(lastShow.Value(), moment);
}

TEST(SerializedPrefsTimeValue, AStoredTextThatDoesNotParseReadsTheDefault) {
    storagetest::TempFolder folder;
    engine::PreferenceStore store(folder / "prefs.sqlite");
    const PrefsTime fallback = Utc(2000, 1, 1, 0, 0, 0);
    // These are plain words, a time without its offset, and a valid text with a trailing newline,
    // which is enough to reject it.
    for (const char* text : {"yesterday", "2024.06.15 11.45.30 AM", "2024.06.15 11.45.30 AM -07:00\n"}) {
        SCOPED_TRACE(text);
        store.SetString("LAST_SHOW_TIME", text);
        // A new capture for each text, so each rejected value must log its own line.
        LogCapture log;
        EXPECT_EQ(SerializedPrefsTime(store, "LAST_SHOW_TIME", fallback).Value(), fallback);
        EXPECT_TRUE(log.Contains("LAST_SHOW_TIME"));
        EXPECT_EQ(store.GetString("LAST_SHOW_TIME", ""), text) << "kept for a later write to replace";
    }
    // An integer under the key isn't taken as a time either; it reads as the default, like bad
    // text.
    store.SetInt("LAST_SHOW_TIME", 5);
    EXPECT_EQ(SerializedPrefsTime(store, "LAST_SHOW_TIME", fallback).Value(), fallback);
}
