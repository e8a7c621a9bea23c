#include "view/art/DrawnPieceArt.h"

#include "core/Piece.h"
#include "view/BoardView.h"
#include "view/art/CoverageMask.h"
#include "view/art/Raster.h"
#include "view/art/ShapeDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using platform::Color;
using Point = platform::Vector2;

namespace {

// The grid: x from the left, y up from the bottom, 100 each way; every piece stands on y = 10
// and the tallest, the king, reaches y = 90, as the classic set does.
constexpr float kGrid = 100;
constexpr float kCentre = 50;

struct Disc {
    Point centre;
    float radius;
};
struct Stroke {
    Point from, to;
    float width;
};

// A piece's outline and what is drawn on it.
struct Outline {
    std::vector<std::vector<Point>> polygons;
    std::vector<Disc> discs;
    std::vector<Stroke> bars;   // solid parts (the king's cross)
    std::vector<Stroke> cuts;   // gaps through the silhouette (the bishop's mitre)
    std::vector<Stroke> lines;  // inner lines drawn over the body
    std::vector<Disc> dots;     // small marks drawn like the lines (the knight's eye)
};

// A quadratic curve from the last point through `control` to `to`, cut into `steps` lines.
void CurveTo(std::vector<Point>& points, Point control, Point to, int steps = 10) {
    const Point from = points.back();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1 - t;
        points.push_back(from * (u * u) + control * (2 * u * t) + to * (t * t));
    }
}

// A symmetrical piece from its right half: points as (distance from the middle, height), from
// the foot's outer corner up to the top on the middle line.
std::vector<Point> Turned(const std::vector<Point>& half) {
    std::vector<Point> polygon;
    for (const Point& p : half) polygon.push_back({kCentre + p.x, p.y});
    for (auto p = half.rbegin(); p != half.rend(); ++p) {
        if (p->x > 0) polygon.push_back({kCentre - p->x, p->y});
    }
    return polygon;
}

// The foot every symmetrical piece stands on, as the start of its right half.
std::vector<Point> Foot(float width) { return {{width, 10}, {width, 14.5f}, {width - 3.5f, 18}, {width - 10, 20}}; }

// A line across the piece at `y`, `half` to each side of the middle.
Stroke Across(float y, float half) { return {{kCentre - half, y}, {kCentre + half, y}, 1.7f}; }

Outline Pawn() {
    std::vector<Point> half = Foot(28);
    half.insert(half.end(), {{18.5f, 23}, {12, 25}, {9.5f, 38}, {15, 41}, {15, 44}, {7.5f, 47}, {0, 47}});
    Outline o;
    o.polygons.push_back(Turned(half));
    o.discs.push_back({{kCentre, 57}, 11.5f});
    o.lines = {Across(20, 19), Across(42.5f, 13.5f)};
    return o;
}

Outline Rook() {
    std::vector<Point> half = Foot(31);
    half.insert(half.end(), {{21.5f, 24.5f},
                             {16.5f, 27},
                             {15.5f, 57},
                             {21.5f, 60},
                             {22, 76},
                             {13.5f, 76},
                             {13.5f, 69.5f},
                             {6, 69.5f},
                             {6, 76},
                             {0, 76}});
    Outline o;
    o.polygons.push_back(Turned(half));
    o.lines = {Across(21, 22), Across(28, 15.5f), Across(58, 15.5f)};
    return o;
}

Outline Knight() {
    Outline o;
    o.polygons.push_back(
        {{19, 10}, {81, 10}, {81, 14.5f}, {77.5f, 18}, {70, 20.5f}, {30, 20.5f}, {22.5f, 18}, {19, 14.5f}});
    std::vector<Point> head{{30, 19}, {33, 27}, {41, 37}, {46.5f, 45}};
    head.insert(head.end(), {{40, 47.5f}, {31, 46}, {24.5f, 47.5f}, {19.5f, 50.5f}, {17.5f, 55}});
    CurveTo(head, {19, 61}, {27, 67}, 6);
    CurveTo(head, {36, 77}, {46, 80.5f}, 6);
    head.insert(head.end(), {{50, 87}, {52, 90}, {56, 83.5f}, {61, 82}});
    CurveTo(head, {75, 74}, {79, 55}, 8);
    CurveTo(head, {81, 34}, {73, 19}, 8);
    o.polygons.push_back(head);
    o.lines = {
        Across(20.5f, 22), {{62, 79}, {72, 70}, 1.7f}, {{72, 70}, {76.5f, 57}, 1.7f}, {{20.5f, 51}, {27, 50}, 1.5f}};
    o.dots = {{{45, 71}, 2.6f}, {{22.5f, 56.5f}, 1.4f}};
    return o;
}

