/*
 * Puts a KrtWebLoader on an object in a private world and lets a test drive it by hand over real
 * HTTP requests. Load starts a request whose callbacks append to calls, and Frame then moves the
 * web requests and the world forward. RunUntilAnswered repeats Frame until calls is no longer
 * empty or its time is up.
 */
#pragma once
#include "core/localization/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/web/WebRequests.h"
#include "krt/loader/KrtWebLoader.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace krtloadertest {

using krt::loader::KrtWebLoader;
using testsupport::HttpReply;
using Lines = std::vector<std::string>;

class RawLanguage final : public core::ILocalizationController {
public:
    std::string code = "en";
    std::string DefaultLanguageCode() const override { return "en"; }
    std::string CurrentRawLanguageCode() const override { return code; }
    std::string CurrentLanguageCode() const override { return code; }
    bool IsArabic() const override { return false; }
    std::string GetLanguageCode() const override { return code; }
    void LocalizationChange(std::string_view, bool) override {}
    bool HasText(std::string_view) const override { return false; }
    std::string GetText(std::string_view key) const override { return std::string(key); }
    std::optional<std::string> GetLocalizedObject(std::string_view) const override { return std::nullopt; }
};

// The web loader on an object of its own in a world whose frames the test runs, over the real web requests.
class KrtWebLoaderTest : public ::testing::Test {
protected:
    // Requests to this machine must not go through a proxy set in the environment. Both spellings
    // are set because programs differ in which one they read, and the last argument overwrites a
    // value already there.
    static void SetUpTestSuite() {
        setenv("NO_PROXY", "127.0.0.1,localhost,.localhost", 1);
        setenv("no_proxy", "127.0.0.1,localhost,.localhost", 1);
    }
    KrtWebLoaderTest() {
        loader = &world.CreateObject("KrtWebLoader").AddComponent<KrtWebLoader>();
        loader->Setup(web, language);
        loader->SetTimeouts(0.5, 0.5);
        web.SetLoopbackOnly(true);
    }

    // Starts a load; its callbacks go to `calls`.
    void Load(const std::string& url) {
        loader->Load(
            url, [this](const engine::WebResult& r) { calls.push_back("success " + std::string(r.Text())); },
            [this] { calls.push_back("fail"); });
    }
    // Frames until a callback ran (or 20 s passed), then a few more to catch a second one.
    void RunUntilAnswered() {
        // calls is not cleared here or in Load, so a second load in the same test has to clear it
        // first, or this loop ends at once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (calls.empty() && std::chrono::steady_clock::now() < deadline)
            Frame(true);
        for (int i = 0; i < 5; ++i)
            Frame(false);
    }
    void Frame(bool pace) {
        // The web requests come first, so whatever Update delivers is there for the world step of
        // the same frame. The step is fixed at 1/60 s whatever the clock says: 60 paced frames
        // make one second of world time but ask for just 60 ms of sleep.
        web.Update();
        world.Step(1.0 / 60.0);
        if (pace) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Lines AttemptLines(const testsupport::LogCapture& log) const {
        Lines out;
        for (const auto& line : log.Lines())
            if (line.find("KrtWebLoader: ") != std::string::npos) out.push_back(line);
        return out;
    }

    engine::World world;
    engine::WebRequests web;
    RawLanguage language;
    KrtWebLoader* loader = nullptr;
    Lines calls;
};

} // namespace krtloadertest
