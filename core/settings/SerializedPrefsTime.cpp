/*
 * Turns a moment into fixed-width text with its UTC offset and back again, and keeps that text in
 * the store. A write goes through LocalOffset and Format; a read goes through Parse, which takes
 * the written offset off again, so the zone in force when reading does not change a parsed moment.
 * Format and Parse must agree on each of the 29 character positions, so a change to one needs the
 * same change in the other.
 */
#include "core/settings/SerializedPrefsTime.h"

#include <cstdio>
#include <ctime>

namespace core {
namespace {

using namespace std::chrono;

// Shared by Format and Parse, so an offset that one refuses to write is also one the other refuses
// to read.
constexpr minutes MaxOffset = hours(14);

// Exactly `count` ASCII digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool At(std::string_view text, std::size_t pos, char c) {
    return pos < text.size() && text[pos] == c;
}

} // namespace

SerializedPrefsTime::SerializedPrefsTime(engine::PreferenceStore& store, std::string prefsName,
                                         PrefsTime defaultValue, Validator isValid)
    : SerializedPrefsValue(store, std::move(prefsName), defaultValue, std::move(isValid)) {}

std::optional<std::string> SerializedPrefsTime::Format(PrefsTime moment, minutes offset) {
    if (offset > MaxOffset || offset < -MaxOffset) return std::nullopt;
    const auto wall = moment + offset;
    // floor rounds toward the past, so a moment before 1970 still gets its right day and wall -
    // day is never negative.
    const auto day = floor<days>(wall);
    const year_month_day date{day};
    // Tested on the wall date, after the offset is added: late on the last day of 9999 in UTC is
    // already year 10000 at +05:30 and is refused.
    if (date.year() < year(1) || date.year() > year(9999)) return std::nullopt;
    const hh_mm_ss clock{wall - day};
    const int hour24 = static_cast<int>(clock.hours().count());
    // Hours 0 and 12 both show as 12, told apart by AM and PM; hour 13 shows as 1.
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    // The sign is printed on its own, so the division works on the magnitude: -210 minutes becomes
    // '-', 03 and 30.
    const auto offsetMinutes = offset.count() < 0 ? -offset.count() : offset.count();
    char text[40];
    std::snprintf(text, sizeof text, "%04d.%02u.%02u %02d.%02d.%02d %s %c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), hour12, static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), hour24 < 12 ? "AM" : "PM",
                  offset.count() < 0 ? '-' : '+', static_cast<int>(offsetMinutes / 60),
                  static_cast<int>(offsetMinutes % 60));
    return std::string(text);
}

minutes SerializedPrefsTime::LocalOffset(PrefsTime moment) {
    const std::time_t t = static_cast<std::time_t>(moment.time_since_epoch().count());
    std::tm local{};
    // If the system cannot convert the time, the moment is written as UTC, which still names the
    // same instant.
    if (!localtime_r(&t, &local)) return minutes(0);
    return minutes(local.tm_gmtoff / 60);
}

std::optional<std::string> SerializedPrefsTime::FormatLocal(PrefsTime moment) {
    return Format(moment, LocalOffset(moment));
}

std::optional<PrefsTime> SerializedPrefsTime::Parse(std::string_view text) {
    // "2024.03.05 01.07.09 PM +05:30": field starts 0, 5, 8, 11, 14, 17, 20, 23, 24, 27.
    if (text.size() != 29) return std::nullopt;
    const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    const auto oh = Digits(text, 24, 2), om = Digits(text, 27, 2);
    // Must come before the range checks below, which read these values without asking again.
    if (!y || !mo || !d || !h || !mi || !s || !oh || !om) return std::nullopt;
    if (!At(text, 4, '.') || !At(text, 7, '.') || !At(text, 10, ' ') || !At(text, 13, '.') ||
        !At(text, 16, '.') || !At(text, 19, ' ') || !At(text, 21, 'M') || !At(text, 22, ' ') ||
        !At(text, 26, ':'))
        return std::nullopt;
    const bool pm = At(text, 20, 'P');
    if (!pm && !At(text, 20, 'A')) return std::nullopt;
    const bool west = At(text, 23, '-');
    if (!west && !At(text, 23, '+')) return std::nullopt;
    // The 12-hour clock has no hour 0 or 13. Month and day are left to date.ok(), which also knows
    // month lengths and leap years.
    if (*y < 1 || *h < 1 || *h > 12 || *mi > 59 || *s > 59 || *om > 59) return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
    if (!date.ok()) return std::nullopt;
    const minutes offset = hours(*oh) + minutes(*om);
    if (offset > MaxOffset) return std::nullopt;
    // 12 AM gives 0, 12 PM gives 12 and 01 PM gives 13.
    const int hour24 = *h % 12 + (pm ? 12 : 0);
    const auto wall = sys_days(date) + hours(hour24) + minutes(*mi) + seconds(*s);
    // East of Greenwich the wall clock is ahead of UTC, so the offset is subtracted: 13:07:09 at
    // +05:30 is 07:37:09 UTC.
    return PrefsTime(wall - (west ? -offset : offset));
}

PrefsTime SerializedPrefsTime::GetValue() const {
    const auto fallback = FormatLocal(_defaultValue).value_or("");
    const auto stored = StoredString(fallback);
    if (!stored) return Unusable("the stored value is not a text");
    // A missing key comes this way too, so the default is returned as it is, without a trip
    // through Parse.
    if (*stored == fallback) return Checked(_defaultValue, fallback);
    const auto moment = Parse(*stored);
    if (!moment)
        return Unusable("the stored text \"" + *stored + "\" is not a time of the form " +
                        std::string(TimeFormat));
    return Checked(*moment, "\"" + *stored + "\"");
}

void SerializedPrefsTime::SetValue(PrefsTime value) {
    // Formatting comes before AcceptWrite, so a moment that has no text form is refused without
    // asking the validator.
    const auto text = FormatLocal(value);
    if (!text) {
        engine::LogWarning(Tag,
                           "\"" + _prefsName + "\": refused to store a time outside the years 1 to 9999");
        return;
    }
    if (AcceptWrite(value, *text)) _store.SetString(_prefsName, *text);
}

} // namespace core
