/*
 * Checks link opening without starting a browser or mail program: in recording mode Open logs and
 * stores the link, and returns true as if it had opened it. The static helpers MailTo and
 * PercentEncode are checked on their exact output.
 */
#include "engine/device/UrlOpener.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
using engine::UrlOpener;

TEST(UrlOpener, RecordsInsteadOfOpening) {
    UrlOpener opener;
    opener.SetRecording(true);
    {
        // Each recorded link is in the log: a headless run shows what a person would have opened.
        testsupport::LogCapture recorded;
        EXPECT_TRUE(opener.Open("https://example.org/app?id=1"));
        EXPECT_TRUE(opener.Open("mailto:help@example.org"));
        EXPECT_TRUE(recorded.Contains("recorded, not opened: mailto:help@example.org"));
    }
    EXPECT_EQ(opener.Recorded(),
              (std::vector<std::string>{"https://example.org/app?id=1", "mailto:help@example.org"}));
    opener.ClearRecorded();
    EXPECT_TRUE(opener.Recorded().empty());

    testsupport::LogCapture log;
    // An empty link is refused even while recording, so it must leave a log line but no record.
    EXPECT_FALSE(opener.Open(""));
    EXPECT_TRUE(opener.Recorded().empty());
    EXPECT_TRUE(log.Contains("empty link"));
}

TEST(UrlOpener, MailLinksAreEncoded) {
    EXPECT_EQ(UrlOpener::MailTo("help@example.org", "", ""), "mailto:help@example.org");
    EXPECT_EQ(UrlOpener::MailTo("help@example.org", "Hi & bye", ""),
              "mailto:help@example.org?subject=Hi%20%26%20bye");
    // Encoding works on UTF-8 bytes, so the first letter becomes %D0%9E. A lone line feed in the
    // body becomes %0D%0A, while an existing \r\n, as below, is not doubled.
    EXPECT_EQ(UrlOpener::MailTo("a@b.c", "Отзыв", "line 1\nline=2?"),
              "mailto:a@b.c?subject=%D0%9E%D1%82%D0%B7%D1%8B%D0%B2&body=line%201%0D%0Aline%3D2%3F");
    EXPECT_EQ(UrlOpener::MailTo("a@b.c", "", "x\r\ny"), "mailto:a@b.c?body=x%0D%0Ay");
    EXPECT_EQ(UrlOpener::PercentEncode("A-z_0.9~ /"), "A-z_0.9~%20%2F");
}

} // namespace