Outline Bishop() {
    std::vector<Point> half = Foot(30);
    half.insert(half.end(), {{19.5f, 23.5f}, {12.5f, 26}, {10, 36}, {16, 39}, {16, 42.5f}, {9, 45}});
    CurveTo(half, {22, 58}, {0, 82}, 12);
    Outline o;
    o.polygons.push_back(Turned(half));
    o.discs.push_back({{kCentre, 85}, 4.8f});
    o.cuts.push_back({{44.5f, 59}, {56, 71}, 3.4f});
    o.lines = {Across(20, 20.5f), Across(40.5f, 15)};
    return o;
}

Outline Queen() {
    std::vector<Point> half = Foot(31);
    half.insert(half.end(), {{22, 25}, {14, 28}, {11.5f, 40}, {16, 43.5f}, {16, 46.5f}, {11, 48.5f}});
    CurveTo(half, {14, 62}, {23, 75}, 8);
    half.insert(half.end(), {{15, 65.5f}, {12.5f, 79}, {6, 67.5f}, {0, 82}});
    Outline o;
    o.polygons.push_back(Turned(half));
    o.discs = {{{kCentre - 23, 76.5f}, 4},
               {{kCentre + 23, 76.5f}, 4},
               {{kCentre - 12.5f, 80.5f}, 4},
               {{kCentre + 12.5f, 80.5f}, 4},
               {{kCentre, 84.5f}, 4.5f}};
    o.lines = {Across(21, 22), Across(45, 15), Across(60, 14.5f)};
    return o;
}

Outline King() {
    std::vector<Point> half = Foot(31);
    half.insert(half.end(), {{22, 25}, {14, 28}, {12, 42}, {17, 45.5f}, {17, 48.5f}, {11.5f, 50.5f}});
    CurveTo(half, {14, 58}, {24.5f, 65}, 6);
    half.insert(half.end(), {{24.5f, 69}, {16, 73.5f}, {4, 75}, {0, 75}});
    Outline o;
    o.polygons.push_back(Turned(half));
    o.bars = {{{kCentre, 72}, {kCentre, 87.5f}, 5.5f}, {{kCentre - 8, 81.5f}, {kCentre + 8, 81.5f}, 5.5f}};
    o.lines = {Across(21, 22), Across(47, 16), Across(66.5f, 22)};
    return o;
}

// In the themes' order: pawn, rook, knight, bishop, queen, king.
const Outline& OutlineOf(int themeIndex) {
    static const std::vector<Outline> outlines{Pawn(), Rook(), Knight(), Bishop(), Queen(), King()};
    return outlines[static_cast<std::size_t>(themeIndex)];
}

float StrokeDistance(Point p, const Stroke& s) { return ShapeDistance::Segment(p, s.from, s.to) - s.width / 2; }

// In grid units, negative inside.
float SilhouetteDistance(const Outline& o, Point p) {
    float d = std::numeric_limits<float>::max();
    for (const auto& polygon : o.polygons) d = ShapeDistance::Union(d, ShapeDistance::Polygon(p, polygon));
    for (const Disc& disc : o.discs) d = ShapeDistance::Union(d, ShapeDistance::Circle(p, disc.centre, disc.radius));
    for (const Stroke& bar : o.bars) d = ShapeDistance::Union(d, StrokeDistance(p, bar));
    for (const Stroke& cut : o.cuts) d = ShapeDistance::Subtract(d, StrokeDistance(p, cut));
    return d;
}

// In pixels, with every line at least `minHalf` pixels either side of its middle, so the lines
// still show at 40 pixels.
float MarkingDistance(const Outline& o, Point p, float unit, float minHalf) {
    float d = std::numeric_limits<float>::max();
    for (const Stroke& line : o.lines) {
        const float half = std::max(minHalf, line.width / 2 * unit);
        d = std::min(d, ShapeDistance::Segment(p, line.from, line.to) * unit - half);
    }
    for (const Disc& dot : o.dots) {
        d = std::min(d, glm::length(p - dot.centre) * unit - std::max(minHalf * 1.2f, dot.radius * unit));
    }
    return d;
}

constexpr float kOutlineWidth = 0.02f;  // of the picture
constexpr float kShadowBlur = 0.025f;
constexpr float kShadowDrop = 0.02f;
constexpr float kMinLineHalf = 0.6f;  // pixels
constexpr float kEdgeLight = 0.16f;   // how much the lit and the shaded edges differ
constexpr float kEdgeBand = 0.09f;    // of the picture: how far in from the edge the light reaches

