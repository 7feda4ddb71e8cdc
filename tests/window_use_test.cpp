// The window in everyday use from the keyboard: the info panel shields the controls it
// covers, Return clicks a button, a scroll bar shows its focus, the focus comes back after
// a dialog, and the save dialogs behave as a desktop program's do.
#include "diagram_panel.h"
#include "diagram_picture.h"
#include "dialog_answer.h"
#include "form_control.h"
#include "picture_png.h"
#include "settings_of.h"
#include "simulation/settings.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace umlenkmagnet;

// Test tables carry their cells by meta type, so both types are made known here, ahead of the
// addColumn and QFETCH calls that name them.
Q_DECLARE_METATYPE(SavedOutput)
Q_DECLARE_METATYPE(TracerSettings)

namespace {

// Opens the drawing area's menu from the keyboard and chooses a save entry.
void chooseSave(TForm1& form, SavedOutput kind)
{
    // A QVERIFY that fails in this helper leaves only the helper; the calling test goes on to its
    // own checks.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // The entries are found by position: index 1 saves the picture, index 2 the tracks. Reordering
    // the drawing area's menu means changing these numbers.
    QAction* save = menu->actions().at(kind == SavedOutput::Picture ? 1 : 2);
    // The action is fetched before the menu closes and triggered after it, so no popup is open
    // while the save dialog runs. The action therefore has to outlive the closing of its menu.
    menu->close();
    save->trigger();
}

// Presses the keys where the platform would deliver them: at the widget with the focus.
void press(const QList<QKeyCombination>& keys)
{
    // The focus is asked for anew before each key because a key may move it. With Tab, then
    // Escape, the Escape goes to whatever the Tab left focused. Some widget must hold the focus
    // each time, as the result is not checked for null.
    for (const QKeyCombination key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
}


} // namespace

// Each test slot runs once per row of its _data table, with init() and cleanup() round every row.
// Rows thus share no window, only the home folder in m_home.
class WindowUseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void infoPanelShields_data();
    void infoPanelShields();
    void copyWhileInfoShows();
    void returnClicksTheFocusedButton_data();
    void returnClicksTheFocusedButton();
    void scrollBarShowsItsFocus_data();
    void scrollBarShowsItsFocus();
    void focusComesBackAfterDialogs_data();
    void focusComesBackAfterDialogs();
    void savedFileNames_data();
    void savedFileNames();
    void diagramAsksBeforeReplacing_data();
    void diagramAsksBeforeReplacing();
    void proposedNames_data();
    void proposedNames();
    void tracksInTwoKindsOfCsv_data();
    void tracksInTwoKindsOfCsv();

private:
    // Built in init() and destroyed in cleanup(), so run counts, scroll bar positions and held
    // comparisons start afresh in each row.
    std::unique_ptr<TForm1> m_form;
    QTemporaryDir m_home;
};

