#pragma once

#include "picture_of_drawing_area.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace umlenkmagnet {

class SimulationModel;
struct DiagramDrawing;

// What the window prints on one page: its caption, the drawing area with its legend and
// read-out, the settings with their values and "Am Target" beside it, and the diagram
// beneath while it shows.
struct LessonPrintout {
    QString title;
    DrawingAreaTexts drawingArea;
    QStringList settings;  // one line a setting, its caption and its value
    QStringList atTarget;  // the read-out at the target, line by line
    const DiagramDrawing* diagram = nullptr;  // none while the diagram is hidden
};

/// Prints the page on the printer, dark on white, scaled as a whole to fit its printable
/// area whatever its size and orientation. Texts stay texts, so that they can be searched
/// and read aloud in a PDF.
void printLesson(QPrinter& printer, const SimulationModel& model, const LessonPrintout& printout);

} // namespace umlenkmagnet
