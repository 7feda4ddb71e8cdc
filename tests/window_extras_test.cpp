// The window's extras: the drawing area's context menu with copy and save, the scroll bars'
// values beside their captions and in their tooltips, keyboard and screen-reader access, the
// radio buttons' look, and Qt's own texts in German.

#include "colour_image.h"
#include "form_control.h"
#include "picture/colour.h"
#include "program_run.h"
#include "qt_text.h"
#include "qt_translation.h"
#include "simulation/beam_tracer.h"
#include "tform1.h"
#include "window_texts.h"
#include "words/interface_texts.h"
#include "words/readout.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace umlenkmagnet;

using Action = std::function<void(TForm1&)>;
// Selects the route a row of menuActions() takes: CopyPicture goes through Ctrl+C and the
// clipboard, while the other two are turned into a SavedOutput and handed to saveOutput() with a
// path, so no file dialog has to be answered.
enum class MenuEntry { CopyPicture, SavePicture, SaveTracks };
// Test data columns keep their values by meta-type, so addColumn() and QFETCH need these
// declarations for the types that Qt does not know. They stand outside the unnamed namespace
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(MenuEntry)
Q_DECLARE_METATYPE(TracerSettings)

namespace {

// Builds a click to be carried out later. Qt Test fills the data tables before init() creates the
// row's window, so a row can only hold a function that receives the form. The name is kept as a
// bare pointer and must outlive the action, as a string literal does.
Action click(const char* name)
{
    return [name](TForm1& form) { QTest::mouseClick(control<QAbstractButton>(form, name), Qt::LeftButton); };
}

// Through the window, as the platform delivers it, so that Qt turns the click into a context-menu request.
Action rightClick(const char* name, QPoint position)
{
    return [name, position](TForm1& form) {
        // The position is given in the control's own coordinates and mapped to the form's, since
        // the event goes to the native window. That window handle exists once the form has been
        // shown, which init() has done.
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, control(form, name)->mapTo(&form, position));
    };
}

// Sends a key to whatever has the focus when the action runs, not when the row is built. After
// click("Button1"), for example, the key goes to the widget that holds the focus then. A focus
// widget must exist, so the window has to be active.
Action keyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [key, modifiers](TForm1&) { QTest::keyClick(QApplication::focusWidget(), key, modifiers); };
}

// Chains two actions into one table entry, the first completing before the second starts. Both are
// captured by value, so temporaries may be passed and the result may itself be chained.
Action both(const Action& first, const Action& second)
{
    return [first, second](TForm1& form) {
        first(form);
        second(form);
    };
}

// What the command line writes for the same settings and the given output option, after
// the option given before it, if any.
QByteArray commandLineOutput(const TracerSettings& settings, const QString& before, const QString& option,
                             const QString& path)
{
    QStringList arguments = argumentsOf(settings);
    if (!before.isEmpty()) {
        arguments << before;
    }
    const Outcome outcome = runProgram(arguments << option << path);
    // An empty result stands for a failed run as well as for a file that cannot be read. Callers
    // that could mistake it for a valid result have to check for it.
    if (outcome.exitCode != 0) {
        return {};
    }
    // With "-" as the path the output is taken from standard output, and no file is looked for.
    if (path == QLatin1String("-")) {
        return outcome.standardOutput;
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The common case without a preceding option: an empty string for it adds no argument at all.
QByteArray commandLineOutput(const TracerSettings& settings, const QString& option, const QString& path)
{
    return commandLineOutput(settings, QString(), option, path);
}

// Hidden and system entries are listed too, so that a temporary file left behind by a save shows
// up in the comparison and not just the file that was asked for.
QStringList folderEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Asks for the text the way a screen reader would, through the accessibility interface instead of
// the widget's properties. The interface belongs to Qt and is not deleted here; a widget without
// one yields an empty text.
QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

} // namespace

// Runs each table row against a window of its own: a _data() slot fills the rows, then init(), the
// test slot and cleanup() run once per row. Changes to settings, zoom or focus therefore end with
// the row, while the locale, the translators and the clipboard belong to the whole process and
// need explicit care.
class WindowExtrasTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drawingAreaMenu_data();
    void drawingAreaMenu();
    void menuActions_data();
    void menuActions();
    void toolTips_data();
    void toolTips();
    void valueFollowsADrag();
    void radioButtonsShowTheirState_data();
    void radioButtonsShowTheirState();
    void tabWalk_data();
    void tabWalk();
    void accessibleTexts_data();
    void accessibleTexts();
    void coreAccessibleTexts_data();
    void coreAccessibleTexts();
    void germanQtTexts_data();
    void germanQtTexts();

private:
    // Null while the _data() slots run, filled by init() and emptied by cleanup(). The test slots
    // may rely on it being a shown, active window.
    std::unique_ptr<TForm1> m_form;
};