void WindowUseTest::initTestCase()
{
    // The first save dialog opens in the home folder.
    QVERIFY(m_home.isValid());
    // Set before the first init(), and so before any window exists. proposedNames() later expects
    // the first proposal to lie in this folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void WindowUseTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Focus and shortcuts depend on an active window, so no test starts before this one is.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void WindowUseTest::cleanup()
{
    // Popups can be stacked, so the loop closes the one on top and asks again until none is left.
    // A test that failed early may have left one open, and it has to go before its window does.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    m_form.reset();
}

void WindowUseTest::infoPanelShields_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<QString>("focus");
    // Counts only the runs that the row's keys add, not those from setting up the test.
    QTest::addColumn<int>("runs");

    using K = QKeyCombination;
    // Two Tabs end where they began: the focus has nowhere to go but the panel's own button.
    QTest::newRow("Tab") << QList{K(Qt::Key_Tab), K(Qt::Key_Tab)} << true << "Button5" << 0;
    QTest::newRow("Umschalt+Tab") << QList{K(Qt::ShiftModifier, Qt::Key_Backtab)} << true << "Button5" << 0;
    QTest::newRow("Pfeile, Ende, Bild ab") << QList{K(Qt::Key_Right), K(Qt::Key_Down), K(Qt::Key_End), K(Qt::Key_PageDown)}
                                           << true << "Button5" << 0;
    QTest::newRow("Menütaste") << QList{K(Qt::Key_Menu)} << true << "Button5" << 0;
    QTest::newRow("Umschalt+F10") << QList{K(Qt::ShiftModifier, Qt::Key_F10)} << true << "Button5" << 0;
    // Escape is expected to do the same as clicking the button: the panel goes and one run is
    // added.
    QTest::newRow("Escape") << QList{K(Qt::Key_Escape)} << false << "Button2" << 1;
    QTest::newRow("Eingabetaste") << QList{K(Qt::Key_Return)} << false << "Button2" << 1;
    QTest::newRow("Enter") << QList{K(Qt::KeypadModifier, Qt::Key_Enter)} << false << "Button2" << 1;
    QTest::newRow("Leertaste") << QList{K(Qt::Key_Space)} << false << "Button2" << 1;
    QTest::newRow("Tab, dann Escape") << QList{K(Qt::Key_Tab), K(Qt::Key_Escape)} << false << "Button2" << 1;
}

// "Info" hands the focus to "Zurück"; no key reaches the controls beneath the panel, nor
// opens the drawing area's menu; the keys that click "Zurück" rerun and give the focus back to "Info".
void WindowUseTest::infoPanelShields()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(bool, panelShown);
    QFETCH(QString, focus);
    QFETCH(int, runs);
    TForm1& form = *m_form;
    auto* field = control<QScrollBar>(form, "ScrollBar1");
    field->setFocus(Qt::TabFocusReason);
    // Moves the bar off its starting value. The key itself sets off a run, so value and run count
    // are noted only afterwards.
    QTest::keyClick(field, Qt::Key_Right);
    const int fieldScale = field->value();
    const int runsBefore = form.runCount();

    // The key is sent straight to "Button2" although the scroll bar was given the focus. The rows
    // that close the panel still expect the focus on "Button2", not back on the bar.
    QTest::keyClick(control<QAbstractButton>(form, "Button2"), Qt::Key_Space);
    QVERIFY(control(form, "Panel3")->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button5"));
    press(keys);

    QCOMPARE(control(form, "Panel3")->isVisible(), panelShown);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(form.runCount() - runsBefore, runs);
    // Right, Down, End and Page Down would each have moved the bar had they reached it.
    QCOMPARE(field->value(), fieldScale);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // Controls taken from the panel again work as before.
    if (!panelShown) {
        // In the Escape row, one run came from closing the panel; this key step adds a second and
        // moves the bar by one.
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(field->value(), fieldScale + 1);
        QCOMPARE(form.runCount() - runsBefore, runs + 1);
    }
}

// "Bild kopieren" gives the drawing area's own picture, not what covers it; while the info
// panel covers the drawing area, its key is out of reach as the item is.
void WindowUseTest::copyWhileInfoShows()
{
    TForm1& form = *m_form;
    form.applySettings(exampleSettings());
    form.copyPicture();
    // Both pictures are brought to one pixel format, so that the comparison at the end is about
    // their content and not how the clipboard holds them.
    const QImage uncovered = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(uncovered.size(), QSize(720, 680));
    // With the clipboard emptied, a null image further down proves that Ctrl+C copied nothing.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(control<QAbstractButton>(form, "Button2"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->image().isNull());

    // Called directly, copying still works under the panel, and the result must equal the picture
    // taken before the panel was opened.
    form.copyPicture();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), uncovered);
}

