// The web edition's own plain C++, built natively: a damaged code of the field maps it
// embeds is refused.
#include "embedded_picture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace umlenkmagnet;

TEST(EmbeddedFieldMaps, DamagedCodeIsRefused)
{
    EmbeddedPicture cut = kGradientFieldMap;
    cut.codeSize /= 2;
    EXPECT_THROW(decodePicture(cut), std::invalid_argument);

    EmbeddedPicture fewColours = kGradientFieldMap;
    fewColours.paletteSize = 1;
    EXPECT_THROW(decodePicture(fewColours), std::invalid_argument);
}
