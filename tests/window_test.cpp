/*
 * Drives a real TForm1 through its named controls and compares what it then shows with expected
 * values: control positions, label texts, visibility, geometry, stacking and focus order, and the
 * number of tracer runs. The data functions store deferred Actions, and a test applies its Action
 * to the form that init() builds afresh for that row. Where tracks matter, referenceTracks()
 * traces the same settings with a separate BeamTracer, and samePoints() compares the two results
 * point by point. tracksShown() goes a step further and looks for those points as blue pixels in
 * the drawing area's picture. The field map for the reference is loaded once in initTestCase() and
 * shared by the rows.
 */
#include "colour_image.h"
#include "form_control.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "tform1.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace umlenkmagnet;

using Action = std::function<void(TForm1&)>;
// Lets a std::function travel through QTest's data table, where addColumn, newRow and QFETCH
// handle values by their meta type.
Q_DECLARE_METATYPE(Action)

namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);

QScrollBar* scrollBar(const TForm1& form, const char* name) { return control<QScrollBar>(form, name); }
QAbstractButton* button(const TForm1& form, const char* name) { return control<QAbstractButton>(form, name); }

// The data functions run before init() has built the row's form, so the click is only described
// here and takes the form later as its argument. The lambda keeps the bare pointer, so the name
// must outlive the row, as string literals do.
Action click(const char* name)
{
    return [name](TForm1& form) { QTest::mouseClick(button(form, name), Qt::LeftButton); };
}

Action key(const char* scrollBarName, Qt::Key key)
{
    return [scrollBarName, key](TForm1& form) { QTest::keyClick(scrollBar(form, scrollBarName), key); };
}

// Goes through setValue() without any key event. A position equal to the current one therefore
// emits no valueChanged, which the row "ScrollBar1 same value" uses.
Action setPosition(const char* scrollBarName, int position)
{
    return [scrollBarName, position](TForm1& form) { scrollBar(form, scrollBarName)->setValue(position); };
}

Action both(const Action& first, const Action& second)
{
    // Captures copies, because the arguments are usually temporaries that are gone by the time the
    // row runs.
    return [first, second](TForm1& form) {
        first(form);
        second(form);
    };
}

// Compares the paths alone, not how the tracks end. This form of std::equal takes its length from
// the first range, so expected must hold at least as many tracks as actual.
bool samePoints(const Tracks& actual, const Tracks& expected)
{
    return std::equal(actual.begin(), actual.end(), expected.begin(),
                      [](const Track& a, const Track& b) { return a.points == b.points; });
}