constexpr Color kShadow{0.05f, 0.03f, 0.02f, 0.40f};
constexpr Color kWhiteTop{1.00f, 0.98f, 0.93f};
constexpr Color kWhiteFoot{0.82f, 0.77f, 0.68f};
constexpr Color kWhiteInk{0.13f, 0.10f, 0.08f};
constexpr Color kBlackTop{0.36f, 0.34f, 0.33f};
constexpr Color kBlackFoot{0.10f, 0.09f, 0.09f};
constexpr Color kBlackRim{0.90f, 0.86f, 0.78f};

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Lighten(Color c, float amount) {
    auto channel = [amount](float v) { return std::clamp(v + amount, 0.0f, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

Raster Paint(const Outline& outline, bool white, int pixels) {
    const float unit = static_cast<float>(pixels) / kGrid;  // pixels to a grid unit
    const auto grid = [unit](float x, float y) { return Point(x / unit, kGrid - y / unit); };
    const auto body = [&](float x, float y) { return SilhouetteDistance(outline, grid(x, y)) * unit; };

    const CoverageMask shape = CoverageMask::FromDistance(pixels, pixels, body);
    const CoverageMask rim = shape.Grown(std::max(1.0f, kOutlineWidth * static_cast<float>(pixels)));
    const CoverageMask markings = CoverageMask::FromDistance(
        pixels, pixels, [&](float x, float y) { return MarkingDistance(outline, grid(x, y), unit, kMinLineHalf); });

    // The body: light at the top, darker toward the foot, and its edges lit from the upper
    // left and shaded on the lower right, fading over a band inside the outline.
    const float band = std::max(1.5f, kEdgeBand * static_cast<float>(pixels));
    const Point light = glm::normalize(Point(-1, -1));  // up and to the left, rows counted downward
    const auto shaded = [&](int x, int y) {
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        const float height = std::clamp((kGrid - cy / unit - 10) / 80, 0.0f, 1.0f);
        const Color base = white ? Mix(kWhiteFoot, kWhiteTop, height) : Mix(kBlackFoot, kBlackTop, height);
        const Point normal(body(cx + 1, cy) - body(cx - 1, cy), body(cx, cy + 1) - body(cx, cy - 1));
        const float length = glm::length(normal);
        if (length < 1e-4f) return base;
        const float nearEdge = std::clamp(1 + body(cx, cy) / band, 0.0f, 1.0f);
        return Lighten(base, kEdgeLight * nearEdge * glm::dot(normal / length, light));
    };

    Raster picture(pixels, pixels);
    const int blur = std::max(1, static_cast<int>(std::lround(kShadowBlur * static_cast<float>(pixels))));
    const int drop = std::max(1, static_cast<int>(std::lround(kShadowDrop * static_cast<float>(pixels))));
    picture.Paint(rim.Blurred(blur).Shifted(0, drop), kShadow);
    picture.Paint(rim, white ? kWhiteInk : kBlackRim);
    picture.Paint(shape, shaded);
    // The lines only where the body is (they may run past its edge in the outline).
    picture.Paint(markings.Minus(markings.Minus(shape)), white ? kWhiteInk : kBlackRim.WithAlpha(0.85f));
    return picture;
}

}  // namespace

std::shared_ptr<platform::Sprite> DrawnPieceArt::RasterisePiece(int piece, int pixels, float pixelsPerUnit) {
    const int index = PieceSprites::IndexOfType(Piece::PieceType(piece));
    if (index < 0) return nullptr;
    const bool white = Piece::Colour(piece) == Piece::White;
    return Paint(OutlineOf(index), white, pixels).ToSprite(BoardView::PieceNameTag(piece), pixelsPerUnit);
}

std::shared_ptr<PieceTheme> DrawnPieceArt::Rasterise(int pixels, float pixelsPerUnit) {
    auto theme = std::make_shared<PieceTheme>();
    constexpr int kinds[] = {Piece::Pawn, Piece::Rook, Piece::Knight, Piece::Bishop, Piece::Queen, Piece::King};
    for (int i = 0; i < PieceSprites::count; ++i) {
        theme->whitePieces[i] = RasterisePiece(kinds[i] | Piece::White, pixels, pixelsPerUnit);
        theme->blackPieces[i] = RasterisePiece(kinds[i] | Piece::Black, pixels, pixelsPerUnit);
    }
    return theme;
}
