/*
 * Converts text to and from other forms: colour tags, Base64, a packed form and reversed code
 * points. CompressString puts a four-byte length before the output of Gzip and encodes both as
 * Base64; DecompressString undoes this in the opposite order, checking the length before Gunzip
 * sizes its buffer from it. Decoding failures come back as an empty optional, and no state is kept
 * between calls.
 */
#include "core/utils/StringExtensions.h"

#include "core/files/Base64.h"
#include "engine/text/Utf8.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace core::utils {

namespace {

// Clamping first keeps the result in 0 to 255, so each channel fills exactly two hex digits in
// Color's buffer. For example, 0.5 becomes 127.5, rounds to 128 and prints as "80".
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

std::optional<std::string> Gzip(std::string_view bytes) {
    z_stream stream{};
    // 15 window bits + 16: a gzip wrapper (RFC 1952) rather than zlib's own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound gives the worst-case size for these settings, so a single deflate call with
    // Z_FINISH can complete; the resize below trims the unused tail.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

// Inflates into exactly `length` bytes: what the stream does not fill stays zero, what it holds beyond is
// not read. A damaged or cut-off stream gives nothing.
std::optional<std::string> Gunzip(std::string_view stream, std::size_t length) {
    std::string out(length, '\0');
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    Bytef scratch = 0;
    int result = Z_OK;
    // At least one call, into a scratch byte once the count is reached, so a count of zero still has its
    // header checked.
    do {
        const bool full = z.total_out >= length;
        z.next_out = full ? &scratch : reinterpret_cast<Bytef*>(out.data() + z.total_out);
        z.avail_out = full ? 1u : static_cast<uInt>(length - z.total_out);
        result = inflate(&z, Z_NO_FLUSH);
    } while (result == Z_OK && z.total_out < length);
    // Z_OK is enough once the count is reached, as the stream may hold more. Input that ends early
    // makes inflate report Z_BUF_ERROR, which leaves the loop and fails here.
    const bool ok = result == Z_STREAM_END || (result == Z_OK && z.total_out >= length);
    inflateEnd(&z);
    if (!ok) return std::nullopt;
    return out;
}

} // namespace

std::string StringExtensions::Color(std::string_view value, engine::Color color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return "<color=#" + std::string(hex) + ">" + std::string(value) + "</color>";
}

std::string StringExtensions::EncryptToBase64(std::string_view value) {
    return Base64Encode(value);
}

std::optional<std::string> StringExtensions::DecryptFromBase64ToString(std::string_view value) {
    std::string text(value);
    // For example, "QQ" becomes "QQ==", which decodes to "A".
    if (text.size() % 4 != 0) text += "==";
    return Base64Decode(text);
}

std::string StringExtensions::CompressString(std::string_view text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    std::string packed;
    // Low byte first on every machine: a length of 300 (0x12C) is stored as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        packed.push_back(static_cast<char>((length >> shift) & 0xFF));
    // Deflating memory only fails when memory runs out.
    packed += Gzip(text).value_or(std::string());
    return Base64Encode(packed);
}

std::optional<std::string> StringExtensions::DecompressString(std::string_view compressedText) {
    const auto packed = Base64Decode(compressedText);
    if (!packed || packed->size() < 4) return std::nullopt;
    std::uint32_t raw = 0;
    // Going through unsigned char stops a byte of 0x80 or more from being sign-extended and
    // overwriting the higher bits.
    for (int i = 0; i < 4; ++i)
        raw |= static_cast<std::uint32_t>(static_cast<unsigned char>((*packed)[i])) << (8 * i);
    const auto length = static_cast<std::int32_t>(raw);
    if (length < 0 || length > MaxPackedLength) return std::nullopt;
    return Gunzip(std::string_view(*packed).substr(4), static_cast<std::size_t>(length));
}

std::string StringExtensions::ArabicReverseText(std::string_view source) {
    if (source.empty()) return std::string(source);
    // Reversing the raw bytes would break multi-byte characters, so whole code points are swapped.
    // A combining mark therefore ends up before its base letter.
    std::u32string points = engine::DecodeUtf8(source);
    std::reverse(points.begin(), points.end());
    return engine::EncodeUtf8(points);
}

std::string StringExtensions::FixArabicString(std::string_view text) {
    return std::string(text);
}

} // namespace core::utils
