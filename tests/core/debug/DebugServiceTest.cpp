/*
 * Follows log lines through the debug service, from a direct call or from the engine's own log, to
 * three outputs: the raw event, the debug-only event and the platform sink. Direct calls check the
 * text built from tag, message and colour, and which outputs get it. The engine log tests let the
 * service take over the log sink, then check that the former sink comes back when the service is
 * disposed or destroyed. With a dispatcher, lines logged on a worker thread wait until the world
 * steps on the main thread.
 */
#include "core/debug/DebugService.h"
#include "core/install/DebugServiceInstaller.h"
#include "engine/Container.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using core::DebugService;
using core::RuntimeEnvironment;
using engine::Color;
using engine::RuntimePlatform;

namespace {

constexpr RuntimeEnvironment AndroidRelease{RuntimePlatform::Android, false};
constexpr RuntimeEnvironment AndroidDebug{RuntimePlatform::Android, true};
constexpr RuntimeEnvironment EditorDebug{RuntimePlatform::Editor, true};
constexpr RuntimeEnvironment EditorRelease{RuntimePlatform::Editor, false};

// A service whose three outputs are recorded.
struct Recorded {
    // Member order matters: the three lists are built before the service whose callbacks fill them
    // and are destroyed after it, while the subscriptions are destroyed before both. The callbacks
    // hold this, so a Recorded must stay where it was made.
    std::vector<std::string> raw, log, platform;
    DebugService service;
    engine::Subscription rawSub, logSub;

