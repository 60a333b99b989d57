// Draws the music glyphs the staff shows and no shipped font has: the treble
// clef, the whole note and the three accidentals, as white-on-clear PNG files
// the renderer tints with the ink colour.
//
//   DrawStaffGlyphs OUT_DIR
//
// Shapes are given in staff spaces, y growing upwards, and drawn on a grid four
// times finer than the picture, then averaged down for smooth edges.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Pixels per staff space in the pictures: finer than the screen draws them.
constexpr double kPixelsPerSpace = 48;
constexpr int kFine = 4;

struct Point {
    double x = 0;
    double y = 0;
};

// A stroke point: where the pen's centre passes and how wide it is there.
struct PenPoint {
    double x = 0;
    double y = 0;
    double width = 0;
};

// A fine bitmap over a box of the glyph plane.
class Canvas {
public:
    Canvas(double left, double bottom, double right, double top)
        : left_(left),
          top_(top),
          width_(static_cast<int>(std::ceil((right - left) * kPixelsPerSpace)) * kFine),
          height_(static_cast<int>(std::ceil((top - bottom) * kPixelsPerSpace)) * kFine),
          ink_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

    // Every fine cell whose centre the test accepts takes the value.
    template <class Inside>
    void Paint(double x0, double y0, double x1, double y1, Inside inside, std::uint8_t value = 1) {
        const int c0 = std::max(0, Column(x0) - 1);
        const int c1 = std::min(width_ - 1, Column(x1) + 1);
        const int r0 = std::max(0, Row(y1) - 1);
        const int r1 = std::min(height_ - 1, Row(y0) + 1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                if (inside(X(c), Y(r))) {
                    ink_[Index(c, r)] = value;
                }
            }
        }
    }

    void Disc(Point c, double radius, std::uint8_t value = 1) {
        Paint(
            c.x - radius, c.y - radius, c.x + radius, c.y + radius,
            [&](double x, double y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= radius * radius; },
            value);
    }

    // An ellipse with half axes rx, ry, turned by angle (radians, counter-clockwise).
    void Ellipse(Point c, double rx, double ry, double angle, std::uint8_t value = 1) {
        const double cs = std::cos(angle);
        const double sn = std::sin(angle);
        const double reach = std::max(rx, ry);
        Paint(
            c.x - reach, c.y - reach, c.x + reach, c.y + reach,
            [&](double x, double y) {
                const double u = ((x - c.x) * cs + (y - c.y) * sn) / rx;
                const double v = (-(x - c.x) * sn + (y - c.y) * cs) / ry;
                return u * u + v * v <= 1;
            },
            value);
    }

    // A polygon filled by the even-odd rule.
    void Polygon(const std::vector<Point>& p, std::uint8_t value = 1) {
        double x0 = p[0].x;
        double x1 = p[0].x;
        double y0 = p[0].y;
        double y1 = p[0].y;
        for (const Point& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        Paint(
            x0, y0, x1, y1,
            [&](double x, double y) {
                bool in = false;
                for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                    if ((p[i].y > y) != (p[j].y > y) &&
                        x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
                        in = !in;
                    }
                }
                return in;
            },
            value);
    }

    // A stroke of round pen shapes along a smooth curve through the points.
    void Stroke(const std::vector<PenPoint>& points) {
        for (const PenPoint& p : Smooth(points)) {
            Disc({p.x, p.y}, p.width / 2);
        }
    }

    // Averages the fine grid into an RGBA picture of white ink, clear paper.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const {
        const int w = width_ / kFine;
        const int h = height_ / kFine;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) {
            return false;
        }
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c) {
                int sum = 0;
                for (int fr = 0; fr < kFine; ++fr) {
                    for (int fc = 0; fc < kFine; ++fc) {
                        sum += ink_[Index(c * kFine + fc, r * kFine + fr)];
                    }
                }
                std::uint8_t* px =
                    pixels + (static_cast<std::ptrdiff_t>(r) * surface->pitch) + (static_cast<std::ptrdiff_t>(c) * 4);
                px[0] = px[1] = px[2] = 255;
                px[3] = static_cast<std::uint8_t>(sum * 255 / (kFine * kFine));
            }
        }
        const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
        SDL_FreeSurface(surface);
        return ok;
    }

private:
    // Catmull-Rom through the points, the width following the same curve.
    static std::vector<PenPoint> Smooth(const std::vector<PenPoint>& p) {
        std::vector<PenPoint> out;
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const PenPoint& a = p[i == 0 ? 0 : i - 1];
            const PenPoint& b = p[i];
            const PenPoint& c = p[i + 1];
            const PenPoint& d = p[i + 2 < p.size() ? i + 2 : i + 1];
            const double length = std::hypot(c.x - b.x, c.y - b.y);
            const int steps = std::max(2, static_cast<int>(length * kPixelsPerSpace));
            for (int s = 0; s < steps; ++s) {
                const double t = static_cast<double>(s) / steps;
                const auto mix = [t](double v0, double v1, double v2, double v3) {
                    return 0.5 * ((2 * v1) + (-v0 + v2) * t + (2 * v0 - 5 * v1 + 4 * v2 - v3) * t * t +
                                  (-v0 + 3 * v1 - 3 * v2 + v3) * t * t * t);
                };
                out.push_back({mix(a.x, b.x, c.x, d.x), mix(a.y, b.y, c.y, d.y),
                               std::max(0.0, mix(a.width, b.width, c.width, d.width))});
            }
        }
        out.push_back(p.back());
        return out;
    }

    [[nodiscard]] int Column(double x) const { return static_cast<int>((x - left_) * kPixelsPerSpace * kFine); }
    [[nodiscard]] int Row(double y) const { return static_cast<int>((top_ - y) * kPixelsPerSpace * kFine); }
    [[nodiscard]] double X(int c) const { return left_ + (c + 0.5) / (kPixelsPerSpace * kFine); }
    [[nodiscard]] double Y(int r) const { return top_ - (r + 0.5) / (kPixelsPerSpace * kFine); }
    [[nodiscard]] std::size_t Index(int c, int r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(c);
    }

    double left_;
    double top_;
    int width_;
    int height_;
    std::vector<std::uint8_t> ink_;
};

