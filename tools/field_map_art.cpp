/*
 * Paints the field map pixel by pixel into one row-major vector. paintFieldMap starts from white,
 * then lays down the diamond, the arrow and the arrow's halo, and this order matters: the halo
 * pass finds the arrow by its two colours and changes pixels that are still white. The diamond's
 * fill comes from gradientGreyLevel, which turns x - y into a grey, or from one fixed level. Its
 * edge is blended towards white by the share of sample points inside.
 */
#include "field_map_art.h"

#include "simulation/field_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace umlenkmagnet::art {

namespace {

// Grey levels the gradient fill passes through exactly, as (x - y, level).
// Between them the level falls linearly; beyond them with the overall slope.
constexpr std::array<std::pair<int, int>, 8> kGradientAnchors{{
    {107, 202}, {135, 192}, {188, 172}, {207, 166}, {295, 135}, {388, 102}, {407, 95}, {489, 66},
}};
constexpr double kGradientSlope = -0.352;
// Floor for the fill: from the last anchor the slope arrives here at about d = 506, and larger d
// stay at this level.
constexpr int kDarkestLevel = 60;
constexpr int kUniformLevel = 154;
constexpr int kWhiteLevel = 255;

// The four sides of the diamond, as x = offset + slope * y.
struct Side {
    double offset;
    double slope;
    double xAt(double y) const { return offset + slope * y; }
};
// Neighbouring lines meet at the diamond's corners, at about (507, 0), (719, 211), (508, 424) and
// (293, 215).
constexpr Side kUpperLeft{506.6, -0.992};
constexpr Side kLowerLeft{71.7, 1.029};
constexpr Side kUpperRight{506.7, 1.005};
constexpr Side kLowerRight{928.2, -0.993};

// Edge smoothing: each pixel is sampled on a grid of this many points per axis.
constexpr int kSamplesPerAxis = 4;

constexpr ColourValue kArrowBlue = 0xFF0000;
constexpr ColourValue kArrowNearBlue = 0xFF0101;
constexpr ColourValue kArrowHalo = 0xFFFEFE;
constexpr int kShaftFirstColumn = 1;
constexpr int kShaftLastColumn = 37;
constexpr int kShaftTopRow = 359;
constexpr int kShaftBottomRow = 361;
constexpr int kHaloLastColumn = 43;
constexpr double kTipX = 37.0;
constexpr double kTipY = 360.0;
constexpr double kBarbX = 22.0;
constexpr double kBarbUpperY = 351.0;
constexpr double kBarbLowerY = 369.0;
constexpr double kStrokeHalfWidth = 1.0;

// The diamond is the overlap of four half-planes: right of both left sides and left of both right
// sides. Points exactly on a side count as outside.
bool insideDiamond(double x, double y)
{
    return x > kUpperLeft.xAt(y) && x > kLowerLeft.xAt(y) && x < kUpperRight.xAt(y) && x < kLowerRight.xAt(y);
}

double diamondCoverage(int px, int py)
{
    int inside = 0;
    for (int i = 0; i < kSamplesPerAxis; ++i) {
        for (int j = 0; j < kSamplesPerAxis; ++j) {
            // Pixel centres lie on whole coordinates, so the four samples of an axis sit at
            // -0.375, -0.125, 0.125 and 0.375 from px.
            const double x = px - 0.5 + (i + 0.5) / kSamplesPerAxis;
            const double y = py - 0.5 + (j + 0.5) / kSamplesPerAxis;
            inside += insideDiamond(x, y) ? 1 : 0;
        }
    }
    return static_cast<double>(inside) / (kSamplesPerAxis * kSamplesPerAxis);
}

int fillLevel(MagnetFill fill, int px, int py)
{
    return fill == MagnetFill::Gradient ? gradientGreyLevel(px - py) : kUniformLevel;
}

// Projects the point onto the segment and clamps the foot to its ends, so beyond an end the
// distance is taken to that end. The two ends must differ, as the squared length is the divisor.
double distanceToSegment(double x, double y, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

bool onArrowHead(int px, int py)
{
    return distanceToSegment(px, py, kTipX, kTipY, kBarbX, kBarbUpperY) <= kStrokeHalfWidth
        || distanceToSegment(px, py, kTipX, kTipY, kBarbX, kBarbLowerY) <= kStrokeHalfWidth;
}

bool onArrowShaft(int px, int py)
{
    return px >= kShaftFirstColumn && px <= kShaftLastColumn && py >= kShaftTopRow && py <= kShaftBottomRow;
}

// Row-major access without a range check: a px outside the row would land in a neighbouring row.
ColourValue& at(std::vector<ColourValue>& map, int px, int py)
{
    return map[static_cast<std::size_t>(py) * kMapWidth + px];
}

void paintMagnet(std::vector<ColourValue>& map, MagnetFill fill)
{
    for (int py = 0; py < kMapHeight; ++py) {
        for (int px = 0; px < kMapWidth; ++px) {
            const double coverage = diamondCoverage(px, py);
            if (coverage > 0.0) {
                const int level = fillLevel(fill, px, py);
                // Mixes the fill with white by coverage: a half-covered pixel of the uniform fill
                // gives 255 - 0.5 * (255 - 154) = 204.5, rounded to 205.
                at(map, px, py) = greyValue(static_cast<int>(std::lround(kWhiteLevel - coverage * (kWhiteLevel - level))));
            }
        }
    }
}

void paintArrow(std::vector<ColourValue>& map, MagnetFill fill)
{
    const ColourValue shaftColour = fill == MagnetFill::Gradient ? kArrowBlue : kArrowNearBlue;
    for (int py = 0; py < kMapHeight; ++py) {
        for (int px = 0; px <= kHaloLastColumn; ++px) {
            // The shaft is tested first, so where the head's strokes cross it the pixel keeps the
            // shaft's colour. With the gradient fill the two differ.
            if (onArrowShaft(px, py)) {
                at(map, px, py) = shaftColour;
            } else if (onArrowHead(px, py)) {
                at(map, px, py) = kArrowNearBlue;
            }
        }
    }
}

// Looks at the pixel and its eight neighbours, leaving out those beyond the map's border. It
// recognises the arrow by colour, so a new arrow colour has to be added here too.
bool nextToArrow(const std::vector<ColourValue>& map, int px, int py)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = px + dx;
            const int y = py + dy;
            if (x >= 0 && y >= 0 && x < kMapWidth && y < kMapHeight) {
                const ColourValue c = map[static_cast<std::size_t>(y) * kMapWidth + x];
                if (c == kArrowBlue || c == kArrowNearBlue) {
                    return true;
                }
            }
        }
    }
    return false;
}

