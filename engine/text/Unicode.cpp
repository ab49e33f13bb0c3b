/*
 * Classifies single code points by numeric range, without any state. ScriptOf searches a sorted
 * table, and the mark and line-break tests build on it: IsCombiningMark falls back to the table's
 * Inherited rows, BreaksBetweenCharacters goes by script, and ForbidsBreakBefore includes both
 * marks and ignorables. A changed table row can therefore move line breaks as well as change the
 * script reported for a character.
 */
#include "engine/text/Unicode.h"

namespace engine {
namespace {
// Both ends are inclusive; a single character has first equal to last.
struct Range {
    char32_t first, last;
    Script script;
};

// Sorted, non-overlapping; anything not listed is Common below U+0250 and Other above it.
constexpr Range ScriptRanges[] = {
    {0x0041, 0x005A, Script::Latin},      {0x0061, 0x007A, Script::Latin},
    {0x00AA, 0x00AA, Script::Latin},      {0x00BA, 0x00BA, Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x024F, Script::Latin},      {0x0250, 0x02AF, Script::Latin},
    {0x02B0, 0x02FF, Script::Common},     {0x0300, 0x036F, Script::Inherited},
    {0x0370, 0x03FF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic},
    {0x0530, 0x058F, Script::Armenian},   {0x0590, 0x05FF, Script::Hebrew},
    {0x0600, 0x060B, Script::Arabic},     {0x060C, 0x060C, Script::Common},
    {0x060D, 0x061A, Script::Arabic},     {0x061B, 0x061B, Script::Common},
    {0x061C, 0x061E, Script::Arabic},     {0x061F, 0x061F, Script::Common},
    {0x0620, 0x063F, Script::Arabic},     {0x0640, 0x0640, Script::Common},
    {0x0641, 0x064A, Script::Arabic},     {0x064B, 0x0655, Script::Inherited},
    {0x0656, 0x066F, Script::Arabic},     {0x0670, 0x0670, Script::Inherited},
    {0x0671, 0x06DC, Script::Arabic},     {0x06DD, 0x06DD, Script::Common},
    {0x06DE, 0x06FF, Script::Arabic},     {0x0750, 0x077F, Script::Arabic},
    {0x08A0, 0x08FF, Script::Arabic},     {0x0900, 0x0950, Script::Devanagari},
    {0x0951, 0x0954, Script::Inherited},  {0x0955, 0x0963, Script::Devanagari},
    {0x0964, 0x0965, Script::Common},     {0x0966, 0x097F, Script::Devanagari},
    {0x0980, 0x09FF, Script::Bengali},    {0x0B80, 0x0BFF, Script::Tamil},
    {0x0E00, 0x0E3E, Script::Thai},       {0x0E3F, 0x0E3F, Script::Common},
    {0x0E40, 0x0E7F, Script::Thai},       {0x0E80, 0x0EFF, Script::Lao},
    {0x10A0, 0x10FF, Script::Georgian},   {0x1100, 0x11FF, Script::Hangul},
    {0x1AB0, 0x1AFF, Script::Inherited},  {0x1C80, 0x1C8F, Script::Cyrillic},
    {0x1C90, 0x1CBF, Script::Georgian},   {0x1DC0, 0x1DFF, Script::Inherited},
    {0x1E00, 0x1EFF, Script::Latin},      {0x1F00, 0x1FFF, Script::Greek},
    {0x2000, 0x20CF, Script::Common},     {0x20D0, 0x20FF, Script::Inherited},
    {0x2100, 0x2BFF, Script::Common},     {0x2C60, 0x2C7F, Script::Latin},
    {0x2D00, 0x2D2F, Script::Georgian},   {0x2DE0, 0x2DFF, Script::Cyrillic},
    {0x2E00, 0x2E7F, Script::Common},     {0x2E80, 0x2FDF, Script::Han},
    {0x3000, 0x3004, Script::Common},     {0x3005, 0x3007, Script::Han},
    {0x3008, 0x3020, Script::Common},     {0x3021, 0x3029, Script::Han},
    {0x302A, 0x302D, Script::Inherited},  {0x3030, 0x303F, Script::Common},
    {0x3041, 0x3096, Script::Han},        {0x3099, 0x309A, Script::Inherited},
    {0x309B, 0x309C, Script::Common},     {0x309D, 0x30FF, Script::Han},
    {0x3100, 0x312F, Script::Han},        {0x3130, 0x318F, Script::Hangul},
    {0x31A0, 0x31FF, Script::Han},        {0x3200, 0x33FF, Script::Common},
    {0x3400, 0x4DBF, Script::Han},        {0x4E00, 0x9FFF, Script::Han},
    {0xA640, 0xA69F, Script::Cyrillic},   {0xA720, 0xA7FF, Script::Latin},
    {0xA8E0, 0xA8FF, Script::Devanagari}, {0xA960, 0xA97F, Script::Hangul},
    {0xAB30, 0xAB6F, Script::Latin},      {0xAC00, 0xD7FF, Script::Hangul},
    {0xF900, 0xFAFF, Script::Han},        {0xFB00, 0xFB06, Script::Latin},
    {0xFB1D, 0xFB4F, Script::Hebrew},     {0xFB50, 0xFDFF, Script::Arabic},
    {0xFE00, 0xFE0F, Script::Inherited},  {0xFE10, 0xFE1F, Script::Common},
    {0xFE20, 0xFE2F, Script::Inherited},  {0xFE30, 0xFE6F, Script::Common},
    {0xFE70, 0xFEFE, Script::Arabic},     {0xFEFF, 0xFEFF, Script::Common},
    {0xFF00, 0xFF20, Script::Common},     {0xFF21, 0xFF3A, Script::Latin},
    {0xFF3B, 0xFF40, Script::Common},     {0xFF41, 0xFF5A, Script::Latin},
    {0xFF5B, 0xFF65, Script::Common},     {0xFF66, 0xFF9D, Script::Han},
    {0xFF9E, 0xFF9F, Script::Common},     {0xFFA0, 0xFFDC, Script::Hangul},
    {0xFFE0, 0xFFFF, Script::Common},     {0x1F000, 0x1FAFF, Script::Common},
    {0x20000, 0x3FFFF, Script::Han},      {0xE0100, 0xE01EF, Script::Inherited},
};

bool InIndicMarkRange(char32_t cp) {
    // The Indic blocks (U+0900..U+0DFF) share one layout: signs at the start of each block,
    // dependent vowels and the virama from 0x3A, and vowel signs at 0x62.
    if (cp < 0x0900 || cp > 0x0DFF) return false;
    // Each Indic block is 0x80 wide and aligned, so the low seven bits give the position within
    // the block. U+094D gives 0x4D, a mark; U+0915 gives 0x15, a letter. The same positions are
    // applied to all the blocks, whatever their script.
    const char32_t offset = cp & 0x7F;
    // The gaps matter: in Devanagari 0x3D is the avagraha and 0x50 is the om sign, which stand on
    // their own and do not attach to the character before.
    return offset <= 0x03 || (offset >= 0x3A && offset <= 0x4F && offset != 0x3D) ||
           (offset >= 0x51 && offset <= 0x57) || (offset >= 0x62 && offset <= 0x63) || offset == 0x3C;
}
} // namespace

// Binary search over the half-open range [lo, hi). It works only while the table stays sorted and
// free of overlaps; a row out of place can hide others. U+05D0 falls in the row 0590 to 05FF and
// gives Hebrew, while U+0700 lies between two rows and gives Other.
Script ScriptOf(char32_t cp) {
    std::size_t lo = 0, hi = std::size(ScriptRanges);
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (cp < ScriptRanges[mid].first)
            hi = mid;
        else if (cp > ScriptRanges[mid].last)
            lo = mid + 1;
        else
            return ScriptRanges[mid].script;
    }
    // Reached when no row matches. Below U+0250 that means digits, ASCII punctuation, controls and
    // signs such as U+00D7, which have no script of their own.
    return cp < 0x0250 ? Script::Common : Script::Other;
}

