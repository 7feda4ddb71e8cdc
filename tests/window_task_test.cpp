// A task in the window: opened at start it locks the controls it should and shows its panel
// beneath the layout; the free scroll bar reaches the goal and the code appears, which the
// core reads back and screen readers hear; "Code prüfen …" gives the core's verdicts;
// "Aufgabe stellen …" and "Teilen …" give the core's links, whose QR codes zbarimg reads
// back from the dialogs' pictures exactly.

#include "check_code_dialog.h"
#include "command_line.h"
#include "diagram_panel.h"
#include "form_control.h"
#include "link_panel.h"
#include "qr_code_image.h"
#include "qt_text.h"
#include "set_task_dialog.h"
#include "share_dialog.h"
#include "task_dialogs.h"
#include "task_host.h"
#include "task_panel.h"
#include "tform1.h"
#include "window_menus.h"
#include "words/address_text.h"
#include "words/code_check.h"
#include "words/interface_texts.h"
#include "words/message_texts.h"
#include "words/solution_code.h"
#include "words/task_link.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace umlenkmagnet;

Q_DECLARE_METATYPE(MenuCommand)

namespace {

const QString kBase = QStringLiteral("https://schule.example/umlenkmagnet/");
// The example's dispersion with the field free, focused into a spot of 3 px at a field of 603.
const QStringList kFieldTask{"--dispersion", "239", "--frei", "magnetfeld", "--ziel", "fleck:3",
                             "--frage", "Bei welchem Feld treffen alle 5 Elektronen?"};
const QStringList kAllControls{"ScrollBar1", "ScrollBar2", "RadioButton1", "RadioButton2", "ScrollBar3"};

// The window as the program opens it with the arguments.
std::unique_ptr<TForm1> openedWith(const QStringList& arguments)
{
    const CommandLine commandLine = parseCommandLine(QStringList{"umlenkmagnet"} + arguments);
    auto form = std::make_unique<TForm1>();
    form->taskDialogs().setWebAddress(commandLine.webAddress);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    form->showStart(commandLine.startRequest());
    return form;
}

QString accessible(QWidget* widget, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

// The controls that Tab reaches from "Start", once round the form.
QSet<QString> reachedByTab(TForm1& form)
{
    QSet<QString> reached;
    control(form, "Button1")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    return reached;
}

// What zbarimg, which did not make it, reads from the picture's QR codes, one a line.
QString decoded(const QImage& picture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dialog.png"));
    if (!picture.save(path)) {
        return {};
    }
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
    zbar.waitForFinished(-1);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

template <typename Dialog>
Dialog* shownDialog(TForm1& form, MenuCommand command)
{
    form.menus().action(command)->trigger();
    auto* dialog = form.findChild<Dialog*>();
    if (dialog != nullptr) {
        dialog->adjustSize();
        // A dialog that never shows counts as none, which the callers' checks refuse.
        if (!QTest::qWaitForWindowExposed(dialog)) {
            return nullptr;
        }
    }
    return dialog;
}

// The link's QR code shows with modules of at least 4 px, and reads back to the link exactly.
void expectQrCodeOf(QDialog& dialog, const LinkPanel& panel, const QString& link)
{
    QVERIFY(panel.qrCode().isVisible());
    QVERIFY(panel.note().isHidden());
    const QPixmap code = panel.qrCode().pixmap();
    QVERIFY(code.deviceIndependentSize().width() / qrCodeModules(link.toStdString()) >= kLeastQrModulePixels);
    QCOMPARE(decoded(dialog.grab().toImage()), link);
    // The dialog fits a projector's screen of 1024 x 768 with the window's frame.
    QVERIFY2(dialog.width() <= 1000 && dialog.height() <= 720, qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
}

} // namespace

class WindowTaskTest : public QObject {
    Q_OBJECT

private slots:
    void locksWhatTheTaskLocks_data();
    void locksWhatTheTaskLocks();
    void solvingShowsTheCodeAndSaysSo();
    void checksCodesWithTheCoresVerdict_data();
    void checksCodesWithTheCoresVerdict();
    void setsATaskWithTheCoresLinkAndItsQrCode_data();
    void setsATaskWithTheCoresLinkAndItsQrCode();
    void sharesTheViewWithTheAddressGivenAtStart();
    void showsTheAddressWholeAndTheNoteBeneathTheButton_data();
    void showsTheAddressWholeAndTheNoteBeneathTheButton();
};

void WindowTaskTest::locksWhatTheTaskLocks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("free");

    QTest::newRow("das Feld") << kFieldTask << QStringList{"ScrollBar1"};
    QTest::newRow("Gradient und Target") << QStringList{"--frei", "gradient,target"}
                                         << QStringList{"RadioButton1", "RadioButton2", "ScrollBar3"};
    QTest::newRow("alle") << QStringList{"--frei", "magnetfeld,dispersion,gradient,target"} << kAllControls;
    QTest::newRow("ohne Aufgabe") << QStringList{"--dispersion", "239"} << kAllControls;
}

void WindowTaskTest::locksWhatTheTaskLocks()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, free);

