/*
 * Checks how script text becomes timed commands. Parse returns the commands it could read, in line
 * order, next to a list of error texts that name their line, so a bad line costs that line and not
 * the whole script. Load does the same for a file, but returns an empty optional when it refuses
 * the file, and its messages go to the log, where LogCapture finds them. The temporary files carry
 * the process id in their names, which keeps parallel runs apart.
 */
#include "engine/InputScript.h"
#include "engine/storage/AtomicFile.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

using engine::InputScript;
using K = engine::ScriptCommand::Kind;

TEST(InputScript, ParsesFramesTimesAndEveryCommand) {
    // In a raw string the \s of the last line reaches the parser as two characters, and the parser
    // turns it into the space of "7 лет". The comment line makes no command, so index 0 is the tap
    // and index 10 the type.
    auto s = InputScript::Parse(R"(# a comment
10 tap 640 360
2.5s press world 1.5 -2 1   # finger 1
11 move 10 20
12 release 10 20
20 drag world 0 0 3 0 15
30 key escape
40 pause
41 resume
50 screenshot menu-open
60 quit
61 type 7\sлет
)");
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    ASSERT_EQ(s.commands.size(), 11u);
    EXPECT_EQ(s.commands[10].kind, K::Type);
    EXPECT_EQ(s.commands[10].text, "7 лет");
    EXPECT_EQ(s.commands[0].kind, K::Tap);
    EXPECT_EQ(s.commands[0].frame, 10);
    EXPECT_EQ(s.commands[0].point.position, (engine::Vec2{640, 360}));
    EXPECT_EQ(s.commands[1].kind, K::Press);
    EXPECT_DOUBLE_EQ(s.commands[1].seconds, 2.5);
    EXPECT_TRUE(s.commands[1].point.world);
    EXPECT_EQ(s.commands[1].finger, 1);
    EXPECT_EQ(s.commands[4].kind, K::Drag);
    EXPECT_EQ(s.commands[4].to.position, (engine::Vec2{3, 0}));
    EXPECT_TRUE(s.commands[4].to.world);
    EXPECT_EQ(s.commands[4].frames, 15);
    EXPECT_EQ(s.commands[5].text, "escape");
    EXPECT_EQ(s.commands[8].text, "menu-open");
    EXPECT_EQ(s.commands[9].kind, K::Quit);
}

TEST(InputScript, ReportsEachBadLineByNumberAndKeepsTheRest) {
    auto s = InputScript::Parse(
        "soon tap 1 2\n5 tap 1\n6 fly 1 2\n7 screenshot ../escape\n8 drag 0 0 1 1 0\n9 quit\n");
    ASSERT_EQ(s.errors.size(), 5u);
    EXPECT_NE(s.errors[0].find("line 1"), std::string::npos);
    EXPECT_NE(s.errors[2].find("unknown command 'fly'"), std::string::npos);
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.commands[0].kind, K::Quit);
}

TEST(InputScript, HostileLinesAreErrorsWithTheirLineNumbers) {
    const struct {
        const char* text;
        const char* expected; // in the one error, after "line 2: "
    } Cases[] = {
        {"1 quit\n2 drag 0 0 1 1 3000000000\n", "a drag takes 1 to 36000 frames"},
        {"1 quit\n2 drag 0 0 1 1 36001\n", "a drag takes 1 to 36000 frames"},
        {"1 quit\n2 drag 0 0 1 1 -4\n", "a drag takes 1 to 36000 frames"},
        {"1 quit\nnans tap 1 1\n", "bad time 'nans'"},
        {"1 quit\ninfs tap 1 1\n", "bad time 'infs'"},
        {"1 quit\n-0.5s tap 1 1\n", "bad time '-0.5s'"},
        {"20 quit\n10 tap 1 1\n", "frame 10 comes before frame 20"},
        {"2.5s quit\n1s tap 1 1\n", "time 1s comes before time 2.5s"},
        {"1 quit\n2 press 1 1 4294967297\n", "bad arguments for 'press'"},
    };
    // In these cases the first line is good and the second is bad, hence one command and one
    // error. The last finger number, 4294967297, is 2^32 + 1: cut down to 32 bits it would pass as
    // finger 1. Likewise 3000000000 does not fit a signed 32-bit int.
    for (const auto& c : Cases) {
        const InputScript s = InputScript::Parse(c.text);
        ASSERT_EQ(s.errors.size(), 1u) << c.text;
        EXPECT_EQ(s.errors[0].rfind("line 2: ", 0), 0u) << s.errors[0];
        EXPECT_NE(s.errors[0].find(c.expected), std::string::npos) << s.errors[0];
        EXPECT_EQ(s.commands.size(), 1u) << c.text;
    }
    // Equal times, and frames and seconds mixed, are in order.
    const InputScript fine =
        InputScript::Parse("10 tap 1 1\n10 tap 2 2\n0.5s tap 3 3\n11 quit\n0.5s key escape\n");
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(fine.errors.empty()) << fine.errors.front();
    EXPECT_EQ(fine.commands.size(), 5u);
}

