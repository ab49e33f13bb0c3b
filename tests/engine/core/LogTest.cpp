/*
 * Checks that LogCapture sees a warning as its tag, a colon and the message.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesTaggedLines) {
    testsupport::LogCapture capture;
    engine::LogWarning("Resources", "missing Configs/X");
    EXPECT_TRUE(capture.Contains("Resources: missing Configs/X"));
}
