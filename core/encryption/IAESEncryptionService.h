/*
 * Extends the encryption interface with access to the key bytes that the AES implementation uses.
 */
#pragma once
#include "core/encryption/IEncryptionService.h"

#include <cstdint>
#include <vector>

namespace core::utils::encryption {

class IAESEncryptionService : public IEncryptionService {
public:
    virtual std::vector<std::uint8_t> GetPublicKey() = 0;
};

} // namespace core::utils::encryption
