#include "diagram_panel.h"

#include "diagram_dialog.h"
#include "diagram_picture.h"
#include "diagram_view.h"
#include "diagram_worker.h"
#include "files/diagram_csv.h"
#include "output_file.h"
#include "panel_look.h"
#include "picture_png.h"
#include "qt_text.h"
#include "save_flow.h"
#include "window_texts.h"
#include "words/interface_texts.h"

#include <QComboBox>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QAbstractItemView>
#include <QVBoxLayout>

#include <algorithm>

namespace umlenkmagnet {

DiagramPanel::DiagramPanel(const FieldMap& fieldMap, const AxisCaptions& axes, SaveFlow& saves, QWidget* parent)
    : QFrame(parent)
    , m_saves(saves)
    , m_worker(new DiagramWorker(fieldMap, this))
    // Alt and the caption's first letter choose the axis.
    , m_axisLabel(new QLabel(QLatin1Char('&') + qtText(kDiagramAxisText.text), this))
    , m_axisBox(new QComboBox(this))
    , m_savePicture(new QPushButton(qtText(kSavePictureText.text), this))
    , m_saveData(new QPushButton(qtText(kSaveDataText.text), this))
    , m_view(new DiagramView(this))
{
    setObjectName(QStringLiteral("DiagramPanel"));
    // A raised panel like the window's own, whose colours the window gives it.
    lookLikeTheWindowsPanels(*this);

    m_axisBox->setObjectName(QStringLiteral("AxisBox"));
    m_view->setObjectName(QStringLiteral("DiagramView"));
    m_savePicture->setObjectName(QStringLiteral("SaveDiagramPicture"));
    m_saveData->setObjectName(QStringLiteral("SaveDiagramData"));
    m_axisLabel->setBuddy(m_axisBox);
    for (const auto& [axis, caption] : axes) {
        m_axisBox->addItem(caption, static_cast<int>(axis));
    }
    setAccessibleName(qtText(kDiagramPanelName));
    m_axisBox->setAccessibleName(qtText(kDiagramAxisChoiceName));
    // Qt names the box by its choice; its list of choices has the name instead.
    m_axisBox->view()->setAccessibleName(qtText(kDiagramAxisChoiceName));
    // What the panel needs with its controls in either place; they stand above the drawing
    // until the panel's shape says otherwise.
    m_needs.drawing = QSize(kDiagramWidth, kDiagramHeight);
    m_needs.column = shapeWith(ControlsPlace::Above);
    m_needs.row = shapeWith(ControlsPlace::Beside);
    arrangeControls(ControlsPlace::Above);

    connect(m_axisBox, &QComboBox::currentIndexChanged, this,
            [this] { setAxis(static_cast<Setting>(m_axisBox->currentData().toInt())); });
    connect(m_savePicture, &QPushButton::clicked, this, [this] { askAndSave(SavedDiagram::Picture); });
    connect(m_saveData, &QPushButton::clicked, this, [this] { askAndSave(SavedDiagram::Data); });
    connect(m_worker, &DiagramWorker::curvesReady, this, &DiagramPanel::showCurves);
    connect(m_view, &DiagramView::enlargementAsked, this, &DiagramPanel::showEnlarged);
    m_curves.axis = m_axis;
    redraw();
}

DiagramPanel::~DiagramPanel() = default;

void DiagramPanel::follow(const TracerSettings& settings, const std::optional<TracerSettings>& comparison)
{
    m_settings = settings;
    m_comparison = comparison;
    m_worker->request(m_axis, settings);
    redraw();
}

void DiagramPanel::setAxis(Setting axis)
{
    if (axis == m_axis) {
        return;
    }
    m_axis = axis;
    m_axisBox->setCurrentIndex(m_axisBox->findData(static_cast<int>(axis)));
    // Curves along the other axis say nothing here; the axes show until the new ones come.
    m_curves = DiagramCurves{axis, m_settings, {}};
    m_worker->request(m_axis, m_settings);
    redraw();
}

// Above the drawing the axis stands beside its caption, over the two buttons; beside the
// drawing every control has a line of its own.
void DiagramPanel::arrangeControls(ControlsPlace place)
{
    m_controlsPlace = place;
    // Replacing the layout keeps the widgets; they go into the new one.
    delete layout();
    auto* controls = new QVBoxLayout;
    if (place == ControlsPlace::Above) {
        auto* axisRow = new QHBoxLayout;
        axisRow->addWidget(m_axisLabel);
        axisRow->addWidget(m_axisBox, 1);
        auto* buttonRow = new QHBoxLayout;
        buttonRow->addWidget(m_savePicture);
        buttonRow->addWidget(m_saveData);
        buttonRow->addStretch();
        controls->addLayout(axisRow);
        controls->addLayout(buttonRow);
    } else {
        for (QWidget* control : std::initializer_list<QWidget*>{m_axisLabel, m_axisBox, m_savePicture, m_saveData}) {
            controls->addWidget(control);
        }
        controls->addStretch();
    }
    auto* panel = new QBoxLayout(place == ControlsPlace::Above ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    panel->addLayout(controls);
    panel->addWidget(m_view, 1);
    // A new layout misses the resize that called for it; it places the controls at once instead.
    panel->activate();
}

// The panel's smallest size keeps the drawing at half its size; where the window's layout
// would otherwise shrink below readable text, the panel gives way below it, down to its controls.
PanelShape DiagramPanel::shapeWith(ControlsPlace place)
{
    arrangeControls(place);
    const QSize chrome = sizeHint() - m_view->sizeHint();
    return {chrome, (chrome + m_needs.drawing / 2).expandedTo(minimumSizeHint())};
}

// The controls stand where they leave the drawing the more room.
void DiagramPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const auto scaleWith = [this](const PanelShape& shape) {
        const QSize room = size() - shape.chrome;
        return std::min(static_cast<double>(room.width()) / m_needs.drawing.width(),
                        static_cast<double>(room.height()) / m_needs.drawing.height());
    };
    const ControlsPlace place =
        scaleWith(m_needs.row) > scaleWith(m_needs.column) ? ControlsPlace::Beside : ControlsPlace::Above;
    if (place != m_controlsPlace) {
        arrangeControls(place);
    }
}

// The diagram leaves with its panel; a window minimised keeps it for its return.
void DiagramPanel::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (m_enlarged != nullptr && !event->spontaneous()) {
        m_enlarged->close();
    }
}

