#include "engine/InputScript.h"

#include <gtest/gtest.h>

using engine::InputScript;
using K = engine::ScriptCommand::Kind;

TEST(InputScript, ParsesFramesTimesAndEveryCommand) {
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
)");
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    ASSERT_EQ(s.commands.size(), 10u);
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
    auto s = InputScript::Parse("soon tap 1 2\n5 tap 1\n6 fly 1 2\n7 screenshot ../escape\n8 drag 0 0 1 1 0\n9 quit\n");
    ASSERT_EQ(s.errors.size(), 5u);
    EXPECT_NE(s.errors[0].find("line 1"), std::string::npos);
    EXPECT_NE(s.errors[2].find("unknown command 'fly'"), std::string::npos);
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.commands[0].kind, K::Quit);
}

TEST(InputScript, NumbersThatAreNotFiniteAreBadLines) {
    // A time of "inf" or "nan" is never due and would hold back every later command, the quit too.
    for (const char* line : {"infs tap 1 2", "nans tap 1 2", "-infs quit", "1 tap nan 2", "1 tap 1 inf",
                             "1 drag 0 0 1e39 0 5", "1 press world -1e300 0"}) {
        SCOPED_TRACE(line);
        const auto s = InputScript::Parse(std::string(line) + "\n2 quit\n");
        ASSERT_EQ(s.errors.size(), 1u);
        EXPECT_NE(s.errors[0].find("line 1"), std::string::npos);
        ASSERT_EQ(s.commands.size(), 1u);
        EXPECT_EQ(s.commands[0].kind, K::Quit);
    }
}