// The views point at string literals, so they stay valid for the whole run of the program and are
// null-terminated.
std::string_view ScriptTag(Script script) {
    // There is no default case, so compilers that check enum switches can point out a script added
    // without a tag.
    switch (script) {
    case Script::Latin:
        return "Latn";
    case Script::Greek:
        return "Grek";
    case Script::Cyrillic:
        return "Cyrl";
    case Script::Armenian:
        return "Armn";
    case Script::Hebrew:
        return "Hebr";
    case Script::Arabic:
        return "Arab";
    case Script::Devanagari:
        return "Deva";
    case Script::Bengali:
        return "Beng";
    case Script::Tamil:
        return "Taml";
    case Script::Thai:
        return "Thai";
    case Script::Lao:
        return "Laoo";
    case Script::Georgian:
        return "Geor";
    case Script::Hangul:
        return "Hang";
    // Kana and bopomofo share the Han value and so get this tag too.
    case Script::Han:
        return "Hani";
    // Other ends up with the same tag as Common and Inherited.
    case Script::Common:
    case Script::Inherited:
    case Script::Other:
        break;
    }
    return "Zyyy";
}

bool IsRightToLeftScript(Script script) {
    return script == Script::Arabic || script == Script::Hebrew;
}

// The explicit ranges are needed because many marks sit in table rows of their own script. U+0E34
// is Thai in the table, so the Inherited test at the end would miss it; U+0301 is found only by
// that last test.
bool IsCombiningMark(char32_t cp) {
    if (InIndicMarkRange(cp)) return true;
    // Thai vowel signs and tone marks above or below the consonant. Vowels that take their own
    // space, such as U+0E32, are left out.
    if (cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E)) return true;
    if (cp == 0x0EB1 || (cp >= 0x0EB4 && cp <= 0x0EBC) || (cp >= 0x0EC8 && cp <= 0x0ECD)) return true;
    // Hebrew points and accents. U+05BE, the maqaf, is skipped because it is punctuation between
    // words.
    if ((cp >= 0x0591 && cp <= 0x05BD) || cp == 0x05BF || cp == 0x05C1 || cp == 0x05C2 || cp == 0x05C4 ||
        cp == 0x05C5 || cp == 0x05C7)
        return true;
    // Arabic vowel signs and Quranic marks. The gaps leave out characters that are not combining,
    // such as U+06DD, U+06E5 and U+06E9.
    if ((cp >= 0x0610 && cp <= 0x061A) || (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 ||
        (cp >= 0x06D6 && cp <= 0x06DC) || (cp >= 0x06DF && cp <= 0x06E4) || cp == 0x06E7 || cp == 0x06E8 ||
        (cp >= 0x06EA && cp <= 0x06ED))
        return true;
    return ScriptOf(cp) == Script::Inherited;
}