void WindowUseTest::returnClicksTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeyCombination>("key");
    // The total since the window was built, not a difference: each row gets a new window whose
    // count starts at 0.
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("fieldScale");
    QTest::addColumn<bool>("infoShown");
    QTest::addColumn<bool>("windowOpen");

    const QKeyCombination enter(Qt::KeypadModifier, Qt::Key_Enter);
    const QKeyCombination ret(Qt::Key_Return);
    // 615 is where the bar stands in a new window; "Button1" runs without moving it.
    QTest::newRow("Start, Eingabetaste") << "Button1" << ret << 1 << 615 << false << true;
    QTest::newRow("Start, Enter") << "Button1" << enter << 1 << 615 << false << true;
    // The example takes three runs and leaves the bar at 630, the field value that
    // exampleSettings() also shows in proposedNames_data().
    QTest::newRow("Beispiel, Eingabetaste") << "Button4" << ret << 3 << 630 << false << true;
    QTest::newRow("Info, Enter") << "Button2" << enter << 0 << 615 << true << true;
    QTest::newRow("Ende, Eingabetaste") << "Button3" << ret << 0 << 615 << false << false;
}

void WindowUseTest::returnClicksTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(QKeyCombination, key);
    QFETCH(int, runs);
    QFETCH(int, fieldScale);
    QFETCH(bool, infoShown);
    QFETCH(bool, windowOpen);
    TForm1& form = *m_form;
    control(form, button.toLatin1().constData())->setFocus(Qt::TabFocusReason);

    press({key});

    QCOMPARE(form.runCount(), runs);
    QCOMPARE(control<QScrollBar>(form, "ScrollBar1")->value(), fieldScale);
    // Asked relative to the window, because "Button3" closes it. Plain isVisible() would then be
    // false whatever the panel's own state.
    QCOMPARE(control(form, "Panel3")->isVisibleTo(&form), infoShown);
    QCOMPARE(form.isVisible(), windowOpen);
}

void WindowUseTest::scrollBarShowsItsFocus_data()
{
    QTest::addColumn<QString>("bar");

    QTest::newRow("Magnetfeld B") << "ScrollBar1";
    QTest::newRow("Dispersion") << "ScrollBar2";
    QTest::newRow("Target") << "ScrollBar3";
}

// With the focus, a scroll bar looks different in a good part of its pixels, at least
// in a frame round it.
void WindowUseTest::scrollBarShowsItsFocus()
{
    QFETCH(QString, bar);
    QWidget* scrollBar = control(*m_form, bar.toLatin1().constData());
    // Puts the focus elsewhere first, so that the first picture shows the bar without it whichever
    // control the window focused on opening.
    control(*m_form, "Button1")->setFocus(Qt::TabFocusReason);
    const QImage unfocused = scrollBar->grab().toImage();

    scrollBar->setFocus(Qt::TabFocusReason);
    const QImage focused = scrollBar->grab().toImage();

    // The loop reads both images at the same coordinates, so their sizes must agree.
    QCOMPARE(focused.size(), unfocused.size());
    int differing = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            differing += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
        }
    }
    // A frame one pixel wide has 2 * (width + height) - 4 pixels, so about half of one is enough.
    // For a bar of 200 by 20 the frame has 436 pixels and the limit is 220.
    QVERIFY2(differing >= focused.width() + focused.height(), qPrintable(QString::number(differing)));
}

void WindowUseTest::focusComesBackAfterDialogs_data()
{
    QTest::addColumn<QString>("typed");  // empty: the dialog is cancelled
    QTest::addColumn<bool>("warning");

    QTest::newRow("abgebrochen") << QString() << false;
    QTest::newRow("gespeichert") << "{ordner}/bild.png" << false;
    // The folder "fehlt" is never created, so the file cannot be written there.
    QTest::newRow("Speichern scheitert, Meldung") << "{ordner}/fehlt/bild.png" << true;
}

