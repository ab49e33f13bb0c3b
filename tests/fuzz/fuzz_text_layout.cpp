// Any UTF-8 with markup laid out and drawn as a label, with the label's settings taken from the input:
// runs and lines stay inside the text, the surface matches the layout and never exceeds the largest texture.
#include "engine/text/TextRenderer.h"
#include "support/FuzzSupport.h"

#include <array>
#include <cmath>
#include <memory>

using fuzzsupport::Check;

namespace {
// Small, so a text that asks for a big surface is cut and the fuzzer spends its time on layout, not pixels.
constexpr int MaxSide = 512;
constexpr std::array<const char*, 10> Alignments = {"TopLeft", "Center",    "BottomRight", "MiddleLeft",
                                                    "Right",   "Justified", "Flush",       "TopJustified",
                                                    "Bottom",  "nonsense"};
} // namespace

// Four bytes of settings, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::FontLibrary fonts;
    if (size < 4) return 0;
    engine::TextRequest request;
    request.wordWrap = data[0] & 1;
    request.rightToLeft = data[0] & 2;
    request.richText = !(data[0] & 4);
    request.alignment = Alignments[(data[0] >> 3) % Alignments.size()];
    request.size = 6.0f + static_cast<float>(data[1] % 64);
    request.rectWidth = data[2] < 32 ? 0.0f : static_cast<float>(data[2]) * 4.0f;
    request.rectHeight = (data[0] & 0x80) ? 100.0f : 0.0f;
    request.lineSpacing = static_cast<float>(static_cast<std::int8_t>(data[3] & 0xF0)) / 8.0f;
    request.maxVisibleCharacters = (data[3] & 0x0F) == 0x0F ? -1 : (data[3] & 0x0F) * 3;
    request.text = std::string(fuzzsupport::Text(data + 4, size - 4));

    engine::TextRendererOptions options;
    options.maxSurfaceSide = MaxSide;
    engine::TextRenderer renderer(fonts, options);
    const auto rendered = renderer.Render(request);
    const engine::TextLayoutResult& layout = *rendered->layout;
    const int count = layout.CharacterCount();
    Check(std::isfinite(layout.width) && std::isfinite(layout.height), "a size that is not finite");
    Check(layout.surfaceWidth >= 0 && layout.surfaceHeight >= 0, "a negative surface");
    for (const engine::TextLine& line : layout.lines) {
        Check(0 <= line.start && line.start <= line.end && line.end <= count, "a line outside the text");
        Check(line.firstRun >= 0 && line.firstRun + line.runCount <= static_cast<int>(layout.runs.size()),
              "a line's runs outside the runs");
    }
    for (const engine::TextRun& run : layout.runs)
        Check(0 <= run.start && run.start < run.end && run.end <= count, "a run outside the text");
    if (rendered->surface) {
        Check(rendered->surface->w <= MaxSide && rendered->surface->h <= MaxSide,
              "a surface over the largest texture");
        Check(rendered->surface->w == std::min(layout.surfaceWidth, MaxSide) &&
                  rendered->surface->h == std::min(layout.surfaceHeight, MaxSide),
              "a surface of another size than its layout");
    }
    return 0;
}
