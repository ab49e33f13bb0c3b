#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesTaggedLines) {
    testsupport::LogCapture capture;
    engine::LogWarning("Resources", "missing Configs/X");
    EXPECT_TRUE(capture.Contains("Resources: missing Configs/X"));
}

// Outside text repeated in a line (a script's bad token, a file's name) cannot colour a terminal or forge
// a line: control characters come out as \xNN; line breaks and tabs stay.
TEST(Log, ControlCharactersAreQuoted) {
    testsupport::LogCapture capture;
    engine::LogWarning("Script", "unknown command '\x1b[31mboom\x07'");
    EXPECT_TRUE(capture.Contains("unknown command '\\x1b[31mboom\\x07'"));
    EXPECT_EQ(engine::PrintableForLog("a\tb\nc\x7f"), "a\tb\nc\\x7f");
}
