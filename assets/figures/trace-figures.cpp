// Authors the dot-to-dot figures of the painting level from the item pictures: each picture is drawn into
// a mask, its outer silhouette is traced, and 8 to 16 points are laid evenly along it, far enough apart for a
// small finger, so the drawn line follows the silhouette closely. The result is the resource
// "Gameplay/Painting/Figures.json", committed like any other authored data; run this again
// (assets/figures/trace-figures) when a picture changes, then look at the level's screenshots.
//
// Usage: trace-figures PICTURES_DIR NAME... > Figures.json
//        trace-figures --check FIGURES_JSON PICTURES_DIR NAME...
// The check measures each named figure against its picture and names every one that fails (exit 1).
// Coordinates are fractions of the picture's longer side, centred, y up: the same fit the level gives the
// coloured picture, so the closed figure lies on the picture's edge.
#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Size = 256;
constexpr int Border = 28;
constexpr int MaxPoints = 16;
constexpr int MinPoints = 8;
constexpr double MinSpacing = 0.12;  // of the longer side: two fingertips apart on the level's figure
constexpr double MaxMismatch = 0.24; // the area between line and silhouette, of the picture's drawn bounds
constexpr double MaxUnevenness = 2.6; // the longest side over the shortest

struct P {
    double x, y;
};

// Grown by `r` pixels then shrunk by as many: gaps and notches narrower than 2r fill, the edge stays.
std::vector<unsigned char> Close(const std::vector<unsigned char>& m, int w, int h, int r) {
    auto pass = [&](const std::vector<unsigned char>& in, bool grow) {
        std::vector<unsigned char> out(in.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool hit = !grow;
                for (int dy = -r; dy <= r && hit != grow; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        if (dx * dx + dy * dy > r * r) continue;
                        const int nx = x + dx, ny = y + dy;
                        const bool v = nx >= 0 && ny >= 0 && nx < w && ny < h &&
                                       in[static_cast<std::size_t>(ny * w + nx)];
                        if (v == grow) {
                            hit = grow;
                            break;
                        }
                    }
                out[static_cast<std::size_t>(y * w + x)] = hit;
            }
        return out;
    };
    return pass(pass(m, true), false);
}

std::vector<unsigned char> Mask(const std::string& file, int& w, int& h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return {};
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, Size, Size);
    SDL_RWclose(rw);
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w = s->w + 2 * Border;
    h = s->h + 2 * Border;
    // An empty border, so the closing and the tracing never leave the mask.
    std::vector<unsigned char> m(static_cast<std::size_t>(w * h), 0);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* px = static_cast<unsigned char*>(s->pixels) + y * s->pitch + x * 4;
            m[static_cast<std::size_t>((y + Border) * w + x + Border)] = px[3] > 96;
        }
    SDL_FreeSurface(s);
    return m;
}

// The largest part only: loose details (sparkles, drops) are not the figure.
std::vector<unsigned char> Largest(const std::vector<unsigned char>& m, int w, int h) {
    std::vector<unsigned char> grown = m;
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
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && m[static_cast<std::size_t>(y * w + x)];
    };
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

// The silhouette with its holes filled: everything the background cannot reach from the border.
std::vector<unsigned char> Filled(const std::vector<unsigned char>& m, int w, int h) {
    std::vector<unsigned char> outside(m.size(), 0);
    std::vector<std::size_t> stack{0};
    outside[0] = 1; // a corner of the empty border
    while (!stack.empty()) {
        const std::size_t k = stack.back();
        stack.pop_back();
        const int kx = static_cast<int>(k) % w, ky = static_cast<int>(k) / w;
        const int nx[4] = {kx + 1, kx - 1, kx, kx}, ny[4] = {ky, ky, ky + 1, ky - 1};
        for (int d = 0; d < 4; ++d) {
            if (nx[d] < 0 || ny[d] < 0 || nx[d] >= w || ny[d] >= h) continue;
            const std::size_t n = static_cast<std::size_t>(ny[d] * w + nx[d]);
            if (!m[n] && !outside[n]) {
                outside[n] = 1;
                stack.push_back(n);
            }
        }
    }
    std::vector<unsigned char> out(m.size());
    for (std::size_t i = 0; i < m.size(); ++i)
        out[i] = !outside[i];
    return out;
}

// A silhouette with a running count per row, so the pixels it shares with a polygon come row by row.
struct Silhouette {
    int w = 0, h = 0;
    long total = 0;
    long bounds = 0;          // the area of the box round the drawn pixels
    std::vector<long> before; // (w + 1) per row: silhouette pixels left of x

