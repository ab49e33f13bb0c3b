/*
 * Turns a list of borders into adjoining ranges once, in the constructor, and then names the range
 * a time falls in. The ranges start at 0 and leave no gaps, so the lookup takes the first match.
 */
#include "core/analytics/AnalyticsTimeRanges.h"

#include "core/utils/StringFormat.h"
#include "engine/Log.h"

#include <limits>
#include <optional>

namespace core {

AnalyticsTimeRanges::AnalyticsTimeRanges(const std::vector<int>& borders) {
    int low = 0;
    std::optional<int> previous;
    for (int border : borders) {
        // Compared with the last accepted border, not the last one seen: {360, 300, 420} drops 300
        // and still accepts 420, giving 0-360, 360-420 and 420 upwards.
        if (border < 0 || (previous && border <= *previous)) {
            engine::LogWarning("AnalyticsTimeRanges",
                               "skipped the border " + std::to_string(border) +
                                   (border < 0 ? ": it is negative" : ": it is not above the border before it"));
            continue;
        }
        _diapasons.push_back({low, border});
        low = border;
        previous = border;
    }
    _diapasons.push_back({low, std::numeric_limits<int>::max()});
}

std::string AnalyticsTimeRanges::GetDiapason(double time) const {
    // NaN fails every comparison and so finds no range.
    for (std::size_t i = 0; i < _diapasons.size(); ++i) {
        const AnalyticsTimeRange& range = _diapasons[i];
        const bool last = i + 1 == _diapasons.size();
        // The last range ignores its HighBorder, which only fills the field.
        if (!(time >= range.LowBorder && (last || time < range.HighBorder))) continue;
        if (i == 0) return utils::FormatPlaceholders(TimerFormat, {std::string(LowValue), std::to_string(range.HighBorder)});
        if (last) return utils::FormatPlaceholders(TimerFormat, {std::to_string(range.LowBorder), std::string(HighValue)});
        return utils::FormatPlaceholders(TimerFormat,
                                         {std::to_string(range.LowBorder), std::to_string(range.HighBorder)});
    }
    return std::string(DiapasonError);
}

} // namespace core