void WindowExtrasTest::init()
{
    // Set before the window is built, so that its first texts are in German number format whatever
    // the machine's own locale is.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Being shown is not enough: without an active window QApplication::focusWidget() is null, and
    // the tests that send keys to the focus would have no target.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

// Runs after failed rows too, so it must cope with whatever state a test stopped in.
void WindowExtrasTest::cleanup()
{
    // A context menu opened by a row is still up here, and an open popup would take the next row's
    // input. Closing one may leave another active, hence the loop; it comes before the form is
    // destroyed.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    m_form.reset();
    // Deleting a translator also uninstalls it from the application. Without this, German Qt texts
    // loaded by one row would still be there for the row that expects the English ones.
    qDeleteAll(qApp->findChildren<QTranslator*>());
    QLocale::setDefault(QLocale::system());
}

// "request" is how the user asks for the menu, "shown" whether one opens, and "tracksSavable" the
// expected state of the entries that need tracks. The rows cover mouse and keyboard requests, and
// two places where no menu may appear.
void WindowExtrasTest::drawingAreaMenu_data()
{
    QTest::addColumn<Action>("request");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("tracksSavable");

    QTest::newRow("Rechtsklick auf die Bahnen") << rightClick("PaintBox1", {300, 200}) << true << false;
    QTest::newRow("Rechtsklick auf die Anzeige") << rightClick("Label5", {5, 5}) << true << false;
    QTest::newRow("Menütaste") << keyOnFocus(Qt::Key_Menu) << true << false;
    QTest::newRow("Umschalt+F10") << keyOnFocus(Qt::Key_F10, Qt::ShiftModifier) << true << false;
    // Pressing Start first is what makes the tracks exist, so this is the row in which the entries
    // depending on them are expected to be enabled.
    QTest::newRow("Menütaste nach Start") << both(click("Button1"), keyOnFocus(Qt::Key_Menu)) << true << true;
    QTest::newRow("Rechtsklick auf die Einstellungen") << rightClick("Panel1", {100, 300}) << false << false;
    QTest::newRow("Rechtsklick auf das Info-Bild") << both(click("Button2"), rightClick("Image3", {300, 200}))
                                                  << false << false;
}

void WindowExtrasTest::drawingAreaMenu()
{
    QFETCH(Action, request);
    QFETCH(bool, shown);
    QFETCH(bool, tracksSavable);

    request(*m_form);

    // The cast gives null both when no popup is open and when the open popup is not a menu, so
    // either counts as "not shown".
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu != nullptr, shown);
    if (!shown) {
        return;
    }
    QStringList texts;
    QList<bool> enabled;
    // Separators are actions as well, with an empty text and enabled. They stay in both lists, so
    // the expected lists carry "" and true in their places and the positions match the menu's own.
    for (const QAction* action : menu->actions()) {
        texts << action->text();
        enabled << action->isEnabled();
    }
    QCOMPARE(texts, (QStringList{"Bild kopieren", "Bild speichern …", "Bahnen speichern …", "Drucken …", "",
                                 "Zum Vergleich festhalten", "Vergleich löschen", "", "Größer", "Kleiner",
                                 "Originalgröße", "", "Diagramm …", "", "Elektronen", "Feldsonde", "Bewegung",
                                 "Die Physik dahinter", "Elektronen speichern …"}));
    // Holding needs tracks, as saving them does; there is no comparison to clear yet. The
    // window at its restored size has no room for 125 %, so "Größer" is not offered.
    // The electrons can be saved once tracks are shown, as the tracks can.
    QCOMPARE(enabled, (QList<bool>{true, true, tracksSavable, true, true, tracksSavable, false, true, false, false,
                                   false, true, true, true, true, true, true, true, tracksSavable}));
    // The positions count the separators: "Größer" is at 8 because the separators at 4 and 7 come
    // before it. Adding or moving an entry shifts these numbers along with the two lists above.
    QCOMPARE(menu->actions().at(0)->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(menu->actions().at(1)->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(menu->actions().at(3)->shortcut(), QKeySequence(QKeySequence::Print));
    QCOMPARE(menu->actions().at(8)->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    QCOMPARE(menu->actions().at(9)->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    QCOMPARE(menu->actions().at(10)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(menu->actions().at(12)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
}

// An empty "path" belongs to copying, which writes no file, and an empty "failure" means that
// saving has to succeed. Otherwise "failure" is the beginning of the message expected.
void WindowExtrasTest::menuActions_data()
{
    // {ordner} is an empty temporary folder.
    QTest::addColumn<MenuEntry>("entry");
    QTest::addColumn<TracerSettings>("settings");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("failure");

    const TracerSettings example = settingsOf(630, 239, true, 650);
    const TracerSettings uniform = settingsOf(700, 120, false, 420);
    QTest::newRow("Bild kopieren") << MenuEntry::CopyPicture << example << QString() << QString();
    QTest::newRow("Bild kopieren ohne Gradient") << MenuEntry::CopyPicture << uniform << QString() << QString();
    QTest::newRow("Bild speichern") << MenuEntry::SavePicture << example << "{ordner}/bild.png" << QString();
    QTest::newRow("Bild speichern ohne Gradient") << MenuEntry::SavePicture << uniform << "{ordner}/b.png" << QString();
    QTest::newRow("Bahnen speichern") << MenuEntry::SaveTracks << example << "{ordner}/bahnen.csv" << QString();
    QTest::newRow("Bahnen speichern ohne Gradient") << MenuEntry::SaveTracks << uniform << "{ordner}/b.csv" << QString();
    QTest::newRow("Bild in fehlenden Ordner")
        << MenuEntry::SavePicture << example << "{ordner}/fehlt/bild.png"
        << "»{ordner}/fehlt/bild.png« kann nicht geschrieben werden: der Ordner »{ordner}/fehlt« existiert nicht.";
    // Nobody can create a file in /proc, not even the superuser, so these rows fail wherever the
    // test runs. The expected text stops after the colon because the reason that follows is the
    // system's.
    QTest::newRow("Bild nach /proc") << MenuEntry::SavePicture << example << "/proc/x.png"
                                     << "»/proc/x.png« kann nicht geschrieben werden: ";
    QTest::newRow("Bahnen nach /proc") << MenuEntry::SaveTracks << example << "/proc/x.csv"
                                       << "»/proc/x.csv« kann nicht geschrieben werden: ";
}

void WindowExtrasTest::menuActions()
{
    QFETCH(MenuEntry, entry);
    QFETCH(TracerSettings, settings);
    QFETCH(QString, path);
    QFETCH(QString, failure);
    // The read-out is part of the picture; the command line runs under the C locale.
    QLocale::setDefault(QLocale::c());
    TForm1& form = *m_form;
    form.applySettings(settings);
    form.start();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder's name is known only now, so the placeholder is filled in here, in the path and
    // in the message alike. The /proc rows contain none and stay as they are.
    path.replace(QStringLiteral("{ordner}"), folder.path());
    failure.replace(QStringLiteral("{ordner}"), folder.path());

    if (entry == MenuEntry::CopyPicture) {
        // Emptied first, so that a picture left by an earlier row cannot pass for the one copied
        // now.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
        // QImage counts a different pixel format as a difference, and the clipboard may hand back
        // another one, so the copy is brought to RGB32 before the comparison.
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), form.drawingAreaImage());
        return;
    }

    // Copying has already returned, so whatever is not a picture here is the tracks.
    const SavedOutput kind = entry == MenuEntry::SavePicture ? SavedOutput::Picture : SavedOutput::Tracks;
    // The result is the message for the user; an empty one means success.
    const QString message = form.saveOutput(kind, path);

    if (!failure.isEmpty()) {
        QVERIFY2(message.startsWith(failure), qPrintable(message));
        // A failed save must leave nothing behind: neither the target, nor the missing folder
        // created on the way, nor a partial file.
        QVERIFY(!QFile::exists(path));
        QVERIFY(folderEntries(folder.path()).isEmpty());
        return;
    }
    QCOMPARE(message, QString());
    // Saving to "{ordner}/bild.png" must leave exactly "bild.png". This has to be checked before
    // the steps below put further files into the same folder.
    QCOMPARE(folderEntries(folder.path()), QStringList{QFileInfo(path).fileName()});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    if (kind == SavedOutput::Tracks) {
        // Tracks are compared byte for byte with the command line's standard output, so
        // separators, line ends and digits all have to agree.
        QCOMPARE(saved.readAll(), commandLineOutput(settings, QStringLiteral("--bahnen"), QStringLiteral("-")));
        // The spreadsheet's kind, in the C locale of the command line's run.
        const QString spreadsheetPath = QDir(folder.path()).filePath(QStringLiteral("tabelle.csv"));
        QCOMPARE(form.saveOutput(kind, spreadsheetPath, spreadsheetCsv(".")), QString());
        QFile spreadsheet(spreadsheetPath);
        QVERIFY(spreadsheet.open(QIODevice::ReadOnly));
        QCOMPARE(spreadsheet.readAll(),
                 commandLineOutput(settings, QStringLiteral("--semikolon"), QStringLiteral("--bahnen"), QStringLiteral("-")));
        return;
    }
    // The command line writes to a second name, so that its picture does not replace the one saved
    // by the window.
    const QString commandLinePicture = QDir(folder.path()).filePath(QStringLiteral("kommandozeile.png"));
    const QImage expected =
        QImage::fromData(commandLineOutput(settings, QStringLiteral("--bild"), commandLinePicture), "PNG");
    // A failed run gives empty data and thus a null image. Two null images compare equal, so
    // without this check a double failure would pass.
    QVERIFY(!expected.isNull());
    // Both files are decoded and their pixels compared, so a difference in PNG encoding alone does
    // not matter.
    QCOMPARE(QImage::fromData(saved.readAll(), "PNG"), expected);
}

// The wording stays German under both locales and only the decimal separator changes: position 630
// of the first bar reads "0,630", and 2000 reads "2.000" in English. Position 0 of the second bar
// gives a word in place of a number, and the third bar's position is shown unchanged.
void WindowExtrasTest::toolTips_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("scrollBar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("value");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de Feld 630") << german << "ScrollBar1" << 630 << "Magnetfeld B: Feldskala 0,630" << "0,630";
    QTest::newRow("de Feld 0") << german << "ScrollBar1" << 0 << "Magnetfeld B: Feldskala 0,000" << "0,000";
    QTest::newRow("en Feld 2000") << english << "ScrollBar1" << 2000 << "Magnetfeld B: Feldskala 2.000" << "2.000";
    QTest::newRow("de Dispersion 239") << german << "ScrollBar2" << 239 << "Dispersion der Geschwindigkeiten: 8,0 %"
                                       << "8,0 %";
    QTest::newRow("en Dispersion 239") << english << "ScrollBar2" << 239 << "Dispersion der Geschwindigkeiten: 8.0 %"
                                       << "8.0 %";
    QTest::newRow("en Dispersion 0") << english << "ScrollBar2" << 0
                                     << "Dispersion der Geschwindigkeiten: monoenergetisch" << "monoenergetisch";
    QTest::newRow("de Target 650") << german << "ScrollBar3" << 650 << "Position des Targets: 650" << "650";
    QTest::newRow("en Target 400") << english << "ScrollBar3" << 400 << "Position des Targets: 400" << "400";
}

// The tooltip, the value beside the caption and the screen reader's value follow the bar,
// in the user's number format; the value stands within the settings panel beside its caption
// or on its line, and overlaps no other control.
void WindowExtrasTest::toolTips()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, scrollBar);
    QFETCH(int, position);
    QFETCH(QString, toolTip);
    QFETCH(QString, value);
    // The window was built under the German locale, so the English rows also require that the
    // format is looked up when the value changes and not kept from construction.
    QLocale::setDefault(locale);
    auto* bar = control<QScrollBar>(*m_form, scrollBar.toLatin1().constData());
    // Start from the other end, so that every row moves the bar.
    bar->setValue(position == bar->maximum() ? bar->minimum() : bar->maximum());
    // Confirms that the old texts differ from the expected ones; otherwise the checks after the
    // move could pass without any update.
    QVERIFY(bar->toolTip() != toolTip);
    QVERIFY(m_form->shownValue(bar) != value);

    bar->setValue(position);

    QCOMPARE(bar->toolTip(), toolTip);
    QCOMPARE(m_form->shownValue(bar), value);
    QCOMPARE(accessibleText(bar, QAccessible::Value), value);
    const QLabel* shown = nullptr;
    // The value's label is found by its look, not by a name: a right-aligned label that shares the
    // bar's parent and shows exactly the expected text.
    for (const QLabel* label : bar->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->alignment().testFlag(Qt::AlignRight) && label->text() == value) {
            shown = label;
        }
    }
    QVERIFY(shown != nullptr);
    QVERIFY(shown->isVisible());
    QVERIFY(shown->parentWidget()->rect().contains(shown->geometry()));
    // The text stands at the label's right edge; the captions' labels are as wide as their texts.
    const int textWidth = shown->fontMetrics().horizontalAdvance(value);
    QVERIFY(shown->width() >= textWidth);
    // Narrows the label to the part its text covers, as the empty part may lie over the caption.
    // QRect::right() is the last pixel inside, hence the + 1: a label at x = 100 and 80 wide has
    // right() = 179, and a text 30 wide then starts at 150.
    const QRect valueRect(shown->geometry().right() + 1 - textWidth, shown->y(), textWidth, shown->height());
    // The label itself and hidden siblings are passed over; for the others the whole geometry
    // counts, not just the part they paint.
    for (const QWidget* other : shown->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(other == shown || !other->isVisible() || !other->geometry().intersects(valueRect),
                 qPrintable(other->objectName()));
    }
}

