// The one tracker of changed areas: its rectangles cover every marked pixel inside the
// picture and nothing outside it, stay close round thin lines, and start afresh once taken.
#include "picture/changed_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

using namespace umlenkmagnet;

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 680;
constexpr int kBandRows = 16;

bool covered(const std::vector<ChangedRect>& rects, int x, int y)
{
    return std::any_of(rects.begin(), rects.end(),
                       [x, y](const ChangedRect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

bool insidePicture(int x, int y)
{
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
}

} // namespace

TEST(ChangedArea, TakeCoversEveryMarkedPointWithinThePicture)
{
    ChangedArea area(kWidth, kHeight);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> column(-20, kWidth + 20);
    std::uniform_int_distribution<int> row(-20, kHeight + 20);
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < 300; ++i) {
        const int x = column(random);
        const int y = row(random);
        points.emplace_back(x, y);
        // Single pixels must lie inside the picture; rectangles may reach beyond it.
        if (insidePicture(x, y)) {
            area.mark(x, y);
        } else {
            area.mark(ChangedRect{x, y, x + 1, y + 1});
        }
    }
    area.mark(ChangedRect{650, 600, 850, 800});

    const std::vector<ChangedRect> rects = area.take();

    for (const auto& [x, y] : points) {
        EXPECT_EQ(covered(rects, x, y), insidePicture(x, y)) << x << ", " << y;
    }
    EXPECT_TRUE(covered(rects, kWidth - 1, kHeight - 1));
    for (const ChangedRect& r : rects) {
        EXPECT_FALSE(r.empty());
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, kWidth);
        EXPECT_LE(r.bottom, kHeight);
    }
}

// Marks made, and the rectangles that should cover them.
struct TakeCase {
    const char* name;
    std::vector<ChangedRect> marks;
    std::vector<ChangedRect> expected;
};

// The test's name in place of its bytes.
void PrintTo(const TakeCase& takeCase, std::ostream* out)
{
    *out << takeCase.name;
}

class ChangedAreaTake : public ::testing::TestWithParam<TakeCase> {};

TEST_P(ChangedAreaTake, CoversTheMarksClosely)
{
    ChangedArea area(kWidth, kHeight);
    for (const ChangedRect& mark : GetParam().marks) {
        area.mark(mark);
    }
    EXPECT_EQ(area.take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedAreaTake,
    ::testing::Values(
        TakeCase{"nothing", {}, {}},
        // One band holds the columns from the leftmost mark to the rightmost.
        TakeCase{"pixels in one band", {{5, 5, 6, 6}, {100, 3, 101, 4}}, {{5, 0, 101, kBandRows}}},
        // Neighbouring bands share a rectangle while that adds few unchanged pixels...
        TakeCase{"near pixels in neighbouring bands", {{20, 15, 21, 16}, {22, 16, 23, 17}}, {{20, 0, 23, 2 * kBandRows}}},
        // ...and keep their own where a shared one would copy many.
        TakeCase{"distant pixels in neighbouring bands",
                 {{5, 10, 6, 11}, {690, 20, 691, 21}},
                 {{5, 0, 6, kBandRows}, {690, kBandRows, 691, 2 * kBandRows}}},
        // The last band is cut off at the picture's edge, and so is a rectangle beyond it.
        TakeCase{"beyond the edges", {{690, 670, 800, 800}, {-10, -10, 0, 0}}, {{690, 656, kWidth, kHeight}}},
        TakeCase{"bands far apart", {{20, 20, 21, 21}, {20, 300, 21, 301}}, {{20, 16, 21, 32}, {20, 288, 21, 304}}}),
    [](const ::testing::TestParamInfo<TakeCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A walk of neighbouring pixels through many bands, back into ones it left, marked at once,
// marks what its pixels marked one by one do.
TEST(ChangedArea, WalkMarksAsItsPixels)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> step(-1, 1);
    std::vector<Pixel> walk{{350, 340}};
    for (int i = 0; i < 5000; ++i) {
        const Pixel last = walk.back();
        walk.push_back({std::clamp(last.x + step(random), 0, kWidth - 1), std::clamp(last.y + step(random), 0, kHeight - 1)});
    }
    ChangedArea pixelByPixel(kWidth, kHeight);
    for (const Pixel& p : walk) {
        pixelByPixel.mark(p.x, p.y);
    }
    ChangedArea atOnce(kWidth, kHeight);
    atOnce.mark(20, 20);
    pixelByPixel.mark(20, 20);

    atOnce.mark(walk);

    const std::vector<ChangedRect> expected = pixelByPixel.take();
    EXPECT_GT(expected.size(), 1u);
    EXPECT_EQ(atOnce.take(), expected);
}

TEST(ChangedArea, TakeStartsAfresh)
{
    ChangedArea area(kWidth, kHeight);
    area.mark(20, 20);

    EXPECT_EQ(area.take().size(), 1u);
    EXPECT_TRUE(area.take().empty());
    area.mark(20, 300);
    const std::vector<ChangedRect> expected{{20, 288, 21, 304}};
    EXPECT_EQ(area.take(), expected);
}

TEST(ChangedArea, MergeAndClear)
{
    ChangedArea first(kWidth, kHeight);
    ChangedArea second(kWidth, kHeight);
    first.mark(20, 20);
    second.mark(20, 300);
    second.mark(40, 25);

    first.merge(second);
    second.clear();

    const std::vector<ChangedRect> merged{{20, 16, 41, 32}, {20, 288, 21, 304}};
    EXPECT_EQ(first.take(), merged);
    EXPECT_TRUE(second.take().empty());
}
