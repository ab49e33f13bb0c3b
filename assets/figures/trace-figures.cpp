// Authors the dot-to-dot figures of the painting level from the item pictures: each picture is drawn into
// a mask, its outer silhouette is traced and thinned to a dozen points a small finger can reach one by one.
// The result is the resource "Gameplay/Painting/Figures.json", committed like any other authored data; run
// this again (assets/figures/trace-figures) when a picture changes, then look at the level's screenshots.
//
// Usage: trace-figures PICTURES_DIR NAME... > Figures.json
// Coordinates are fractions of the picture's longer side, centred, y up: the same fit the level gives the
// coloured picture, so the closed figure lies on the picture's edge.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Size = 256;
constexpr int MaxPoints = 12;
constexpr int MinPoints = 7;
constexpr double MinSpacing = 0.11; // of the longer side: a fingertip apart on the level's figure

struct P {
    double x, y;
};

std::vector<unsigned char> Mask(const std::string& file, int& w, int& h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return {};
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, Size, Size);
    SDL_RWclose(rw);
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w = s->w + 4;
    h = s->h + 4;
    // A border of two empty pixels, so the tracing never leaves the mask.
    std::vector<unsigned char> m(static_cast<std::size_t>(w * h), 0);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* px = static_cast<unsigned char*>(s->pixels) + y * s->pitch + x * 4;
            m[static_cast<std::size_t>((y + 2) * w + x + 2)] = px[3] > 96;
        }
    SDL_FreeSurface(s);
    // Thin gaps between parts (a tail, a mast) close with one grown pixel.
    std::vector<unsigned char> grown = m;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            if (!m[static_cast<std::size_t>(y * w + x)])
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (m[static_cast<std::size_t>((y + dy) * w + x + dx)])
                            grown[static_cast<std::size_t>(y * w + x)] = 1;
    // Keep the largest part only: loose details (sparkles, drops) are not the figure.
    std::vector<int> label(grown.size(), 0);
    int best = 0, bestSize = 0, next = 0;
    for (std::size_t i = 0; i < grown.size(); ++i) {
        if (!grown[i] || label[i]) continue;
        ++next;
        int count = 0;
        std::vector<std::size_t> stack{i};
        label[i] = next;
        while (!stack.empty()) {
            const std::size_t k = stack.back();
            stack.pop_back();
            ++count;
            const int kx = static_cast<int>(k) % w, ky = static_cast<int>(k) / w;
            const int nx[4] = {kx + 1, kx - 1, kx, kx}, ny[4] = {ky, ky, ky + 1, ky - 1};
            for (int d = 0; d < 4; ++d) {
                if (nx[d] < 0 || ny[d] < 0 || nx[d] >= w || ny[d] >= h) continue;
                const std::size_t n = static_cast<std::size_t>(ny[d] * w + nx[d]);
                if (grown[n] && !label[n]) {
                    label[n] = next;
                    stack.push_back(n);
                }
            }
        }
        if (count > bestSize) bestSize = count, best = next;
    }
    for (std::size_t i = 0; i < grown.size(); ++i)
        grown[i] = label[i] == best;
    return grown;
}

// Moore-neighbour tracing of the outer edge, clockwise on screen.
std::vector<P> Trace(const std::vector<unsigned char>& m, int w, int h) {
    auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && m[static_cast<std::size_t>(y * w + x)]; };
    int sx = -1, sy = -1;
    for (int y = 0; y < h && sx < 0; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y)) {
                sx = x, sy = y;
                break;
            }
    std::vector<P> out;
    if (sx < 0) return out;
    const int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    int x = sx, y = sy, dir = 7;
    for (int steps = 0; steps < w * h * 4; ++steps) {
        out.push_back({static_cast<double>(x), static_cast<double>(y)});
        int d = (dir + 6) % 8, k = 0;
        for (; k < 8; ++k, d = (d + 1) % 8)
            if (at(x + dx[d], y + dy[d])) break;
        if (k == 8) break;
        x += dx[d], y += dy[d], dir = d;
        if (x == sx && y == sy) break;
    }
    return out;
}

double SegmentDistance(P p, P a, P b) {
    const double vx = b.x - a.x, vy = b.y - a.y, len = vx * vx + vy * vy;
    double t = len > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

void Simplify(const std::vector<P>& c, std::size_t a, std::size_t b, double eps, std::vector<std::size_t>& keep) {
    double worst = 0;
    std::size_t at = a;
    for (std::size_t i = a + 1; i < b; ++i) {
        const double d = SegmentDistance(c[i], c[a], c[b % c.size()]);
        if (d > worst) worst = d, at = i;
    }
    if (worst <= eps) return;
    Simplify(c, a, at, eps, keep);
    keep.push_back(at);
    Simplify(c, at, b, eps, keep);
}

std::vector<P> Points(const std::vector<P>& contour) {
    // Anchored on the topmost point and the point farthest from it.
    std::size_t far = 0;
    double farthest = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const double d = std::hypot(contour[i].x - contour[0].x, contour[i].y - contour[0].y);
        if (d > farthest) farthest = d, far = i;
    }
    std::vector<P> result;
    for (double eps = 2; eps < Size; eps *= 1.15) {
        std::vector<std::size_t> keep{0};
        Simplify(contour, 0, far, eps, keep);
        keep.push_back(far);
        Simplify(contour, far, contour.size(), eps, keep);
        std::vector<P> pts;
        for (std::size_t k : keep) {
            const P p = contour[k];
            if (!pts.empty() && std::hypot(p.x - pts.back().x, p.y - pts.back().y) < MinSpacing * Size) continue;
            pts.push_back(p);
        }
        while (pts.size() > 2 &&
               std::hypot(pts.front().x - pts.back().x, pts.front().y - pts.back().y) < MinSpacing * Size)
            pts.pop_back();
        if (static_cast<int>(pts.size()) <= MaxPoints) {
            if (result.empty() || static_cast<int>(pts.size()) >= MinPoints) result = pts;
            break;
        }
        result = pts;
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PICTURES_DIR NAME...\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(0);
    IMG_Init(0);
    const std::string dir = argv[1];
    std::printf("{\n");
    for (int a = 2; a < argc; ++a) {
        const std::string name = argv[a];
        int w = 0, h = 0;
        const auto mask = Mask(dir + "/" + name + ".svg", w, h);
        if (mask.empty()) {
            std::fprintf(stderr, "trace-figures: no picture for %s\n", name.c_str());
            continue;
        }
        const std::vector<P> pts = Points(Trace(mask, w, h));
        const double side = std::max(w - 4, h - 4);
        std::printf("  \"%s\": {\"Points\": [", name.c_str());
        for (std::size_t i = 0; i < pts.size(); ++i)
            std::printf("%s[%.3f, %.3f]", i ? ", " : "", (pts[i].x - w / 2.0) / side, (h / 2.0 - pts[i].y) / side);
        std::printf("]}%s\n", a + 1 < argc ? "," : "");
    }
    std::printf("}\n");
    IMG_Quit();
    SDL_Quit();
    return 0;
}
