// The web edition's own plain C++, built natively: the field maps it embeds equal the
// assets as Qt reads them, and a damaged code is refused.
#include "embedded_picture.h"
#include "test_maps.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace umlenkmagnet;
using umlenkmagnet::testing::assetPath;

namespace {

std::vector<ColourValue> asset(const char* name)
{
    return toColourValues(loadPicture(assetPath(name)));
}

} // namespace

TEST(EmbeddedFieldMaps, EqualTheAssetsAsQtReadsThem)
{
    EXPECT_EQ(decodePicture(kGradientFieldMap), asset("field_map_gradient.png"));
    EXPECT_EQ(decodePicture(kUniformFieldMap), asset("field_map_uniform.png"));
}

TEST(EmbeddedFieldMaps, DamagedCodeIsRefused)
{
    EmbeddedPicture cut = kGradientFieldMap;
    cut.codeSize /= 2;
    EXPECT_THROW(decodePicture(cut), std::invalid_argument);

    EmbeddedPicture fewColours = kGradientFieldMap;
    fewColours.paletteSize = 1;
    EXPECT_THROW(decodePicture(fewColours), std::invalid_argument);
}
