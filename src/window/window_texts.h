#pragma once

#include <string_view>

namespace umlenkmagnet {

// The texts that the window alone shows, in UTF-8, beside its layout's captions
// (tform1.ui) and the texts it shares with the page (the core's interface_texts.h).
// %1, %2, ... stand for the parts filled in.

// The save dialogs: the titles of those that the page has no dialog for, the picture's
// file type, and the question before a file is replaced.
inline constexpr std::string_view kSavePictureTitle = "Bild speichern";
inline constexpr std::string_view kSaveDiagramPictureTitle = "Diagramm als Bild speichern";
inline constexpr std::string_view kSaveDiagramDataTitle = "Werte des Diagramms speichern";
inline constexpr std::string_view kPictureFileType = "PNG-Bild";
inline constexpr std::string_view kReplaceFileQuestion = "»%1« gibt es schon. Soll die Datei ersetzt werden?";

// The print dialog's title; its menu item's text is the core's, which the page's menu shares.
inline constexpr std::string_view kPrintTitle = "Drucken";

// The columns of the list of keys that "Tastenkürzel" shows.
inline constexpr std::string_view kKeysColumn = "Tasten";
inline constexpr std::string_view kMeaningColumn = "Wirkung";

// A setting as its scroll bar's tooltip and the printed page name it: its caption and its
// value; the field's names the quantity too.
inline constexpr std::string_view kSettingText = "%1: %2";
inline constexpr std::string_view kFieldScaleToolTip = "%1: Feldskala %2";

// The diagram's panel: what screen readers say about its parts.
inline constexpr std::string_view kDiagramAxisChoiceName = "Achse des Diagramms";
inline constexpr std::string_view kDiagramViewName = "Diagramm";
inline constexpr std::string_view kDiagramPanelName = "Diagramm der Fleckbreite";
// Where the panel shows the diagram too small to read, its picture opens it at its own size:
// the hint beneath the picture, and its description for screen readers then, after the
// diagram's sentence (%1).
inline constexpr std::string_view kEnlargeDiagramHint = "Zum Vergrößern klicken";
inline constexpr std::string_view kEnlargeDiagramDescription = "%1 Die Eingabetaste öffnet das Diagramm vergrößert.";

// The window's own scroll bars, which show where the window is too small for the layout.
inline constexpr std::string_view kWindowScrollBarHorizontalName = "Fenster waagerecht verschieben";
inline constexpr std::string_view kWindowScrollBarVerticalName = "Fenster senkrecht verschieben";

// A scroll bar's description for screen readers: the value as the screen shows it, such as
// "0,630", before what the bar sets.
inline constexpr std::string_view kValueDescriptionText = "%1. %2";

// A task's locked control's description for screen readers, the reason (%1) before what
// the control sets (%2).
inline constexpr std::string_view kLockedDescriptionText = "%1. %2";

} // namespace umlenkmagnet