    explicit Recorded(RuntimeEnvironment env, engine::MainThreadDispatcher* dispatcher = nullptr)
        : service(
              env, [this](std::string_view line) { platform.emplace_back(line); }, dispatcher) {
        rawSub = service.OnRawLog.Subscribe([this](const std::string& s) { raw.push_back(s); });
        logSub = service.OnLog.Subscribe([this](const std::string& s) { log.push_back(s); });
    }
};

using Lines = std::vector<std::string>;

struct LogCase {
    const char* name;
    RuntimeEnvironment env;
    // An optional without a value picks the overload without a tag. That differs from a tag that
    // is an empty string, which still writes the separator and gives ": x".
    std::optional<std::string> tag;
    std::string message;
    std::optional<Color> color;
    std::string expected;
};
void PrintTo(const LogCase& c, std::ostream* os) {
    *os << c.name;
}

class DebugServiceFormat : public ::testing::TestWithParam<LogCase> {};

TEST_P(DebugServiceFormat, WritesTheLineAndRaisesItWhereTheBuildSays) {
    const LogCase& c = GetParam();
    Recorded r(c.env);
    if (c.tag && c.color)
        r.service.Log(*c.tag, c.message, *c.color);
    else if (c.tag)
        r.service.Log(*c.tag, c.message);
    else if (c.color)
        r.service.Log(c.message, *c.color);
    else
        r.service.Log(c.message);

    EXPECT_EQ(r.raw, Lines{c.expected});
    // Only debug builds reach the platform log and OnLog; the debug panel (OnRawLog) sees every line.
    const Lines debugOnly = c.env.isDebugBuild ? Lines{c.expected} : Lines{};
    EXPECT_EQ(r.log, debugOnly);
    EXPECT_EQ(r.platform, debugOnly);
}

// The middle channel tests the rounding: 0.5 × 255 is 127.5, which is written as hex 80, that is
// 128 and not 127.
const Color Orange{1.0f, 0.5f, 0.0f};

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugServiceFormat,
    ::testing::Values(
        LogCase{"PlainRelease", AndroidRelease, {}, "hello", {}, "hello"},
        LogCase{"PlainDebug", AndroidDebug, {}, "hello", {}, "hello"},
        LogCase{"TagUpperCased", AndroidDebug, "game", "level started", {}, "GAME: level started"},
        LogCase{"TagMixedCase", AndroidRelease, "Debug_Ads", "loaded", {}, "DEBUG_ADS: loaded"},
        LogCase{"MessageKeepsItsCase",
                AndroidRelease,
                "feedback",
                "Sent to a@b.c",
                {},
                "FEEDBACK: Sent to a@b.c"},
        // ASCII rules only: 'i' becomes 'I' (never a dotted capital), the dotless 'ı' and other non-ASCII
        // letters keep their bytes, so no multi-byte sequence is broken.
        LogCase{"TagInvariantDottedI", AndroidRelease, "analytics_id", "x", {}, "ANALYTICS_ID: x"},
        LogCase{"TagNonAsciiBytesKept", AndroidRelease, "ıiça", "x", {}, "ıIçA: x"},
        LogCase{"EmptyTag", AndroidRelease, "", "x", {}, ": x"},
        LogCase{"ColorInEditor", EditorDebug, {}, "msg", Orange, "<color=#FF8000>msg</color>"},
        LogCase{"ColorOutsideEditor", AndroidDebug, {}, "msg", Orange, "msg"},
        LogCase{"TagAndColorInEditor", EditorRelease, "game", "ok", Color{0, 1, 0},
                "<color=#00FF00>GAME: ok</color>"},
        LogCase{"TagAndColorOutsideEditor", AndroidRelease, "game", "ok", Color{0, 1, 0}, "GAME: ok"},
        LogCase{"ColorOutOfRangeClamped",
                EditorDebug,
                {},
                "m",
                Color{1.5f, -0.2f, std::nanf("")},
                "<color=#FF0000>m</color>"},
        LogCase{"ColorAlphaIgnored",
                EditorDebug,
                {},
                "m",
                Color{0.2f, 0.4f, 0.6f, 0.0f},
                "<color=#336699>m</color>"}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

TEST(DebugServiceEngineLog, EngineLinesAreTaggedAndTheOldSinkComesBackOnDispose) {
    // Made before the service, so this capture is the sink that the service replaces and must
    // restore. It stays empty while the service has the engine log.
    testsupport::LogCapture before;
    {
        Recorded r(AndroidRelease);
        r.service.CaptureEngineLog();
        engine::LogInfo("Resources", "loaded Configs/Version");
        engine::LogWarning("Resources", "missing Sounds/x");
        engine::LogError("Sound", "no mixer");
        // Warnings and errors keep their level in front, as before the service took the engine log.
        EXPECT_EQ(r.raw, (Lines{"RESOURCES: loaded Configs/Version", "[warning] RESOURCES: missing Sounds/x",
                                "[error] SOUND: no mixer"}));
        // A release build still shows engine warnings on the platform log; info stays off it.
        EXPECT_EQ(r.platform, (Lines{"[warning] RESOURCES: missing Sounds/x", "[error] SOUND: no mixer"}));
        EXPECT_TRUE(r.log.empty());
        EXPECT_TRUE(before.Lines().empty());

        r.service.Dispose();
        EXPECT_FALSE(r.service.IsCapturingEngineLog());
        engine::LogInfo("Engine", "after dispose");
        // Still the three lines from before: the line logged after Dispose goes to the restored
        // sink and no longer to the service.
        EXPECT_EQ(r.raw.size(), 3u);
    }
    EXPECT_EQ(before.Lines(), Lines{"Engine: after dispose"});
    // Destroying a service that still captures also gives the sink back.
    {
        Recorded r(AndroidDebug);
        // No Dispose here, so the end of the block runs only the destructor, which has to restore
        // the sink by itself.
        r.service.CaptureEngineLog();
    }
    engine::LogInfo("Engine", "after destruction");
    EXPECT_EQ(before.Lines().back(), "Engine: after destruction");
}

TEST(DebugServiceEngineLog, LinesFromAnotherThreadAreRaisedOnTheMainThread) {
    engine::World world;
    // The dispatcher belongs to the world, so the world is declared first and outlives the service
    // that was given it.
    Recorded r(AndroidDebug, &world.Dispatcher());
    std::vector<std::thread::id> raisedOn;
    auto sub = r.service.OnRawLog.Subscribe(
        [&](const std::string&) { raisedOn.push_back(std::this_thread::get_id()); });
    r.service.CaptureEngineLog();

    std::thread worker([] { engine::LogWarning("Reachability", "probe failed"); });
    worker.join();
    // The join makes sure the line has been logged by now, so an empty list means that it is
    // waiting and not that the worker is slow.
    EXPECT_TRUE(r.raw.empty()) << "raised before the main thread drained it";

    world.Step(1.0 / 60.0);
    EXPECT_EQ(r.raw, Lines{"[warning] REACHABILITY: probe failed"});
    // The thread id is taken inside the callback, which proves that the line was raised by the
    // stepping thread and not by the worker.
    EXPECT_EQ(raisedOn, std::vector<std::thread::id>{std::this_thread::get_id()});

    // A line still queued when the service lets go of the engine log is dropped, not raised on a dead sink.
    std::thread late([] { engine::LogInfo("Reachability", "late"); });
    late.join();
    r.service.Dispose();
    // This step would deliver the late line if it were still live; the count stays at the 1 from
    // the earlier warning.
    world.Step(1.0 / 60.0);
    EXPECT_EQ(r.raw.size(), 1u);
}

TEST(DebugServiceInstallerTest, EagerServiceOwnsTheEngineLogForTheContainersLife) {
    testsupport::LogCapture before;
    engine::World world;
    {
        engine::Container container(&world);
        // A fixed release environment is bound, so the result does not depend on how the tests
        // were built; the raw event sees lines in release too.
        container.Bind<RuntimeEnvironment>().FromFactory(
            [](engine::Container&) { return std::make_unique<RuntimeEnvironment>(AndroidRelease); });
        core::DebugServiceInstaller::Install(container);
        container.Start();

        auto& debug = container.Resolve<core::IDebugService>();
        std::vector<std::string> raw;
        auto sub = debug.OnRawLog.Subscribe([&](const std::string& s) { raw.push_back(s); });
        engine::LogInfo("Web", "request done");
        EXPECT_EQ(raw, Lines{"WEB: request done"});
        EXPECT_TRUE(before.Lines().empty());
        container.Dispose();
    }
    engine::LogInfo("Web", "after the container");
    // The exact match also shows that nothing logged during the container's life reached the
    // former sink.
    EXPECT_EQ(before.Lines(), Lines{"Web: after the container"});
}

} // namespace
