#pragma once

#include "files/csv_format.h"
#include "files/saved_file_name.h"
#include "picture_of_drawing_area.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QLabel;
class QPrinter;
class QWidget;

namespace umlenkmagnet {

class SaveFlow;
class SimulationModel;
struct TracerSettings;

// What the window gives out: the drawing area's picture on the clipboard and in a file, the
// tracks shown in a file, each as the command line writes it, and the page on a printer.
class WindowOutput {
public:
    /// The drawing area shows the model's picture with the read-out's label over it; the
    /// dialogs belong to the window and the saves go through its saves.
    WindowOutput(QWidget* window, const SimulationModel& model, const QLabel& readout, SaveFlow& saves);

    /// The legend and the read-out over the drawing area, the read-out's text as its label shows it.
    DrawingAreaTexts drawingAreaTexts() const;

    /// The drawing area's own picture, one pixel per map pixel.
    QImage drawingAreaImage() const;

    /// Puts the drawing area's picture on the clipboard.
    void copyPicture() const;

    /// The tracks shown as CSV of the given kind, with the held comparison's after them.
    QByteArray tracksTable(const CsvFormat& format) const;

    /// The electrons' table of the tracks shown as CSV of the given kind.
    QByteArray electronsTable(const CsvFormat& format) const;

    /// Writes the picture (PNG), the tracks or the electrons' table (CSV) to the path, completely or not at all.
    /// Returns an empty string on success, otherwise the German reason.
    QString save(SavedOutput kind, const QString& path, const CsvFormat& format) const;

    /// Asks for a file named after the settings shown and writes the picture, the tracks or the electrons to it.
    void askAndSave(SavedOutput kind, const TracerSettings& settings) const;

    /// Asks for a printer and prints on it.
    void print(const std::function<void(QPrinter&)>& printOn) const;

private:
    QByteArray contentsOf(SavedOutput kind, const CsvFormat& format) const;

    QWidget* m_window;
    const SimulationModel& m_model;
    const QLabel& m_readout;
    SaveFlow& m_saves;
};

} // namespace umlenkmagnet