    const auto form = openedWith(arguments);
    QVERIFY(form);
    const bool tasked = arguments.contains(QStringLiteral("--frei"));
    const QSet<QString> reached = reachedByTab(*form);
    const QString locked = qtText(kLockedText.text);
    for (const QString& name : kAllControls) {
        QWidget* shown = control(*form, name.toLatin1().constData());
        const bool isFree = free.contains(name);
        QCOMPARE(shown->isEnabled(), isFree);
        // Tab reaches the gradient's checked radio button, "ein" at start, and not the other.
        QCOMPARE(reached.contains(name), isFree && name != QStringLiteral("RadioButton2"));
        QCOMPARE(accessible(shown, QAccessible::Description).contains(locked), !isFree);
    }
    QCOMPARE(control(*form, "Button4")->isEnabled(), !tasked);
    QVERIFY(reached.contains(QStringLiteral("Button1")));
    QCOMPARE(form->task().panel() != nullptr && form->task().panel()->isVisible(), tasked);
    if (!tasked) {
        return;
    }
    // The panel lies beneath the layout, covering none of it, with the diagram beside it too.
    const TaskPanel& panel = *form->task().panel();
    for (const bool diagram : {false, true}) {
        diagram ? form->openDiagram() : form->closeDiagram();
        QCoreApplication::processEvents();
        QVERIFY(form->rect().contains(panel.geometry()));
        for (const char* part : {"PaintBox1", "Panel1", "Panel2"}) {
            const QWidget* covered = control(*form, part);
            QVERIFY2(!QRect(covered->mapTo(form.get(), QPoint()), covered->size()).intersects(panel.geometry()), part);
        }
        if (diagram) {
            QVERIFY(!form->diagramPanel()->geometry().intersects(panel.geometry()));
        }
    }
    // "Info" and "Zurück" leave the locked controls locked.
    QTest::mouseClick(control<QPushButton>(*form, "Button2"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(*form, "Button5"), Qt::LeftButton);
    for (const QString& name : kAllControls) {
        QCOMPARE(control(*form, name.toLatin1().constData())->isEnabled(), free.contains(name));
    }
}

void WindowTaskTest::solvingShowsTheCodeAndSaysSo()
{
    const auto form = openedWith(kFieldTask);
    QVERIFY(form);
    const TaskPanel& panel = *form->task().panel();
    QCOMPARE(panel.question().text(), QStringLiteral("Bei welchem Feld treffen alle 5 Elektronen?"));
    QCOMPARE(panel.goal().text(), qtText(goalSentence(Goal{5, 3})));
    QCOMPARE(panel.status().text(), qtText(kNotSolvedSentence));
    QVERIFY(panel.status().isVisible());
    QVERIFY(panel.code().isHidden());
    QVERIFY(panel.solved().isHidden());
    const QRect unsolvedPanel = panel.geometry();
    QWidget* drawing = control(*form, "PaintBox1");
    const QRect unsolvedDrawing = drawing->geometry();

    control<QScrollBar>(*form, "ScrollBar1")->setValue(603);
    QCoreApplication::processEvents();

    const Task& task = *form->model().task();
    const QString code = panel.code().text();
    QVERIFY(panel.code().isVisible());
    QVERIFY(panel.solved().isVisible());
    QCOMPARE(panel.solved().text(), qtText(kSolvedText.text));
    // The panel says "Geschafft" and the code once: the row stands in place of the sentence,
    // in a panel as high as before, beneath a layout that did not move.
    QVERIFY(!(panel.status().isVisible() && panel.solved().isVisible()));
    QVERIFY(panel.status().isHidden());
    QCOMPARE(panel.geometry(), unsolvedPanel);
    QCOMPARE(drawing->geometry(), unsolvedDrawing);
    const QString sentence = qtText(fillIn(kSolvedSentence, {code.toStdString()}));
    const CodeReading read = readCode(task, code.toStdString());
    QVERIFY(read.ok);
    QCOMPARE(read.settings.fieldScalePosition, 603);
    QVERIFY(read.settings == *form->model().shownSettings());
    const_cast<QPushButton&>(panel.copyButton()).click();
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
    // Screen readers hear the status as the shown label's name (tests/screen_reader hears it
    // told); the hidden sentence keeps no stale status and does not show to them.
    QCOMPARE(accessible(const_cast<QLabel*>(&panel.solved()), QAccessible::Name), sentence);
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&panel.status()));
    QVERIFY(hidden->state().invisible);
    QCOMPARE(hidden->text(QAccessible::Name), QString());

    // Leaving the goal brings the sentence back in place of the row, which says it once more.
    control<QScrollBar>(*form, "ScrollBar1")->setValue(630);
    QCoreApplication::processEvents();
    QCOMPARE(panel.status().text(), qtText(kNotSolvedSentence));
    QVERIFY(panel.status().isVisible());
    QVERIFY(!(panel.status().isVisible() && panel.solved().isVisible()));
    QVERIFY(panel.code().isHidden());
    QCOMPARE(panel.geometry(), unsolvedPanel);
    QCOMPARE(accessible(const_cast<QLabel*>(&panel.status()), QAccessible::Name), qtText(kNotSolvedSentence));
    QCOMPARE(accessible(const_cast<QLabel*>(&panel.solved()), QAccessible::Name), qtText(kSolvedText.text));
}