void WindowUseTest::focusComesBackAfterDialogs()
{
    QFETCH(QString, typed);
    QFETCH(bool, warning);
    QTemporaryDir folder;
    // The table cannot know the temporary folder's path, so it holds a placeholder that is filled
    // in here. The cancelled row has none and stays empty.
    typed.replace(QStringLiteral("{ordner}"), folder.path());
    auto* dispersion = control<QScrollBar>(*m_form, "ScrollBar2");
    dispersion->setFocus(Qt::TabFocusReason);
    bool warned = false;
    // Kept outside the callback because the message comes only after the file dialog has been
    // accepted; a timer local to the callback would be gone by then.
    std::unique_ptr<QTimer> warningBox;

    // The answer has to be in place before the key that opens the dialog. The check of "warned"
    // follows the key without waiting, so it counts on all dialogs being finished by then.
    const auto fileDialog = whenShown<QFileDialog>([&](QFileDialog* dialog) {
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        warningBox = whenShown<QMessageBox>([&](QMessageBox* box) {
            warned = box->icon() == QMessageBox::Warning;
            box->accept();
        });
        type(dialog, typed);
        accept(dialog);
    });
    QTest::keyClick(dispersion, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(warned, warning);
    // The window system hands activation back in its own time, so this waits; only then is the
    // focus widget worth comparing.
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    QCOMPARE(QApplication::focusWidget(), dispersion);
}

void WindowUseTest::savedFileNames_data()
{
    QTest::addColumn<SavedOutput>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("before");  // files in the folder before, each holding "alt"
    // NoButton stands for a row in which no question may be asked.
    QTest::addColumn<QMessageBox::StandardButton>("replace");  // the answer to the question, if one is asked
    QTest::addColumn<QString>("written");  // empty: nothing written

    const auto picture = SavedOutput::Picture;
    const auto none = QMessageBox::NoButton;
    // A picture is written as PNG, so a .jpg or .JPEG ending is swapped, not added to: "foto.jpg"
    // does not become "foto.jpg.png".
    QTest::newRow("foto.jpg wird foto.png") << picture << "foto.jpg" << QStringList() << none << "foto.png";
    QTest::newRow("foto.JPEG wird foto.png") << picture << "foto.JPEG" << QStringList() << none << "foto.png";
    QTest::newRow("foto bekommt .png") << picture << "foto" << QStringList() << none << "foto.png";
    QTest::newRow("foto.PNG bleibt") << picture << "foto.PNG" << QStringList() << none << "foto.PNG";
    // ".2024" is part of the name and no picture ending, so .png is added and nothing is cut off.
    QTest::newRow("messung.2024 bekommt .png") << picture << "messung.2024" << QStringList() << none << "messung.2024.png";
    // The question concerns the name that will be written: "foto.jpg" was typed, yet "foto.png" is
    // the file at stake.
    QTest::newRow("foto.jpg ersetzt foto.png nach Nachfrage")
        << picture << "foto.jpg" << QStringList{"foto.png"} << QMessageBox::Yes << "foto.png";
    QTest::newRow("foto.jpg lässt foto.png stehen") << picture << "foto.jpg" << QStringList{"foto.png"} << QMessageBox::No
                                                    << QString();
    QTest::newRow("foto.png ersetzt nach Nachfrage") << picture << "foto.png" << QStringList{"foto.png"} << QMessageBox::Yes
                                                     << "foto.png";
    QTest::newRow("bahnen bekommt .csv") << SavedOutput::Tracks << "bahnen" << QStringList() << none << "bahnen.csv";
    QTest::newRow("tabelle.txt bleibt") << SavedOutput::Tracks << "tabelle.txt" << QStringList() << none << "tabelle.txt";
}

// What the user types in the save dialog, and the file the window writes.
void WindowUseTest::savedFileNames()
{
    QFETCH(SavedOutput, kind);
    QFETCH(QString, typed);
    QFETCH(QStringList, before);
    QFETCH(QMessageBox::StandardButton, replace);
    QFETCH(QString, written);
    TForm1& form = *m_form;
    form.applySettings(exampleSettings());
    QTemporaryDir folder;
    // Each QFile closes at the end of its turn, so "alt" is on disk before the dialog opens.
    for (const QString& name : before) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("alt");
    }
    bool asked = false;
    std::unique_ptr<QTimer> question;

    const auto fileDialog = whenShown<QFileDialog>([&](QFileDialog* dialog) {
        if (replace != QMessageBox::NoButton) {
            // Set up before the file dialog is accepted, since the question follows from accepting
            // it.
            question = whenShown<QMessageBox>([&](QMessageBox* box) {
                asked = true;
                box->button(replace)->click();
            });
        }
        type(dialog, folder.filePath(typed));
        accept(dialog);
    });
    chooseSave(form, kind);

    QCOMPARE(asked, replace != QMessageBox::NoButton);
    // The folder must hold the old files plus the written one, counted once if it replaced an old
    // one. This also catches a stray "foto.jpg" beside "foto.png".
    QStringList expectedFiles = before;
    if (!written.isEmpty() && !expectedFiles.contains(written)) {
        expectedFiles << written;
    }
    expectedFiles.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expectedFiles);
    if (written.isEmpty()) {
        // The rows that write nothing are those answered with No. They need a file in "before",
        // which must still hold its old bytes.
        QCOMPARE(contentsOf(folder.filePath(before.constFirst())), QByteArray("alt"));
        return;
    }
    // Written only after the folder was listed, or it would count as an unexpected file.
    // saveOutput() returns an empty string on success, and its bytes are the measure for what the
    // dialog route wrote.
    const QString reference = folder.filePath(QStringLiteral("vergleich"));
    QCOMPARE(form.saveOutput(kind, reference), QString());
    QCOMPARE(contentsOf(folder.filePath(written)), contentsOf(reference));
}

