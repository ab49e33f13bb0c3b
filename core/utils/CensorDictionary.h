#pragma once
#include <array>
#include <string_view>

namespace core::utils::censure {

// Russian obscene words as regular-expression pieces over lower-case text. They are written in plain
// Cyrillic; Censor widens each letter to the Latin letters and digits that look like it ("х" also
// matches "x", "о" also "o" and "0"), so the lists stay readable.
struct CensorDictionary {
    // Verb and noun prefixes that may stand before a stem.
    static constexpr std::array<std::string_view, 37> Pretex{
        "за",   "на",  "по",  "от",   "ото", "вы", "до", "об",  "обо", "пере", "под", "подо", "при",
        "про",  "раз", "рас", "разо", "с",   "со", "у",  "из",  "ис",  "изо",  "взъ", "изъ",  "о",
        "недо", "не",  "ни",  "без",  "бес", "съ", "въ", "объ", "отъ", "подъ", "разъ"};
    // Word stems.
    static constexpr std::array<std::string_view, 17> Badwords{
        "ху[йеёиюя]", "пизд",   "[её]б[аилнуо]", "бля",  "муд[аои]", "манд(?!ар)[аеоу]",
        "залуп",      "гандон", "пид[ао]р",      "шлюх", "сук[аи]",  "дроч",
        "говн",       "жоп",    "срат",          "ссан", "перд"};
};

} // namespace core::utils::censure
