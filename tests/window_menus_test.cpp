// The window's menu bar (run offscreen on a screen of 1400 x 1000): built from the core's
// menu tree, each item the same action as the drawing area's menu's and doing what it does,
// the physics' views ticked in both as they show,
// the items that act on the simulation out of reach while Info shows, the keys, the help
// dialogs with the core's texts, the full screen and its way back, and the bar outside the
// tab order.

#include "dialog_answer.h"
#include "electrons_view.h"
#include "field_probe_view.h"
#include "form_control.h"
#include "motion_view.h"
#include "physics_views.h"
#include "settings_of.h"
#include "tform1.h"
#include "window_menus.h"
#include "words/about.h"
#include "words/guide.h"
#include "words/menu_tree.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextList>
#include <QtTest>

#include <functional>
#include <memory>

using namespace umlenkmagnet;

using Check = std::function<void(TForm1&)>;
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(MenuCommand)

namespace {

// Every item the bar lists, menu by menu, with the menu's title.
struct BarItem {
    QString menu;
    QAction* action;
};

QList<BarItem> barItems(const TForm1& form)
{
    QList<BarItem> items;
    for (const QAction* title : control<QMenuBar>(form, "MenuBar")->actions()) {
        for (QAction* action : title->menu()->actions()) {
            items.push_back({title->text(), action});
        }
    }
    return items;
}

// The bar's item with the core's text of the command.
QAction* barAction(const TForm1& form, MenuCommand command)
{
    const QString text = QString::fromUtf8(menuItem(command).text.text.data(),
                                           static_cast<qsizetype>(menuItem(command).text.text.size()));
    for (const BarItem& item : barItems(form)) {
        if (item.action->text() == text) {
            return item.action;
        }
    }
    qFatal("the menu bar has no item %s", qPrintable(text));
}

QMenu& drawingAreaMenu()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("drawingAreaMenu")) {
            return *static_cast<QMenu*>(window);
        }
    }
    qFatal("no drawing area's menu");
}

QString qtString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The dialog of that name that the window opened, once it shows.
template <typename T = QDialog>
T* openDialog(const TForm1& form, const char* name)
{
    T* dialog = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        dialog = form.findChild<T*>(QString::fromLatin1(name));
        return dialog != nullptr && dialog->isVisible();
    });
    return shown ? dialog : nullptr;
}

} // namespace

class WindowMenusTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsTheCoresTreeInOrder();
    void barItemActsAsTheDrawingAreasMenu_data();
    void barItemActsAsTheDrawingAreasMenu();
    void infoPutsTheActingItemsOutOfReach();
    void keys_data();
    void keys();
    void shortcutsDialogListsTheCoresLines();
    void guideAndAboutShowTheCoresTexts();
    void fullScreenFillsTheScreenAndReturns();
    void escapeClosesInfoBeforeTheFullScreen();
    void barStaysOutOfTheTabOrder();

private:
    std::unique_ptr<TForm1> m_form;
};

void WindowMenusTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void WindowMenusTest::cleanup()
{
    m_form.reset();
}