// Every track point inside the drawing area, away from the read-out, shows in blue.
bool tracksShown(TForm1& form)
{
    // The picture and the track points count from the drawing area's corner, but clientGeometry()
    // counts from the client area's, hence the shift of the read-out's rectangle.
    const QImage image = form.drawingAreaImage();
    const QRect readout = clientGeometry(form, control<QLabel>(form, "Label5")).translated(-kDrawingAreaOffset, -kDrawingAreaOffset);
    // Without track points nothing is checked and the result is true, so callers must first make
    // sure that a run took place.
    for (const Track& track : form.lastTracks()) {
        for (const Pixel& p : track.points) {
            const QPoint point(p.x, p.y);
            if (image.rect().contains(point) && !readout.contains(point) && image.pixel(point) != kBlue) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// QTest calls the private slots as tests in the order declared, pairs each with its _data slot by
// name, and calls init() before every row. referenceTracks() is no slot, so that it is not taken
// for a test.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startState();
    void handlers_data();
    void handlers();
    void example_data();
    void example();
    void readout_data();
    void readout();
    void infoThenBack_data();
    void infoThenBack();
    void targetFollowsScrollBar3_data();
    void targetFollowsScrollBar3();
    void tracksSurvive_data();
    void tracksSurvive();
    void geometry_data();
    void geometry();
    void stackingOrder();
    void tabOrder();

private:
    Tracks referenceTracks(const TracerSettings& settings);

    std::unique_ptr<TForm1> m_form;
    // Read only as the source for referenceTracks(); the form under test does not get this map
    // from here.
    std::unique_ptr<FieldMap> m_gradientMap;
};

void WindowTest::initTestCase()
{
    m_gradientMap = std::make_unique<FieldMap>(toColourValues(loadPicture(":/field_map_gradient.png")));
}

void WindowTest::init()
{
    // The default locale is global to the process and readout() leaves its own row's locale
    // behind, so it is set anew for each row. The other tests expect the German decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A fresh form brings back the start values 615 and 0 and a run count of 0, on which the
    // expected numbers in the tables rest.
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // If the window does not appear, the failure here keeps QTest from running the row's test.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void WindowTest::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

Tracks WindowTest::referenceTracks(const TracerSettings& settings)
{
    // A new tracer for each call keeps one reference from depending on an earlier one. The
    // gradient map serves the "aus" rows as well, since gradientOn goes in with the settings.
    BeamTracer tracer(*m_gradientMap);
    return tracer.trace(settings);
}

void WindowTest::startState()
{
    TForm1& form = *m_form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Umlenkmagnet mit steigendem Gradienten"));
    QCOMPARE(form.runCount(), 0);
    for (const Track& track : form.lastTracks()) {
        QVERIFY(track.points.empty());
    }
    // White and not blue at this pixel: no track is drawn before the first run.
    QCOMPARE(form.drawingAreaImage().pixel(200, kStartY), qRgb(255, 255, 255));
    QVERIFY(control<QLabel>(form, "Image1")->isVisible());
    QVERIFY(!control<QLabel>(form, "Image2")->isVisible());
    QVERIFY(!control<QFrame>(form, "Panel3")->isVisible());
    QCOMPARE(control<QLabel>(form, "Label5")->text(), QStringLiteral("monoenergetisch"));
    QVERIFY(button(form, "RadioButton1")->isChecked());
    QCOMPARE(clientGeometry(form, control(form, "Shape1")).y(), 650);
    QCOMPARE(scrollBar(form, "ScrollBar1")->value(), 615);
    QCOMPARE(scrollBar(form, "ScrollBar2")->value(), 0);
}

// Expected values are those after the action on a fresh form, so a row that leaves a control alone
// repeats its start value. runs counts the tracer runs since the form was built.
void WindowTest::handlers_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("fieldScale");
    QTest::addColumn<int>("dispersion");
    QTest::addColumn<bool>("gradientOn");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<bool>("infoShown");
    QTest::addColumn<bool>("windowOpen");

    const QString mono = QStringLiteral("monoenergetisch");
    QTest::newRow("Start") << click("Button1") << 1 << 615 << 0 << true << 650 << mono << false << true;
    QTest::newRow("ScrollBar1 arrow key") << key("ScrollBar1", Qt::Key_Right) << 1 << 616 << 0 << true << 650 << mono << false << true;
    QTest::newRow("ScrollBar1 arrow key back") << key("ScrollBar1", Qt::Key_Left) << 1 << 614 << 0 << true << 650 << mono << false << true;
    // A page moves the field scale by 10, from 615 to 625, and an arrow key by 1.
    QTest::newRow("ScrollBar1 page key") << key("ScrollBar1", Qt::Key_PageDown) << 1 << 625 << 0 << true << 650 << mono << false << true;
    // The jump to the maximum of 2000 is a single change of value and so a single run.
    QTest::newRow("ScrollBar1 at its end") << key("ScrollBar1", Qt::Key_End) << 1 << 2000 << 0 << true << 650 << mono << false << true;
    // Setting 615 on a bar already at 615 changes nothing and must not start a run.
    QTest::newRow("ScrollBar1 same value") << setPosition("ScrollBar1", 615) << 0 << 615 << 0 << true << 650 << mono << false << true;
    // An arrow key moves the dispersion by 3 positions; 3 / 30 gives the 0,1 % of the read-out.
    QTest::newRow("ScrollBar2 arrow key") << key("ScrollBar2", Qt::Key_Right) << 1 << 615 << 3 << true << 650
                                          << QStringLiteral("Geschwindigkeitsdispersion: 0,1 %") << false << true;
    // Position 1 is about 0.03 %, which rounds to 0,0 %, yet the text is not "monoenergetisch":
    // that belongs to position 0 alone.
    QTest::newRow("ScrollBar2 dragged to 1") << setPosition("ScrollBar2", 1) << 1 << 615 << 1 << true << 650
                                             << QStringLiteral("Geschwindigkeitsdispersion: 0,0 %") << false << true;
    QTest::newRow("ScrollBar3 arrow up") << key("ScrollBar3", Qt::Key_Up) << 1 << 615 << 0 << true << 649 << mono << false << true;
    // Page and arrow both move the target by one pixel, from 650 to 649.
    QTest::newRow("ScrollBar3 page up") << key("ScrollBar3", Qt::Key_PageUp) << 1 << 615 << 0 << true << 649 << mono << false << true;
    QTest::newRow("ScrollBar3 to the top") << key("ScrollBar3", Qt::Key_Home) << 1 << 615 << 0 << true << 400 << mono << false << true;
    QTest::newRow("aus") << click("RadioButton2") << 1 << 615 << 0 << false << 650 << mono << false << true;
    QTest::newRow("aus then ein") << both(click("RadioButton2"), click("RadioButton1")) << 2 << 615 << 0 << true << 650 << mono << false << true;
    // RadioButton1 is checked at the start, so clicking it again switches nothing and gives no
    // run.
    QTest::newRow("ein again") << click("RadioButton1") << 0 << 615 << 0 << true << 650 << mono << false << true;
    QTest::newRow("Info") << click("Button2") << 0 << 615 << 0 << true << 650 << mono << true << true;
    // Button5 lies in Panel3, which is hidden until Button2 opens it, so the order of the two
    // clicks matters. Opening gives no run, going back gives one.
    QTest::newRow("Info then Zurueck") << both(click("Button2"), click("Button5")) << 1 << 615 << 0 << true << 650 << mono << false << true;
    // Three runs: one as the field scale goes from 615 to 630, one as the dispersion goes from 0
    // to 239, and one that happens in any case. example() takes these apart.
    QTest::newRow("Beispiel") << click("Button4") << 3 << 630 << 239 << true << 650
                              << QStringLiteral("Geschwindigkeitsdispersion: 8,0 %") << false << true;
    QTest::newRow("Ende") << click("Button3") << 0 << 615 << 0 << true << 650 << mono << false << false;
}

void WindowTest::handlers()
{
    QFETCH(Action, action);
    QFETCH(int, runs);
    QFETCH(int, fieldScale);
    QFETCH(int, dispersion);
    QFETCH(bool, gradientOn);
    QFETCH(int, top);
    QFETCH(QString, readout);
    QFETCH(bool, infoShown);
    QFETCH(bool, windowOpen);
    TForm1& form = *m_form;

    // QTest delivers the clicks and keys directly, so the form has already reacted when this
    // returns and can be read at once.
    action(form);

    QCOMPARE(form.runCount(), runs);
    QCOMPARE(scrollBar(form, "ScrollBar1")->value(), fieldScale);
    QCOMPARE(scrollBar(form, "ScrollBar2")->value(), dispersion);
    QCOMPARE(button(form, "RadioButton1")->isChecked(), gradientOn);
    QCOMPARE(button(form, "RadioButton2")->isChecked(), !gradientOn);
    // isVisibleTo() asks whether the image would show if the form did. After "Ende" the form is
    // closed, and isVisible() would be false for both images whatever the gradient.
    QCOMPARE(control<QLabel>(form, "Image1")->isVisibleTo(&form), gradientOn);
    QCOMPARE(control<QLabel>(form, "Image2")->isVisibleTo(&form), !gradientOn);
    QCOMPARE(clientGeometry(form, control(form, "Shape1")), QRect(326, top, 97, 12));
    QCOMPARE(control<QLabel>(form, "Label5")->text(), readout);
    QCOMPARE(control<QFrame>(form, "Panel3")->isVisibleTo(&form), infoShown);
    QCOMPARE(form.isVisible(), windowOpen);
    // Rows with no run have no tracks to compare, as their form is new.
    if (runs > 0) {
        QVERIFY(samePoints(form.lastTracks(), referenceTracks({fieldScale, dispersion, gradientOn, TargetRect{326, top, 97, 12}})));
    }
}

// The button runs once by itself and once more for each scroll bar it really moves: at 630 and 239
// already 1 run, with one value differing 2, with both 3.
void WindowTest::example_data()
{
    QTest::addColumn<int>("fieldScale");
    QTest::addColumn<int>("dispersion");
    QTest::addColumn<int>("runs");

    QTest::newRow("from the start values") << 615 << 0 << 3;
    QTest::newRow("already at the example") << 630 << 239 << 1;
    QTest::newRow("field scale differs") << 700 << 239 << 2;
    QTest::newRow("dispersion differs") << 630 << 0 << 2;
}

void WindowTest::example()
{
    QFETCH(int, fieldScale);
    QFETCH(int, dispersion);
    QFETCH(int, runs);
    TForm1& form = *m_form;
    scrollBar(form, "ScrollBar1")->setValue(fieldScale);
    scrollBar(form, "ScrollBar2")->setValue(dispersion);
    // Read after the bars are placed, since placing them causes runs of its own that must not
    // count for the button.
    const int runsBefore = form.runCount();

    button(form, "Button4")->click();

    QCOMPARE(form.runCount() - runsBefore, runs);
    // The result must be the same whatever the starting values. The target has not been moved
    // here, so the default TargetRect takes the place of the explicit one used in handlers().
    QVERIFY(samePoints(form.lastTracks(), referenceTracks({630, 239, true, TargetRect{}})));
}

// The percentage is the position divided by 30, to one decimal: 2 gives 0.067 and so 0,1, and 239
// gives 7.97 and so 8,0. An empty number stands for the text without a percentage at position 0.
void WindowTest::readout_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("number");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de 0") << german << 0 << QString();
    QTest::newRow("de 1") << german << 1 << QStringLiteral("0,0");
    QTest::newRow("de 2") << german << 2 << QStringLiteral("0,1");
    QTest::newRow("de 3") << german << 3 << QStringLiteral("0,1");
    QTest::newRow("de 150") << german << 150 << QStringLiteral("5,0");
    QTest::newRow("de 239") << german << 239 << QStringLiteral("8,0");
    QTest::newRow("de 300") << german << 300 << QStringLiteral("10,0");
    QTest::newRow("en 0") << english << 0 << QString();
    QTest::newRow("en 1") << english << 1 << QStringLiteral("0.0");
    QTest::newRow("en 2") << english << 2 << QStringLiteral("0.1");
    QTest::newRow("en 239") << english << 239 << QStringLiteral("8.0");
    QTest::newRow("en 300") << english << 300 << QStringLiteral("10.0");
}

void WindowTest::readout()
{
    QFETCH(QLocale, locale);
    QFETCH(int, position);
    QFETCH(QString, number);
    // The form was built under the German locale, so the English rows also show that the read-out
    // takes the locale in force when the value changes.
    QLocale::setDefault(locale);
    QScrollBar* dispersion = scrollBar(*m_form, "ScrollBar2");
    QLabel* label = control<QLabel>(*m_form, "Label5");
    // Start from another position, so that every row changes the value.
    dispersion->setValue(position == dispersion->maximum() ? dispersion->minimum() : dispersion->maximum());

    dispersion->setValue(position);

    const QString expected = number.isEmpty() ? QStringLiteral("monoenergetisch")
                                              : QStringLiteral("Geschwindigkeitsdispersion: %1 %").arg(number);
    QCOMPARE(label->text(), expected);
    // The label must be resized with its text, or a longer text would be cut off and a shorter one
    // would leave an empty strip over the drawing.
    QCOMPARE(label->size(), label->sizeHint());
}

void WindowTest::infoThenBack_data()
{
    QTest::addColumn<Action>("before");

    QTest::newRow("no run before") << Action([](TForm1&) {});
    // Moves the settings away from their start values to 630, 239 and "aus", so that a return that
    // reset them would be noticed.
    QTest::newRow("after Beispiel and aus") << both(click("Button4"), click("RadioButton2"));
}

void WindowTest::infoThenBack()
{
    QFETCH(Action, before);
    TForm1& form = *m_form;
    before(form);
    const int runsBefore = form.runCount();
    const int fieldScale = scrollBar(form, "ScrollBar1")->value();
    const int dispersion = scrollBar(form, "ScrollBar2")->value();
    const bool gradientOn = button(form, "RadioButton1")->isChecked();

    QTest::mouseClick(button(form, "Button2"), Qt::LeftButton);
    // Checked between the two clicks, so that the one run expected below can only come from going
    // back.
    QCOMPARE(form.runCount(), runsBefore);
    QTest::mouseClick(button(form, "Button5"), Qt::LeftButton);

    QCOMPARE(form.runCount(), runsBefore + 1);
    QVERIFY(!control<QFrame>(form, "Panel3")->isVisible());
    QCOMPARE(scrollBar(form, "ScrollBar1")->value(), fieldScale);
    QCOMPARE(scrollBar(form, "ScrollBar2")->value(), dispersion);
    QCOMPARE(button(form, "RadioButton1")->isChecked(), gradientOn);
    QCOMPARE(clientGeometry(form, control(form, "Shape1")).y(), 650);
    // Needed before tracksShown(), which would also pass with empty tracks.
    QVERIFY(!form.lastTracks().front().points.empty());
    QVERIFY(tracksShown(form));
}

// The last point lies 7 rows above the target's top edge: 400 gives 393 and 660 gives 653. A row
// with 650 would not work, because the bar starts there, and without a change there is no run and
// no track.
void WindowTest::targetFollowsScrollBar3_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("lastRow");

    QTest::newRow("top 400") << 400 << 393;
    QTest::newRow("top 500") << 500 << 493;
    QTest::newRow("top 660") << 660 << 653;
}

