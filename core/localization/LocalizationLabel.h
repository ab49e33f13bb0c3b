#pragma once
#include "core/localization/AbstractLocalizedObjects.h"
#include "core/localization/CustomRichTextParams.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace core {

class FontsHolder;
class IDebugService;

// Labels that show one text key in the current language: right to left for Arabic and Persian, the
// alignment mirrored when asked (left becomes right there, right becomes left elsewhere), the font the
// language needs and a largest font size per language. Every label of the list shows the same text (an
// outlined title is several labels).
class LocalizationLabel : public AbstractLocalizedObjects {
public:
    static constexpr std::string_view TagsMismatch = "Localization error: tags commas not equals";

    void Inject(engine::Container& container) override;
    void SetDebugService(IDebugService* debug) { _debug = debug; }
    void SetFontsHolder(FontsHolder* fonts) { _fontsHolder = fonts; }

    // The default limit is the first label's font size now.
    void SetLabels(const std::vector<engine::Label*>& labels);
    std::vector<engine::Label*> Labels() const;
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    // Shown when the current language has no text for the key (the label is empty without one).
    void SetFallbackText(std::string text) { _fallbackText = std::move(text); }
    bool IsArabicAlligment() const { return _isArabicAlligment; }
    void SetArabicAlligment(bool mirror) { _isArabicAlligment = mirror; }
    std::vector<CustomRichTextParams>& CustomParams() { return _customParams; }
    const CustomRichTextParams& DefaultParams() const { return _defaultParams; }

    void Refresh(const std::string& languageCode) override;

    // "Left" to "Right" in an alignment's name (TopLeft to TopRight, ...), or back.
    static std::string MirrorAlignment(std::string_view alignment, bool toRight);
    // Whether shaping left the tags whole: as many "<" as ">".
    static bool TagsBalanced(std::string_view text);

protected:
    // The text every label shows, set on each of them.
    void SetText(const std::string& text);
    void Log(std::string_view message) const;

    IDebugService* _debug = nullptr;
    FontsHolder* _fontsHolder = nullptr;

private:
    std::vector<engine::Ref<engine::Label>> _labels;
    std::string _key;
    std::string _fallbackText;
    std::vector<CustomRichTextParams> _customParams;
    bool _isArabicAlligment = false;
    CustomRichTextParams _defaultParams{"default", 0};
};

} // namespace core
