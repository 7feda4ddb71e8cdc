#include "tform1.h"

#include "colour_image.h"
#include "control_descriptions.h"
#include "diagram_host.h"
#include "diagram_panel.h"
#include "drawing_area_menu.h"
#include "form_accessible.h"
#include "full_screen.h"
#include "help_dialogs.h"
#include "layout_font.h"
#include "lesson_printout.h"
#include "measurement_labels.h"
#include "electrons_view.h"
#include "physics_views.h"
#include "picture/colour.h"
#include "qt_text.h"
#include "scaled_layout.h"
#include "scroll_bar_accessible.h"
#include "setting_controls.h"
#include "simulation/worksheet_content.h"
#include "task_dialogs.h"
#include "task_host.h"
#include "ui_tform1.h"
#include "window_bounds.h"
#include "window_menus.h"
#include "window_output.h"
#include "window_zoom.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

namespace umlenkmagnet {

namespace {

constexpr QRect kRestoredBounds(160, 149, 1097, 797);
// Room for the frame a window manager puts round the window, title bar included, so that
// restored bounds moved onto a small screen keep the title bar on it.
constexpr QMargins kWindowFrameAllowance(8, 32, 8, 8);

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    // The model keeps its picture in the order in which Qt copies it to the screen as it is.
    , m_model(gradientMapColours(), uniformMapColours, PixelOrder::Argb)
    , m_saveFlow(this)
{
    // Screen readers hear the scroll bars' values as the labels beside them show them.
    ScrollBarAccessible::install();
    // They hear the window's parts in the roles they play, and not those the info panel covers.
    FormAccessible::install();
    ui->setupUi(this);
    m_controls = new SettingControls(*ui, this);
    // The target's rectangle is the simulation's own fact, which the command line and the web page share.
    const TargetRect target;
    ui->Shape1->setGeometry(target.left, target.top, target.width, target.height);
    ui->Shape1->setBrushColor(QColor(toQRgb(kTargetFill)));
    // The legend and the read-out stand where the model places them, as in every front end.
    m_measurements = std::make_unique<MeasurementLabels>(m_model, *ui->Label5, *ui->Label6, *ui->Label7);
    // The drawing area shows the model's layers over the map and the target that Image1,
    // Image2 and Shape1 show; where the layout shows at 1:1, the model's whole picture over them.
    ui->PaintBox1->showPictureOf(m_model.picture());
    applyLayoutFonts(*this, {ui->Panel1, ui->Panel2, ui->Button5});
    // Labels take the width of their text, as the read-out does after each change.
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        label->adjustSize();
    }
    // The motion's bar is a part of the layout, placed and scaled with the controls.
    m_physics = new PhysicsViews(this, ui->PaintBox1, ui->Panel1);
    m_layout = std::make_unique<ScaledLayout>(this);
    setGeometry(boundsWithin(kRestoredBounds, screen()->availableGeometry(), kWindowFrameAllowance));
    m_output = std::make_unique<WindowOutput>(this, m_model, *ui->Label5, m_saveFlow);
    connectHandlers();
    setUpMenu();
    setUpKeyboard();
    m_controls->followValues();
    describeControls(*this, m_menu->menu());
    m_controls->nameBars();
    FormAccessible::followCovers(*this);
}

TForm1::~TForm1() = default;

void TForm1::connectHandlers()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ui->ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ui->ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    // A radio button's click counts when it becomes checked, by the user or by the program;
    // clicking the one already checked changes nothing.
    connect(ui->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RadioButton1Click();
        }
    });
    connect(ui->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RadioButton2Click();
        }
    });
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
}

// The menu bar and the drawing area's menu share the actions; the zoom, the diagram and the
// full screen enable and tick their own. The menu bar is made after the layout was recorded,
// so that it stays at its own size above the layout, whatever the zoom.
void TForm1::setUpMenu()
{
    m_menus = new WindowMenus(this);
    m_menu = new DrawingAreaMenu(this, *m_menus, ui->PaintBox1, ui->Label5, ui->Panel3);
    m_zoom = new WindowZoom(this, *m_layout, ui->PaintBox1, *m_controls, *m_menus);
    m_diagram = std::make_unique<DiagramHost>(this, *ui, *m_controls, m_model.fieldMap(), m_saveFlow,
                                              m_zoom->layoutZoom(), m_menus->action(MenuCommand::OpenDiagram));
    m_fullScreen = new FullScreen(this, *m_zoom, m_menus->action(MenuCommand::FullScreen));
    m_help = new HelpDialogs(this);
    m_taskDialogs = new TaskDialogs(this, *m_controls);
    m_task = new TaskHost(this, *ui, *m_controls, m_zoom->layoutZoom());
        m_physics->setUp(m_model, [this] { return settingsFromControls(); }, m_zoom->layoutZoom(), *m_output, m_menu->menu(),
                     *m_menus);
    connectMenu();
}

