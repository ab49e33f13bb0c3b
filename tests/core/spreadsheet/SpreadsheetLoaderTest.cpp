/*
 * Runs the spreadsheet loader against a real HTTP server on the loopback address and checks what
 * reaches its two callbacks and the log. A test stores a body under a document id; Load then
 * starts the loader's task on the world's scheduler and alternates web.Update with world.Step
 * until a callback has filled an Outcome. The server's threads and the test's thread share the
 * recorded requests under a mutex, while a body has to be stored before the request that reads it.
 * The last two tests call the error table and the reader directly, without a server.
 */
#include "core/spreadsheet/Errors.h"
#include "core/spreadsheet/SpreadsheetLoader.h"
#include "core/spreadsheet/SpreadsheetReader.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/web/WebRequests.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The shape of a real export: a comment, the script call, numbers with their formatted text, empty cells as
// null, members the reader does not know.
const std::string RealExport =
    "/*O_o*/\n"
    "google.visualization.Query.setResponse({\"version\":\"0.6\",\"reqId\":\"0\",\"status\":\"ok\","
    "\"sig\":\"1436275467\",\"table\":{\"cols\":[{\"id\":\"A\",\"label\":\"Key\",\"type\":\"string\"},"
    "{\"id\":\"B\",\"label\":\"Count\",\"type\":\"number\",\"pattern\":\"General\"},"
    "{\"id\":\"C\",\"label\":\"Done\",\"type\":\"boolean\"}],"
    "\"rows\":[{\"c\":[{\"v\":\"menu.play\"},{\"v\":5.0,\"f\":\"5\"},{\"v\":true,\"f\":\"TRUE\"}]},"
    "{\"c\":[{\"v\":\"Привет, мир\"},null,{\"v\":null}]},"
    "{\"c\":[{\"v\":\"big\"},{\"v\":1.5E9,\"f\":\"1 500 000 000\"},{\"v\":-7}]}],"
    "\"parsedNumHeaders\":1}});";

// Served with status 200, so the download itself succeeds. It holds no setResponse( wrapper and
// must therefore end as format error 02, not as download error 01.
const std::string SignInPage = "<!DOCTYPE html><html><head><title>Sign in</title></head><body>Sign in to "
                               "continue</body></html>";

// A real HTTP server on 127.0.0.1 that answers the export path with the body set for each document id.
class ExportServer {
public:
    // Binds first, so that the port is known, then listens on a second thread. It returns only
    // once the listener runs, so Host can be used straight away.
    ExportServer() {
        // The group is greedy and the path is already decoded when it is matched, so an id with a
        // slash in it, such as a/b&c#d e, still arrives whole in matches[1].
        _server.Get(R"(/spreadsheets/d/(.+)/gviz/tq)", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string id = req.matches[1];
            {
                // Handlers run on the server's threads. The inner braces release the lock before
                // the slow branch below takes the same mutex again, which would otherwise
                // deadlock.
                std::lock_guard lock(_mutex);
                // The target is kept as it was sent, with its percent encoding, while the sheet
                // parameter below is recorded decoded. The encoding test needs both views.
                _targets.push_back(req.target);
                _sheets.push_back(req.get_param_value("sheet"));
            }
            // This id holds its answer back for up to 10 s, which gives the time-out and cancel
            // tests a request that is still in flight. The wait lets go of the mutex, so Targets
            // and Sheets do not block meanwhile.
            if (id == "slow") {
                std::unique_lock lock(_mutex);
                _wake.wait_for(lock, std::chrono::seconds(10), [this] { return _stopping; });
                return res.set_content("late", "text/plain");
            }
            const auto found = _bodies.find(id);
            if (found == _bodies.end()) {
                res.status = 404;
                return res.set_content("no such document", "text/plain");
            }
            res.set_content(found->second, "application/json; charset=utf-8");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Waiting here means that a destructor running right after the constructor finds a running
        // server to stop.
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: the flag is raised and the handlers are woken before the server stops,
    // since one still waiting in the slow branch would hold up the join until its 10 s ran out.
    ~ExportServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _server.stop();
        _thread.join();
    }
    // Set before a request is made.
    void Serve(const std::string& id, std::string body) { _bodies[id] = std::move(body); }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(_port); }
    // Returns a copy made under the lock, so the caller can read it while a handler adds another
    // request.
    std::vector<std::string> Targets() {
        std::lock_guard lock(_mutex);
        return _targets;
    }
    std::vector<std::string> Sheets() {
        std::lock_guard lock(_mutex);
        return _sheets;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::map<std::string, std::string> _bodies;
    // Guards _stopping, _targets and _sheets. It does not guard _bodies, which is why Serve has to
    // come before the request.
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::vector<std::string> _targets, _sheets;
};

// An empty component for the loader's task to belong to. Destroying its object is how a test stops
// the task.
struct TaskOwner : engine::Component {};

// What one load reported. Success fills sheetName and sheet, failure fills only errorCode, and
// calls counts both kinds, so a second callback of either kind shows up.
struct Outcome {
    int calls = 0;
    std::optional<std::string> sheetName;
    std::optional<core::Spreadsheet> sheet;
    std::optional<std::string> errorCode;
};

class SpreadsheetLoaderTest : public ::testing::Test {
protected:
    // Exempts the loopback address from any proxy set in the environment, which would otherwise
    // receive the requests meant for the test server. Both spellings are set because HTTP clients
    // differ in which one they read.
    static void SetUpTestSuite() {
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        setenv("no_proxy", "127.0.0.1,localhost", 1);
    }
    // The destructor body runs before the members are destroyed, so the world shuts down while web
    // and server still exist.
    ~SpreadsheetLoaderTest() override { world.Shutdown(); }