// Dragging the thumb with the mouse, the value beside the caption and the screen reader's
// value are those of every position on the way.
void WindowExtrasTest::valueFollowsADrag()
{
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        const std::string separator = locale.decimalPoint().toStdString();
        auto* bar = control<QScrollBar>(*m_form, "ScrollBar2");
        // Back to the start for each locale, which puts the thumb where the drag has room to the
        // right.
        bar->setValue(0);
        // The bar's own initStyleOption() is protected, so the option is filled by hand. The style
        // works out the thumb's place and length from the range, the page step and the slider
        // position, so a field left out would put the press beside the thumb.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->value();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        QPoint at = thumb.center();
        // Pressing on the thumb itself starts a drag; on the groove it would page or jump instead.
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        QSet<int> positions;
        for (int step = 0; step < 12; ++step) {
            at += QPoint(7, 0);
            // The event is built by hand so that it reports the left button as held down; a scroll
            // bar ignores moves without a held button. Twelve moves of 7 pixels carry the thumb up
            // to 84 pixels.
            QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            // Computed from the position the bar really took, so the test does not depend on how
            // the style converts pixels into positions.
            const QString expected = QString::fromStdString(scrollBarValueText(Setting::Dispersion, bar->value(), separator));
            QCOMPARE(m_form->shownValue(bar), expected);
            QCOMPARE(accessibleText(bar, QAccessible::Value), expected);
            positions << bar->value();
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
        // Guards against a drag that never took hold: the comparisons above would also pass for a
        // bar that stood still.
        QVERIFY2(positions.size() > 5, "the drag moved the bar through many positions");
        // The value at the end must be a number with the locale's separator. The word shown at
        // position 0 would look the same in both languages and prove nothing.
        QVERIFY(m_form->shownValue(bar).contains(QString::fromStdString(separator)));
    }
}