void DiagramPanel::showEnlarged()
{
    if (m_enlarged == nullptr) {
        m_enlarged = new DiagramDialog(this);
        // The window's controls stand right of its drawing area; the diagram first comes
        // over the drawing area, at the window's left edge, so that they stay in view.
        const QWidget* form = window();
        m_enlarged->move(form->frameGeometry().left(), form->geometry().top());
    }
    m_enlarged->showDrawing(m_drawing);
    m_enlarged->show();
    m_enlarged->raise();
    m_enlarged->activateWindow();
}

void DiagramPanel::showCurves(const DiagramCurves& curves)
{
    // Curves that arrive after the axis changed belong to the old one.
    if (curves.axis != m_axis) {
        return;
    }
    m_curves = curves;
    redraw();
    emit curvesShown();
}

void DiagramPanel::redraw()
{
    m_drawing = drawDiagram(m_curves, m_settings, m_comparison, decimalSeparatorOf());
    m_view->show(m_drawing);
    if (m_enlarged != nullptr) {
        m_enlarged->showDrawing(m_drawing);
    }
}

QString DiagramPanel::saveOutput(SavedDiagram kind, const QString& path, const CsvFormat& format) const
{
    const QByteArray contents = kind == SavedDiagram::Picture
        ? pngBytes(diagramPicture(m_drawing))
        : QByteArray::fromStdString(diagramCsv(m_curves, format));
    return writeAllOrNone({OutputFile{QString(), path, contents}});
}

void DiagramPanel::askAndSave(SavedDiagram kind)
{
    const bool picture = kind == SavedDiagram::Picture;
    const QString name = qtText(proposedFileName(kind, m_axis, m_settings, m_comparison ? &*m_comparison : nullptr));
    m_saves.save(picture ? SavedFileType::Picture : SavedFileType::Table,
                 qtText(picture ? kSaveDiagramPictureTitle : kSaveDiagramDataTitle), name,
                 [this, kind](const QString& path, const CsvFormat& format) { return saveOutput(kind, path, format); });
}

} // namespace umlenkmagnet
