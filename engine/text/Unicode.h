#pragma once
#include <string_view>

namespace engine {

// The scripts the shaper must be told about. Common and Inherited characters (spaces, digits, marks,
// punctuation) take the script of their neighbours when text is split into runs.
enum class Script {
    Common,
    Inherited,
    Latin,
    Greek,
    Cyrillic,
    Armenian,
    Hebrew,
    Arabic,
    Devanagari,
    Bengali,
    Tamil,
    Thai,
    Lao,
    Georgian,
    Hangul,
    Han /* also kana and bopomofo */,
    Other
};

Script ScriptOf(char32_t cp);
// The ISO 15924 tag HarfBuzz expects ("Arab", "Deva", ...); "Zyyy" for Common and Inherited.
std::string_view ScriptTag(Script script);
bool IsRightToLeftScript(Script script);

// Marks that attach to the previous character: never separated from it by a line break.
bool IsCombiningMark(char32_t cp);
// Format controls (joiners, direction marks, variation selectors) that need no glyph of their own.
bool IsDefaultIgnorable(char32_t cp);
bool IsBreakingSpace(char32_t cp);
// Scripts written without spaces between words, where a line may break between any two characters.
bool BreaksBetweenCharacters(char32_t cp);
// Kinsoku: characters that may not start (closing marks) or end (opening marks) a line.
bool ForbidsBreakBefore(char32_t cp);
bool ForbidsBreakAfter(char32_t cp);

} // namespace engine