void WindowTaskTest::checksCodesWithTheCoresVerdict_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("fieldScale");
    QTest::addColumn<bool>("mistyped");

    QTest::newRow("gültig") << kFieldTask << 603 << false;
    QTest::newRow("abgeschrieben mit Fehler") << kFieldTask << 603 << true;
    QTest::newRow("nicht gelöst") << kFieldTask << 630 << false;
    QTest::newRow("ohne Aufgabe") << QStringList{} << 603 << false;
}

void WindowTaskTest::checksCodesWithTheCoresVerdict()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, fieldScale);
    QFETCH(bool, mistyped);

    const auto form = openedWith(arguments);
    QVERIFY(form);
    auto* dialog = shownDialog<CheckCodeDialog>(*form, MenuCommand::CheckCode);
    QVERIFY(dialog);
    const std::optional<Task>& task = form->model().task();
    if (!task) {
        QCOMPARE(dialog->verdict().text(), qtText(kNoTaskOpenSentence));
        QVERIFY(!dialog->codeField().isEnabled());
        return;
    }
    TracerSettings solution = task->start;
    solution.fieldScalePosition = fieldScale;
    std::string code = makeCode(*task, solution);
    if (mistyped) {
        code[3] = code[3] == 'Q' ? 'R' : 'Q';
    }
    QTest::keyClicks(&dialog->codeField(), QString::fromStdString(code));
    QTest::keyClick(&dialog->codeField(), Qt::Key_Return);
    QVERIFY(dialog->isVisible());

    BeamTracer tracer(form->fieldMap());
    const CodeCheck expected = checkCode(*task, code, tracer, ".");
    QCOMPARE(dialog->verdict().text(), qtText(expected.verdict));
    QCOMPARE(expected.valid, fieldScale == 603 && !mistyped);
    // The verdict shows whole, however many lines it wraps onto.
    const QLabel& verdict = dialog->verdict();
    QTRY_VERIFY2(verdict.height() >= verdict.heightForWidth(verdict.width()),
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(verdict.height()).arg(verdict.heightForWidth(verdict.width()))));
}

