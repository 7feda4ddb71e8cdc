#include "files/picture_suffix.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace umlenkmagnet {

namespace {

constexpr std::string_view kPictureSuffix = "png";

// Suffixes of picture formats a user might type by habit; the file still holds PNG.
constexpr std::array<std::string_view, 17> kOtherPictureSuffixes{
    "jpg", "jpeg", "jpe", "gif", "bmp", "tif", "tiff", "webp", "ico",
    "ppm", "pgm",  "pbm", "xpm", "xbm", "svg", "heic", "avif",
};

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string withPictureSuffix(std::string_view path)
{
    // The suffix follows the last dot of the file's own name, not of a folder's.
    const std::size_t nameStart = path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    const bool hasSuffix = dot != std::string_view::npos && dot >= nameStart;
    const std::string_view suffix = hasSuffix ? path.substr(dot + 1) : std::string_view();
    if (hasSuffix && sameLetters(suffix, kPictureSuffix)) {
        return std::string(path);
    }
    const bool otherPicture = std::any_of(kOtherPictureSuffixes.begin(), kOtherPictureSuffixes.end(),
                                          [&](std::string_view other) { return sameLetters(suffix, other); });
    if (hasSuffix && otherPicture) {
        return std::string(path.substr(0, dot + 1)) + std::string(kPictureSuffix);
    }
    const bool endsWithDot = hasSuffix && suffix.empty();
    return std::string(path) + (endsWithDot ? "" : ".") + std::string(kPictureSuffix);
}

} // namespace umlenkmagnet
