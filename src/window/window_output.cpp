/*
 * Turns what the model and the read-out's label hold into a picture, CSV tables or a printed page.
 * Nothing is cached: each call reads both afresh, so the output shows their state at that moment.
 * Clipboard and picture file share drawingAreaImage, and askAndSave leads back through SaveFlow's
 * callback to save, so a file chosen in a dialog gets the same bytes as one saved by path.
 */
#include "window_output.h"

#include "lesson_printout.h"
#include "output_file.h"
#include "picture_png.h"
#include "qt_text.h"
#include "save_flow.h"
#include "simulation/simulation_model.h"
#include "window_texts.h"
#include "words/interface_texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

namespace umlenkmagnet {

WindowOutput::WindowOutput(QWidget* window, const SimulationModel& model, const QLabel& readout, SaveFlow& saves)
    : m_window(window)
    , m_model(model)
    , m_readout(readout)
    , m_saves(saves)
{
}

DrawingAreaTexts WindowOutput::drawingAreaTexts() const
{
    // The read-out's text is its label's, which follows the dispersion's scroll bar.
    TextBox readout = m_model.readoutBox(decimalSeparatorOf());
    // The label's whole text becomes the box's single entry, replacing the model's lines; the rest
    // of the box stays as the model made it.
    readout.lines = {m_readout.text().toStdString()};
    return {m_model.legendBox(decimalSeparatorOf()), readout};
}

QImage WindowOutput::drawingAreaImage() const
{
    return pictureOfDrawingArea(m_model, drawingAreaTexts());
}

void WindowOutput::copyPicture() const
{
    QGuiApplication::clipboard()->setImage(drawingAreaImage());
}

QByteArray WindowOutput::tracksTable(const CsvFormat& format) const
{
    return QByteArray::fromStdString(m_model.shownTracksCsv(format));
}

QByteArray WindowOutput::electronsTable(const CsvFormat& format) const
{
    return QByteArray::fromStdString(m_model.shownElectronsCsv(format));
}

QByteArray WindowOutput::contentsOf(SavedOutput kind, const CsvFormat& format) const
{
    switch (kind) {
    case SavedOutput::Picture:
        return pngBytes(drawingAreaImage());
    case SavedOutput::Tracks:
        return tracksTable(format);
    case SavedOutput::Electrons:
        return electronsTable(format);
    }
    // Without a default case, a compiler that checks switches over enums can report a new kind
    // left out above; only a value outside the three gets here and yields empty contents.
    return {};
}

QString WindowOutput::save(SavedOutput kind, const QString& path, const CsvFormat& format) const
{
    return writeAllOrNone({OutputFile{QString(), path, contentsOf(kind, format)}});
}

void WindowOutput::askAndSave(SavedOutput kind, const TracerSettings& settings) const
{
    // Null when no comparison is held.
    const TracerSettings* comparison = m_model.comparisonSettings() ? &*m_model.comparisonSettings() : nullptr;
    const QString proposed = QString::fromStdString(proposedFileName(kind, settings, comparison));
    const bool picture = kind == SavedOutput::Picture;
    const QString title = picture                          ? qtText(kSavePictureTitle)
                          : kind == SavedOutput::Electrons ? qtText(kSaveElectronsTitleText.text)
                                                           : qtText(kSaveTracksTitleText.text);
    // The callback holds this object by pointer, which must therefore outlive it. The contents are
    // made when it runs, from the model as it is then, whereas the proposed name is already fixed.
    m_saves.save(picture ? SavedFileType::Picture : SavedFileType::Table, title, proposed,
                 [this, kind](const QString& path, const CsvFormat& format) { return save(kind, path, format); });
}

void WindowOutput::print(const std::function<void(QPrinter&)>& printOn) const
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that the dialog starts from the portrait page and printOn
    // gets the printer with the user's choices; cancelling prints nothing.
    printer.setPageLayout(worksheetPageLayout(QPageLayout::Portrait));
    QPrintDialog dialog(&printer, m_window);
    dialog.setWindowTitle(qtText(kPrintTitle));
    if (dialog.exec() == QDialog::Accepted) {
        printOn(printer);
    }
}

} // namespace umlenkmagnet
