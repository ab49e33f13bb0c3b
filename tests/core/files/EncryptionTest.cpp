/*
 * Checks an AES-CBC service that takes its key and vector as raw bytes and gives its cipher text
 * as Base64, and a service that passes text through unchanged. Known first blocks pin down the
 * algorithm, round trips cover texts of different lengths, and bad keys, vectors or inputs must
 * give an empty text. An encrypted empty text also decrypts to an empty one, so a log line is what
 * marks a failure.
 */
#include "core/encryption/KeyedAESEncryptionService.h"
#include "core/encryption/NoEncryptionService.h"
#include "core/files/Base64.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using core::utils::encryption::KeyedAESEncryptionService;
using core::utils::encryption::NoEncryptionService;

namespace {

// Takes two digits per byte, so "0a0b" gives 10 and 11. The bound i + 1 drops an odd last digit,
// and std::stoi throws on a pair that does not start with a hex digit.
std::vector<std::uint8_t> Hex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Copies by range, not as a C string, so zero bytes are kept.
std::string Bytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Sixteen bytes, one AES block, which is the length CBC needs for its vector.
const auto Iv = Hex("000102030405060708090a0b0c0d0e0f");

} // namespace

// The keys have 32, 48 and 64 digits, that is 16, 24 and 32 bytes, which covers the three AES key
// sizes.
TEST(AESEncryption, MatchesTheStandardCbcVectors) {
    struct Case {
        const char* key;
        const char* firstBlock;
    };
    // The first block of the CBC examples of the AES modes standard; our output adds a padding block.
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "4f021db243bc633d7178183a9fa071e8"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
    };
    const std::string plain = Bytes(Hex("6bc1bee22e409f96e93d7e117393172a"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        KeyedAESEncryptionService service(Hex(c.key), Iv);
        // The service returns Base64, so it is decoded before blocks are counted or cut out.
        const auto cipher = core::utils::Base64Decode(service.EncryptString(plain));
        ASSERT_TRUE(cipher.has_value());
        ASSERT_EQ(cipher->size(), 32u) << "one block of text and one of padding";
        EXPECT_EQ(cipher->substr(0, 16), Bytes(Hex(c.firstBlock)));
        // Encrypting again gives the same cipher, since the key and the vector are fixed.
        EXPECT_EQ(service.DecryptString(service.EncryptString(plain)), plain);
    }
}

TEST(AESEncryption, RoundTripsTextAndUsesOnlyTheFirstSixteenBytesForTheVector) {
    KeyedAESEncryptionService service(Hex("2b7e151628aed2a6abf7158809cf4f3c"), Iv);
    // The lengths sit around the block size: 0, 1 and 16 bytes, then 15 bytes of multi-byte
    // characters, then many blocks.
    for (const std::string& text : {std::string(), std::string("a"), std::string(16, 'x'),
                                   std::string("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xf0\x9f\x98\x80"),
                                   std::string(5000, 'z')}) {
        const auto cipher = service.EncryptString(text);
        EXPECT_NE(cipher, text);
        EXPECT_EQ(service.DecryptString(cipher), text);
    }
    auto longer = Iv;
    longer.insert(longer.end(), {9, 9, 9, 9});
    KeyedAESEncryptionService sameVector(Hex("2b7e151628aed2a6abf7158809cf4f3c"), longer);
    // Equal ciphers show that the four extra bytes were ignored; as part of the vector they would
    // change the first block.
    EXPECT_EQ(sameVector.EncryptString("hello"), service.EncryptString("hello"));
}

TEST(AESEncryption, FailuresGiveTheEmptyTextWithALogLine) {
    KeyedAESEncryptionService service(Hex("2b7e151628aed2a6abf7158809cf4f3c"), Iv);
    const std::string cipher = service.EncryptString("the secret text, longer than one block");
    // The text is 38 bytes and is padded to 48, so the cut at 20 below leaves one block and four
    // stray bytes.
    const auto raw = core::utils::Base64Decode(cipher).value();
    struct Case {
        const char* name;
        KeyedAESEncryptionService* decrypter;
        std::string input;
    };
    // This key has a valid size, so the mistake can only show in the decrypted bytes. All inputs
    // are fixed, so the outcome is the same on each run.
    KeyedAESEncryptionService otherKey(Hex("000102030405060708090a0b0c0d0e0f"), Iv);
    // Ten bytes fit no AES key size. The constructor still accepts them, and the failure is
    // expected from each call.
    KeyedAESEncryptionService shortKey(Hex("00010203040506070809"), Iv);
    KeyedAESEncryptionService shortVector(Hex("2b7e151628aed2a6abf7158809cf4f3c"), Hex("0001020304"));
    const Case cases[] = {
        {"another key", &otherKey, cipher},
        {"not Base64", &service, "***"},
        {"cut inside a block", &service, core::utils::Base64Encode(raw.substr(0, 20))},
        {"a key of the wrong size", &shortKey, cipher},
        {"a vector source under 16 bytes", &shortVector, cipher},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened after the services are built, so the line it must hold comes from DecryptString.
        testsupport::LogCapture log;
        EXPECT_EQ(c.decrypter->DecryptString(c.input), "");
        EXPECT_FALSE(log.Lines().empty());
    }
    testsupport::LogCapture log;
    // Encryption fails the same way as decryption, and the log gives the length of the bad key.
    EXPECT_EQ(shortKey.EncryptString("text"), "");
    EXPECT_TRUE(log.Contains("10 bytes"));
}

// The input need not be Base64 or come from EncryptString; both directions return it as it is.
TEST(NoEncryption, PassesTextThrough) {
    NoEncryptionService service;
    EXPECT_EQ(service.EncryptString("plain \xd0\x96"), "plain \xd0\x96");
    EXPECT_EQ(service.DecryptString("anything"), "anything");
}
