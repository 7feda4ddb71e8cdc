// The committed field maps as Qt reads them, for the window: opaque pictures of the map's
// size, with the very pixels that the build embeds for the web edition and for the core's
// tests, which read no picture files themselves.
#include "colour_image.h"
#include "embedded_picture.h"
#include "simulation/field_map.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <ostream>
#include <string>

using namespace umlenkmagnet;

namespace {

struct FieldMapFile {
    const char* name;
    const EmbeddedPicture& embedded;
};

const FieldMapFile kFieldMapFiles[] = {
    {"field_map_gradient.png", kGradientFieldMap},
    {"field_map_uniform.png", kUniformFieldMap},
};

void PrintTo(const FieldMapFile& file, std::ostream* out)
{
    *out << file.name;
}

class EmbeddedFieldMaps : public ::testing::TestWithParam<FieldMapFile> {};

} // namespace

TEST_P(EmbeddedFieldMaps, EqualTheAssetsAsQtReadsThem)
{
    const QImage image = loadPicture(QStringLiteral(UMLENKMAGNET_ASSETS_DIR "/") + QLatin1String(GetParam().name));
    EXPECT_EQ(image.width(), kMapWidth);
    EXPECT_EQ(image.height(), kMapHeight);
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(decodePicture(GetParam().embedded), toColourValues(image));
}

INSTANTIATE_TEST_SUITE_P(Assets, EmbeddedFieldMaps, ::testing::ValuesIn(kFieldMapFiles),
    [](const auto& info) {
        const std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });
