#include "core/localization/LocalizationLabelWithBorderSprites.h"

namespace core {
namespace {

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

} // namespace

void LocalizationLabelWithBorderSprites::SetSymbols(std::string left, std::string right) {
    _leftSymbol = std::move(left);
    _rightSymbol = std::move(right);
    RefreshNow();
}

std::string LocalizationLabelWithBorderSprites::BorderPart(std::string_view symbol, bool left) {
    if (Trimmed(symbol).empty()) return {};
    // SpriteFormat with {0} and {2} the blank on the text's side.
    std::string out(SpriteFormat);
    out.replace(out.find("{2}"), 3, left ? " " : "");
    out.replace(out.find("{0}"), 3, left ? "" : " ");
    out.replace(out.find("{1}"), 3, symbol); // last: a symbol is never read as a slot
    return out;
}

void LocalizationLabelWithBorderSprites::Refresh(const std::string& languageCode) {
    LocalizationLabel::Refresh(languageCode);
    const auto labels = Labels();
    _plainText = labels.empty() ? std::string() : labels.front()->Text();
    Rebuild();
}

void LocalizationLabelWithBorderSprites::Rebuild() {
    const auto labels = Labels();
    if (labels.empty()) return;
    // The text as the language gave it, not one already framed by an earlier rebuild.
    if (!_plainText) _plainText = labels.front()->Text();
    SetText(BorderPart(_leftSymbol, true) + *_plainText + BorderPart(_rightSymbol, false));
}

} // namespace core
