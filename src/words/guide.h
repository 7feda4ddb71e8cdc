#pragma once

#include <span>
#include <string_view>

namespace umlenkmagnet {

// The lesson's steps as the teachers' guide (docs/anleitung.md) gives them, for the program's
// "Anleitung": the build takes them from the guide, so that they stand there once.

/// The heading of the guide's section on the lesson: "Die Stunde Schritt für Schritt".
std::string_view guideLessonHeading();

/// The lesson's numbered steps in their order as plain text, one paragraph each.
std::span<const std::string_view> guideLessonSteps();

/// The guide's closing notes on the lesson, after its steps, one paragraph each.
std::span<const std::string_view> guideLessonNotes();

} // namespace umlenkmagnet
