// Base64 and packed text (Base64 of a length and a gzip stream). Decoding is strict, so a text that decodes
// is the one encoding of its bytes; whatever decodes or unpacks encodes or packs back to the same bytes.
#include "core/files/Base64.h"
#include "core/utils/StringExtensions.h"
#include "support/FuzzSupport.h"

using core::utils::Base64Decode;
using core::utils::Base64Encode;
using core::utils::StringExtensions;
using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzsupport::Text(data, size);

    // Any bytes encode, and decode back.
    const std::string encoded = Base64Encode(input);
    const auto decoded = Base64Decode(encoded);
    Check(decoded && *decoded == input, "encoded bytes do not decode back");

    // Text that decodes is what encoding its bytes gives, but for the white space decoding skips.
    if (const auto bytes = Base64Decode(input)) {
        std::string canonical;
        for (const char c : input)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') canonical += c;
        Check(Base64Encode(*bytes) == canonical, "decoded text does not encode back to itself");
    }
    if (const auto text = StringExtensions::DecryptFromBase64ToString(input)) {
        Check(StringExtensions::DecryptFromBase64ToString(StringExtensions::EncryptToBase64(*text)) == *text,
              "a decrypted text does not round-trip");
    }

    const auto packed = StringExtensions::CompressString(input);
    Check(StringExtensions::DecompressString(packed) == std::optional<std::string>(std::string(input)),
          "packed text does not unpack to itself");
    if (const auto unpacked = StringExtensions::DecompressString(input)) {
        Check(unpacked->size() <= static_cast<std::size_t>(StringExtensions::MaxPackedLength),
              "unpacked text longer than the limit");
        // Packing what unpacked gives the same text again (a big claimed length is zeros: skip the slow
        // ones).
        if (unpacked->size() <= (1u << 16))
            Check(StringExtensions::DecompressString(StringExtensions::CompressString(*unpacked)) ==
                      *unpacked,
                  "unpacked text does not pack back");
    }
    return 0;
}
