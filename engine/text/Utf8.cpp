/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and removing the last character
 * all step through DecodeOne, so they agree on what one code point is even in damaged text.
 * Encoding goes through AppendUtf8, and in both directions surrogates and values above U+10FFFF
 * become U+FFFD.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {
constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at text[i], advancing i; a malformed sequence consumes one byte.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    // char may be signed; without the cast, bytes from 0x80 up could turn negative and pass the
    // ASCII test.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // Needs i < text.size(). Every path advances i by at least one, which is what ends the
    // callers' loops.
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++i;
        return Replacement;
    }
    if (i + length > text.size()) {
        ++i;
        return Replacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char c = byte(i + k);
        // Only the lead byte is given up, so the offending byte is read again as a new start: E2
        // 41 gives U+FFFD and then "A".
        if ((c & 0xC0) != 0x80) {
            ++i;
            return Replacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest value that needs each length, indexed by length. It rejects overlong forms: C0 80
    // would decode to 0, below 0x80.
    static constexpr char32_t MinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < MinForLength[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return Replacement;
    }
    i += length;
    return cp;
}
} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is always enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(DecodeOne(text, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        DecodeOne(text, i);
    return count;
}

bool PopLastCodePoint(std::string& text) {
    if (text.empty()) return false;
    // Walk back over continuation bytes, but never more than a well-formed sequence can hold.
    std::size_t start = text.size() - 1;
    for (int k = 0; k < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80; ++k)
        --start;
    std::size_t probe = start;
    // If the sequence at `start` ends exactly at the end of the text, it is removed whole: C3 A9
    // loses both bytes. Otherwise the last byte is a stray that counts as one code point, so "a"
    // followed by 80 loses only the 80.
    DecodeOne(text, probe);
    text.erase(probe == text.size() ? start : text.size() - 1);
    return true;
}

} // namespace engine
