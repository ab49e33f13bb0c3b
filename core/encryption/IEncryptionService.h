/*
 * Declares paired text encryption and decryption, with a virtual destructor for deletion through
 * the interface.
 */
#pragma once
#include <string>

namespace core::utils::encryption {

class IEncryptionService {
public:
    virtual ~IEncryptionService() = default;
    virtual std::string EncryptString(const std::string& plainText) = 0;
    virtual std::string DecryptString(const std::string& cipherText) = 0;
};

} // namespace core::utils::encryption