// Each item does what its handler does, from the menu bar and the drawing area's menu alike.
// "Info" and "Beenden" do what "Info" and "Ende" do; "Beenden" stays in reach while the info
// panel covers the buttons.
void TForm1::connectMenu()
{
    const auto bind = [this](MenuCommand command, auto handler) {
        connect(m_menus->action(command), &QAction::triggered, this, handler);
    };
    bind(MenuCommand::SavePicture, [this] { m_output->askAndSave(SavedOutput::Picture, settingsFromControls()); });
    bind(MenuCommand::SaveTracks, [this] { m_output->askAndSave(SavedOutput::Tracks, settingsFromControls()); });
    bind(MenuCommand::Print, [this] { print(); });
    bind(MenuCommand::Quit, [this] { Button3Click(); });
    bind(MenuCommand::CopyPicture, [this] { copyPicture(); });
    bind(MenuCommand::HoldComparison, [this] { holdComparison(); });
    bind(MenuCommand::ClearComparison, [this] { clearComparison(); });
    bind(MenuCommand::Info, [this] { Button2Click(); });
    bind(MenuCommand::Guide, [this] { m_help->showGuide(); });
    bind(MenuCommand::Shortcuts, [this] { m_help->showShortcuts(); });
    bind(MenuCommand::About, [this] { m_help->showAbout(); });
    bind(MenuCommand::Share, [this] { m_taskDialogs->showShare(shownView()); });
    bind(MenuCommand::SetTask, [this] { m_taskDialogs->showSetTask(settingsFromControls()); });
    bind(MenuCommand::CheckCode, [this] { m_taskDialogs->showCheckCode(m_model.task(), m_model.fieldMap()); });
    // The diagram marks the settings shown as soon as it shows.
    connect(m_diagram.get(), &DiagramHost::opened, this, &TForm1::followInDiagram);
}

void TForm1::setUpKeyboard()
{
    // Return and Enter click a button with the focus, as Space does.
    for (QPushButton* button : {ui->Button1, ui->Button2, ui->Button3, ui->Button4, ui->Button5}) {
        button->setAutoDefault(true);
    }
    // Escape leaves the info panel as "Zurück" does, and otherwise the full screen.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] {
        if (ui->Panel3->isVisible()) {
            ui->Button5->click();
        } else {
            m_fullScreen->leave();
        }
    });
}

void TForm1::applySettings(const TracerSettings& settings)
{
    // Every control that takes a new value reruns through its handler, so only when none
    // did are the tracks still missing.
    const TracerSettings before = settingsFromControls();
    m_controls->setValues(settings);
    if (settingsFromControls() == before) {
        ui->Button1->click();
    }
}

void TForm1::showStart(const StartRequest& request)
{
    ui->PaintBox1->repaintChanges(m_model.start(request));
    if (m_model.task()) {
        m_task->open(*m_model.task());
        m_task->follow(m_model.taskView());
    }
    // Where nothing was asked for, the model shows nothing new and the window stays as it was.
    if (!m_model.shownSettings()) {
        return;
    }
    // The controls show the settings of the tracks drawn, as their handlers would have left them.
    m_controls->setQuietly(*m_model.shownSettings());
    placeTarget();
    ui->Image1->setVisible(ui->RadioButton1->isChecked());
    ui->Image2->setVisible(!ui->RadioButton1->isChecked());
    m_measurements->showReadout();
    showMeasurements();
    followInDiagram();
    m_physics->follow();
}

void TForm1::start()
{
    ui->Button1->click();
}

QString TForm1::readout() const
{
    return ui->Label5->text();
}

LessonPrintout TForm1::printout() const
{
    const ShownPanels panels{diagramShown(), m_physics->electrons().shown()};
    return {worksheetContent(m_model, windowTitle().toStdString(), m_controls->shownSettings(), panels,
                             decimalSeparatorOf()),
            m_output->drawingAreaTexts(), diagramShown() ? &diagramPanel()->drawing() : nullptr};
}

void TForm1::printTo(QPrinter& printer) const
{
    printLesson(printer, m_model, printout());
}

void TForm1::print()
{
    m_output->print([this](QPrinter& printer) { printTo(printer); });
}

TracerSettings TForm1::settingsFromControls() const
{
    // The target is placed in layout pixels, which are the map's, whatever the window's scale.
    const QRect target = m_layout->geometry(ui->Shape1);
    return m_controls->settings(TargetRect{target.left(), target.top(), target.width(), target.height()});
}