// The last row asks for factor 1 in a window too small for the full layout, so the scale shown can
// differ from the zoom requested.
void WindowExtrasTest::radioButtonsShowTheirState_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("focused");

    QTest::newRow("1:1") << QSize(1097, 797) << 1.0 << false;
    QTest::newRow("1:1 mit Fokus") << QSize(1097, 797) << 1.0 << true;
    QTest::newRow("125 %") << QSize(1400, 1000) << 1.25 << false;
    QTest::newRow("125 % mit Fokus") << QSize(1400, 1000) << 1.25 << true;
    QTest::newRow("verkleinert") << QSize(700, 500) << 1.0 << true;
}

// A picture of each radio button: the checked one has a dot of the mark's colour in the
// middle of a white circle, the other is white there; whichever has the focus, at every factor.
void WindowExtrasTest::radioButtonsShowTheirState()
{
    QFETCH(QSize, window);
    QFETCH(double, zoom);
    QFETCH(bool, focused);
    m_form->resize(window);
    m_form->zoomTo(zoom);
    auto* on = control<QRadioButton>(*m_form, "RadioButton1");
    auto* off = control<QRadioButton>(*m_form, "RadioButton2");
    // The button that is off at the start comes first, so both passes really change the state
    // instead of confirming the initial one.
    for (QRadioButton* checked : {off, on}) {
        checked->setChecked(true);
        if (focused) {
            checked->setFocus(Qt::TabFocusReason);
        }
        for (QRadioButton* button : {on, off}) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The style says where the circle lies inside the button, so the pixel examined
            // follows the button's size and scale.
            const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
            const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb middle = shot.pixel(indicator.center());
            const QString where = QStringLiteral("%1 with %2 checked").arg(button->text(), checked->text());
            // The circle has to grow with the layout, with one pixel allowed for rounding: at 1.25
            // the bound is 13 * 1.25 - 1 = 15.25, so at least 16 pixels.
            QVERIFY2(indicator.width() >= 13 * m_form->shownScale() - 1, qPrintable(where));
            if (button == checked) {
                QVERIFY2(middle == toQRgb(kCheckedMarkColour), qPrintable(where));
            } else {
                QVERIFY2(middle == qRgb(255, 255, 255), qPrintable(where));
            }
        }
    }
}