// Overlaps with IsCombiningMark: variation selectors U+FE00 to U+FE0F answer true in both.
// TextRenderer relies on this test to skip runs that would draw nothing.
bool IsDefaultIgnorable(char32_t cp) {
    return cp == 0x00AD || cp == 0x034F || cp == 0x061C || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || (cp >= 0xE0000 && cp <= 0xE0FFF);
}

// No-break spaces are absent: U+00A0 and U+202F are not listed, and the gap between the two ranges
// at U+2007 leaves out the figure space.
bool IsBreakingSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x2006) ||
           (cp >= 0x2008 && cp <= 0x200A) || cp == 0x205F || cp == 0x3000;
}

// Looks at the script alone. The full stop U+3002 is Common and gives false, while the prolonged
// sound mark U+30FC lies in a Han row and gives true, so ForbidsBreakBefore has to hold it back.
bool BreaksBetweenCharacters(char32_t cp) {
    const Script script = ScriptOf(cp);
    return script == Script::Han || script == Script::Hangul || script == Script::Thai ||
           script == Script::Lao;
}

bool ForbidsBreakBefore(char32_t cp) {
    // Closing punctuation, Latin and CJK, the prolonged sound mark and the Thai repetition mark.
    static constexpr std::u32string_view Closing =
        U"!),.:;?]}\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
        U"\u30FC\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\u2019\u201D\u0E46";
    // Marks and ignorables count as well, so U+0301 is refused at the start of a line although it
    // is not in the list.
    return Closing.find(cp) != std::u32string_view::npos || IsCombiningMark(cp) || IsDefaultIgnorable(cp);
}

bool ForbidsBreakAfter(char32_t cp) {
    // The joiner U+200D is listed so that an emoji sequence is not split after it; the split
    // before it is refused by ForbidsBreakBefore, where it counts as ignorable. The straight quote
    // is in neither list, since it both opens and closes.
    static constexpr std::u32string_view Opening =
        U"([{\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\u2018\u201C\u200D";
    // Thai and Lao leading vowels are written before the consonant they belong to.
    return Opening.find(cp) != std::u32string_view::npos || (cp >= 0x0E40 && cp <= 0x0E44) ||
           (cp >= 0x0EC0 && cp <= 0x0EC4);
}

} // namespace engine
