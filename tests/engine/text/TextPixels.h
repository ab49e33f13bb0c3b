#pragma once
// Reading rendered labels back: ink columns, ink clusters and colours, for tests that check order and
// shaping by what is on the pixels.
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace texttest {

// Pixel tests read ink gaps and shapes, so they pin one face whose letters they were measured with: DejaVu
// Sans, which also draws Arabic, so a neutral sign inside an Arabic run has the same ink on its own.
inline engine::FontLibraryOptions PinnedFace() {
    engine::FontLibraryOptions options = engine::FontLibraryOptions::Defaults();
    options.defaultFont = {"truetype/dejavu/DejaVuSans.ttf", 0};
    options.assets["Fonts/Main"] = options.defaultFont;
    return options;
}

inline std::uint32_t Pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                  y * s->pitch)[x];
}
inline int Alpha(const SDL_Surface* s, int x, int y) {
    return static_cast<int>(Pixel(s, x, y) >> 24);
}

// Ink per column: how many pixels of the column are clearly covered.
inline std::vector<int> Profile(const SDL_Surface* s, int from = 0, int to = -1) {
    if (to < 0) to = s->w;
    std::vector<int> columns;
    for (int x = from; x < to; ++x) {
        int ink = 0;
        for (int y = 0; y < s->h; ++y)
            ink += Alpha(s, x, y) > 96 ? 1 : 0;
        columns.push_back(ink);
    }
    return columns;
}

// Runs of inked columns separated by at least minGap blank columns, left to right.
inline std::vector<std::pair<int, int>> Clusters(const std::vector<int>& profile, int minGap) {
    std::vector<std::pair<int, int>> clusters;
    int start = -1, lastInk = -1;
    for (int x = 0; x < static_cast<int>(profile.size()); ++x) {
        if (profile[x] == 0) continue;
        if (start >= 0 && x - lastInk - 1 >= minGap) {
            clusters.push_back({start, lastInk + 1});
            start = -1;
        }
        if (start < 0) start = x;
        lastInk = x;
    }
    if (start >= 0) clusters.push_back({start, lastInk + 1});
    return clusters;
}

inline std::vector<int> Trimmed(std::vector<int> profile) {
    while (!profile.empty() && profile.back() == 0)
        profile.pop_back();
    const auto first = std::find_if(profile.begin(), profile.end(), [](int v) { return v != 0; });
    profile.erase(profile.begin(), first);
    return profile;
}

// Sum of differences of two ink profiles, best over small shifts (kerning and rounding move a glyph a pixel).
inline long ProfileDistance(const std::vector<int>& a, const std::vector<int>& b) {
    long best = -1;
    for (int shift = -2; shift <= 2; ++shift) {
        long sum = 0;
        const int n = static_cast<int>(std::max(a.size(), b.size())) + 2;
        for (int i = -2; i < n; ++i) {
            const int j = i + shift;
            const int va = i >= 0 && i < static_cast<int>(a.size()) ? a[i] : 0;
            const int vb = j >= 0 && j < static_cast<int>(b.size()) ? b[j] : 0;
            sum += std::abs(va - vb);
        }
        if (best < 0 || sum < best) best = sum;
    }
    return best;
}

} // namespace texttest