    // Only the host and the time-out differ from the defaults. Tests copy the result and change
    // one setting to provoke one failure.
    core::SpreadsheetLoaderSettings Local() const {
        core::SpreadsheetLoaderSettings s;
        s.host = server.Host();
        s.timeoutSeconds = 10;
        return s;
    }
    // Loads through the frame loop until a callback has run (at most 10 s of waiting on the network).
    Outcome Load(const std::string& id, const std::string& sheetName, core::SpreadsheetLoaderSettings settings) {
        // Both callbacks hold a share of the outcome, so a callback that came after this function
        // had given up would still write into live memory.
        auto outcome = std::make_shared<Outcome>();
        TaskOwner& owner = world.CreateObject("loader").AddComponent<TaskOwner>();
        world.GetScheduler().Start(
            owner, core::SpreadsheetLoader::Load(
                       web, id, sheetName,
                       [outcome](const std::string& name, const core::Spreadsheet& sheet) {
                           ++outcome->calls;
                           outcome->sheetName = name;
                           outcome->sheet = sheet;
                       },
                       [outcome](const std::string& code) {
                           ++outcome->calls;
                           outcome->errorCode = code;
                       },
                       std::move(settings)));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each turn moves the world's clock by 1/60 s but sleeps only about 1 ms, so world time
        // can run well ahead of real time. The deadline therefore uses the steady clock and not
        // the world's.
        while (outcome->calls == 0 && std::chrono::steady_clock::now() < until) {
            web.Update();
            world.Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < 3; ++i) { // nothing more comes
            web.Update();
            world.Step(1.0 / 60);
        }
        // Also catches a load that never answered, where the count is still 0. It is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(outcome->calls, 1) << "exactly one callback";
        owner.Owner().Destroy();
        return *outcome;
    }
    Outcome Load(const std::string& id) { return Load(id, "Sheet1", Local()); }

    // Members are destroyed in reverse order, so the server is declared first to outlive the web
    // requests and the world that use it.
    ExportServer server;
    engine::WebRequests web;
    engine::World world;
};

// Follows the export above cell by cell. Values stay text in the spelling of the JSON: 5.0 does
// not become 5, 1.5E9 is not expanded, and the formatted text is kept apart in f.
TEST_F(SpreadsheetLoaderTest, ARealShapedExportIsReadIntoTypedRows) {
    server.Serve("doc", RealExport);
    const Outcome o = Load("doc", "Texts", Local());
    ASSERT_TRUE(o.sheet) << o.errorCode.value_or("");
    EXPECT_EQ(o.sheetName, "Texts");
    const core::Spreadsheet& s = *o.sheet;
    EXPECT_EQ(s.version, "0.6");
    EXPECT_EQ(s.status, "ok");
    EXPECT_EQ(s.sig, "1436275467");
    ASSERT_TRUE(s.table);
    ASSERT_EQ(s.table->cols.size(), 3u);
    EXPECT_EQ(s.table->cols[1].label, "Count");
    EXPECT_EQ(s.table->cols[1].type, "number");
    ASSERT_EQ(s.table->rows.size(), 3u);
    const auto& first = s.table->rows[0].c;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->v, "menu.play");
    EXPECT_EQ(first[0]->f, std::nullopt);
    EXPECT_EQ(first[1]->v, "5.0") << "a number as the export wrote it";
    EXPECT_EQ(first[1]->f, "5");
    EXPECT_EQ(first[2]->v, "true");
    const auto& second = s.table->rows[1].c;
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0]->v, "Привет, мир");
    // The row has two kinds of nothing: a null cell is an absent cell that still keeps its place
    // in the row, while {"v":null} is a cell that is present without a value.
    EXPECT_FALSE(second[1].has_value()) << "a null cell is an empty cell";
    ASSERT_TRUE(second[2].has_value());
    EXPECT_EQ(second[2]->v, std::nullopt);
    EXPECT_EQ(s.table->rows[2].c[1]->v, "1.5E9");
    EXPECT_EQ(s.table->rows[2].c[2]->v, "-7");
}