void WindowTest::targetFollowsScrollBar3()
{
    QFETCH(int, top);
    QFETCH(int, lastRow);
    TForm1& form = *m_form;

    scrollBar(form, "ScrollBar3")->setValue(top);

    QCOMPARE(clientGeometry(form, control(form, "Shape1")).y(), top);
    for (const Track& track : form.lastTracks()) {
        // Comes before the look at the last point: a track that ended elsewhere stops the test
        // here with the clearer message.
        QCOMPARE(track.end, TrackEnd::Target);
        QCOMPARE(track.points.back().y, lastRow);
    }
}

void WindowTest::tracksSurvive_data()
{
    QTest::addColumn<Action>("disturbance");

    QTest::newRow("repaint") << Action([](TForm1& form) { control<QWidget>(form, "PaintBox1")->repaint(); });
    // The longer text spreads the label over more of the drawing, and the shorter one uncovers
    // that part again, where the tracks must still show.
    QTest::newRow("read-out text") << Action([](TForm1& form) {
        QLabel* label = control<QLabel>(form, "Label5");
        label->setText(QStringLiteral("Geschwindigkeitsdispersion: 10,0 %"));
        label->adjustSize();
        label->setText(QStringLiteral("monoenergetisch"));
        label->adjustSize();
        form.repaint();
    });
    // Panel3 covers the whole drawing area, so hiding it makes all of the tracks reappear.
    // repaint() draws at once, without waiting for the event loop.
    QTest::newRow("info panel shown and hidden") << Action([](TForm1& form) {
        QWidget* panel = control<QFrame>(form, "Panel3");
        panel->show();
        form.repaint();
        panel->hide();
        form.repaint();
    });
}

