// Cost per character of the text pipeline on long hostile texts, 1 KB to 1 MB: each case must stay flat
// (the "per_char" counter) rather than grow with the length. The cases are the ones that once grew:
// many colour tags in the parser, many short words in wrapping, one long word cut over many lines, and
// one character with a pile of combining marks in shaping.
#include "engine/text/RichTextParser.h"
#include "engine/text/TextLayout.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {
using namespace engine;

FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
}

// `piece` repeated to about `bytes` bytes.
std::string Text(const std::string& piece, std::int64_t bytes) {
    std::string out;
    while (static_cast<std::int64_t>(out.size()) < bytes)
        out += piece;
    return out;
}

void Report(benchmark::State& state, const std::string& text) {
    const auto characters = static_cast<double>(text.size());
    state.counters["per_char"] = benchmark::Counter(
        characters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Colour tags of different colours, each a style of its own.
std::string ColourTags(std::int64_t bytes) {
    std::string out;
    char tag[32];
    for (unsigned i = 0; static_cast<std::int64_t>(out.size()) < bytes; ++i) {
        std::snprintf(tag, sizeof tag, "<color=#%06X>a</color>", (i * 2654435761u) & 0xFFFFFF);
        out += tag;
    }
    return out;
}

void ParseColourTags(benchmark::State& state) {
    const std::string text = ColourTags(state.range(0));
    TextStyle base;
    for (auto _ : state)
        benchmark::DoNotOptimize(RichTextParser::Parse(text, base));
    Report(state, text);
}

void Layout(benchmark::State& state, const std::string& text, float rectWidth) {
    TextLayout layout(Fonts());
    TextRequest request;
    request.text = text;
    request.size = 24;
    request.rectWidth = rectWidth;
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.Layout(request));
    Report(state, text);
}

void WrapShortWords(benchmark::State& state) {
    Layout(state, Text("aб ", state.range(0)), 400);
}
void WrapOneLongWord(benchmark::State& state) {
    Layout(state, Text("abcdefghij", state.range(0)), 400);
}
void ShapeCombiningMarks(benchmark::State& state) {
    Layout(state, "a" + Text("\u0301", state.range(0)), 0);
}

constexpr std::int64_t KB = 1 << 10, MB = 1 << 20;
BENCHMARK(ParseColourTags)->RangeMultiplier(32)->Range(KB, MB)->Unit(benchmark::kMillisecond);
BENCHMARK(WrapShortWords)->RangeMultiplier(32)->Range(KB, MB)->Unit(benchmark::kMillisecond);
BENCHMARK(WrapOneLongWord)->RangeMultiplier(32)->Range(KB, MB)->Unit(benchmark::kMillisecond);
BENCHMARK(ShapeCombiningMarks)->RangeMultiplier(32)->Range(KB, MB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