// The names hold the characters that would change the address if sent raw: a slash adds a path
// segment, # ends the target and & starts another parameter.
TEST_F(SpreadsheetLoaderTest, TheDocumentIdAndSheetNameArePercentEncoded) {
    const std::string id = "a/b&c#d e";
    const std::string sheet = "Лист 1&tqx=out:csv#x";
    server.Serve(id, RealExport);
    const Outcome o = Load(id, sheet, Local());
    EXPECT_TRUE(o.sheet);
    ASSERT_EQ(server.Targets().size(), 1u);
    const std::string target = server.Targets()[0];
    // rfind with position 0 can match only at the start, so this is a test for a prefix. The id
    // a/b&c#d e has to appear as a%2Fb%26c%23d%20e.
    EXPECT_EQ(target.rfind("/spreadsheets/d/a%2Fb%26c%23d%20e/gviz/tq?tqx=out:json&sheet=", 0), 0u) << target;
    EXPECT_EQ(target.find("&tqx=out:csv"), std::string::npos) << "the name cannot add a parameter";
    // Decoding on the server gives back the exact name, so the encoding loses nothing, Cyrillic
    // letters included.
    EXPECT_EQ(server.Sheets()[0], sheet);
    EXPECT_EQ(core::SpreadsheetLoader::Url("https://docs.google.com", "X1", "Main"),
              "https://docs.google.com/spreadsheets/d/X1/gviz/tq?tqx=out:json&sheet=Main");
}