void WindowTaskTest::setsATaskWithTheCoresLinkAndItsQrCode_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("widestSpot");
    // Which note stands in place of the QR code: none, the sentence for an address that only
    // this computer reaches, or the fault of the link or of the address.
    QTest::addColumn<QString>("note");

    QTest::newRow("im Netz") << kBase << "Bei welchem Feld?" << 3 << "";
    QTest::newRow("Umlaute und Zeichen") << "https://schule.example/Physik Kurs/"
                                         << "Wie groß muss B sein, damit <alle> fünf & genau treffen?" << 0 << "";
    QTest::newRow("Datei") << "file:///home/lehrer/umlenkmagnet.html" << "Bei welchem Feld?" << 3 << "Rechner";
    QTest::newRow("dieser Rechner") << "http://localhost:8000/" << "" << 3 << "Rechner";
    QTest::newRow("zu lange Frage") << kBase << QString(520, QLatin1Char('a')) << 3 << "Link";
    QTest::newRow("keine Adresse") << "javascript:alert(1)" << "" << 3 << "Adresse";
}

void WindowTaskTest::setsATaskWithTheCoresLinkAndItsQrCode()
{
    QFETCH(QString, address);
    QFETCH(QString, question);
    QFETCH(int, widestSpot);
    QFETCH(QString, note);

    const auto form = openedWith({"--magnetfeld", "630"});
    QVERIFY(form);
    auto* dialog = shownDialog<SetTaskDialog>(*form, MenuCommand::SetTask);
    QVERIFY(dialog);
    const LinkPanel& panel = dialog->linkPanel();
    QTest::keyClicks(&panel.addressField(), address);
    dialog->findChild<QCheckBox*>(QStringLiteral("Free_magnetfeld"))->click();
    dialog->findChild<QComboBox*>(QStringLiteral("GoalSpot"))->setCurrentIndex(widestSpot);
    // QTest types ASCII alone; the field takes the umlauts as pasted.
    dialog->findChild<QLineEdit*>(QStringLiteral("QuestionField"))->insert(question);

    const Task task{*form->model().shownSettings(), {Setting::FieldScale},
                    Goal{5, widestSpot > 0 ? std::optional(widestSpot) : std::nullopt}, question.toStdString()};
    const BaseAddress base = readBaseAddress(address.toStdString());
    const TaskLink link = taskLink(base.address, task);
    const bool linked = base.ok && link.ok;
    QCOMPARE(panel.link(), linked ? qtText(link.link) : QString());
    QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("CopyLinkButton"))->isEnabled(), linked);
    const QMap<QString, QString> notes{{QStringLiteral("Rechner"), qtText(kLocalAddressSentence)},
                                       {QStringLiteral("Link"), qtText(link.fault)},
                                       {QStringLiteral("Adresse"), qtText(base.fault)}};
    if (note.isEmpty()) {
        expectQrCodeOf(*dialog, panel, panel.link());
    } else {
        QVERIFY(panel.qrCode().isHidden());
        QVERIFY(!notes.value(note).isEmpty());
        QCOMPARE(panel.note().text(), notes.value(note));
        QCOMPARE(decoded(dialog->grab().toImage()), QString());
    }
    // The address stays for the next dialog while the window runs, where it could be read.
    dialog->close();
    auto* share = shownDialog<ShareDialog>(*form, MenuCommand::Share);
    QVERIFY(share);
    QCOMPARE(share->linkPanel().addressField().text(), base.ok ? address : QString());
}

