#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The Unicode bidirectional algorithm for one paragraph, through FriBidi: resolved embedding levels
// (even: left to right, odd: right to left) and the visual order of runs on a line (rule L2).
class BidiParagraph {
public:
    BidiParagraph(std::u32string_view text, bool rightToLeft);

    bool RightToLeft() const { return _baseLevel % 2 == 1; }
    std::uint8_t BaseLevel() const { return _baseLevel; }
    std::uint8_t Level(std::size_t index) const { return _levels[index]; }

    // Rule L2 over runs given in logical order by their levels: from the highest level down to the
    // lowest odd one, every maximal sequence at that level or above is reversed. Returns run indices
    // in visual order, left to right.
    static std::vector<int> VisualOrder(const std::vector<std::uint8_t>& runLevels);

private:
    std::vector<std::uint8_t> _levels;
    std::uint8_t _baseLevel = 0;
};

} // namespace engine