    Silhouette(const std::vector<unsigned char>& m, int width, int height) : w(width), h(height) {
        before.assign(static_cast<std::size_t>((w + 1) * h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const long v = m[static_cast<std::size_t>(y * w + x)] ? 1 : 0;
                before[static_cast<std::size_t>(y * (w + 1) + x + 1)] = before[static_cast<std::size_t>(y * (w + 1) + x)] + v;
                total += v;
            }
        int left = w, right = -1, top = h, bottom = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (m[static_cast<std::size_t>(y * w + x)])
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                    bottom = std::max(bottom, y);
        bounds = right < left ? 0 : static_cast<long>(right - left + 1) * (bottom - top + 1);
    }
    long Count(int y, int from, int to) const {
        from = std::clamp(from, 0, w), to = std::clamp(to, 0, w);
        if (to <= from) return 0;
        return before[static_cast<std::size_t>(y * (w + 1) + to)] - before[static_cast<std::size_t>(y * (w + 1) + from)];
    }
};

// The area between the closed line and the silhouette (pixels inside one but not the other), as a share of
// the picture's drawn bounds (a thin picture's own area would make every line look far off): 0 when the
// line follows the silhouette exactly.
double Mismatch(const std::vector<P>& pts, const Silhouette& s) {
    if (pts.size() < 3 || s.bounds == 0) return 1;
    long inPolygon = 0, shared = 0;
    std::vector<double> xs;
    for (int y = 0; y < s.h; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > cy) != (pts[j].y > cy))
                xs.push_back(pts[i].x + (cy - pts[i].y) * (pts[j].x - pts[i].x) / (pts[j].y - pts[i].y));
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int from = static_cast<int>(std::ceil(xs[k] - 0.5)), to = static_cast<int>(std::ceil(xs[k + 1] - 0.5));
            if (to <= from) continue;
            inPolygon += to - from;
            shared += s.Count(y, from, to);
        }
    }
    return static_cast<double>((s.total - shared) + (inPolygon - shared)) / static_cast<double>(s.bounds);
}

// `n` points at even steps along the outline, the first `offset` of a step past its start.
std::vector<P> Even(const std::vector<P>& contour, int n, double offset) {
    std::vector<double> at{0};
    for (std::size_t i = 1; i <= contour.size(); ++i) {
        const P a = contour[i - 1], b = contour[i % contour.size()];
        at.push_back(at.back() + std::hypot(b.x - a.x, b.y - a.y));
    }
    const double length = at.back(), step = length / n;
    std::vector<P> out;
    std::size_t i = 0;
    for (int k = 0; k < n; ++k) {
        const double want = (offset + k) * step;
        while (i + 1 < at.size() - 1 && at[i + 1] < want) ++i;
        const P a = contour[i], b = contour[(i + 1) % contour.size()];
        const double seg = at[i + 1] - at[i], t = seg > 0 ? (want - at[i]) / seg : 0;
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    return out;
}

// The longest side over the shortest, and the shortest.
std::pair<double, double> Sides(const std::vector<P>& pts) {
    double shortest = 1e9, longest = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const P a = pts[i], b = pts[(i + 1) % pts.size()];
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        shortest = std::min(shortest, d), longest = std::max(longest, d);
    }
    return {shortest > 0 ? longest / shortest : 1e9, shortest};
}

bool Crosses(P a, P b, P c, P d) {
    auto side = [](P p, P q, P r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// No two sides that do not share a point cross, and no side passes too near a point it does not end at.
bool Simple(const std::vector<P>& pts) {
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const std::size_t i2 = (i + 1) % n, j2 = (j + 1) % n;
            if (i2 == j || j2 == i) continue;
            if (Crosses(pts[i], pts[i2], pts[j], pts[j2])) return false;
        }
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t i2 = (i + 1) % n;
            if (k == i || k == i2) continue;
            if (SegmentDistance(pts[k], pts[i], pts[i2]) < MinSpacing * Size * 0.5) return false;
        }
    return true;
}

struct Figure {
    std::vector<P> points;
    double mismatch = 1;
};

// What a figure is judged by: its count, its spacing and evenness, a line that never crosses itself, and
// how closely it follows the silhouette.
// `slack` forgives the rounding of points read back from the written figures.
std::string Fault(const std::vector<P>& pts, const Silhouette& s, double* mismatch, bool measure = true,
                  double slack = 1.0) {
    *mismatch = Mismatch(pts, s);
    const auto [unevenness, shortest] = Sides(pts);
    if (pts.size() < MinPoints || pts.size() > MaxPoints) return std::to_string(pts.size()) + " points";
    if (shortest < MinSpacing * Size * slack) return "points too close";
    if (unevenness > MaxUnevenness) return "uneven spacing";
    if (!Simple(pts)) return "the line crosses or grazes itself";
    if (measure && *mismatch > MaxMismatch) return "the line strays from the silhouette";
    return {};
}