// A faint ring around the arrow, and a short fading tail beside the tip on the
// rows next to the shaft; row 360 stays white from the start point on.
void paintArrowHalo(std::vector<ColourValue>& map)
{
    const std::vector<ColourValue> arrow = map;
    for (int py = 0; py < kMapHeight; ++py) {
        for (int px = 0; px <= kHaloLastColumn; ++px) {
            const bool tail = (py == kShaftTopRow || py == kShaftBottomRow) && px > kShaftLastColumn;
            // The shaft starts at column 1, so column 0 gets halo pixels in rows 358 to 362.
            if (arrow[static_cast<std::size_t>(py) * kMapWidth + px] == kWhite && (tail || nextToArrow(arrow, px, py))) {
                at(map, px, py) = kArrowHalo;
            }
        }
    }
}

} // namespace

int gradientGreyLevel(int d)
{
    // The first anchor at or beyond d; this relies on the anchors being sorted by rising x - y.
    const auto* const next = std::find_if(kGradientAnchors.begin(), kGradientAnchors.end(),
                                   [d](const auto& anchor) { return anchor.first >= d; });
    double level = 0.0;
    if (next == kGradientAnchors.begin()) {
        level = next->second + kGradientSlope * (d - next->first);
    } else if (next == kGradientAnchors.end()) {
        const auto& last = kGradientAnchors.back();
        level = last.second + kGradientSlope * (d - last.first);
    } else {
        const auto& before = *(next - 1);
        // For d = 150 the neighbours are (135, 192) and (188, 172): t = 15 / 53, level 186.3,
        // rounded to 186.
        const double t = static_cast<double>(d - before.first) / (next->first - before.first);
        level = before.second + t * (next->second - before.second);
    }
    // The upper limit of 254 keeps a fully covered pixel distinguishable from the white
    // background.
    return std::clamp(static_cast<int>(std::lround(level)), kDarkestLevel, kWhiteLevel - 1);
}

std::vector<ColourValue> paintFieldMap(MagnetFill fill)
{
    std::vector<ColourValue> map(static_cast<std::size_t>(kMapWidth) * kMapHeight, kWhite);
    paintMagnet(map, fill);
    paintArrow(map, fill);
    paintArrowHalo(map);
    return map;
}

} // namespace umlenkmagnet::art
