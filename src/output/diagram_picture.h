#pragma once

#include "diagram/diagram_drawing.h"

#include <QImage>

class QPainter;

namespace umlenkmagnet {

/// Paints the diagram in its own pixels through the painter, which may scale them: lines,
/// then marks, then texts, in the fonts of the saved pictures.
void paintDiagram(QPainter& painter, const DiagramDrawing& drawing);

/// The diagram as a picture of its own fixed size on white, the same on every screen.
QImage diagramPicture(const DiagramDrawing& drawing);

} // namespace umlenkmagnet