Figure Best(const std::vector<unsigned char>& mask, int w, int h, const Silhouette& silhouette) {
    Figure best;
    int bestRank = -1; // 2: passes every rule; 1: only strays too far; 0: breaks a rule of its points
    for (int r : {2, 4, 7, 11, 16, 22}) {
        const std::vector<P> contour = Trace(Filled(Largest(Close(mask, w, h, r), w, h), w, h), w, h);
        if (contour.size() < 16) continue;
        for (int n = MinPoints; n <= MaxPoints; ++n)
            for (int o = 0; o < 8; ++o) {
                std::vector<P> pts = Even(contour, n, o / 8.0);
                double mismatch = 1;
                const std::string fault = Fault(pts, silhouette, &mismatch);
                const int rank = fault.empty() ? 2 : mismatch > MaxMismatch && Fault(pts, silhouette, &mismatch, false).empty() ? 1 : 0;
                // A little in favour of fewer points: each one is another reach for a small finger.
                const double score = mismatch + 0.004 * n,
                             bestScore = best.mismatch + 0.004 * static_cast<double>(best.points.size());
                if (rank > bestRank || (rank == bestRank && score < bestScore)) {
                    best = {std::move(pts), mismatch};
                    bestRank = rank;
                }
            }
    }
    return best;
}

} // namespace

// The silhouette a figure is measured against: the whole picture, its holes filled.
Silhouette Reference(const std::vector<unsigned char>& mask, int w, int h) {
    return Silhouette(Filled(Close(mask, w, h, 2), w, h), w, h);
}

int Check(const std::string& figuresFile, const std::string& dir, int argc, char** argv, int first) {
    std::ifstream in(figuresFile);
    const nlohmann::json figures = nlohmann::json::parse(in, nullptr, false);
    if (figures.is_discarded() || !figures.is_object()) {
        std::fprintf(stderr, "trace-figures: %s is not a JSON object\n", figuresFile.c_str());
        return 2;
    }
    int failed = 0, checked = 0;
    double worst = 0;
    for (int a = first; a < argc; ++a) {
        const std::string name = argv[a];
        int w = 0, h = 0;
        const auto mask = Mask(dir + "/" + name + ".svg", w, h);
        const auto found = figures.find(name);
        if (mask.empty() || found == figures.end() || !found->contains("Points")) {
            std::printf("%s: %s\n", name.c_str(), mask.empty() ? "no picture" : "no figure");
            ++failed;
            continue;
        }
        const double side = std::max(w - 2 * Border, h - 2 * Border);
        std::vector<P> pts;
        for (const auto& p : (*found)["Points"])
            pts.push_back({p.at(0).get<double>() * side + w / 2.0, h / 2.0 - p.at(1).get<double>() * side});
        double mismatch = 1;
        const std::string fault = Fault(pts, Reference(mask, w, h), &mismatch, true, 0.99);
        ++checked;
        worst = std::max(worst, mismatch);
        if (!fault.empty()) {
            std::printf("%s: %s (%zu points, %.0f%% of its area off the silhouette)\n", name.c_str(),
                        fault.c_str(), pts.size(), mismatch * 100);
            ++failed;
        }
    }
    std::printf("%d figures checked, %d fail; the worst strays by %.0f%% of its area\n", checked, failed,
                worst * 100);
    return failed ? 1 : 0;
}

int main(int argc, char** argv) {
    const bool check = argc > 1 && std::string(argv[1]) == "--check";
    if (argc < (check ? 4 : 3)) {
        std::fprintf(stderr, "usage: %s PICTURES_DIR NAME...\n       %s --check FIGURES_JSON PICTURES_DIR NAME...\n",
                     argv[0], argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(0);
    IMG_Init(0);
    int result = 0;
    if (check) {
        result = Check(argv[2], argv[3], argc, argv, 4);
    } else {
        const std::string dir = argv[1];
        std::printf("{\n");
        for (int a = 2; a < argc; ++a) {
            const std::string name = argv[a];
            int w = 0, h = 0;
            const auto mask = Mask(dir + "/" + name + ".svg", w, h);
            if (mask.empty()) {
                std::fprintf(stderr, "trace-figures: no picture for %s\n", name.c_str());
                result = 1;
                continue;
            }
            const Silhouette reference = Reference(mask, w, h);
            const Figure figure = Best(mask, w, h, reference);
            double mismatch = 1;
            const std::string fault = Fault(figure.points, reference, &mismatch);
            if (!fault.empty()) {
                std::fprintf(stderr, "trace-figures: %s: %s (%.0f%% of its area off the silhouette)\n",
                             name.c_str(), fault.c_str(), mismatch * 100);
                result = 1;
            }
            const double side = std::max(w - 2 * Border, h - 2 * Border);
            std::printf("  \"%s\": {\"Points\": [", name.c_str());
            for (std::size_t i = 0; i < figure.points.size(); ++i)
                std::printf("%s[%.3f, %.3f]", i ? ", " : "", (figure.points[i].x - w / 2.0) / side,
                            (h / 2.0 - figure.points[i].y) / side);
            std::printf("]}%s\n", a + 1 < argc ? "," : "");
        }
        std::printf("}\n");
    }
    IMG_Quit();
    SDL_Quit();
    return result;
}
