#pragma once
#include "core/settings/SerializedPrefsValue.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace core {

using PrefsTime = std::chrono::sys_seconds;

// A moment stored as text "yyyy.MM.dd hh.mm.ss tt zzz": the local wall time on the 12-hour clock with the
// invariant designators "AM" and "PM", then the local offset from UTC ("+05:30", "-08:00", "+00:00") at
// that moment, e.g. "2024.03.05 01.07.09 PM +05:30". The offset makes the text name one instant, so
// reading it back gives exactly the moment written, in any time zone. Whole seconds only, years 1 to 9999.
// A stored text that does not parse exactly reads as the default, with a log line; writing a moment
// outside those years is refused with a log line.
class SerializedPrefsTime : public SerializedPrefsValue<PrefsTime> {
public:
    static constexpr std::string_view TimeFormat = "yyyy.MM.dd hh.mm.ss tt zzz";

    SerializedPrefsTime(engine::PreferenceStore& store, std::string prefsName, PrefsTime defaultValue,
                        Validator isValid = {});
    PrefsTime GetValue() const override;
    void SetValue(PrefsTime value) override;

    // The text of `moment` as seen at `offset` from UTC; none outside years 1 to 9999 or beyond +-14:00.
    static std::optional<std::string> Format(PrefsTime moment, std::chrono::minutes offset);
    // The text of `moment` in the process's local time zone.
    static std::optional<std::string> FormatLocal(PrefsTime moment);
    // Exactly the format above: two-digit fields, "AM" or "PM" in capitals, a real calendar date.
    static std::optional<PrefsTime> Parse(std::string_view text);
    // The local time zone's offset from UTC at `moment` (whole minutes, toward zero).
    static std::chrono::minutes LocalOffset(PrefsTime moment);
};

} // namespace core
