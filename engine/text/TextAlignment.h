#pragma once
#include <optional>
#include <string_view>

namespace engine {

enum class HorizontalAlignment { Left, Center, Right, Justified, Flush /* justified, last line too */ };
enum class VerticalAlignment { Top, Middle, Bottom };

// An alignment read by name: an optional vertical part ("Top", "Middle", "Bottom"; also "Upper", "Lower",
// "Baseline", "Midline", "Capline") followed by an optional horizontal part ("Left", "Center", "Right",
// "Justified", "Flush", "GeoAligned"), case-insensitive: "TopLeft", "Top", "MiddleRight", "Left",
// "Center", "BottomJustified". A missing horizontal part means centred; a missing vertical part means middle.
struct TextAlignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Middle;

    // Nothing for a name that is not an alignment; callers then use Fallback().
    static std::optional<TextAlignment> Parse(std::string_view name);
    static TextAlignment Fallback() { return {}; }
};

} // namespace engine