// The menus and their items in the core's order, each item once, with the core's keys; what
// only the page offers is left out.
void WindowMenusTest::listsTheCoresTreeInOrder()
{
    QStringList expectedMenus;
    QList<QPair<QString, QString>> expectedItems;
    for (const Menu& menu : menuTree()) {
        expectedMenus << qtString(menu.title.text);
        for (const MenuItem& item : menu.items) {
            if (offeredIn(item.place, FrontEnd::Window)) {
                expectedItems.push_back({qtString(item.text.text), qtString(item.keys)});
            }
        }
    }
    // Each title marks one of its letters as its key with Alt, and no two the same.
    QStringList menus;
    QString keys;
    for (const QAction* title : control<QMenuBar>(*m_form, "MenuBar")->actions()) {
        const qsizetype mark = title->text().indexOf(QLatin1Char('&'));
        QVERIFY2(mark >= 0 && mark + 1 < title->text().size(), qPrintable(title->text()));
        const QChar key = title->text()[mark + 1].toLower();
        QVERIFY2(key.isLetter() && !keys.contains(key), qPrintable(title->text()));
        keys += key;
        menus << QString(title->text()).remove(mark, 1);
    }
    QCOMPARE(menus, expectedMenus);
    QList<QPair<QString, QString>> items;
    for (const BarItem& item : barItems(*m_form)) {
        items.push_back({item.action->text(), item.action->shortcut().toString(QKeySequence::PortableText)});
    }
    QCOMPARE(items, expectedItems);
    QCOMPARE(barAction(*m_form, MenuCommand::Larger)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
}

void WindowMenusTest::barItemActsAsTheDrawingAreasMenu_data()
{
    QTest::addColumn<MenuCommand>("command");
    QTest::addColumn<Check>("before");
    QTest::addColumn<Check>("after");

    const Check nothing = [](TForm1&) {};
    const Check example = [](TForm1& form) { form.applySettings(exampleSettings()); };
    QTest::newRow("Bild kopieren") << MenuCommand::CopyPicture << example << Check([](TForm1& form) {
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 form.drawingAreaImage().convertToFormat(QImage::Format_RGB32));
    });
    QTest::newRow("Zum Vergleich festhalten") << MenuCommand::HoldComparison << example << Check([](TForm1& form) {
        QVERIFY(form.model().comparisonSettings().has_value());
        QCOMPARE(*form.model().comparisonSettings(), exampleSettings());
    });
    QTest::newRow("Vergleich löschen") << MenuCommand::ClearComparison << Check([](TForm1& form) {
        form.applySettings(exampleSettings());
        form.holdComparison();
    }) << Check([](TForm1& form) { QVERIFY(!form.model().comparisonSettings().has_value()); });
    QTest::newRow("Diagramm") << MenuCommand::OpenDiagram << nothing
                              << Check([](TForm1& form) { QVERIFY(form.diagramShown()); });
    QTest::newRow("Diagramm wieder zu") << MenuCommand::OpenDiagram
                                        << Check([](TForm1& form) { form.openDiagram(); })
                                        << Check([](TForm1& form) { QVERIFY(!form.diagramShown()); });
    // The physics' views: the bar's item ticks as the view shows, and a view closed by its own
    // means leaves the bar's item unticked, as the drawing area's menu's.
    const auto ticked = [](MenuCommand command, bool on) {
        return [command, on](TForm1& form) { QCOMPARE(form.menus().action(command)->isChecked(), on); };
    };
    QTest::newRow("Elektronen") << MenuCommand::Electrons << nothing << Check([ticked](TForm1& form) {
        QVERIFY(form.physics().electrons().shown());
        ticked(MenuCommand::Electrons, true)(form);
        form.openDiagram();
        QVERIFY(!form.physics().electrons().shown());
        ticked(MenuCommand::Electrons, false)(form);
    });
    QTest::newRow("Elektronen wieder zu")
        << MenuCommand::Electrons << Check([](TForm1& form) { form.physics().electrons().setShown(true); })
        << Check([ticked](TForm1& form) {
               QVERIFY(!form.physics().electrons().shown());
               ticked(MenuCommand::Electrons, false)(form);
           });
    QTest::newRow("Bewegung") << MenuCommand::Motion << example << Check([ticked](TForm1& form) {
        QVERIFY(form.physics().motion().shown());
        QVERIFY(control(form, "MotionBar")->isVisible());
        ticked(MenuCommand::Motion, true)(form);
        form.physics().motion().setShown(false);
        ticked(MenuCommand::Motion, false)(form);
    });
    QTest::newRow("Feldsonde") << MenuCommand::Probe << example << Check([ticked](TForm1& form) {
        QVERIFY(form.physics().probe().isOn());
        ticked(MenuCommand::Probe, true)(form);
        form.physics().probe().setOn(false);
        ticked(MenuCommand::Probe, false)(form);
    });
    QTest::newRow("Feldsonde wieder aus")
        << MenuCommand::Probe << Check([](TForm1& form) { form.physics().probe().setOn(true); })
        << Check([ticked](TForm1& form) {
               QVERIFY(!form.physics().probe().isOn());
               ticked(MenuCommand::Probe, false)(form);
           });
    QTest::newRow("Die Physik dahinter") << MenuCommand::Physics << nothing << Check([](TForm1& form) {
        QDialog* dialog = openDialog(form, "PhysicsDialog");
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Die Physik dahinter"));
        dialog->close();
    });
    // The save asks for a file as the drawing area's item does; the test declines.
    const auto asked = std::make_shared<std::pair<std::unique_ptr<QTimer>, QString>>();
    QTest::newRow("Elektronen speichern") << MenuCommand::SaveElectrons << Check([example, asked](TForm1& form) {
        example(form);
        asked->second.clear();
        // The answer holds the title weakly: the timer it belongs to is the title's neighbour.
        asked->first = whenShown<QFileDialog>([seen = std::weak_ptr(asked)](QFileDialog* dialog) {
            if (const auto shown = seen.lock()) {
                shown->second = dialog->windowTitle();
            }
            dialog->reject();
        });
    }) << Check([asked](TForm1&) { QCOMPARE(asked->second, QStringLiteral("Elektronen speichern")); });
    // The screen of 1400 x 1000 has room for 125 %, not for 150 %.
    QTest::newRow("Größer") << MenuCommand::Larger << nothing
                            << Check([](TForm1& form) { QCOMPARE(form.shownScale(), 1.25); });
    QTest::newRow("Kleiner") << MenuCommand::Smaller << Check([](TForm1& form) { form.zoomTo(1.25); })
                             << Check([](TForm1& form) { QCOMPARE(form.shownScale(), 1.0); });
    QTest::newRow("Originalgröße") << MenuCommand::OriginalSize << Check([](TForm1& form) { form.zoomTo(1.25); })
                                   << Check([](TForm1& form) { QCOMPARE(form.zoom(), 1.0); });
}