TEST(InputScript, AFileThatNeverEndsOrIsTooLargeIsRefused) {
    testsupport::LogCapture log;
    // This device delivers zero bytes without end, so a loader that read up to the end of the file
    // would not return.
    EXPECT_FALSE(InputScript::Load("/dev/zero"));
    EXPECT_TRUE(log.Contains("/dev/zero"));
    const std::filesystem::path big =
        std::filesystem::temp_directory_path() / ("input-script-big-" + std::to_string(::getpid()) + ".txt");
    std::string text;
    // Each added line is 10 bytes, so the text ends up just past the limit, by 10 bytes at most.
    while (text.size() <= InputScript::MaxFileBytes)
        text += "1 tap 1 1\n";
    ASSERT_TRUE(engine::WriteFileAtomic(big, text));
    EXPECT_FALSE(InputScript::Load(big));
    // Just within the bound it loads.
    text.resize(InputScript::MaxFileBytes - 100);
    // The resize may cut a line in half. Trimming to just after the last line break leaves whole
    // lines, which the empty error list below depends on.
    text.resize(text.rfind('\n') + 1);
    ASSERT_TRUE(engine::WriteFileAtomic(big, text));
    const auto loaded = InputScript::Load(big);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->errors.empty());
    std::filesystem::remove(big);
}

TEST(InputScript, NumbersThatAreNotFiniteAreBadLines) {
    // A time of "inf" or "nan" is never due and would hold back every later command, the quit too.
    for (const char* line : {"infs tap 1 2", "nans tap 1 2", "-infs quit", "1 tap nan 2", "1 tap 1 inf",
                             "1 drag 0 0 1e39 0 5", "1 press world -1e300 0"}) {
        SCOPED_TRACE(line);
        // The number 1e39 is finite as a double but lies beyond the largest float, about 3.4e38,
        // so a check made before the value is narrowed would miss it; -1e300 is the same case with
        // a sign. The good second line shows that parsing goes on.
        const auto s = InputScript::Parse(std::string(line) + "\n2 quit\n");
        ASSERT_EQ(s.errors.size(), 1u);
        EXPECT_NE(s.errors[0].find("line 1"), std::string::npos);
        ASSERT_EQ(s.commands.size(), 1u);
        EXPECT_EQ(s.commands[0].kind, K::Quit);
    }
}

// A script file's bad token goes into the log with its escape bytes quoted.
TEST(InputScript, ABadTokenIsLoggedWithItsControlCharactersQuoted) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("script-quoted-" + std::to_string(::getpid()) + ".txt");
    // ESC ]0; up to the BEL character is the terminal sequence that sets a window title, so
    // printing this token raw would act on the terminal.
    ASSERT_TRUE(engine::WriteFileAtomic(file, "1 \x1b]0;pwned\x07 1 1\n2 quit\n"));
    testsupport::LogCapture log;
    const auto script = InputScript::Load(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->commands.size(), 1u);
    // The doubled backslashes stand for the visible text \x1b, four printable characters in place
    // of the single escape byte.
    EXPECT_TRUE(log.Contains("\\x1b]0;pwned\\x07"));
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << "an escape byte reached the log";
}