void WindowUseTest::diagramAsksBeforeReplacing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("replace");
    QTest::newRow("ersetzt nach Nachfrage") << QMessageBox::Yes;
    QTest::newRow("bleibt stehen") << QMessageBox::No;
}

// The diagram's "Bild speichern …" saves as the drawing area's does: it opens where the last
// file went and asks before "foto.jpg" typed replaces an existing "foto.png".
void WindowUseTest::diagramAsksBeforeReplacing()
{
    QFETCH(QMessageBox::StandardButton, replace);
    TForm1& form = *m_form;
    form.applySettings(exampleSettings());
    QTemporaryDir folder;
    // This first save goes through the drawing area and makes the folder the last one used. The
    // diagram's dialog is then expected to open there.
    const auto drawingAreaDialog = whenShown<QFileDialog>([&](QFileDialog* dialog) {
        type(dialog, folder.filePath(QStringLiteral("zeichenflaeche.png")));
        accept(dialog);
    });
    chooseSave(form, SavedOutput::Picture);
    QFile existing(folder.filePath(QStringLiteral("foto.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("alt");
    // Closed by hand because the object lives to the end of the test, while the content has to be
    // on disk before the diagram saves.
    existing.close();

    form.openDiagram();
    const DiagramPanel* diagram = form.diagramPanel();
    // The picture saved is that of the finished curves.
    QTRY_VERIFY_WITH_TIMEOUT(diagram->curves().complete(), 20000);
    QString offeredFolder;
    bool asked = false;
    std::unique_ptr<QTimer> question;
    const auto diagramDialog = whenShown<QFileDialog>([&](QFileDialog* dialog) {
        offeredFolder = QFileInfo(dialog->selectedFiles().value(0)).absolutePath();
        question = whenShown<QMessageBox>([&](QMessageBox* box) {
            // Counts as asked only if the question names "foto.png", the file that would be lost,
            // and not the "foto.jpg" typed.
            asked = box->text().contains(QStringLiteral("foto.png"));
            box->button(replace)->click();
        });
        type(dialog, folder.filePath(QStringLiteral("foto.jpg")));
        accept(dialog);
    });
    control<QAbstractButton>(*diagram, "SaveDiagramPicture")->click();

    QCOMPARE(offeredFolder, QFileInfo(folder.path()).absoluteFilePath());
    QVERIFY(asked);
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("foto.jpg"))));
    // After Yes the file must match a picture drawn anew from the same diagram, byte for byte;
    // after No it keeps "alt".
    QCOMPARE(contentsOf(folder.filePath(QStringLiteral("foto.png"))),
             replace == QMessageBox::Yes ? pngBytes(diagramPicture(diagram->drawing())) : QByteArray("alt"));
}

