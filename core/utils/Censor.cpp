#include "core/utils/Censor.h"

#include "core/utils/CensorDictionary.h"
#include "engine/text/Utf8.h"

#include <regex>
#include <string>

namespace core::utils::censure {

namespace {

static_assert(sizeof(wchar_t) == 4, "patterns are matched over code points");

// Letters that users swap for a Cyrillic one to slip past a filter.
std::wstring_view LookAlikes(wchar_t c) {
    switch (c) {
    case L'а':
        return L"a@";
    case L'б':
        return L"6";
    case L'в':
        return L"b";
    case L'е':
        return L"eё";
    case L'ё':
        return L"eе";
    case L'з':
        return L"3";
    case L'и':
        return L"u";
    case L'к':
        return L"k";
    case L'м':
        return L"m";
    case L'н':
        return L"h";
    case L'о':
        return L"o0";
    case L'р':
        return L"p";
    case L'с':
        return L"c";
    case L'т':
        return L"t";
    case L'у':
        return L"y";
    case L'х':
        return L"x";
    case L'ч':
        return L"4";
    default:
        return {};
    }
}

std::wstring Wide(std::string_view utf8) {
    const std::u32string points = engine::DecodeUtf8(utf8);
    return std::wstring(points.begin(), points.end());
}

// Each letter with look-alikes becomes a class of them; inside a class they join it.
std::wstring Widen(std::string_view pattern) {
    std::wstring out;
    bool inClass = false;
    for (wchar_t c : Wide(pattern)) {
        if (c == L'[') inClass = true;
        if (c == L']') inClass = false;
        const auto alikes = LookAlikes(c);
        if (alikes.empty())
            out += c;
        else if (inClass)
            (out += c) += alikes;
        else
            ((out += L'[') += c) += std::wstring(alikes) + L']';
    }
    return out;
}

// Latin and Cyrillic capitals to lower case; other letters are left alone.
wchar_t Lower(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return c - L'A' + L'a';
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// Any prefix or none, then any stem, from the start of the text: the same answer as trying each stem
// bare and after each prefix in turn.
const std::wregex& Pattern() {
    static const std::wregex pattern = [] {
        std::wstring prefixes, stems;
        for (auto p : CensorDictionary::Pretex)
            prefixes += (prefixes.empty() ? L"" : L"|") + Widen(p);
        for (auto b : CensorDictionary::Badwords)
            stems += (stems.empty() ? L"" : L"|") + Widen(b);
        return std::wregex(L"^(?:" + prefixes + L")?(?:" + stems + L")",
                           std::regex::ECMAScript | std::regex::optimize);
    }();
    return pattern;
}

} // namespace

bool Censor::ContainsObsceneLanguage(std::string_view str) {
    std::wstring text = Wide(str);
    for (wchar_t& c : text)
        c = Lower(c);
    return std::regex_search(text, Pattern());
}

} // namespace core::utils::censure
