#include "core/files/Base64.h"

#include <gtest/gtest.h>

#include <string>

using core::utils::Base64Decode;
using core::utils::Base64Encode;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe\x80", 4), "AP/+gA=="}, // high bytes and the "+" and "/" letters
        {"\xd0\x9f\xd1\x80\xd0\xb8", "0J/RgNC4"},       // UTF-8 Cyrillic
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes);
    }
}

TEST(Base64, SkipsWhiteSpaceButRejectsEverythingElseOutOfShape) {
    EXPECT_EQ(Base64Decode("Zm9v\n"), "foo");
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foobar");

    const char* invalid[] = {
        "Zm9",        // truncated: not a multiple of four
        "Zm9vY",      // one letter over
        "Zm=v",       // padding inside a quad
        "Zg==Zm9v",   // data after padding
        "Z===",       // too much padding
        "====",       // padding only
        "Zm9v!",      // not in the alphabet
        "Zm9-",       // the URL-safe alphabet is another format
        "Zh==",       // non-zero bits after the last byte
        "Zm9=",       // likewise, two bytes
        "\xd0\x9f==", // non-ASCII
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Base64Decode(text), std::nullopt);
    }
}
