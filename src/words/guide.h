#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace umlenkmagnet {

// The lesson's steps as the teachers' guide (docs/anleitung.md) gives them, for the program's
// "Anleitung": the build takes them from the guide, so that they stand there once.

/// The heading of the guide's section on the lesson: "Die Stunde Schritt für Schritt".
std::string_view guideLessonHeading();

/// The lesson's steps in their order as plain text, one paragraph each, then the guide's
/// closing notes on the section.
std::span<const std::string_view> guideLessonSteps();

/// How many of guideLessonSteps() are the guide's numbered steps; the paragraphs after them
/// are its closing notes, which a list of the steps shows without a number.
std::size_t guideLessonStepCount();

} // namespace umlenkmagnet