void WindowUseTest::proposedNames_data()
{
    QTest::addColumn<SavedOutput>("kind");
    QTest::addColumn<TracerSettings>("settings");
    // Settings held for comparison before the row's own settings are applied.
    QTest::addColumn<QList<TracerSettings>>("held");
    QTest::addColumn<QString>("proposed");

    QTest::newRow("Bild") << SavedOutput::Picture << exampleSettings() << QList<TracerSettings>()
                          << "bild_magnetfeld630_dispersion239_gradient-ein_target650.png";
    QTest::newRow("Bahnen") << SavedOutput::Tracks << settingsOf(700, 120, false, 420) << QList<TracerSettings>()
                            << "bahnen_magnetfeld700_dispersion120_gradient-aus_target420.csv";
    // The held settings differ from the current ones only in the gradient, so the name adds just
    // that: "vergleich-gradient-ein".
    QTest::newRow("Bild mit Vergleich") << SavedOutput::Picture << settingsOf(630, 239, false, 650)
                                        << QList{exampleSettings()}
                                        << "bild_magnetfeld630_dispersion239_gradient-aus_target650_vergleich-gradient-ein.png";
    QTest::newRow("Bahnen mit Vergleich") << SavedOutput::Tracks << exampleSettings()
                                          << QList{settingsOf(630, 239, false, 650)}
                                          << "bahnen_magnetfeld630_dispersion239_gradient-ein_target650_vergleich-gradient-aus.csv";
}

// The first dialog opens in the home folder with a name after the settings; the next one
// opens where the last file went, with a name that does not overwrite it.
void WindowUseTest::proposedNames()
{
    QFETCH(SavedOutput, kind);
    QFETCH(TracerSettings, settings);
    QFETCH(QList<TracerSettings>, held);
    QFETCH(QString, proposed);
    TForm1& form = *m_form;
    // holdComparison() takes no argument and holds what is current, so each comparison is applied
    // first. The row's own settings come last and give the name its main part.
    for (const TracerSettings& comparison : held) {
        form.applySettings(comparison);
        form.holdComparison();
    }
    form.applySettings(settings);
    QTemporaryDir folder;
    QStringList offered;
    // Saves under the name offered, in the folder given or, if none is, in the folder offered.
    auto save = [&](const QString& target) {
        const auto fileDialog = whenShown<QFileDialog>([&](QFileDialog* dialog) {
            const QString proposal = dialog->selectedFiles().value(0);
            offered << proposal;
            // With no target the dialog is accepted untouched, so the file goes exactly where it
            // was proposed.
            if (!target.isEmpty()) {
                type(dialog, QDir(target).filePath(QFileInfo(proposal).fileName()));
            }
            accept(dialog);
        });
        chooseSave(form, kind);
    };

    // The first call moves the file out of the home folder into the temporary one; the second
    // accepts the proposal as it stands.
    save(folder.path());
    save(QString());

    // The proposal is split at its last dot so that "_2" can go before the ending:
    // "..._target420.csv" is followed by "..._target420_2.csv".
    const QString base = QFileInfo(proposed).completeBaseName();
    const QString suffix = QFileInfo(proposed).suffix();
    QCOMPARE(offered, (QStringList{QDir(m_home.path()).filePath(proposed),
                                   QDir(folder.path()).filePath(base + "_2." + suffix)}));
    // Two files prove that the second save did not replace the first.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), (QStringList{proposed, base + "_2." + suffix}));
}

