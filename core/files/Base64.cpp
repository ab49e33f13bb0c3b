/*
 * Converts bytes to padded Base64 text and back. Both directions use one alphabet, and the reverse
 * table is computed from it at compile time, so they cannot drift apart. Groups of three bytes or
 * four characters are packed into a 32-bit integer and cut up again by shifts. Decoding stops with
 * nullopt at the first rule broken and drops the bytes gathered so far.
 */
#include "core/files/Base64.h"

#include <array>
#include <cstdint>

namespace core::utils {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // Zero is the value of 'A', so characters outside the alphabet need a negative mark.
    table.fill(-1);
    for (size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> DecodeTable = MakeDecodeTable();

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Plain char may be signed; without the unsigned casts a byte of 0x80 or more would spill
        // ones into the higher bits.
        const uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        // "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += Alphabet[n >> 6 & 63];
        out += Alphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: "M" gives "TQ==", "Ma" gives "TWE=".
        uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += rest == 2 ? Alphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t quad = 0;
    int filled = 0;  // sextets in the current quad
    int padding = 0; // "=" seen; only white space may follow the quad they end
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (padding > 0 && filled == 0) return std::nullopt; // data after a padded quad
        if (c == '=') {
            // A byte needs two sextets, so "=" can only be third or fourth.
            if (filled < 2) return std::nullopt;
            ++padding;
            ++filled;
        } else {
            const int8_t v = DecodeTable[static_cast<unsigned char>(c)];
            // The padding test refuses a letter after "=" in the same quad, as in "TQ=A".
            if (v < 0 || padding > 0) return std::nullopt;
            quad = quad << 6 | static_cast<uint32_t>(v);
            ++filled;
        }
        if (filled < 4) continue;
        if (padding == 0) {
            out += static_cast<char>(quad >> 16 & 0xFF);
            out += static_cast<char>(quad >> 8 & 0xFF);
            out += static_cast<char>(quad & 0xFF);
        } else if (padding == 1) { // 18 bits: two bytes, two spare bits
            // "TWE=" leaves zero spare bits and gives "Ma"; "TWF=" would give the same bytes, so
            // it is refused.
            if (quad & 0x3) return std::nullopt;
            out += static_cast<char>(quad >> 10 & 0xFF);
            out += static_cast<char>(quad >> 2 & 0xFF);
        } else { // 12 bits: one byte, four spare bits
            if (quad & 0xF) return std::nullopt;
            out += static_cast<char>(quad >> 4 & 0xFF);
        }
        // The padding count is kept on purpose: it makes the next non-space character fail.
        quad = 0;
        filled = 0;
    }
    // Catches text that ends inside a quad, such as "TWF". Empty text passes and decodes to an
    // empty string.
    if (filled != 0) return std::nullopt;
    return out;
}

} // namespace core::utils
