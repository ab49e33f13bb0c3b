#pragma once
#include "core/localization/LocalizationLabel.h"

#include <optional>

namespace core {

// A localized label framed by a sprite of the rich-text sprite sheet on either side (a star before a title,
// say): "<sprite name=\"star\"> Title".
class LocalizationLabelWithBorderSprites : public LocalizationLabel {
public:
    static constexpr std::string_view SpriteFormat = "{0}<sprite name=\"{1}\">{2}";

    void SetSymbols(std::string left, std::string right);
    const std::string& LeftSymbol() const { return _leftSymbol; }
    const std::string& RightSymbol() const { return _rightSymbol; }

    void Refresh(const std::string& languageCode) override;
    // The border sprites around the label's text; again and again gives the same text.
    void Rebuild();

    // The part for one side: empty for a blank symbol.
    static std::string BorderPart(std::string_view symbol, bool left);

private:
    std::string _leftSymbol;
    std::string _rightSymbol;
    std::optional<std::string> _plainText;
};

} // namespace core
