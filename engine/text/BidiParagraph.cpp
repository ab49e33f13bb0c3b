/*
 * Resolves one embedding level for each code point of a paragraph and puts runs of text into
 * drawing order. The constructor gets the character types first, because the bracket types are
 * built from them and the levels from both. VisualOrder is static and reads no paragraph state,
 * working on whatever run levels it is given.
 */
#include "engine/text/BidiParagraph.h"

#include <algorithm>
#include <fribidi.h>

namespace engine {

BidiParagraph::BidiParagraph(std::u32string_view text, bool rightToLeft)
    : _levels(text.size(), rightToLeft ? 1 : 0), _baseLevel(rightToLeft ? 1 : 0) {
    if (text.empty()) return;
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Zero means FriBidi ran out of memory: the paragraph then stays at its base level.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return;
    std::transform(levels.begin(), levels.end(), _levels.begin(),
                   [](FriBidiLevel level) { return static_cast<std::uint8_t>(level); });
}

std::vector<int> BidiParagraph::VisualOrder(const std::vector<std::uint8_t>& runLevels) {
    std::vector<int> order(runLevels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (runLevels.empty()) return order;
    const std::uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
    std::uint8_t lowestOdd = 255;
    for (std::uint8_t level : runLevels)
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    // 255 means no odd level was found: nothing reads right to left, so logical order is already
    // visual order.
    if (lowestOdd == 255) return order;
    // With levels 1, 2, 2, 1 the pass at 2 swaps the middle pair, giving 0, 2, 1, 3, and the pass
    // at 1 turns the whole line, giving 3, 1, 2, 0.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < order.size();) {
            // Levels are looked up through order, since earlier passes may have moved runs away
            // from their logical places.
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < order.size() && runLevels[order[end]] >= level)
                ++end;
            std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(end));
            i = end;
        }
    }
    return order;
}

} // namespace engine
