// Laying out and drawing a screenful of labels: 200 labels in five scripts, first with an empty cache
// (a new scene's labels) and then again from the cache (every later frame).
#include "engine/text/TextRenderer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
using namespace engine;

std::vector<TextRequest> Labels() {
    const struct {
        const char* text;
        bool rightToLeft;
    } Samples[] = {
        {"Find the <color=#FF8000>red</color> apple and tap it", false},
        {"Найди красное яблоко и нажми на него", false},
        {"ابحث عن التفاحة الحمراء {0} واضغط عليها", true},
        {"找到红色的苹果，然后点击它", false},
        {"लाल सेब ढूंढो और उस पर टैप करो", false},
    };
    std::vector<TextRequest> labels;
    for (int i = 0; i < 200; ++i) {
        const auto& sample = Samples[i % 5];
        TextRequest request;
        request.text = std::string(sample.text) + " " + std::to_string(i);
        request.size = 24.0f + static_cast<float>(i % 3) * 8.0f;
        request.rightToLeft = sample.rightToLeft;
        request.alignment = sample.rightToLeft ? "MiddleRight" : "MiddleLeft";
        request.rectWidth = i % 2 == 0 ? 320.0f : 0.0f;
        labels.push_back(request);
    }
    return labels;
}

FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
}

// A new renderer each round: nothing cached, as when a scene's labels first show. The fonts stay open.
template <bool Draw> void LabelsCold(benchmark::State& state) {
    const auto labels = Labels();
    for (auto _ : state) {
        TextRenderer renderer(Fonts());
        for (const TextRequest& label : labels) {
            if constexpr (Draw)
                benchmark::DoNotOptimize(renderer.Render(label));
            else
                benchmark::DoNotOptimize(renderer.Layout(label));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(labels.size()));
}
void BM_LabelsCold(benchmark::State& state) {
    LabelsCold<true>(state);
}
void BM_LabelsLayoutOnlyCold(benchmark::State& state) {
    LabelsCold<false>(state);
}
BENCHMARK(BM_LabelsCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelsLayoutOnlyCold)->Unit(benchmark::kMillisecond);

void BM_LabelsCached(benchmark::State& state) {
    const auto labels = Labels();
    TextRenderer renderer(Fonts());
    for (const TextRequest& label : labels)
        renderer.Render(label);
    for (auto _ : state)
        for (const TextRequest& label : labels)
            benchmark::DoNotOptimize(renderer.Render(label));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(labels.size()));
}
BENCHMARK(BM_LabelsCached)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