void WindowTest::tracksSurvive()
{
    QFETCH(Action, disturbance);
    TForm1& form = *m_form;
    button(form, "Button4")->click();
    // Establishes that the tracks were there to begin with, so that a failure after the
    // disturbance can be put down to it.
    QVERIFY(tracksShown(form));

    disturbance(form);

    QVERIFY(tracksShown(form));
}

// Rectangles are relative to the parent named in the row. Where widthFollowsText is true, only the
// top left corner of the rectangle is compared, because the size depends on the font in use.
void WindowTest::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("widthFollowsText");

    const QString form = QStringLiteral("Form1");
    const QString settings = QStringLiteral("Panel1");
    const QString buttons = QStringLiteral("Panel2");
    const QString info = QStringLiteral("Panel3");
    const struct {
        const char* name;
        QString parent;
        QRect rect;
        bool widthFollowsText;
    } rows[] = {
        {"Image2", form, {8, 8, 720, 680}, false},
        {"Image1", form, {8, 8, 720, 680}, false},
        {"Shape1", form, {326, 650, 97, 12}, false},
        {"PaintBox1", form, {8, 8, 720, 680}, false},
        {"Label5", form, {16, 384, 104, 16}, true},
        {"Panel1", form, {736, 8, 265, 569}, false},
        {"Panel2", form, {736, 584, 265, 105}, false},
        {"Panel3", form, {8, 8, 993, 681}, false},
        {"Label1", settings, {16, 40, 92, 16}, true},
        {"ScrollBar1", settings, {16, 64, 233, 12}, false},
        {"Label2", settings, {16, 104, 237, 16}, true},
        {"ScrollBar2", settings, {16, 128, 233, 12}, false},
        {"Label3", settings, {24, 168, 135, 16}, true},
        {"RadioButton1", settings, {24, 192, 57, 17}, false},
        {"RadioButton2", settings, {88, 192, 57, 17}, false},
        {"Label4", settings, {24, 248, 145, 16}, true},
        {"ScrollBar3", settings, {40, 272, 12, 265}, false},
        {"Button1", buttons, {24, 16, 83, 25}, false},
        {"Button2", buttons, {152, 16, 83, 25}, false},
        {"Button4", buttons, {24, 56, 83, 25}, false},
        {"Button3", buttons, {152, 56, 83, 25}, false},
        {"Image3", info, {32, 8, 940, 615}, false},
        {"Button5", info, {456, 640, 113, 25}, false},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.parent << row.rect << row.widthFollowsText;
    }
}

