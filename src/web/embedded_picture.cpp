/*
 * Decodes a packed picture in two passes: the first rebuilds one palette index per pixel, the
 * second looks each up in the palette. Indices grow in scan order because each prediction reads
 * one decoded earlier. The reader keeps the position in the code, so run lengths and differences
 * must be read in exactly the order they were written.
 */
#include "embedded_picture.h"

#include <stdexcept>

namespace umlenkmagnet {

namespace {

// Reads the code's bytes in order and fails on reading past its end.
class CodeReader {
public:
    explicit CodeReader(const EmbeddedPicture& picture)
        : m_code(picture.code)
        , m_size(picture.codeSize)
    {
    }

    std::uint8_t byte()
    {
        if (m_position >= m_size) {
            throw std::invalid_argument("embedded picture code ends too early");
        }
        return m_code[m_position++];
    }

    /// Seven bits per byte, lowest first; a byte below 0x80 is the last.
    std::size_t count()
    {
        std::size_t value = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = byte();
            // Bytes 0x85 0x02 give 5 | (2 << 7) = 261.
            value |= static_cast<std::size_t>(b & 0x7F) << shift;
            if (b < 0x80) {
                return value;
            }
        }
    }

private:
    const std::uint8_t* m_code;
    std::size_t m_size;
    std::size_t m_position = 0;
};

} // namespace

std::vector<ColourValue> decodePicture(const EmbeddedPicture& picture)
{
    const auto width = static_cast<std::size_t>(picture.width);
    const std::size_t pixelCount = width * static_cast<std::size_t>(picture.height);
    std::vector<std::uint8_t> indices;
    indices.reserve(pixelCount);
    const auto predicted = [&indices, width]() -> std::uint8_t {
        const std::size_t position = indices.size();
        // The first row and column have no such neighbour and predict 0; with width 4, position 5
        // takes index 0. A zero width gives no pixels, so the modulo is never reached.
        return position % width > 0 && position >= width ? indices[position - width - 1] : 0;
    };

    CodeReader reader(picture);
    while (indices.size() < pixelCount) {
        const std::size_t run = reader.count();
        // Comparing with the remaining pixels avoids a sum that a huge run could overflow.
        if (run > pixelCount - indices.size()) {
            throw std::invalid_argument("embedded picture code runs past the last pixel");
        }
        for (std::size_t i = 0; i < run; ++i) {
            indices.push_back(predicted());
        }
        // A run that reaches the last pixel has no difference byte after it.
        if (indices.size() < pixelCount) {
            // The sum wraps at 256, so differences can go down: 3 + 254 gives 1.
            indices.push_back(static_cast<std::uint8_t>(predicted() + reader.byte()));
        }
    }

    std::vector<ColourValue> pixels;
    pixels.reserve(pixelCount);
    for (const std::uint8_t index : indices) {
        if (index >= picture.paletteSize) {
            throw std::invalid_argument("embedded picture refers to a colour it does not have");
        }
        pixels.push_back(picture.palette[index]);
    }
    return pixels;
}

} // namespace umlenkmagnet