// What "Teilen …" opens again: the settings as the controls show them, the comparison
// held, the diagram's axis while it shows, and the task while one is open.
AddressView TForm1::shownView() const
{
    return {settingsFromControls(), m_model.comparisonSettings(),
            diagramShown() ? std::optional(diagramPanel()->axis()) : std::nullopt, m_model.task()};
}

void TForm1::Button1Click()
{
    ++m_runCount;
    ui->PaintBox1->repaintChanges(m_model.run(settingsFromControls()));
    showMeasurements();
    followInDiagram();
    m_physics->follow();
    m_task->follow(m_model.taskView());
}

// The diagram computes on its own thread; the tracks are shown before it starts. It shows
// the comparison held too, so it follows when that is held or cleared as well.
void TForm1::followInDiagram()
{
    m_diagram->follow(m_model.shownSettings().value_or(settingsFromControls()), m_model.comparisonSettings());
}

void TForm1::openDiagram()
{
    m_diagram->open();
}

void TForm1::openDiagram(Setting axis)
{
    openDiagram();
    diagramPanel()->setAxis(axis);
}

void TForm1::closeDiagram()
{
    m_diagram->close();
}

bool TForm1::diagramShown() const
{
    return m_diagram->shown();
}

DiagramPanel* TForm1::diagramPanel() const
{
    return m_diagram->panel();
}

void TForm1::holdComparison()
{
    ui->PaintBox1->repaintChanges(m_model.holdShownTracks());
    showMeasurements();
    followInDiagram();
}

void TForm1::clearComparison()
{
    ui->PaintBox1->repaintChanges(m_model.clearComparison());
    showMeasurements();
    followInDiagram();
}

// The read-out "Am Target", the legend and the menu's states, after every run and change of the layer.
void TForm1::showMeasurements()
{
    m_measurements->showMeasurements();
    m_menus->setStates(m_model.menuStates());
}

QString TForm1::spotReadout() const
{
    return m_measurements->atTargetText();
}

QString TForm1::shownValue(const QScrollBar* bar) const
{
    return m_controls->row(bar).value->text();
}

// Shape1's top follows ScrollBar3, in layout pixels, which are the map's.
void TForm1::placeTarget()
{
    QRect target = m_layout->geometry(ui->Shape1);
    target.moveTop(ui->ScrollBar3->value());
    m_layout->setGeometry(ui->Shape1, target);
}

void TForm1::ScrollBar1Change()
{
    ui->Button1->click();
}

void TForm1::ScrollBar2Change()
{
    ui->Button1->click();
    m_measurements->showReadout();
}

void TForm1::ScrollBar3Change()
{
    placeTarget();
    ui->Button1->click();
}

void TForm1::RadioButton1Click()
{
    ui->Image1->show();
    ui->Image2->hide();
    ui->Button1->click();
}

void TForm1::RadioButton2Click()
{
    ui->Image2->show();
    ui->Image1->hide();
    ui->Button1->click();
}

void TForm1::Button4Click()
{
    ui->ScrollBar1->setValue(kExampleFieldScale);
    ui->ScrollBar2->setValue(kExampleDispersion);
    ui->Button1->click();
}

void TForm1::Button3Click()
{
    close();
}

void TForm1::Button2Click()
{
    ui->Panel3->show();
    shieldCoveredControls(true);
    ui->Button5->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button5Click()
{
    ui->Panel3->hide();
    // "Start" takes the click made by the program only once it is enabled again.
    shieldCoveredControls(false);
    ui->Button2->setFocus(Qt::OtherFocusReason);
    // The uncovered window paints its map, target and read-out before the tracks are drawn
    // again, and input that arrived meanwhile is handled first, as the rerun would otherwise
    // hold it back.
    QCoreApplication::processEvents();
    ui->Button1->click();
}

// The info panel hides the controls beneath it from the mouse; disabled, they also leave
// the tab order and take no keys.
void TForm1::shieldCoveredControls(bool shielded)
{
    ui->Panel1->setEnabled(!shielded);
    ui->Panel2->setEnabled(!shielded);
    // Hidden too, so that screen readers do not find them showing beneath it.
    ui->Panel1->setVisible(!shielded);
    ui->Panel2->setVisible(!shielded);
    // The menus' items that act on the simulation are out of reach with them.
    m_menus->setSimulationCovered(shielded);
    // The diagram beside the info panel is out of reach as well, so that Escape and the
    // keys go to the info panel alone.
    m_diagram->setReachable(!shielded);
    // So are the motion's bar and the probe's cross over the drawing area.
    m_physics->setReachable(!shielded);
}

} // namespace umlenkmagnet
