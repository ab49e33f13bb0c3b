/*
 * Converts between millisecond moments and ISO 8601 text with plain integer calendar arithmetic.
 * Moments are counted in UTC from 1970; writing adds the offset to get the local digits and
 * parsing subtracts it again, so a written text reads back as the same moment. The C library is
 * asked only for the local offset.
 */
#include "krt/data/KrtDateTime.h"

#include <cstdio>
#include <ctime>

namespace krt::data {
namespace {

using namespace std::chrono;

// Counts days of the proleptic Gregorian calendar from 1970-01-01.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years run from March here, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: for 1 April the month term is (153 * 1 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 2000-03-01 starts era 5, so it gives 5 * 146097 - 719468 = 11017.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras.
void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The last term matters on an era's final day: 146096 - 100 + 4 - 1 = 145999 gives year 399,
    // where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

// Checks the bounds itself. On failure out may hold a partial number, so callers must not use it.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

KrtTime KrtDateTime::Min() {
    return KrtTime(milliseconds(DaysFromCivil(1, 1, 1) * 86400000LL));
}

KrtTime KrtDateTime::Now() {
    return time_point_cast<milliseconds>(system_clock::now());
}

std::string KrtDateTime::ToIso(KrtTime time, int offsetMinutes) {
    const long long local = time.time_since_epoch().count() + offsetMinutes * 60000LL;
    long long days = local / 86400000LL;
    long long rest = local % 86400000LL;
    // Division rounds towards zero, so moments before 1970 need a borrow: -1 ms becomes day -1,
    // 23:59:59.999.
    if (rest < 0) {
        rest += 86400000LL;
        --days;
    }
    long long y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    const int hh = static_cast<int>(rest / 3600000), mm = static_cast<int>(rest / 60000 % 60),
              ss = static_cast<int>(rest / 1000 % 60), ms = static_cast<int>(rest % 1000);
    // The sign is printed apart from the hours, so -30 minutes comes out as -00:30 and keeps its
    // minus.
    const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02d.%03d%c%02d:%02d", y, m, d, hh, mm, ss, ms,
                  offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::string KrtDateTime::ToLocalIso(KrtTime time) {
    int offsetMinutes = 0;
    // Min() fails the strict lower test and is written with +00:00; a negative offset would push
    // it into year 0, which ParseIso rejects.
    const long long seconds = time.time_since_epoch().count() / 1000;
    // Outside the years the C library knows the offset of, the moment is written in UTC.
    if (seconds > -62135596800LL && seconds < 253402300800LL) {
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm tm{};
        if (localtime_r(&t, &tm)) offsetMinutes = static_cast<int>(tm.tm_gmtoff / 60);
    }
    return ToIso(time, offsetMinutes);
}

std::optional<KrtTime> KrtDateTime::ParseIso(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length test must stand before the separators, which are indexed directly.
    if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d) || (text[10] != 'T' && text[10] != ' ') || !Digits(text, 11, 2, h) ||
        text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // Indexed by mo - 1, so the month range must be checked first. February allows 29 here; the
    // leap test then refuses it in years such as 1900.
    static constexpr int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > monthDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return std::nullopt;
    size_t at = 19;
    long long ms = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        const size_t start = at;
        // ".5" gives 500 ms and ".1239" gives 123: after three digits the scale is 0 and further
        // ones add nothing.
        long long scale = 100;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ms += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start) return std::nullopt;
    }
    int offsetMinutes = 0;
    // Text that ends after the time is taken as UTC, like a final Z.
    if (at < text.size()) {
        if (text[at] == 'Z' && at + 1 == text.size()) {
            ++at;
        } else if ((text[at] == '+' || text[at] == '-') && text.size() == at + 6 && text[at + 3] == ':') {
            int oh = 0, om = 0;
            if (!Digits(text, at + 1, 2, oh) || !Digits(text, at + 4, 2, om) || oh > 23 || om > 59)
                return std::nullopt;
            offsetMinutes = (oh * 60 + om) * (text[at] == '-' ? -1 : 1);
            at = text.size();
        } else {
            return std::nullopt;
        }
    }
    const long long local = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400000LL +
                            (h * 3600LL + mi * 60LL + s) * 1000LL + ms;
    // 10:00-05:30 has an offset of -330 minutes, so subtracting it gives 15:30 UTC.
    return KrtTime(milliseconds(local - offsetMinutes * 60000LL));
}

} // namespace krt::data