// "before" brings the window into a state, and "names" lists the stops expected from there, each
// as the object's name and its accessible name. A radio group is a single stop, so just the
// checked button appears.
void WindowExtrasTest::tabWalk_data()
{
    QTest::addColumn<Action>("before");
    QTest::addColumn<QStringList>("names");

    const QStringList controls{"ScrollBar1: Magnetfeld B",
                               "ScrollBar2: Dispersion der Geschwindigkeiten",
                               "ScrollBar3: Position des Targets",
                               "RadioButton1: Magnetfeldgradient ein",
                               "Button1: Start",
                               "Button3: Ende",
                               "Button2: Info",
                               "Button4: Beispiel"};
    QTest::newRow("Simulation") << Action([](TForm1&) {}) << controls;
    QTest::newRow("Gradient aus") << click("RadioButton2")
                                  << QStringList(controls).replaceInStrings("RadioButton1: Magnetfeldgradient ein",
                                                                            "RadioButton2: Magnetfeldgradient aus");
    // With the focus on a radio button, an arrow key moves both focus and check mark to its
    // neighbour, so the stop in the list changes as it does after a click.
    QTest::newRow("Gradient aus mit Pfeiltaste")
        << both([](TForm1& form) { control(form, "RadioButton1")->setFocus(Qt::TabFocusReason); },
                keyOnFocus(Qt::Key_Right))
        << QStringList(controls).replaceInStrings("RadioButton1: Magnetfeldgradient ein",
                                                  "RadioButton2: Magnetfeldgradient aus");
    QTest::newRow("Info") << click("Button2") << QStringList{"Button5: Zurück"};
    QTest::newRow("Info und zurück") << both(click("Button2"), click("Button5")) << controls;
}