// The bar's item is the drawing area's menu's own action, and choosing it in the bar does
// what its handler does.
void WindowMenusTest::barItemActsAsTheDrawingAreasMenu()
{
    QFETCH(MenuCommand, command);
    QFETCH(Check, before);
    QFETCH(Check, after);
    TForm1& form = *m_form;
    form.setGeometry(form.screen()->availableGeometry());
    QVERIFY(QTest::qWaitFor([&] { return form.size() == form.screen()->availableGeometry().size(); }));
    QGuiApplication::clipboard()->clear();
    before(form);

    QAction* inBar = barAction(form, command);
    QVERIFY(drawingAreaMenu().actions().contains(inBar));
    QCOMPARE(inBar, form.menus().action(command));
    QVERIFY(inBar->isEnabled());
    inBar->trigger();
    after(form);
}

// While Info covers the simulation, the items that act on it are disabled as its controls
// are; the others stay, and "Zurück" gives them back.
void WindowMenusTest::infoPutsTheActingItemsOutOfReach()
{
    TForm1& form = *m_form;
    // Room for "Größer".
    form.setGeometry(form.screen()->availableGeometry());
    QVERIFY(QTest::qWaitFor([&] { return form.size() == form.screen()->availableGeometry().size(); }));
    form.applySettings(exampleSettings());
    barAction(form, MenuCommand::Info)->trigger();
    QVERIFY(control(form, "Panel3")->isVisible());
    QVERIFY(!control(form, "Panel1")->isEnabled());
    for (const Menu& menu : menuTree()) {
        for (const MenuItem& item : menu.items) {
            if (!offeredIn(item.place, FrontEnd::Window) || item.command == MenuCommand::Smaller
                || item.command == MenuCommand::OriginalSize) {
                continue;  // at the layout's own size there is nothing smaller
            }
            QVERIFY2(barAction(form, item.command)->isEnabled() == !item.actsOnSimulation, item.text.text.data());
        }
    }
    // The keys of the disabled items do nothing: Ctrl+D leaves the diagram closed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!form.diagramShown());

    control<QAbstractButton>(form, "Button5")->click();
    for (const MenuCommand command : {MenuCommand::CopyPicture, MenuCommand::SavePicture, MenuCommand::SaveTracks,
                                      MenuCommand::Print, MenuCommand::HoldComparison, MenuCommand::OpenDiagram,
                                      MenuCommand::Info, MenuCommand::SaveElectrons, MenuCommand::Electrons,
                                      MenuCommand::Motion, MenuCommand::Probe, MenuCommand::Physics}) {
        QVERIFY2(barAction(form, command)->isEnabled(), menuItem(command).text.text.data());
    }
    // Nothing is held, so there is nothing to clear.
    QVERIFY(!barAction(form, MenuCommand::ClearComparison)->isEnabled());
}

