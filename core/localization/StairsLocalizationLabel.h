#pragma once
#include "core/localization/LocalizationLabel.h"
#include "engine/Math.h"

namespace core {

// A title whose letters step up and down and change colour one after the other, by a pattern that repeats;
// blanks keep their place without taking a step.
class StairsLocalizationLabel : public LocalizationLabel {
public:
    static constexpr std::string_view CharFormat = "<voffset={0}><color=#{1}>{2}</color></voffset>";

    struct CharStyle {
        engine::Color Color = engine::Color::White();
        float VerticalOffset = 0; // the rich text's units (pixels)
    };

    std::vector<CharStyle>& TitlePattern() { return _titlePattern; }
    void Refresh(const std::string& languageCode) override;

    // The text with every character that is not white space in its style of the pattern.
    static std::string Stairs(std::string_view text, const std::vector<CharStyle>& pattern);
    // Unicode white space.
    static bool IsWhiteSpace(char32_t c);

private:
    std::vector<CharStyle> _titlePattern;
};

} // namespace core
