#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The size an SVG document declares on its root element (width and height in pixels, or the viewBox's),
// read without parsing the drawing, so a picture's size is known before it is rasterised. Anything it does
// not plainly understand (units, percentages, entities, zero, huge or non-finite numbers, a root tag it
// cannot find early in the file) gives no answer, and the caller decodes the picture instead.
struct SvgHeader {
    float width = 0, height = 0;

    // The largest side a header may declare; beyond it the picture is decoded to be sure.
    static constexpr float MaxSide = 16384;
    // How much of a file is read to find the root element.
    static constexpr std::size_t ReadLimit = 4096;

    static std::optional<SvgHeader> Parse(std::string_view text);
    static std::optional<SvgHeader> ReadFile(const std::filesystem::path& path);

    struct Pixels {
        int width = 0, height = 0;
    };
    // The surface SDL_image makes when fitting the picture's longer side to `pixels`: the same float
    // arithmetic, so the size matches the decoded one to the pixel.
    Pixels Raster(int pixels) const;
};

} // namespace engine
