#pragma once

#include <string>
#include <string_view>

namespace umlenkmagnet {

/// The path of a picture, which is always PNG, as the window's save dialog and the command
/// line's --bild and --diagramm write it: ".png" in any case stays; a picture suffix typed
/// by habit, such as ".jpg", becomes ".png"; a name with another suffix or none gets ".png"
/// added, so that no file holds PNG under another picture's name. UTF-8, with "/" between
/// folders.
std::string withPictureSuffix(std::string_view path);

} // namespace umlenkmagnet
