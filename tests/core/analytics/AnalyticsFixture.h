#pragma once
#include "core/analytics/AnalyticsUserProperties.h"
#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/FirebaseService.h"
#include "core/analytics/IAdvertismentController.h"
#include "core/debug/DebugService.h"
#include "core/install/AnalyticsInstaller.h"
#include "engine/Container.h"
#include "engine/device/Locale.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempFolder.h"
#include "platform/analytics/AnalyticsSdk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace analyticstest {

using Json = nlohmann::ordered_json;

// The advert facade as analytics sees it: the tests raise its events themselves.
class FakeAdvertisment final : public core::IAdvertismentController {
public:
    bool IsInitialized() const override { return true; }
    bool IsAvailable(core::AdType) const override { return false; }
    void Show(core::AdType, const std::string&) override {}
    void ShowForced(core::AdType, const std::string&) override {}
    void Show(core::AdType, core::AdType, const std::string&) override {}
};

// The SDK's dependency check waits here until the test opens it.
class CheckGate {
public:
    platform::DependencyStatus Wait() {
        _opened.wait();
        return _status;
    }
    void Open(platform::DependencyStatus status = platform::DependencyStatus::Available) {
        if (_isOpen) return;
        _isOpen = true;
        _status = status;
        _promise.set_value();
    }

private:
    std::promise<void> _promise;
    std::shared_future<void> _opened = _promise.get_future().share();
    platform::DependencyStatus _status = platform::DependencyStatus::Available;
    bool _isOpen = false;
};

// The analytics services as the composition root installs them, over a real preference store and the
// real local SDK on a temporary folder, a real debug service (Android release: plain lines), a fixed
// device locale and a fake advert facade.
class AnalyticsFixture : public ::testing::Test {
protected:
    AnalyticsFixture() {
        _rawLog = debug.OnRawLog.Subscribe([this](const std::string& line) { debugLines.push_back(line); });
        locale.SetOverride(engine::LocaleInfo{"pt", "BR"});
    }
    ~AnalyticsFixture() override {
        gate.Open(); // the SDK waits for its check when it goes
        container.reset();
    }

    // The container, filled like the composition root's analytics step, then started.
    void Start() {
        MakeContainer();
        container->Start();
    }
    void MakeContainer() {
        container = std::make_unique<engine::Container>();
        container->Bind<core::IDebugService>().FromInstance(debug);
        container->Bind<engine::PreferenceStore>().FromInstance(*prefs);
        container->Bind<engine::Locale>().FromInstance(locale);
        container->Bind<core::IAdvertismentController>().FromInstance(advertisment);
        container->Bind<platform::AnalyticsSdk>().FromInstance(*sdk);
        core::AnalyticsInstaller::Install<core::FirebaseService>(*container);
    }
    // Lets the dependency check finish with `status` and waits for it.
    void CompleteCheck(platform::DependencyStatus status = platform::DependencyStatus::Available) {
        gate.Open(status);
        sdk->WaitForDependencyCheck();
    }

    core::BaseEventsSender& Sender() { return container->Resolve<core::BaseEventsSender>(); }
    core::IAnalyticsService& Sink() { return container->Resolve<core::IAnalyticsService>(); }
    core::IAnalyticsUserProperties& Properties() {
        return container->Resolve<core::IAnalyticsUserProperties>();
    }

    std::vector<Json> FileLines() const {
        std::vector<Json> lines;
        std::ifstream in(sdk->LogFile(), std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(Json::parse(line));
        return lines;
    }
    // The action texts of the events in the file, as "{group}={text}".
    std::vector<std::string> SentEvents() const {
        std::vector<std::string> out;
        for (const auto& line : FileLines())
            if (line.contains("event")) {
                EXPECT_EQ(line["event"], "HALVORN_ANALYTICS");
                for (const auto& [key, value] : line["parameters"].items())
                    out.push_back(key + "=" + value.get<std::string>());
            }
        return out;
    }
    // The user properties in the file, as "{name}={value}".
    std::vector<std::string> SentProperties() const {
        std::vector<std::string> out;
        for (const auto& line : FileLines())
            if (line.contains("userProperty"))
                out.push_back(line["userProperty"].get<std::string>() + "=" +
                              line["value"].get<std::string>());
        return out;
    }

    storagetest::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> prefs =
        std::make_unique<engine::PreferenceStore>(folder / "prefs.db");
    CheckGate gate;
    std::unique_ptr<platform::AnalyticsSdk> sdk =
        std::make_unique<platform::AnalyticsSdk>(folder / "analytics.jsonl", [this] { return gate.Wait(); });
    core::DebugService debug{core::RuntimeEnvironment{engine::RuntimePlatform::Android, false},
                             [](std::string_view) {}};
    std::vector<std::string> debugLines;
    engine::Locale locale;
    FakeAdvertisment advertisment;
    std::unique_ptr<engine::Container> container;

private:
    engine::Subscription _rawLog;
};

} // namespace analyticstest
