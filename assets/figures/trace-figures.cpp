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
constexpr int Border = 28;
constexpr int MaxPoints = 12;
constexpr int MinPoints = 7;
constexpr double MinSolidity = 0.62;
constexpr double MinCoverage = 0.88;
constexpr double MinSpacing = 0.11; // of the longer side: a fingertip apart on the level's figure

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

void Simplify(const std::vector<P>& c, std::size_t a, std::size_t b, double eps,
              std::vector<std::size_t>& keep) {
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
            if (!pts.empty() && std::hypot(p.x - pts.back().x, p.y - pts.back().y) < MinSpacing * Size)
                continue;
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

double Area(const std::vector<P>& pts) {
    double a = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const P p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2;
}

std::vector<P> Hull(std::vector<P> pts) {
    std::sort(pts.begin(), pts.end(), [](P a, P b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<P> hull;
    auto cross = [](P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const P& p : pts) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0)
                hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(pts.begin(), pts.end());
    }
    return hull;
}

// The outline's area over its convex hull's.
double Solidity(const std::vector<P>& pts) {
    const double h = Area(Hull(pts));
    return h > 0 ? Area(pts) / h : 0;
}

// The hull of the whole silhouette as a dense outline, for items no smoothing makes followable.
std::vector<P> HullContour(const std::vector<P>& contour) {
    std::vector<P> hull = Hull(contour), out;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const P a = hull[i], b = hull[(i + 1) % hull.size()];
        const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y)));
        for (int k = 0; k < steps; ++k)
            out.push_back({a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps});
    }
    // Started at the top, as the traced outlines are.
    const auto top = std::min_element(out.begin(), out.end(),
                                      [](P a, P b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    std::rotate(out.begin(), top, out.end());
    return out;
}

// The share of the picture's own pixels the outline encloses: an outline that leaves out a wheel or a
// wing does not read as the item once the picture shows.
double Coverage(const std::vector<P>& pts, const std::vector<unsigned char>& m, int w, int h) {
    long inside = 0, all = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!m[static_cast<std::size_t>(y * w + x)]) continue;
            ++all;
            bool in = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                if ((pts[i].y > y) != (pts[j].y > y) &&
                    x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    in = !in;
            inside += in;
        }
    return all ? static_cast<double>(inside) / static_cast<double>(all) : 0;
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
        // The least smoothing whose outline does not cross itself (a child cannot follow a crossing), is
        // not all spikes (thin frames, legs and masts read as a scribble) and leaves no part of the picture
        // out (a wheel, a wing).
        std::vector<P> pts, best;
        double bestSolidity = -1;
        for (int r : {2, 4, 7, 11, 16, 22, 30}) {
            pts = Points(Trace(Largest(Close(mask, w, h, r), w, h), w, h));
            if (!Simple(pts)) continue;
            const double solidity =
                std::min(Solidity(pts), Coverage(pts, mask, w, h) + MinSolidity - MinCoverage);
            if (solidity > bestSolidity) best = pts, bestSolidity = solidity;
            if (solidity >= MinSolidity) break;
        }
        pts = best;
        if (bestSolidity < MinSolidity) {
            std::fprintf(stderr,
                         "trace-figures: %s crosses itself, stays spiky or leaves parts out (%.2f): its hull "
                         "is drawn\n",
                         name.c_str(), bestSolidity);
            pts = Points(HullContour(Trace(Largest(Close(mask, w, h, 2), w, h), w, h)));
        }
        const double side = std::max(w - 2 * Border, h - 2 * Border);
        std::printf("  \"%s\": {\"Points\": [", name.c_str());
        for (std::size_t i = 0; i < pts.size(); ++i)
            std::printf("%s[%.3f, %.3f]", i ? ", " : "", (pts[i].x - w / 2.0) / side,
                        (h / 2.0 - pts[i].y) / side);
        std::printf("]}%s\n", a + 1 < argc ? "," : "");
    }
    std::printf("}\n");
    IMG_Quit();
    SDL_Quit();
    return 0;
}