void WindowUseTest::tracksInTwoKindsOfCsv_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("offered");  // the types, the proposed one first
    QTest::addColumn<int>("chosen");           // the type the user takes
    QTest::addColumn<QByteArray>("beginning");  // of the file written

    const QString spreadsheet = QStringLiteral("CSV für Tabellenkalkulation (Semikolon) (*.csv)");
    const QString comma = QStringLiteral("CSV (Komma) (*.csv)");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The semicolon kind writes numbers with the locale's decimal separator, so 0.0000 becomes
    // 0,0000 in German. The comma kind keeps the point in every row, as a decimal comma would
    // split the number into two columns.
    QTest::newRow("deutsch, vorgeschlagen") << german << QStringList{spreadsheet, comma} << 0
                                            << QByteArray("teilchen;schritt;px;py;x;y\n1;0;41;360;0,0000;0,0000\n");
    QTest::newRow("deutsch, Komma gewählt") << german << QStringList{spreadsheet, comma} << 1
                                            << QByteArray("teilchen,schritt,px,py,x,y\n1,0,41,360,0.0000,0.0000\n");
    QTest::newRow("englisch, vorgeschlagen") << english << QStringList{comma, spreadsheet} << 0
                                             << QByteArray("teilchen,schritt,px,py,x,y\n1,0,41,360,0.0000,0.0000\n");
    // Choosing semicolons does not bring decimal commas with it: the English locale keeps its
    // point.
    QTest::newRow("englisch, Semikolon gewählt")
        << english << QStringList{comma, spreadsheet} << 1
        << QByteArray("teilchen;schritt;px;py;x;y\n1;0;41;360;0.0000;0.0000\n");
}

// "Bahnen speichern …" offers both kinds of CSV, the spreadsheet's first where the user's
// decimal separator is a comma, and writes the kind chosen: the bytes of --bahnen, with
// --semikolon for the spreadsheet's kind.
void WindowUseTest::tracksInTwoKindsOfCsv()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, offered);
    QFETCH(int, chosen);
    QFETCH(QByteArray, beginning);
    // init() has already built the window, so the order of types and the decimal separator must
    // follow a locale set after that.
    QLocale::setDefault(locale);
    // A failing QCOMPARE returns early, and the guard resets the locale then too. It goes back to
    // the C locale, not to whatever was set before.
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    TForm1& form = *m_form;
    form.applySettings(exampleSettings());
    QTemporaryDir folder;
    QStringList types;
    QString proposedType;

    const auto fileDialog = whenShown<QFileDialog>([&](QFileDialog* dialog) {
        types = dialog->nameFilters();
        proposedType = dialog->selectedNameFilter();
        // The index counts within the row's expected order. In the German rows 0 is the
        // spreadsheet's kind, in the English rows the comma kind.
        dialog->selectNameFilter(offered.value(chosen));
        type(dialog, folder.filePath(QStringLiteral("bahnen.csv")));
        accept(dialog);
    });
    chooseSave(form, SavedOutput::Tracks);

    QCOMPARE(types, offered);
    QCOMPARE(proposedType, offered.constFirst());
    const QByteArray saved = contentsOf(folder.filePath(QStringLiteral("bahnen.csv")));
    QVERIFY2(saved.startsWith(beginning), saved.left(80).constData());
    // The kind is read off the expected beginning: a semicolon in it means the spreadsheet's kind.
    const bool semicolons = beginning.contains(';');
    const std::string separator = locale.decimalPoint().toStdString();
    // The beginning checks only the header and first row against fixed text; this compares the
    // whole file with the table the window itself produces.
    QCOMPARE(saved, form.tracksTable(semicolons ? spreadsheetCsv(separator) : kCommaCsv));
}

// Supplies main() with the QApplication that widgets need. As the Q_OBJECT class is defined in
// this .cpp, its moc output has to be included below it.
QTEST_MAIN(WindowUseTest)
#include "window_use_test.moc"
