// The developer panel's analytics log under a long session: the cost of one more line (stored, tagged,
// shown, and the visible rows laid out once a frame) must not grow with the log. Reports the cost per line
// at 1,000 and 20,000 lines and their ratio, which should stay within 2.
#include "core/debug/DebugService.h"
#include "engine/Container.h"
#include "engine/Frame.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "frontend/debug/AnalyticsDebugModule.h"
#include "frontend/debug/DebugInstaller.h"
#include "frontend/debug/DebugPanel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

struct Panel {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench-debug-analytics";
    engine::World world;
    engine::InputSystem input;
    engine::FontLibrary fonts;
    engine::TextRenderer text{fonts};
    std::unique_ptr<engine::PreferenceStore> prefs;
    core::DebugService debug{core::RuntimeEnvironment{engine::RuntimePlatform::Android, false}};
    std::unique_ptr<engine::Container> container;

    Panel() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefs = std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite");
        world.SetScreenSize(1024, 768);
        frontend::RegisterDebugPanelTemplate(world);
        container = std::make_unique<engine::Container>(&world);
        container->Bind<engine::World>().FromInstance(world);
        container->Bind<engine::InputSystem>().FromInstance(input);
        container->Bind<engine::TextRenderer>().FromInstance(text);
        container->Bind<engine::PreferenceStore>().FromInstance(*prefs);
        container->Bind<core::IDebugService>().FromInstance(debug);
        frontend::DebugInstaller::Install(*container);
        world.SetApplicationContainer(container.get());
        container->Start();
        auto& panel = container->Resolve<frontend::DebugPanel>();
        panel.SetState(true);
        panel.ModuleView().Show(*panel.FindModule<frontend::AnalyticsDebugModule>());
        Frame();
    }
    ~Panel() {
        container->Dispose();
        world.SetApplicationContainer(nullptr);
        prefs.reset();
        std::filesystem::remove_all(folder);
    }
    void Frame() { engine::RunFrame(world, 1.0 / 60, {}); }
    // Seconds per line over `lines` lines, ten lines a frame.
    double Feed(int lines) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i) {
            debug.Log("ANALYTICS", "HALVORN_ANALYTICS_(Funnels=MainMenu_start) " + std::to_string(i));
            if (i % 10 == 9) Frame();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / lines;
    }
};

void BM_AnalyticsLogCostPerLine(benchmark::State& state) {
    for (auto _ : state) {
        Panel panel;
        panel.Feed(200); // text caches warm
        const double early = panel.Feed(1000);
        panel.Feed(17800);
        const double late = panel.Feed(1000); // the lines from 19,001 to 20,000
        state.counters["us_per_line_at_1000"] = early * 1e6;
        state.counters["us_per_line_at_20000"] = late * 1e6;
        state.counters["ratio"] = late / early;
    }
}
BENCHMARK(BM_AnalyticsLogCostPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