void WindowMenusTest::keys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<Check>("after");
    QTest::newRow("Strg+D") << QKeySequence(Qt::CTRL | Qt::Key_D) << Check([](TForm1& form) { QVERIFY(form.diagramShown()); });
    QTest::newRow("Strg++") << QKeySequence(Qt::CTRL | Qt::Key_Plus)
                            << Check([](TForm1& form) { QCOMPARE(form.zoom(), 1.25); });
    QTest::newRow("Strg+=") << QKeySequence(Qt::CTRL | Qt::Key_Equal)
                            << Check([](TForm1& form) { QCOMPARE(form.zoom(), 1.25); });
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1)
                        << Check([](TForm1& form) { QVERIFY(control(form, "Panel3")->isVisible()); });
    QTest::newRow("F11") << QKeySequence(Qt::Key_F11) << Check([](TForm1& form) { QTRY_VERIFY(form.isFullScreen()); });
    QTest::newRow("Strg+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << Check([](TForm1& form) { QVERIFY(!form.isVisible()); });
    QTest::newRow("F10") << QKeySequence(Qt::Key_F10) << Check([](TForm1& form) {
        const QMenuBar* bar = control<QMenuBar>(form, "MenuBar");
        QCOMPARE(bar->activeAction(), bar->actions().constFirst());
        QTRY_VERIFY(bar->actions().constFirst()->menu()->isVisible());
    });
}

// The menu items' keys work with every menu closed, wherever the focus is in the window.
void WindowMenusTest::keys()
{
    QFETCH(QKeySequence, keys);
    QFETCH(Check, after);
    TForm1& form = *m_form;
    form.setGeometry(form.screen()->availableGeometry());
    QVERIFY(QTest::qWaitFor([&] { return form.size() == form.screen()->availableGeometry().size(); }));
    control(form, "Button1")->setFocus();
    QTest::keySequence(&form, keys);
    after(form);
}

// "Tastenkürzel" lists the core's lines for the window in two columns, and Escape closes it.
void WindowMenusTest::shortcutsDialogListsTheCoresLines()
{
    barAction(*m_form, MenuCommand::Shortcuts)->trigger();
    auto* dialog = openDialog(*m_form, "ShortcutsDialog");
    QVERIFY(dialog != nullptr);
    const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("ShortcutsTable"));
    const std::vector<ShortcutLine> lines = shortcutLines(FrontEnd::Window);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->rowCount(), static_cast<int>(lines.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(table->item(row, 0)->text(), QString::fromStdString(lines[static_cast<std::size_t>(row)].keys));
        QCOMPARE(table->item(row, 1)->text(), QString::fromStdString(lines[static_cast<std::size_t>(row)].meaning));
    }
    // Every line shows without scrolling, and no column cuts its text.
    QVERIFY(table->viewport()->height() >= table->verticalHeader()->length());
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            const QString shown = table->item(row, column)->text();
            QVERIFY2(table->fontMetrics().horizontalAdvance(shown) < table->columnWidth(column), qPrintable(shown));
        }
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(m_form->findChild<QDialog*>(QStringLiteral("ShortcutsDialog")) == nullptr);
}