// The G clef: the spiral round the G line (y = 0), the upper loop above the staff
// (top line at y = 3), the stem down through both and the tail ending in a ball.
Canvas TrebleClef() {
    Canvas canvas(-1.35, -2.55, 1.35, 4.65);
    // One stroke, as a hand writes it: a curl up from the G line, round to the left
    // and below it, up on the right across the stem to the loop above the staff,
    // then the stem straight down and the hook to the ball.
    const std::vector<PenPoint> stroke = {
        {0.34, -0.12, 0.10},  {0.46, 0.40, 0.11},   {0.04, 0.90, 0.13},   {-0.58, 0.66, 0.26}, {-0.86, -0.02, 0.34},
        {-0.58, -0.78, 0.22}, {-0.02, -1.04, 0.11}, {0.60, -0.80, 0.20},  {0.90, -0.08, 0.28}, {0.72, 0.74, 0.20},
        {0.24, 1.50, 0.15},   {-0.22, 2.30, 0.22},  {-0.38, 3.06, 0.24},  {-0.16, 3.80, 0.16}, {0.22, 4.38, 0.09},
        {0.46, 4.22, 0.10},   {0.46, 3.62, 0.12},   {0.30, 2.40, 0.13},   {0.16, 0.60, 0.13},  {0.08, -1.20, 0.13},
        {0.02, -1.88, 0.12},  {-0.24, -2.14, 0.11}, {-0.60, -2.00, 0.11},
    };
    canvas.Stroke(stroke);
    canvas.Disc({-0.48, -1.78}, 0.30);
    return canvas;
}

// The whole note: a wide oval with a slanted oval counter.
Canvas WholeNote() {
    Canvas canvas(-0.85, -0.52, 0.85, 0.52);
    canvas.Ellipse({0, 0}, 0.82, 0.49, 0);
    canvas.Ellipse({0, 0}, 0.43, 0.26, -0.95, 0);
    return canvas;
}

// A bar of the sharp or the natural: thick, rising to the right.
std::vector<Point> Beam(double x0, double x1, double y, double rise, double thick) {
    return {{x0, y - thick / 2}, {x1, y - thick / 2 + rise}, {x1, y + thick / 2 + rise}, {x0, y + thick / 2}};
}

std::vector<Point> Upright(double x, double y0, double y1, double thick) {
    return {{x - thick / 2, y0}, {x + thick / 2, y0}, {x + thick / 2, y1}, {x - thick / 2, y1}};
}

// An upright of the sharp or the natural, from y0 to y1.
struct Stem {
    double x = 0;
    double y0 = 0;
    double y1 = 0;
};

// A sharp or a natural: two uprights crossed by bars across +-barHalf at the
// heights in barYs, each rising by rise to the right.
Canvas Crossed(double halfWidth, Stem left, Stem right, double barHalf, std::array<double, 2> barYs, double rise,
               double thick) {
    Canvas canvas(-halfWidth, -1.55, halfWidth, 1.55);
    for (const Stem& stem : {left, right}) {
        canvas.Polygon(Upright(stem.x, stem.y0, stem.y1, 0.11));
    }
    for (const double y : barYs) {
        canvas.Polygon(Beam(-barHalf, barHalf, y, rise, thick));
    }
    return canvas;
}

// Centre of the sharp on the line or space it alters (y = 0).
Canvas Sharp() {
    return Crossed(0.5, {-0.17, -1.40, 1.30}, {0.17, -1.30, 1.40}, 0.44, {-0.42, 0.30}, 0.24, 0.26);
}

// The natural: the left upright reaches up, the right one down.
Canvas Natural() {
    return Crossed(0.4, {-0.24, -0.55, 1.45}, {0.24, -1.45, 0.55}, 0.29, {-0.40, 0.26}, 0.16, 0.24);
}

// The flat: a tall stem and a bowl whose middle sits on the note's line or space.
Canvas Flat() {
    Canvas canvas(-0.45, -1.55, 0.45, 1.55);
    canvas.Polygon(Upright(-0.30, -0.58, 1.75, 0.11));
    canvas.Stroke({{-0.30, 0.18, 0.07},
                   {-0.04, 0.40, 0.11},
                   {0.26, 0.32, 0.19},
                   {0.26, -0.02, 0.21},
                   {-0.02, -0.34, 0.13},
                   {-0.30, -0.55, 0.08}});
    return canvas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: DrawStaffGlyphs OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    struct Glyph {
        const char* name;
        Canvas canvas;
    };
    const Glyph glyphs[] = {
        {"ClaveSol", TrebleClef()}, {"Redonda", WholeNote()}, {"Sostenido", Sharp()},
        {"Bemol", Flat()},          {"Becuadro", Natural()},
    };
    for (const Glyph& g : glyphs) {
        if (!g.canvas.SavePng(out / (std::string(g.name) + ".png"))) {
            std::fprintf(stderr, "cannot write %s: %s\n", g.name, SDL_GetError());
            return 1;
        }
    }
    return 0;
}
