/*
 * Decodes the reference tracks on the first call and returns that same object to every later
 * caller in the program.
 */
#pragma once

#include "reference_tracks.h"

#include <fstream>
#include <sstream>

namespace umlenkmagnet::testing {

/// The stored reference tracks, tests/reference_tracks.txt.
inline const reference::ReferenceTracks& storedReferenceTracks()
{
    static const reference::ReferenceTracks stored = [] {
        std::ifstream file(UMLENKMAGNET_REFERENCE_TRACKS, std::ios::binary);
        std::ostringstream text;
        // An unopened file inserts nothing here, so decode receives empty text.
        text << file.rdbuf();
        return reference::decode(text.str());
    }();
    return stored;
}

} // namespace umlenkmagnet::testing