// "Anleitung" numbers the guide's steps and ends with its notes; "Über Umlenkmagnet" gives
// the core's lines.
void WindowMenusTest::guideAndAboutShowTheCoresTexts()
{
    barAction(*m_form, MenuCommand::Guide)->trigger();
    auto* guide = openDialog(*m_form, "GuideDialog");
    QVERIFY(guide != nullptr);
    const auto* text = guide->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    const QString shown = text->toPlainText();
    QVERIFY(shown.startsWith(qtString(guideLessonHeading())));
    QStringList steps;
    for (const std::string_view step : guideLessonSteps()) {
        steps << qtString(step);
    }
    QStringList numbered;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.textList() != nullptr && block.textList()->format().style() == QTextListFormat::ListDecimal) {
            numbered << block.text();
        }
    }
    QCOMPARE(numbered, steps);
    QVERIFY(shown.trimmed().endsWith(qtString(guideLessonNotes().back())));
    QTest::keyClick(guide, Qt::Key_Escape);
    QTRY_VERIFY(m_form->findChild<QDialog*>(QStringLiteral("GuideDialog")) == nullptr);

    barAction(*m_form, MenuCommand::About)->trigger();
    auto* about = openDialog<QMessageBox>(*m_form, "AboutDialog");
    QVERIFY(about != nullptr);
    for (const std::string& line : aboutLines()) {
        QVERIFY2(about->text().contains(QString::fromStdString(line)), line.c_str());
    }
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(m_form->findChild<QMessageBox*>(QStringLiteral("AboutDialog")) == nullptr);
}

// "Vollbild" fills the screen with the layout beyond the zoom's steps; chosen again, it
// returns the window to its restored bounds and its zoom.
void WindowMenusTest::fullScreenFillsTheScreenAndReturns()
{
    TForm1& form = *m_form;
    const QRect restored = form.geometry();
    QCOMPARE(restored, QRect(160, 149, 1097, 797));
    QAction* fullScreen = barAction(form, MenuCommand::FullScreen);
    fullScreen->trigger();
    QTRY_VERIFY(form.isFullScreen());
    const QRect screen = form.screen()->geometry();
    QTRY_COMPARE(form.geometry(), screen);
    QVERIFY(fullScreen->isChecked());
    const QRect layout = clientGeometry(form, control(form, "Panel2")).united(clientGeometry(form, control(form, "Image1")));
    QVERIFY2(layout.width() >= 0.9 * screen.width() || layout.height() >= 0.9 * screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(layout.width()).arg(layout.height())));
    QVERIFY(form.shownScale() > 1.25);
    QVERIFY(clientGeometry(form, control(form, "Panel2")).bottom() < screen.height() - menuBarHeight(form));

    QTest::keyClick(&form, Qt::Key_F11);
    QTRY_VERIFY(!form.isFullScreen());
    QTRY_COMPARE(form.geometry(), restored);
    QVERIFY(!fullScreen->isChecked());
    QCOMPARE(form.zoom(), 1.0);
    QCOMPARE(form.shownScale(), 1.0);
    QCOMPARE(clientGeometry(form, control(form, "PaintBox1")), QRect(8, 8, 720, 680));
}

// Escape first closes Info where it shows over the full screen, then leaves the full screen.
void WindowMenusTest::escapeClosesInfoBeforeTheFullScreen()
{
    TForm1& form = *m_form;
    QTest::keyClick(&form, Qt::Key_F11);
    QTRY_VERIFY(form.isFullScreen());
    control<QAbstractButton>(form, "Button2")->click();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!control(form, "Panel3")->isVisible());
    QVERIFY(form.isFullScreen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!form.isFullScreen());
    QCOMPARE(form.zoom(), 1.0);
}

// Tab never reaches the bar or its menus; the chain is the layout's controls alone.
void WindowMenusTest::barStaysOutOfTheTabOrder()
{
    const QWidget* bar = control(*m_form, "MenuBar");
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
    QWidget* widget = control(*m_form, "ScrollBar1");
    widget->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 30; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QVERIFY2(focused != bar && !bar->isAncestorOf(focused), qPrintable(focused->objectName()));
        QCOMPARE(focused->window(), m_form.get());
    }
}

QTEST_MAIN(WindowMenusTest)
#include "window_menus_test.moc"
