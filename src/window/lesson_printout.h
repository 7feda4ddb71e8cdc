#pragma once

#include "picture_of_drawing_area.h"
#include "words/worksheet.h"

#include <QPageLayout>

class QPrinter;

namespace umlenkmagnet {

class SimulationModel;
struct DiagramDrawing;

// What the window prints: the worksheet's content, the texts over the drawing area and the
// diagram while it shows.
struct LessonPrintout {
    WorksheetContent content;
    DrawingAreaTexts drawingArea;
    const DiagramDrawing* diagram = nullptr;  // none while the diagram is hidden
};

/// A4 in the orientation, with the worksheet's margins, for the print dialog and the printer.
QPageLayout worksheetPageLayout(QPageLayout::Orientation orientation);

/// Prints the worksheet on one A4 sheet in the orientation the printer has, every block where
/// the core's description places it, dark on white. Texts stay texts, so that they can be
/// searched and read aloud in a PDF.
void printLesson(QPrinter& printer, const SimulationModel& model, const LessonPrintout& printout);

} // namespace umlenkmagnet
