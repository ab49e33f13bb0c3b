/*
 * Drives the web loader against local test mirrors and checks which servers it asks, in what
 * order, what it reports and what it logs. Each scripted test prepares the mirrors, connects them
 * to the shared web object, sets the host, loads, and then runs frames until a callback has
 * written into the fixture's call list. The loader tries cdn, then krt, then the server of the
 * language's region if there is one, and stops at the first success. The tests without mirrors
 * cover the loads that must fail before any transfer starts.
 */
#include "WebLoaderFixture.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/web/WebRequests.h"
#include "krt/loader/KrtWebLoader.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace krtloadertest;

// Per label, what its server answers; "refused" has no server.
struct Mirror {
    std::optional<HttpReply> reply;
};
Mirror Answers(HttpReply reply) {
    return {std::move(reply)};
}
const Mirror Refused{};

TEST_F(KrtWebLoaderTest, TheMirrorRoad) {
    // One byte over the cap, the smallest body that must be turned down as TooLarge.
    const std::string overCap(KrtWebLoader::MaxDocumentBytes + 1, 'x');
    const auto portal = HttpReply::RedirectTo("http://portal.example.net/login");
    // Rows may script mirrors that must stay unasked. For "de", cdn gives 500, krt hangs and eu
    // sends too much, so the load fails although usa would have answered. For "en", krt answers
    // and usa is left alone. In the "be" row the endless reply must end as TooLarge, so it is the
    // size cap that stops it. In the "sv" row a 304 counts as a failed attempt and krt is asked
    // next.
    struct Case {
        std::string name;
        std::string language;
        std::map<std::string, Mirror> mirrors;
        // The requests that reached a server, as label and path. A refused mirror sees none, so
        // the "pt-br" row lists two requests but three reasons.
        Lines asked;
        // What the callbacks reported. One entry per row, since failed attempts in between must
        // not reach the caller.
        Lines calls;
        // Matched as part of a log line, so a bare "cdn failed" accepts any cause where the row is
        // about something else.
        std::vector<std::string> reasons; // one per failed attempt, in order
    } cases[] = {
        {"cdn 404 then krt 200",
         "en",
         {{"cdn", Answers(HttpReply::Status(404, "missing"))}, {"krt", Answers(HttpReply::Ok("{\"from\":\"krt\"}"))},
          {"usa", Answers(HttpReply::Ok("{\"from\":\"usa\"}"))}},
         {"cdn /halvorn/Android/PlatformData.json", "krt /halvorn/Android/PlatformData.json"},
         {"success {\"from\":\"krt\"}"},
         {"cdn failed for Android/PlatformData.json: HttpError, HTTP status 404"}},
        {"all failing for de, eu third",
         "de",
         {{"cdn", Answers(HttpReply::Status(500))}, {"krt", Answers(HttpReply::Hang())}, {"eu", Answers(HttpReply::Ok(overCap))},
          {"usa", Answers(HttpReply::Ok("{}"))}},
         {"cdn /halvorn/Android/PlatformData.json", "krt /halvorn/Android/PlatformData.json",
          "eu /halvorn/Android/PlatformData.json"},
         {"fail"},
         {"cdn failed for Android/PlatformData.json: HttpError, HTTP status 500", "krt failed for Android/PlatformData.json: Timeout",
          "eu failed for Android/PlatformData.json: TooLarge"}},
        {"all failing for pt-br, la third",
         "pt-br",
         {{"cdn", Refused}, {"krt", Answers(portal)}, {"la", Answers(HttpReply::Status(503))}, {"eu", Answers(HttpReply::Ok("{}"))}},
         {"krt /halvorn/Android/PlatformData.json", "la /halvorn/Android/PlatformData.json"},
         {"fail"},
         {"cdn failed for Android/PlatformData.json: ConnectionFailed", "krt failed for Android/PlatformData.json: Other, redirect to http://portal.example.net/login refused",
          "la failed for Android/PlatformData.json: HttpError, HTTP status 503"}},
        {"be has no region: two, then fail",
         "be",
         {{"cdn", Answers(HttpReply::Status(500))}, {"krt", Answers(HttpReply::Endless())},
          {"eu", Answers(HttpReply::Ok("{}"))}, {"usa", Answers(HttpReply::Ok("{}"))}},
         {"cdn /halvorn/Android/PlatformData.json", "krt /halvorn/Android/PlatformData.json"},
         {"fail"},
         {"cdn failed", "krt failed for Android/PlatformData.json: TooLarge"}},
        {"the regional server answers",
         "ja",
         {{"cdn", Answers(HttpReply::Status(500))}, {"krt", Answers(HttpReply::Status(404))},
          {"id", Answers(HttpReply::Ok("{\"from\":\"id\"}"))}},
         {"cdn /halvorn/Android/PlatformData.json", "krt /halvorn/Android/PlatformData.json",
          "id /halvorn/Android/PlatformData.json"},
         {"success {\"from\":\"id\"}"},
         {"cdn failed", "krt failed"}},
        {"a 3xx that is not followed is no success",
         "sv",
         {{"cdn", Answers(HttpReply::Status(304))}, {"krt", Answers(HttpReply::Ok("{}"))}},
         {"cdn /halvorn/Android/PlatformData.json", "krt /halvorn/Android/PlatformData.json"},
         {"success {}"},
         {"cdn failed for Android/PlatformData.json: HTTP status 304"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TestMirrors mirrors;
        for (const auto& [label, mirror] : c.mirrors) {
            if (mirror.reply) mirrors.Server(label).Script(*mirror.reply);
            else mirrors.Refuse(label);
        }
        // The web object outlives each case, while the mirrors are made anew for each. The old
        // routes have to go before the new ones are connected.
        web.ClearConnectTo();
        mirrors.Connect(web);
        loader->SetHost(mirrors.HostSetting());
        language.code = c.language;
        // The call list belongs to the fixture and still holds the previous case's answer.
        calls.clear();
        testsupport::LogCapture log;

        Load("Android/PlatformData.json");
        EXPECT_TRUE(calls.empty()) << "never from inside Load";
        RunUntilAnswered();

        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(mirrors.Requests(), c.asked);
        const auto lines = AttemptLines(log);
        // An assert, because the loop below indexes the reasons by the number of log lines.
        ASSERT_EQ(lines.size(), c.reasons.size()) << ::testing::PrintToString(lines);
        for (size_t i = 0; i < lines.size(); ++i) {
            // Searching backwards from position 0 can only match at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(lines[i].rfind("DEBUG_ADS: ", 0), 0u) << lines[i];
            EXPECT_NE(lines[i].find(c.reasons[i]), std::string::npos) << lines[i];
        }
    }
}

// Both loads get their own fail callback, but only one line is logged for the two. Neither
// callback may come from inside Load, hence the empty list before the frame.
TEST_F(KrtWebLoaderTest, WithoutAHostEveryLoadFailsOnTheNextFrameWithOneLinePerRun) {
    testsupport::LogCapture log;
    loader->SetHost("");
    Load("Android/PlatformData.json");
    Load("Android/12/AppsInfo/x.y/AppInfo.json");
    EXPECT_TRUE(calls.empty());
    Frame(false);
    EXPECT_EQ(calls, (Lines{"fail", "fail"}));
    EXPECT_EQ(AttemptLines(log).size(), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(web.TransfersStarted(), 0u);
}

// The three hosts bring a scheme on an outside name, a path and a space. Each one must log its own
// line although the same loader has already reported the one before, so setting a host makes the
// report due again.
TEST_F(KrtWebLoaderTest, AHostThatIsNotAHostNameCountsAsNone) {
    for (const char* host : {"http://config.example.org", "config.example.org/../x", "a b"}) {
        SCOPED_TRACE(host);
        testsupport::LogCapture log;
        loader->SetHost(host);
        calls.clear();
        Load("Android/PlatformData.json");
        Frame(false);
        EXPECT_EQ(calls, Lines{"fail"});
        EXPECT_EQ(AttemptLines(log).size(), 1u) << ::testing::PrintToString(log.Lines());
    }
    // Checked after the loop, so it covers all three hosts: none of them may start a transfer.
    EXPECT_EQ(web.TransfersStarted(), 0u);
}

TEST_F(KrtWebLoaderTest, ARefusedPathFailsOnTheNextFrameWithoutARequest) {
    testsupport::TestMirrors mirrors;
    // A mirror with a good answer stands ready, so a request made by mistake would show as a
    // success and in the request list.
    mirrors.Server("cdn").Script(HttpReply::Ok("{}"));
    mirrors.Connect(web);
    loader->SetHost(mirrors.HostSetting());
    testsupport::LogCapture log;
    Load("");
    Frame(false);
    EXPECT_EQ(calls, Lines{"fail"});
    EXPECT_TRUE(mirrors.Requests().empty());
    EXPECT_TRUE(AttemptLines(log).empty()) << "the path builder already said why";
    EXPECT_EQ(web.TransfersStarted(), 0u);
}

// No mirrors are connected, so the name is truly an outside one. The refusal counts as a failed
// attempt and the chain goes on: with "de" that makes cdn, krt and eu, three lines, and then a
// single fail.
TEST_F(KrtWebLoaderTest, AnOutsideHostInAHeadlessRunIsRefusedOnEveryMirrorWithoutATransfer) {
    loader->SetHost("config.example.org");
    language.code = "de";
    testsupport::LogCapture log;
    Load("Android/PlatformData.json");
    RunUntilAnswered();
    EXPECT_EQ(calls, Lines{"fail"});
    EXPECT_EQ(web.TransfersStarted(), 0u);
    EXPECT_TRUE(log.Contains("refused cdn.config.example.org"));
    EXPECT_TRUE(log.Contains("refused eu.config.example.org"));
    EXPECT_EQ(AttemptLines(log).size(), 3u);
}

TEST_F(KrtWebLoaderTest, ABundleIsAskedWithItsOwnCap) {
    testsupport::TestMirrors mirrors;
    // Ten bytes more than a document may have; the same body asked for through Load would have to
    // fail.
    const std::string bundle(KrtWebLoader::MaxDocumentBytes + 10, 'b'); // over a document's cap, not a bundle's
    mirrors.Server("cdn").Script(HttpReply::Ok(bundle, "application/octet-stream"));
    mirrors.Connect(web);
    loader->SetHost(mirrors.HostSetting());
    size_t size = 0;
    krt::data::AssetBundleData data;
    data.Name = "voices_de";
    // The success callback writes to a local by reference, so the answer has to arrive before this
    // test returns; RunUntilAnswered sees to that.
    loader->LoadAssetBundle(
        "Android/bundles/voices_de", [&](const engine::WebResult& r) {
            size = r.body.size();
            calls.push_back("success");
        },
        [this] { calls.push_back("fail"); }, data);
    RunUntilAnswered();
    EXPECT_EQ(calls, Lines{"success"});
    // The sizes must match exactly, which shows the body came whole and was not cut at the
    // document cap.
    EXPECT_EQ(size, bundle.size());
}

} // namespace
