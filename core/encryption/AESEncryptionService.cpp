/*
 * Encrypts text to Base64 and decrypts it back, with both directions sharing Run. Encryption runs
 * the cipher and then encodes; decryption decodes first and then runs the cipher. Run checks key
 * and vector sizes before OpenSSL sees them, and reports failure as an empty optional, which the
 * public methods turn into an empty string.
 */
#include "core/encryption/AESEncryptionService.h"

#include "core/files/Base64.h"
#include "engine/Log.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace core::utils::encryption {
namespace {

constexpr std::string_view Tag = "Encryption";

// The key length in bytes alone selects the AES variant; null marks an unsupported length.
const EVP_CIPHER* CipherFor(std::size_t keySize) {
    switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

// One pass of the cipher; none when the key or vector is unusable or the input is rejected (bad padding).
std::optional<std::string> Run(bool encrypt, const std::vector<std::uint8_t>& key,
                               const std::vector<std::uint8_t>& vector, std::string_view input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) {
        engine::LogWarning(Tag, "the key has " + std::to_string(key.size()) + " bytes, not 16, 24 or 32");
        return std::nullopt;
    }
    // OpenSSL reads 16 bytes from the pointer without knowing the vector's length, so a shorter
    // one would be read past its end. Extra bytes are ignored.
    if (vector.size() < AESEncryptionService::VectorSize) {
        engine::LogWarning(Tag, "the private key has fewer than 16 bytes for the initialisation vector");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(), encrypt ? 1 : 0) != 1) {
        engine::LogWarning(Tag, "cannot set up the cipher");
        return std::nullopt;
    }
    // Padding can add up to one full block: 20 bytes encrypt to 32 within a 36-byte buffer, and 16
    // bytes to exactly 32.
    std::string output(input.size() + static_cast<std::size_t>(EVP_CIPHER_block_size(cipher)), '\0');
    int written = 0, finished = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finished) != 1) {
        engine::LogWarning(Tag, encrypt ? "encryption failed" : "decryption failed: wrong key or damaged text");
        return std::nullopt;
    }
    // Trims the spare room; the final call's bytes follow those of the update.
    output.resize(static_cast<std::size_t>(written + finished));
    return output;
}

} // namespace

std::string AESEncryptionService::EncryptString(const std::string& plainText) {
    const auto cipherBytes = Run(true, GetPublicKey(), GetPrivateKey(), plainText);
    return cipherBytes ? Base64Encode(*cipherBytes) : std::string();
}

std::string AESEncryptionService::DecryptString(const std::string& cipherText) {
    const auto cipherBytes = Base64Decode(cipherText);
    if (!cipherBytes) {
        engine::LogWarning(Tag, "decryption failed: the text is not Base64");
        return {};
    }
    // An empty result may also be a correctly decrypted empty text, so callers cannot tell the two
    // apart.
    return Run(false, GetPublicKey(), GetPrivateKey(), *cipherBytes).value_or(std::string());
}

} // namespace core::utils::encryption