void WindowTaskTest::sharesTheViewWithTheAddressGivenAtStart()
{
    const auto form = openedWith(kFieldTask + QStringList{"--web-adresse", kBase});
    QVERIFY(form);
    control<QScrollBar>(*form, "ScrollBar1")->setValue(610);
    form->openDiagram(Setting::FieldScale);
    auto* dialog = shownDialog<ShareDialog>(*form, MenuCommand::Share);
    QVERIFY(dialog);
    const TaskLink expected = sharedLink(
        kBase.toStdString(),
        AddressView{*form->model().shownSettings(), std::nullopt, Setting::FieldScale, form->model().task()});
    QVERIFY(expected.ok);
    QCOMPARE(dialog->linkPanel().link(), qtText(expected.link));
    expectQrCodeOf(*dialog, dialog->linkPanel(), qtText(expected.link));
}

void WindowTaskTest::showsTheAddressWholeAndTheNoteBeneathTheButton_data()
{
    QTest::addColumn<MenuCommand>("command");
    QTest::addColumn<QString>("address");

    const QString file = QStringLiteral("file:///home/lehrer/umlenkmagnet.html");
    QTest::newRow("Teilen, Schule") << MenuCommand::Share << kBase;
    QTest::newRow("Teilen, Datei") << MenuCommand::Share << file;
    QTest::newRow("Aufgabe stellen, Schule") << MenuCommand::SetTask << kBase;
    QTest::newRow("Aufgabe stellen, Datei") << MenuCommand::SetTask << file;
}

// A teacher reads the typed address and the link's start without scrolling in the fields,
// and the QR code or the note in its place follows "Link kopieren" without a gap, also
// after the dialog grew for a QR code.
void WindowTaskTest::showsTheAddressWholeAndTheNoteBeneathTheButton()
{
    QFETCH(MenuCommand, command);
    QFETCH(QString, address);

    const auto form = openedWith({"--magnetfeld", "630"});
    QVERIFY(form);
    form->menus().action(command)->trigger();
    auto* dialog = form->findChild<QDialog*>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (auto* free = dialog->findChild<QCheckBox*>(QStringLiteral("Free_magnetfeld"))) {
        free->click();
    }
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("WebAddressField"));
    QVERIFY(field);
    QTest::keyClicks(field, kBase);
    QTRY_VERIFY(dialog->findChild<QLabel*>(QStringLiteral("QrCode"))->isVisible());
    field->clear();
    QTest::keyClicks(field, address);
    QApplication::processEvents();

    // The text, the line edit's margins of 2 px a side and its frame.
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const int needed = field->fontMetrics().horizontalAdvance(address) + 2 * (2 + frame);
    QVERIFY2(field->width() >= needed, qPrintable(QStringLiteral("%1 px for %2 px").arg(field->width()).arg(needed)));
    auto* link = dialog->findChild<QLineEdit*>(QStringLiteral("LinkField"));
    QVERIFY(link->width() >= needed);
    QVERIFY(link->text().startsWith(address));

    const QWidget* copy = dialog->findChild<QPushButton*>(QStringLiteral("CopyLinkButton"));
    const QLabel* qrCode = dialog->findChild<QLabel*>(QStringLiteral("QrCode"));
    const QLabel* note = dialog->findChild<QLabel*>(QStringLiteral("LinkNote"));
    const QWidget* beneath = qrCode->isVisible() ? static_cast<const QWidget*>(qrCode) : note;
    QVERIFY(beneath->isVisible());
    const int gap = beneath->mapTo(dialog, QPoint(0, 0)).y() - copy->mapTo(dialog, QPoint(0, copy->height())).y();
    const int spacing = dialog->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    // The QR code or the note is as tall as it needs, not spread over the room left over.
    const int tall = beneath == qrCode ? qRound(qrCode->pixmap().deviceIndependentSize().height())
                                       : note->heightForWidth(note->width());
    QVERIFY2(gap <= 2 * spacing && beneath->height() <= tall + 2 * spacing,
             qPrintable(QStringLiteral("%1 px between the button and what follows, %2 px tall for %3 px")
                            .arg(gap)
                            .arg(beneath->height())
                            .arg(tall)));
    // The dialog fits a projector's screen of 1024 x 768 with the window's frame.
    QVERIFY2(dialog->width() <= 1000 && dialog->height() <= 720,
             qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
}

QTEST_MAIN(WindowTaskTest)
#include "window_task_test.moc"
