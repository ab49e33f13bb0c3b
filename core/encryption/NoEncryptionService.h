#pragma once
#include "core/encryption/IEncryptionService.h"

namespace core::utils::encryption {

// Stands in where a text could be encrypted but need not be.
class NoEncryptionService : public IEncryptionService {
public:
    std::string EncryptString(const std::string& plainText) override { return plainText; }
    std::string DecryptString(const std::string& cipherText) override { return cipherText; }
};

} // namespace core::utils::encryption
