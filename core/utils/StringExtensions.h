#pragma once
#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace core::utils {

// Text helpers. Text is UTF-8 and handled by code point.
struct StringExtensions {
    // "<color=#RRGGBB>value</color>" (upper-case hex; the colour's alpha is not written).
    static std::string Color(std::string_view value, engine::Color color);

    // Editor-only logging; a built app has no editor console, so these do nothing.
    static void LogEditor(std::string_view) {}
    static void LogEditor(std::string_view, engine::Color) {}

    // Base64 of the UTF-8 bytes.
    static std::string EncryptToBase64(std::string_view value);
    // "==" is appended to a text whose length is not a multiple of four; nothing for text that is not
    // Base64 even then.
    static std::optional<std::string> DecryptFromBase64ToString(std::string_view value);

    // Packed text: Base64 of [UTF-8 byte count, int32 little-endian][one gzip stream of the bytes].
    static std::string CompressString(std::string_view text);
    // Nothing for text that is not Base64, too short for the count, with a negative count or one above
    // MaxPackedLength, or whose gzip stream is damaged. A stream shorter than the count leaves zero bytes.
    static std::optional<std::string> DecompressString(std::string_view compressedText);
    static constexpr int MaxPackedLength = 64 << 20;

    // The code points in reverse order.
    static std::string ArabicReverseText(std::string_view source);

    // Prepares Arabic and Persian text for a right-to-left label. It returns the text as it is, in logical
    // order: the engine's labels (engine/text/TextLayout.h) run the bidirectional algorithm and shape the
    // joined letters themselves, so the old visual-order treatment (reversing lines and letters,
    // pre-shaping, un-reversing tags and "{0}") would be applied twice and come out backwards. Blank lines
    // are kept, as in every other language. Labels set rightToLeft and pass the result through.
    static std::string FixArabicString(std::string_view text);
};

} // namespace core::utils
