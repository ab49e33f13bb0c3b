#pragma once
#include "core/encryption/IAESEncryptionService.h"

namespace core::utils::encryption {

// AES in CBC mode with PKCS#7 padding over the UTF-8 bytes of a text; the cipher text travels as Base64.
// The key (16, 24 or 32 bytes: AES-128, -192 or -256) comes from GetPublicKey, the initialisation vector
// is the first 16 bytes of GetPrivateKey. No key is built in: a subclass supplies both.
// Failures never raise: a bad key, a short vector, bad Base64 or bad padding give the empty text, with a
// log line.
class AESEncryptionService : public IAESEncryptionService {
public:
    static constexpr std::size_t VectorSize = 16;

    std::string EncryptString(const std::string& plainText) override;
    std::string DecryptString(const std::string& cipherText) override;

protected:
    virtual std::vector<std::uint8_t> GetPrivateKey() = 0;
};

} // namespace core::utils::encryption