// Tab reaches each control in the stored order, from the one with the focus (the scroll bar
// first, unless the info panel covers it); of the two radio buttons, the checked one.
void WindowExtrasTest::tabWalk()
{
    QFETCH(Action, before);
    QFETCH(QStringList, names);
    before(*m_form);
    // Has no effect while Info covers the bar; the walk then begins at the control that already
    // has the focus.
    control(*m_form, "ScrollBar1")->setFocus(Qt::TabFocusReason);

    QStringList walked;
    QWidget* first = QApplication::focusWidget();
    QWidget* widget = first;
    do {
        walked << widget->objectName() + QStringLiteral(": ") + accessibleText(widget, QAccessible::Name);
        QVERIFY2(!accessibleText(widget, QAccessible::Description).isEmpty(), qPrintable(widget->objectName()));
        QTest::keyClick(widget, Qt::Key_Tab);
        widget = QApplication::focusWidget();
    } while (widget != first && walked.size() <= names.size());

    QCOMPARE(walked, names);
}

void WindowExtrasTest::accessibleTexts_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("name");

    QTest::newRow("Fenster") << "Form1" << "Umlenkmagnet mit steigendem Gradienten";
    QTest::newRow("Zeichenfläche") << "PaintBox1" << "Simulation";
    QTest::newRow("Feldkarte ein") << "Image1" << "Magnet mit Feldgradient";
    QTest::newRow("Feldkarte aus") << "Image2" << "Magnet ohne Feldgradient";
    QTest::newRow("Target") << "Shape1" << "Target";
    QTest::newRow("Anzeige") << "Label5" << "monoenergetisch";
    QTest::newRow("Einstellungen") << "Panel1" << "Einstellungen";
    QTest::newRow("Bedienung") << "Panel2" << "Bedienung";
    QTest::newRow("Info") << "Panel3" << "Info";
    QTest::newRow("Erklärungsbild") << "Image3" << "Erklärungsbild";
    QTest::newRow("Gradient aus") << "RadioButton2" << "Magnetfeldgradient aus";
    QTest::newRow("Zurück") << "Button5" << "Zurück";
}