// Four different causes end in the same code 01. What tells them apart is the single log line,
// which carries the address and the reason.
TEST_F(SpreadsheetLoaderTest, DownloadFailuresAreCodeOneWithTheAddressInRed) {
    struct Case {
        const char* name;
        std::string id;
        core::SpreadsheetLoaderSettings settings;
        const char* errorText;
    };
    core::SpreadsheetLoaderSettings refused = Local();
    refused.host = "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort());
    core::SpreadsheetLoaderSettings hurried = Local();
    // Far shorter than the 10 s the slow document is held back, so the time-out comes first, and
    // well inside the 10 s that Load waits.
    hurried.timeoutSeconds = 0.2;
    core::SpreadsheetLoaderSettings small = Local();
    small.maxBodyBytes = 100;
    // The document is served properly, so the refused and too-large cases can fail only through
    // their settings. With Local() alone it would load.
    server.Serve("doc", RealExport);
    const Case cases[] = {
        {"not found", "unknown", Local(), "HTTP 404"},
        {"refused", "doc", refused, "ConnectionFailed"},
        {"time-out", "slow", hurried, "Timeout"},
        {"too large", "doc", small, "TooLarge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that the count of one line belongs to this load alone.
        testsupport::LogCapture logs;
        const Outcome o = Load(c.id, "Sheet1", c.settings);
        EXPECT_EQ(o.errorCode, "01");
        EXPECT_FALSE(o.sheet);
        ASSERT_EQ(logs.Lines().size(), 1u);
        const std::string& line = logs.Lines()[0];
        EXPECT_NE(line.find("<color=#FF0000>GSImporter error:\nSpreadsheet with URL: " + c.settings.host +
                            "/spreadsheets/d/" + c.id + "/gviz/tq?tqx=out:json&sheet=Sheet1\nfailed to load with error: "),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find(c.errorText), std::string::npos) << line;
    }
}

// Code 02 means that no usable wrapper was found, code 03 that one was found but its content could
// not be read. An end mark placed before the start mark counts as no wrapper. The comment-after
// body has a second ); at its end and gives 03, so the content is not simply cut at the first one.
TEST_F(SpreadsheetLoaderTest, WhatTheWrapperHoldsDecidesBetweenFormatAndReadErrors) {
    // The smallest content used here that still reads: it has no status and no sig, so those two
    // members may be missing.
    const std::string okJson = R"({"version":"0.6","table":{"cols":[],"rows":[]}})";
    const struct {
        const char* id;
        std::string body;
        const char* code; // empty: read
        const char* logged;
    } cases[] = {
        {"signin", SignInPage, "02", "GSImporter error: Responce format error\nВозможно проблемы"},
        {"no-end", "setResponse(" + okJson, "02", "Responce format error"},
        {"inverted", "x);y setResponse(" + okJson, "02", "Responce format error"},
        {"trailing-space", "setResponse(" + okJson + ");  \n", "", ""},
        {"trailing-text", "setResponse(" + okJson + "); more", "03", "GSImporter error: Responce deserialize error"},
        {"comment-after", "setResponse(" + okJson + ");//);", "03", "Responce deserialize error"},
        {"malformed", "setResponse({\"version\": );", "03", "parse error"},
        {"empty", "setResponse();", "03", "Responce deserialize error"},
        {"null", "setResponse(null);", "03", "not a JSON object"},
        {"cell object", R"(setResponse({"table":{"rows":[{"c":[{"v":{"x":1}}]}]}});)", "03",
         "$.table.rows[0].c[0].v: an object where text was expected"},
        {"rows object", R"(setResponse({"table":{"rows":{}}});)", "03", "$.table.rows: an object where a list"},
        {"version array", R"(setResponse({"version":[1]});)", "03", "$.version: an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        server.Serve(c.id, c.body);
        testsupport::LogCapture logs;
        const Outcome o = Load(c.id);
        // An empty code marks the case that must load. It must also log nothing, so space after
        // the wrapper is accepted silently.
        if (std::string(c.code).empty()) {
            EXPECT_TRUE(o.sheet) << o.errorCode.value_or("");
            EXPECT_TRUE(logs.Lines().empty());
            continue;
        }
        EXPECT_EQ(o.errorCode, c.code);
        EXPECT_FALSE(o.sheet);
        EXPECT_TRUE(logs.Contains(c.logged));
        for (const auto& line : logs.Lines())
            EXPECT_NE(line.find("<color=#FF0000>"), std::string::npos) << "every line is red: " << line;
        // A read error is logged as at least two lines: the reader's reason, which for a wrong
        // type names the place as a path such as $.table.rows[0].c[0].v, and the general line.
        if (std::string(c.code) == "03") {
            EXPECT_GE(logs.Lines().size(), 2u) << "the error, then the deserialize line";
            EXPECT_TRUE(logs.Contains("Responce deserialize error"));
        }
    }
}

// The owner goes away while the server is still holding the answer back, so neither the success
// nor the error callback may run.
TEST_F(SpreadsheetLoaderTest, StoppingTheTaskCancelsTheDownloadAndCallsNothing) {
    int calls = 0;
    TaskOwner& owner = world.CreateObject("loader").AddComponent<TaskOwner>();
    world.GetScheduler().Start(owner, core::SpreadsheetLoader::Load(
                                          web, "slow", "Sheet1", [&](auto&, auto&) { ++calls; },
                                          [&](auto&) { ++calls; }, Local()));
    web.Update();
    world.Step(1.0 / 60);
    // Proves that the download had begun. Without this, the zero calls checked at the end could
    // mean that nothing was ever started.
    EXPECT_EQ(web.Pending(), 1u);
    owner.Owner().Destroy();
    // The world steps first here, so it has had a frame since the owner was destroyed by the time
    // web is updated and the pending count falls to 0.
    for (int i = 0; i < 3; ++i) {
        world.Step(1.0 / 60);
        web.Update();
    }
    EXPECT_EQ(web.Pending(), 0u);
    EXPECT_EQ(calls, 0);
}

// The lookup is exact: "1" without its zero and "01 " with a space after it are as unknown as
// "04", and an unknown code gives a fixed text instead of failing.
TEST(SpreadsheetErrorsTest, EveryCodeHasItsMessageAndAnUnknownOneSaysSo) {
    EXPECT_EQ(core::Errors::GetErrorText("01"),
              "Ошибка загрузки Google таблицы, возможно нет интернета, неверная ссылка или нет доступа к файлу");
    EXPECT_EQ(core::Errors::GetErrorText("02"), "Ошибка формата Google таблицы");
    EXPECT_EQ(core::Errors::GetErrorText("03"), "Ошибка десериализации Google таблицы");
    for (const char* unknown : {"04", "", "1", "01 "})
        EXPECT_EQ(core::Errors::GetErrorText(unknown), "error code not found") << unknown;
}

// A reader that called itself once per level could run out of stack at 200000 levels. This one has
// to return an error that names the member instead.
TEST(SpreadsheetReaderTest, ADeeplyNestedDocumentFailsWithoutExhaustingTheStack) {
    // The brackets balance, so the text is well-formed JSON. What is wrong is its depth and a list
    // where the table object belongs.
    const std::string deep = "{\"table\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    const auto read = core::SpreadsheetReader::Read(deep);
    EXPECT_FALSE(read.sheet);
    EXPECT_NE(read.innerError.find("$.table"), std::string::npos);
}

} // namespace
