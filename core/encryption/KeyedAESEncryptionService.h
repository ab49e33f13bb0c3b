#pragma once
#include "core/encryption/AESEncryptionService.h"

#include <utility>

namespace core::utils::encryption {

// The key and the vector source come from the app's settings, passed in.
class KeyedAESEncryptionService : public AESEncryptionService {
public:
    KeyedAESEncryptionService(std::vector<std::uint8_t> publicKey, std::vector<std::uint8_t> privateKey)
        : _publicKey(std::move(publicKey)), _privateKey(std::move(privateKey)) {}
    std::vector<std::uint8_t> GetPublicKey() override { return _publicKey; }

protected:
    std::vector<std::uint8_t> GetPrivateKey() override { return _privateKey; }

private:
    std::vector<std::uint8_t> _publicKey;
    std::vector<std::uint8_t> _privateKey;
};

} // namespace core::utils::encryption
