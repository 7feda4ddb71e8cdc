/*
 * Ties the axis box, the view and a background worker into one window. The shared state is the
 * axis, the last run's settings, the curves and the drawing made from them; redraw rebuilds the
 * drawing from curves and settings and hands it to the view. Both follow and setAxis send the
 * worker a request and return without waiting; its answer comes later through curvesReady to
 * showCurves, which takes it only if the axis still matches. Saving reads the same drawing and
 * curves, so a file holds what the window last drew.
 */
#include "diagram_window.h"

#include "diagram_csv.h"
#include "diagram_picture.h"
#include "diagram_view.h"
#include "diagram_worker.h"
#include "interface_texts.h"
#include "output_file.h"
#include "picture_png.h"
#include "qt_text.h"
#include "save_file_names.h"
#include "window_texts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace umlenkmagnet {

namespace {

// Both CSV choices share the pattern *.csv and differ only in their names, so askAndSave tells
// them apart by the whole filter text returned here.
QString csvFilter(std::string_view name)
{
    return qtText(name) + QStringLiteral(" (*.csv)");
}

} // namespace

DiagramWindow::DiagramWindow(const FieldMap& fieldMap, const AxisCaptions& axes, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_worker(new DiagramWorker(fieldMap, this))
    , m_axisBox(new QComboBox(this))
    , m_view(new DiagramView(this))
{
    setWindowTitle(qtText(kDiagramWindowTitle));
    m_axisBox->setObjectName(QStringLiteral("AxisBox"));
    m_view->setObjectName(QStringLiteral("DiagramView"));
    // Alt and the caption's first letter choose the axis.
    auto* axisLabel = new QLabel(QLatin1Char('&') + qtText(kDiagramAxisText.text), this);
    axisLabel->setBuddy(m_axisBox);
    for (const auto& [axis, caption] : axes) {
        m_axisBox->addItem(caption, static_cast<int>(axis));
    }
    m_axisBox->setAccessibleName(qtText(kDiagramAxisChoiceName));
    auto* savePicture = new QPushButton(qtText(kSavePictureText.text), this);
    auto* saveData = new QPushButton(qtText(kSaveDataText.text), this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(axisLabel);
    controls->addWidget(m_axisBox);
    controls->addStretch();
    controls->addWidget(savePicture);
    controls->addWidget(saveData);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_view, 1);

    // Connected only after the box is filled: the first addItem selects its entry and signals a
    // changed index, which would otherwise reach setAxis during construction.
    connect(m_axisBox, &QComboBox::currentIndexChanged, this,
            [this] { setAxis(static_cast<Setting>(m_axisBox->currentData().toInt())); });
    connect(savePicture, &QPushButton::clicked, this, [this] { askAndSave(SavedDiagram::Picture); });
    connect(saveData, &QPushButton::clicked, this, [this] { askAndSave(SavedDiagram::Data); });
    connect(m_worker, &DiagramWorker::curvesReady, this, &DiagramWindow::showCurves);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    // The first redraw comes before any curves, so the empty ones must already name the axis.
    m_curves.axis = m_axis;
    redraw();
}

// The worker is a child object, so it is deleted after this class's members are gone. Its
// destructor joins its threads, which may take until each has finished the position it is
// computing.
DiagramWindow::~DiagramWindow() = default;

void DiagramWindow::follow(const TracerSettings& settings)
{
    m_settings = settings;
    m_worker->request(m_axis, settings);
    // Draws the new settings over the curves already there, so the marker need not wait for the
    // worker.
    redraw();
}

void DiagramWindow::setAxis(Setting axis)
{
    if (axis == m_axis) {
        return;
    }
    // Must precede setCurrentIndex, whose signal calls setAxis again: that inner call then finds
    // the axis unchanged and returns at the comparison above.
    m_axis = axis;
    m_axisBox->setCurrentIndex(m_axisBox->findData(static_cast<int>(axis)));
    // Curves along the other axis say nothing here; the axes show until the new ones come.
    m_curves = DiagramCurves{axis, m_settings, {}};
    m_worker->request(m_axis, m_settings);
    redraw();
}

void DiagramWindow::showCurves(const DiagramCurves& curves)
{
    // Curves that arrive after the axis changed belong to the old one.
    if (curves.axis != m_axis) {
        return;
    }
    // Only the axis is compared, so curves for slightly older settings are shown too; redraw
    // combines them with the latest settings.
    m_curves = curves;
    redraw();
    emit curvesShown();
}

void DiagramWindow::redraw()
{
    m_drawing = drawDiagram(m_curves, m_settings, decimalSeparatorOf());
    m_view->show(m_drawing);
}

QString DiagramWindow::saveOutput(SavedDiagram kind, const QString& path, const CsvFormat& format) const
{
    // The picture comes from the stored drawing and ignores the format; the table comes from the
    // curves.
    const QByteArray contents = kind == SavedDiagram::Picture
        ? pngBytes(diagramPicture(m_drawing))
        : QByteArray::fromStdString(diagramCsv(m_curves, format));
    return writeAllOrNone({OutputFile{QString(), path, contents}});
}

void DiagramWindow::askAndSave(SavedDiagram kind)
{
    const bool picture = kind == SavedDiagram::Picture;
    const QString title = qtText(picture ? kSaveDiagramPictureTitle : kSaveDiagramDataTitle);
    const QDir folder(m_saveFolder.isEmpty() ? QDir::homePath() : m_saveFolder);
    // Passing both values to one arg call fills the two places in a single pass, so a percent sign
    // in the first could not be taken for a place.
    const QString name = qtText(kDiagramFileName)
                             .arg(qtText(settingName(m_axis)), picture ? QStringLiteral("png") : QStringLiteral("csv"));
    const std::string separator = decimalSeparatorOf();
    const QString spreadsheet = csvFilter(kSpreadsheetCsvText.text);
    const QString comma = csvFilter(kCommaCsvText.text);
    QFileDialog dialog(this, title, folder.filePath(freeFileName(folder, name)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (picture) {
        dialog.setNameFilter(qtText(kPictureFileType) + QStringLiteral(" (*.png)"));
        dialog.setDefaultSuffix(QStringLiteral("png"));
    } else {
        dialog.setNameFilters({spreadsheet, comma});
        dialog.selectNameFilter(spreadsheetCsvIsDefault(separator) ? spreadsheet : comma);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = picture ? withPictureSuffix(dialog.selectedFiles().constFirst())
                                 : dialog.selectedFiles().constFirst();
    // Remembered before writing, so the next dialog opens in this folder even if the save fails.
    m_saveFolder = QFileInfo(path).absolutePath();
    // For a picture no filter matches and kCommaCsv results, which saveOutput does not use.
    const CsvFormat format = dialog.selectedNameFilter() == spreadsheet ? spreadsheetCsv(separator) : kCommaCsv;
    if (const QString failure = saveOutput(kind, path, format); !failure.isEmpty()) {
        QMessageBox::warning(this, title, failure);
    }
}

} // namespace umlenkmagnet