void WindowTest::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, expected);
    QFETCH(bool, widthFollowsText);
    TForm1& form = *m_form;
    // Must come before showMaximized(), which replaces the form's start geometry.
    QCOMPARE(form.geometry(), QRect(160, 149, 1097, 797));
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // by name.
    const QWidget* widget = control<QWidget>(form, name.toLatin1().constData());

    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // The form's own controls are placed in its client area, below the menu bar.
    const QRect placed = widget->parentWidget() == &form ? clientGeometry(form, widget) : widget->geometry();
    if (widthFollowsText) {
        QCOMPARE(placed.topLeft(), expected.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
        // The layout leaves each caption room up to the panel's edge.
        QVERIFY(widget->geometry().right() < widget->parentWidget()->width() - 1);
    } else {
        QCOMPARE(placed, expected);
    }
}

void WindowTest::stackingOrder()
{
    // The window's own scroll bars, shown only where the layout does not fit, and its menu bar
    // above the client area lie above the layout.
    const QStringList windowScrollBars{"WindowScrollBarH", "WindowScrollBarV", "MenuBar"};
    QStringList bottomFirst;
    // Qt keeps sibling widgets in children() from the lowest to the topmost, so the list gives the
    // stacking order directly. Children that are not widgets are passed over.
    for (const QObject* child : m_form->children()) {
        if (child->isWidgetType() && !windowScrollBars.contains(child->objectName())) {
            bottomFirst << child->objectName();
        }
    }
    // The drawing area shows the comparison layer and the live tracks over the map and the
    // target; the legend lies over it and puts back the live tracks that cross it. The motion's
    // bar lies over the drawing area too, beneath the panels and the info panel.
    const QStringList expected{"Image2", "Image1", "Shape1", "PaintBox1", "Label6",
                               "Label5", "MotionBar", "Panel1", "Panel2", "Panel3"};
    // Compares the whole list, so a new widget placed directly on the form has to be entered above
    // at its proper height.
    QCOMPARE(bottomFirst, expected);
}

void WindowTest::tabOrder()
{
    // The motion's bar and the probe's cross come last, where they show.
    const QStringList expected{"ScrollBar1",     "ScrollBar2",        "ScrollBar3",  "RadioButton1",
                               "RadioButton2",   "Button1",           "Button3",     "Button2",
                               "Button4",        "Button5",           "PlayButton",  "PauseButton",
                               "StepBackButton", "StepForwardButton", "MotionSpeed", "ProbeCross"};
    QStringList chain;
    QWidget* widget = control<QWidget>(*m_form, "ScrollBar1");
    // The focus chain is a ring through all of the window's widgets, so the walk ends when it is
    // back at ScrollBar1. The do loop is needed because it also starts there.
    do {
        // Looks at the focus policy alone, not at visibility, so Button5 counts although its panel
        // is hidden. Labels and frames that Tab cannot reach drop out.
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != expected.front());
    QCOMPARE(chain, expected);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
