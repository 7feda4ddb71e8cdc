#pragma once

#include "picture/colour.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace umlenkmagnet {

// A picture built into the web edition by tools/web/embed_field_maps.py: its distinct
// colours and its palette indices, each predicted from the pixel up and to the left,
// coded as runs of correct predictions and the differences where they fail.
struct EmbeddedPicture {
    int width;
    int height;
    const ColourValue* palette;
    std::size_t paletteSize;
    const std::uint8_t* code;
    std::size_t codeSize;
};

/// The picture's colour values, row by row; throws std::invalid_argument if the code is damaged.
std::vector<ColourValue> decodePicture(const EmbeddedPicture& picture);

// The two field maps of the window, built from assets/ at build time.
extern const EmbeddedPicture kGradientFieldMap;
extern const EmbeddedPicture kUniformFieldMap;

} // namespace umlenkmagnet
