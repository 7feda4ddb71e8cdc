// Writes the two field maps of the magnet: with the rising field and uniform.
#include "colour_image.h"
#include "field_map_art.h"
#include "simulation/field_map.h"

#include <QString>

#include <cstdio>

using namespace umlenkmagnet;

namespace {

bool save(art::MagnetFill fill, const QString& path)
{
    // The picture is encoded as PNG whatever ending the path has, because the format is named
    // here.
    const QImage image = toImage(art::paintFieldMap(fill), kMapWidth, kMapHeight);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "make_field_maps: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_field_maps GRADIENT.png UNIFORM.png\n");
        return 2;
    }
    // The second map is painted only if the first was written, so a failed first path leaves the
    // second file untouched, while a failed second leaves the first in place.
    const bool ok = save(art::MagnetFill::Gradient, QString::fromLocal8Bit(argv[1]))
                 && save(art::MagnetFill::Uniform, QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}
