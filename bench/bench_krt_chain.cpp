// The SDK's start-up chain on the packed copies (no configuration host), from the controller's start to
// the last of its seven documents in the holder.
#include "core/files/FileManager.h"
#include "core/localization/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/Resources.h"
#include "engine/web/WebRequests.h"
#include "krt/controller/KrtController.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/loader/KrtLoadersFactory.h"
#include "krt/loader/KrtWebLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Stands in for the localization the loader is set up with: each language query answers "en",
// HasText denies every key and GetText hands the key back, so no translation table is needed.
class English final : public core::ILocalizationController {
public:
    std::string DefaultLanguageCode() const override { return "en"; }
    std::string CurrentRawLanguageCode() const override { return "en"; }
    std::string CurrentLanguageCode() const override { return "en"; }
    bool IsArabic() const override { return false; }
    std::string GetLanguageCode() const override { return "en"; }
    void LocalizationChange(std::string_view, bool) override {}
    bool HasText(std::string_view) const override { return false; }
    std::string GetText(std::string_view key) const override { return std::string(key); }
    std::optional<std::string> GetLocalizedObject(std::string_view) const override { return std::nullopt; }
};

// World, web requests and loader are built once and shared by the iterations; the holder and
// controller are new in each, so every pass waits for its documents again. Setup and teardown of
// the controller are inside the timed loop.
void KrtStartupChain(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    const auto dir = std::filesystem::temp_directory_path() / "murrel-bench-krt";
    std::filesystem::remove_all(dir);
    engine::Resources resources(engine::Resources::DefaultRoots());
    // Receives the address of a local, which is why Reset is called below while resources still
    // exists.
    core::utils::FileManager::Configure(dir, &resources);
    engine::World world;
    engine::WebRequests web;
    English language;
    engine::DeviceServices device;
    auto& loader = world.CreateObject("KrtWebLoader").AddComponent<krt::loader::KrtWebLoader>();
    loader.Setup(web, language);
    krt::loader::KrtLoadersFactory factory(loader);
    long long frames = 0;
    for (auto _ : state) {
        krt::KrtDataHolder holder;
        int icons = 0;
        auto sub = holder.OnCrosspromoIconDataUpdated.Subscribe([&] { ++icons; });
        auto& controller = world.CreateObject("KrtController").AddComponent<krt::KrtController>();
        controller.Setup(holder, factory, device, false);
        controller.Initialize();
        // The order of the tests matters: CrosspromoData() is dereferenced only once the icon
        // event has fired, as icons == 0 ends the condition before that.
        while (!holder.MediationData() || !holder.AssetBundlesData() || icons == 0 ||
               !holder.CrosspromoData()->BackFillData || !holder.CrosspromoData()->FeaturedData) {
            web.Update();
            world.Step(1.0 / 60.0);
            ++frames;
        }
        // The controller was given this pass's holder, so it is destroyed before the holder leaves
        // scope. The step that follows is timed but not counted in frames.
        controller.Owner().Destroy();
        world.Step(1.0 / 60.0);
    }
    // kAvgIterations divides the total by the iterations: 120 frames over 40 passes are reported
    // as 3.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    core::utils::FileManager::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(KrtStartupChain)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