// The names are compared exactly, while the descriptions only have to be present; their wording is
// checked by coreAccessibleTexts().
void WindowExtrasTest::accessibleTexts()
{
    QFETCH(QString, widget);
    QFETCH(QString, name);
    // The form is not among its own children, so its name is compared before a child is looked up.
    QWidget* target = widget == m_form->objectName() ? m_form.get() : control(*m_form, widget.toLatin1().constData());

    QCOMPARE(accessibleText(target, QAccessible::Name), name);
    QVERIFY(!accessibleText(target, QAccessible::Description).isEmpty());
}

// Every control the core's table describes is in the window and says what the table says,
// the drawing area's menu, a window of its own, included.
void WindowExtrasTest::coreAccessibleTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // The rows come from the core's table itself, so a control added there is checked without any
    // change here.
    for (const AccessibleText& text : kAccessibleTexts) {
        const QString control = QString::fromUtf8(text.control);
        QTest::newRow(qPrintable(control)) << control << QString::fromUtf8(text.name)
                                           << QString::fromUtf8(text.description);
    }
}

void WindowExtrasTest::coreAccessibleTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget* widget = control == m_form->objectName() ? m_form.get() : m_form->findChild<QWidget*>(control);
    // Searched only while nothing has been found, so a child of the form takes precedence over a
    // window of the same name.
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (widget == nullptr && topLevel->objectName() == control) {
            widget = topLevel;
        }
    }
    QVERIFY2(widget != nullptr, qPrintable(control));

    // An empty name in the table sets no requirement for the name; the description is compared
    // regardless.
    if (!name.isEmpty()) {
        QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    }
    // A scroll bar's description begins with its value as the screen shows it.
    QString expected = description;
    if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        expected = qtText(kValueDescriptionText).arg(m_form->shownValue(bar), description);
    }
    QCOMPARE(accessibleText(widget, QAccessible::Description), expected);
}

void WindowExtrasTest::germanQtTexts_data()
{
    QTest::addColumn<bool>("translationsPresent");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("Qt-Übersetzungen vorhanden") << true << "Öffnen" << "Abbrechen";
    QTest::newRow("Qt-Übersetzungen fehlen") << false << "Open" << "Cancel";
}

// Loads Qt's German texts from the usual place, or from an empty folder to imitate an installation
// without them, and then expects the English texts to remain.
void WindowExtrasTest::germanQtTexts()
{
    QFETCH(bool, translationsPresent);
    QFETCH(QString, open);
    QFETCH(QString, cancel);
    const QTemporaryDir emptyFolder;
    // The locale must not matter.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const bool installed = translationsPresent ? installGermanQtTranslation(*qApp)
                                               : installGermanQtTranslation(*qApp, emptyFolder.path());

    QCOMPARE(installed, translationsPresent);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), open);
    // Created after the installation, because a standard button takes its text when it is made.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // The "&" marks the letter used with Alt and is not part of the word: "&Cancel" becomes
    // "Cancel".
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
}

QTEST_MAIN(WindowExtrasTest)
#include "window_extras_test.moc"
