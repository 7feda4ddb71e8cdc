// The layout on screens of every size (run on an offscreen screen of 800 x 600): at 1:1
// where it fits, scaled down evenly where it does not, scrolling below the smallest
// readable factor, and enlarged on request. The controls and the tracks work as at 1:1.
#include "colour_image.h"
#include "form_control.h"
#include "layout_factor.h"
#include "settings_of.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "simulation/settings.h"
#include "tform1.h"
#include "window_bounds.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace umlenkmagnet;

namespace {

// The client area that the whole layout needs at 1:1. The right panels end at 736 + 265 = 1001 and
// the lower one at 584 + 105 = 689, and a margin of 8 follows on both sides.
constexpr QSize kLayout{1009, 697};
// qRgb gives an opaque colour, so a pixel counts as blue only on an exact match, alpha included. A
// blend of blue with the map beneath it does not count.
constexpr QRgb kBlue = qRgb(0, 0, 255);
// The arrow drawn in the field map, left of the start of the tracks, is blue as well.
constexpr int kArrowEnd = 45;

// Where the control lies in the window's client area, below the menu bar.
QRect inWindow(const TForm1& form, const char* name)
{
    return clientGeometry(form, control(form, name));
}

// The window's client area, in its own coordinates.
QRect clientArea(const TForm1& form)
{
    // Takes off the same menu bar height that show() adds, so the result has the size a test row
    // asked for.
    return {QPoint(), form.size() - QSize(0, menuBarHeight(form))};
}

// A rectangle of the layout at 1:1 as the factor places it, to within a pixel.
bool placedAt(const QRect& shown, const QRect& layout, double factor)
{
    // Each edge is compared on its own, so an error in the position cannot hide one in the size.
    // Panel1 at 0.6 should start at 736 * 0.6 = 441.6, so 441 and 442 both pass.
    const QRectF expected(layout.x() * factor, layout.y() * factor, layout.width() * factor, layout.height() * factor);
    // The far edges are taken as left + width and top + height, because QRect::right() and
    // bottom() lie one pixel short of that while those of QRectF do not.
    return std::abs(shown.left() - expected.left()) <= 1 && std::abs(shown.top() - expected.top()) <= 1
        && std::abs(shown.left() + shown.width() - expected.right()) <= 1
        && std::abs(shown.top() + shown.height() - expected.bottom()) <= 1;
}

// How many separate pieces the blue pixels of the picture form, neighbours across corners joined.
int bluePieces(const QImage& image)
{
    // The picture's rows lie one after another in one flat vector, and pixel (x, y) is found at y
    // * width + x.
    const auto width = static_cast<std::size_t>(image.width());
    std::vector<bool> seen(width * static_cast<std::size_t>(image.height()), false);
    auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x); };
    int pieces = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Blue pixels of a piece that was already filled are marked as seen, so only the first
            // pixel met of each piece gets past this line and is counted.
            if (seen[index(x, y)] || image.pixel(x, y) != kBlue) {
                continue;
            }
            ++pieces;
            // Fills the piece with a list of open pixels instead of recursion, so a long track
            // cannot exhaust the call stack.
            std::vector<QPoint> open{{x, y}};
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // The step 0, 0 gives the pixel itself, which is already marked and so
                        // drops out in the test below.
                        const QPoint n(p.x() + dx, p.y() + dy);
                        // The bounds check has to come first, since a neighbour of an edge pixel
                        // may lie outside both the picture and the vector.
                        if (image.rect().contains(n) && !seen[index(n.x(), n.y())] && image.pixel(n) == kBlue) {
                            // Marked when it is put on the list, not when it is taken off, so that
                            // a pixel with several blue neighbours is listed only once.
                            seen[index(n.x(), n.y())] = true;
                            open.push_back(n);
                        }
                    }
                }
            }
        }
    }
    return pieces;
}

// The window's zoom entry with this text.
QAction* zoomAction(const TForm1& form, const char* text)
{
    // Looks through the actions added to the window itself. The text has to match in full, and it
    // is read as UTF-8 because "Größer" has letters outside ASCII.
    for (QAction* action : form.actions()) {
        if (action->text() == QString::fromUtf8(text)) {
            return action;
        }
    }
    // qFatal ends the program, so a caller never gets a null pointer and can use the result
    // unchecked.
    qFatal("the window has no entry %s", text);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot without that ending. QFETCH finds a column by name and type, so both have to agree
// between the two.
class LayoutScaleTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test, and for each row of a test with
    // data, so no zoom, scroll position or setting carries over from one row to the next.
    void init();
    void cleanup();

    void factor_data();
    void factor();
    void zoomSteps_data();
    void zoomSteps();
    void bounds_data();
    void bounds();
    void restoredBoundsOnASmallScreen();
    void wholeLayoutShown_data();
    void wholeLayoutShown();
    void controlsWorkAsAtOneToOne_data();
    void controlsWorkAsAtOneToOne();
    void tracksUnbroken_data();
    void tracksUnbroken();
    void scrollsBelowTheSmallestFactor();
    void zoomKeys_data();
    void zoomKeys();
    void visibleSteps_data();
    void visibleSteps();

private:
    // Not a slot, so Qt Test does not take it for a test of its own.
    void show(QSize size, double zoom);

    // Set from init() to cleanup(), so the tests use it without checking for null.
    std::unique_ptr<TForm1> m_form;
};

void LayoutScaleTest::init()
{
    m_form = std::make_unique<TForm1>();
}

void LayoutScaleTest::cleanup()
{
    m_form.reset();
}

// The size is the client area's, below the menu bar.
void LayoutScaleTest::show(QSize size, double zoom)
{
    m_form->resize(size + QSize(0, menuBarHeight(*m_form)));
    m_form->zoomTo(zoom);
    m_form->show();
    // Waits until the window system has shown the window, since visibility, grabbed pictures and
    // focus mean little before that.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void LayoutScaleTest::factor_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("factor");

    // The expected factor is the smaller of width / 1009 and height / 697, at most the zoom and at
    // least 0.6. Here the window would allow 1097 / 1009 = 1.09, but a zoom of 1.0 keeps it at
    // 1:1.
    QTest::newRow("fits at 1:1") << QSize(1097, 797) << 1.0 << 1.0;
    QTest::newRow("just fits") << kLayout << 1.0 << 1.0;
    // The width allows 800 / 1009 = 0.793 and the height 600 / 697 = 0.861, so the smaller one
    // holds and nothing is cut off at the right.
    QTest::newRow("800 x 600, width decides") << QSize(800, 600) << 1.0 << 800.0 / 1009;
    QTest::newRow("1000 x 500, height decides") << QSize(1000, 500) << 1.0 << 500.0 / 697;
    // 500 / 1009 = 0.496 and 400 / 697 = 0.574 both lie below 0.6, so the factor stops there and
    // the layout is larger than the window.
    QTest::newRow("500 x 400 scrolls") << QSize(500, 400) << 1.0 << 0.6;
    QTest::newRow("200 % fits") << QSize(2100, 1450) << 2.0 << 2.0;
    // The width would allow 1920 / 1009 = 1.90, but the height only 1050 / 697 = 1.51, well short
    // of the 3.0 asked for.
    QTest::newRow("300 % shown as far as it fits") << QSize(1920, 1050) << 3.0 << 1050.0 / 697;
    QTest::newRow("zoom ignored below the smallest factor") << QSize(300, 200) << 3.0 << 0.6;
}

void LayoutScaleTest::factor()
{
    QFETCH(QSize, window);
    QFETCH(double, zoom);
    QFETCH(double, factor);

    // QCOMPARE compares doubles with a small relative tolerance, so quotients such as 800.0 / 1009
    // need not match to the last bit.
    QCOMPARE(shownFactor(window, kLayout, zoom), factor);
}

void LayoutScaleTest::zoomSteps_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("larger");
    QTest::addColumn<double>("smaller");

    // The steps are 1, 1.25, 1.5, 2 and 3. At either end the step returns the zoom it was given,
    // as here for the smaller one and in the last row for the larger one.
    QTest::newRow("100 %") << 1.0 << 1.25 << 1.0;
    QTest::newRow("125 %") << 1.25 << 1.5 << 1.0;
    QTest::newRow("150 %") << 1.5 << 2.0 << 1.25;
    QTest::newRow("200 %") << 2.0 << 3.0 << 1.5;
    QTest::newRow("300 %") << 3.0 << 3.0 << 2.0;
}

void LayoutScaleTest::zoomSteps()
{
    QFETCH(double, zoom);
    QFETCH(double, larger);
    QFETCH(double, smaller);

    QCOMPARE(largerZoom(zoom), larger);
    QCOMPARE(smallerZoom(zoom), smaller);
}

void LayoutScaleTest::bounds_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    // The wanted place is kept where it fits inside the margins: 160 + 1097 = 1257 is below 1400 -
    // 8, and 149 + 797 = 946 is below 1000 - 8.
    QTest::newRow("fits") << QRect(0, 0, 1400, 1000) << QRect(160, 149, 1097, 797);
    // Too far right and too low, but not too large, so only the position changes: 1200 - 8 - 1097
    // = 95 and 900 - 8 - 797 = 95.
    QTest::newRow("moved up and left") << QRect(0, 0, 1200, 900) << QRect(95, 95, 1097, 797);
    // Larger than the screen, so the size shrinks as well: 800 - 8 - 8 = 784 wide and 600 - 32 - 8
    // = 560 high, starting at the margins.
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QRect(8, 32, 784, 560);
    // The margins count from the available area and not from the screen's corner: the top is 30 +
    // 32 = 62 and the height 570 - 40 = 530.
    QTest::newRow("beside a panel") << QRect(0, 30, 800, 570) << QRect(8, 62, 784, 530);
    // The wanted left edge of 160 lies on the other screen, so it moves to this one's left margin,
    // while the top of 149 already fits and stays.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920 + 8, 149, 1097, 797);
}

void LayoutScaleTest::bounds()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);

    // QMargins takes left, top, right and bottom. The 32 at the top is what leaves space for a
    // title bar above the client area.
    QCOMPARE(boundsWithin(QRect(160, 149, 1097, 797), available, QMargins(8, 32, 8, 8)), expected);
}

void LayoutScaleTest::restoredBoundsOnASmallScreen()
{
    const QRect available = m_form->screen()->availableGeometry();
    // The test only means something on a screen smaller than the window's 1097 x 797, so a run on
    // another screen fails here first.
    QCOMPARE(available.size(), QSize(800, 600));

    // The window has not been shown or resized yet, so this is the geometry that its construction
    // gave it. It leaves out the frame, which is why the title bar's room is checked separately
    // below.
    const QRect restored = m_form->geometry();

    QVERIFY2(available.contains(restored), qPrintable(QStringLiteral("%1, %2 %3 x %4")
                                                          .arg(restored.x())
                                                          .arg(restored.y())
                                                          .arg(restored.width())
                                                          .arg(restored.height())));
    // Room for a title bar above the client area.
    QVERIFY(restored.top() - available.top() >= 20);
}

void LayoutScaleTest::wholeLayoutShown_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("factor");

    QTest::newRow("1:1") << QSize(1097, 797) << 1.0 << 1.0;
    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << 800.0 / 1009;
    // 605 / 1009 is just under 0.6, so the smallest factor applies and the layout is 605.4 wide.
    // That fraction of a pixel must not bring up the scroll bars, which the test expects to be
    // hidden.
    QTest::newRow("605 x 450") << QSize(605, 450) << 1.0 << 0.6;
    QTest::newRow("125 %") << QSize(1300, 900) << 1.25 << 1.25;
    QTest::newRow("200 %") << QSize(2100, 1450) << 2.0 << 2.0;
    QTest::newRow("300 % in 1920 x 1050") << QSize(1920, 1050) << 3.0 << 1050.0 / 697;
}

// Every control shows inside the window, at the factor times its place at 1:1.
void LayoutScaleTest::wholeLayoutShown()
{
    QFETCH(QSize, window);
    QFETCH(double, zoom);
    QFETCH(double, factor);
    show(window, zoom);
    TForm1& form = *m_form;

    QCOMPARE(form.shownScale(), factor);
    QCOMPARE(form.zoom(), zoom);
    // Places at 1:1 in the client area. Controls on a panel are written as the panel's corner plus
    // their place on it, so ScrollBar1 lies at 16, 64 within Panel1. A panel that moves needs its
    // controls' rows changed too.
    const struct {
        const char* name;
        QRect layout;
    } rows[] = {
        {"Image1", {8, 8, 720, 680}},          {"PaintBox1", {8, 8, 720, 680}},
        {"Shape1", {326, 650, 97, 12}},        {"Panel1", {736, 8, 265, 569}},
        {"Panel2", {736, 584, 265, 105}},      {"ScrollBar1", {736 + 16, 8 + 64, 233, 12}},
        {"ScrollBar3", {736 + 40, 8 + 272, 12, 265}}, {"Button4", {736 + 24, 584 + 56, 83, 25}},
        {"Button3", {736 + 152, 584 + 56, 83, 25}},
    };
    for (const auto& row : rows) {
        const QRect shown = inWindow(form, row.name);
        QVERIFY2(placedAt(shown, row.layout, factor), row.name);
        QVERIFY2(clientArea(form).contains(shown), row.name);
    }
    // Hidden scroll bars show that the window itself takes the layout as fitting, beyond the
    // controls' own rectangles.
    QVERIFY(!control(form, "WindowScrollBarH")->isVisible());
    QVERIFY(!control(form, "WindowScrollBarV")->isVisible());
    // The map is scaled with the layout.
    QVERIFY(std::abs(control<QLabel>(form, "Image1")->pixmap().deviceIndependentSize().width() - 720 * factor) <= 1);
}

void LayoutScaleTest::controlsWorkAsAtOneToOne_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("zoom");

    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0;
    QTest::newRow("125 %") << QSize(1300, 900) << 1.25;
    // 500 x 400 is too small even for the factor 0.6, so this row also tries the controls while
    // the window has scroll bars.
    QTest::newRow("scrolled at 60 %") << QSize(500, 400) << 1.0;
}

// Mouse clicks and keys reach the scaled controls, and the tracer works in map pixels:
// the tracks are those of the settings, ending on the target at its place at 1:1.
void LayoutScaleTest::controlsWorkAsAtOneToOne()
{
    QFETCH(QSize, window);
    QFETCH(double, zoom);
    show(window, zoom);
    TForm1& form = *m_form;
    auto* example = control<QAbstractButton>(form, "Button4");
    auto* targetBar = control<QScrollBar>(form, "ScrollBar3");

    // The click comes before the key, so that the key changes only the target afterwards. The
    // expected settings are then 630, 239 and true with a target of 400.
    QTest::mouseClick(example, Qt::LeftButton);
    targetBar->setFocus(Qt::TabFocusReason);
    // The Home key moves a scroll bar to its minimum, which is 400 here.
    QTest::keyClick(targetBar, Qt::Key_Home);

    QCOMPARE(targetBar->value(), 400);
    const TracerSettings settings = settingsOf(630, 239, true, 400);
    // The test traces the same settings itself on a map loaded from the picture, so the expected
    // tracks owe nothing to the window's size or factor.
    const FieldMap map(toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png"))));
    BeamTracer tracer(map);
    const Tracks& expected = tracer.trace(settings);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The points are compared as they are, without the factor. A window that traced in screen
        // pixels would fail here in each row, since none of them shows 1:1.
        QCOMPARE(form.lastTracks()[i].points, expected[i].points);
        QCOMPARE(form.lastTracks()[i].end, TrackEnd::Target);
    }
    // Taking off the position of Image1 removes the scroll offset, which moves both controls
    // alike. Image1 lies at 8, 8, hence 326 - 8 and 400 - 8; at 0.6 the target should be at 190.8,
    // 235.2 within the map.
    QVERIFY(placedAt(control(form, "Shape1")->geometry().translated(-control(form, "Image1")->pos()),
                     QRect(326 - 8, 400 - 8, 97, 12), form.shownScale()));
}

void LayoutScaleTest::tracksUnbroken_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("zoom");

    QTest::newRow("79 %") << QSize(800, 600) << 1.0;
    QTest::newRow("60 %") << QSize(605, 450) << 1.0;
    QTest::newRow("125 %") << QSize(1300, 900) << 1.25;
    QTest::newRow("150 %") << QSize(1600, 1100) << 1.5;
}

// Each track stays a line without gaps on the screen, whatever the factor: all blue pixels
// right of the arrow hang together, as the five tracks start at one point.
void LayoutScaleTest::tracksUnbroken()
{
    QFETCH(QSize, window);
    QFETCH(double, zoom);
    show(window, zoom);
    TForm1& form = *m_form;
    form.applySettings(exampleSettings());

    const QWidget* area = control(form, "PaintBox1");
    // Rounded up so that no column of the arrow is left in the picture, where it would count as a
    // second piece. At 1.25 it ends at 56.25, so the picture starts at 57.
    const int arrowEnd = static_cast<int>(std::ceil(kArrowEnd * form.shownScale()));
    // Grabbing from the window draws its children too, so the picture holds the map and the tracks
    // as they appear together. In RGB32 each pixel reads as opaque, as the comparison with kBlue
    // needs.
    const QImage shot = form.grab(QRect(area->pos() + QPoint(arrowEnd, 0), area->size() - QSize(arrowEnd, 0)))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);

    // Guards against a picture cut too small to prove anything. The narrowest row, at 0.6, still
    // leaves about 720 * 0.6 - 27 = 405 columns.
    QVERIFY(shot.width() > 300);
    // A gap in a track would give two pieces or more, and a picture without tracks would give
    // none, so both fail.
    QCOMPARE(bluePieces(shot), 1);
    // The tracks are drawn: the blue pixels are many, as many at least as the scaled tracks are long.
    int bluePixels = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            bluePixels += shot.pixel(x, y) == kBlue ? 1 : 0;
        }
    }
    // One short stub would also be a single piece, so the amount is checked as well: more than
    // 1200 pixels at 0.6 and more than 3000 at 1.5.
    QVERIFY2(bluePixels > 2000 * form.shownScale(), qPrintable(QString::number(bluePixels)));
}

void LayoutScaleTest::scrollsBelowTheSmallestFactor()
{
    show(QSize(500, 400), 1.0);
    TForm1& form = *m_form;
    auto* horizontal = control<QScrollBar>(form, "WindowScrollBarH");
    auto* vertical = control<QScrollBar>(form, "WindowScrollBarV");
    QCOMPARE(form.shownScale(), 0.6);
    QVERIFY(horizontal->isVisible());
    QVERIFY(vertical->isVisible());
    // The part of the client area that the two scroll bars leave free. A control beneath a bar
    // does not count as in view.
    const QRect view(0, 0, vertical->x(), horizontal->y());
    // Button3 starts at (736 + 152) * 0.6 = 532.8, beyond the window's 500, so the check after the
    // key presses can only pass once the window has scrolled.
    QVERIFY(!view.contains(inWindow(form, "Button3")));

    // Tab to "Ende" brings it into view.
    control(form, "Button4")->setFocus(Qt::OtherFocusReason);
    // The tab order runs Button3, Button2, Button4, so two steps back from Button4 lead to
    // Button3. The keys go to whichever control has the focus at that moment.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button3"));
    QVERIFY(view.contains(inWindow(form, "Button3")));

    // The wheel scrolls the window where no control takes it.
    horizontal->setValue(0);
    // The focus may have scrolled the window, so both bars go back to 0 and the last check can
    // pass only through the wheel.
    vertical->setValue(0);
    const QPoint onBackground(view.right() - 2, view.bottom() - 2);
    // An angle of -120 is one notch of a common wheel, turned to scroll down. The event goes
    // straight to the window, as it would arrive there once no control had taken it.
    QWheelEvent wheel(onBackground, form.mapToGlobal(onBackground), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&form, &wheel);
    QVERIFY(vertical->value() > 0);
}

void LayoutScaleTest::zoomKeys_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("largerEnabled");
    QTest::addColumn<bool>("smallerEnabled");

    const QKeyCombination larger(Qt::ControlModifier, Qt::Key_Plus);
    const QKeyCombination smaller(Qt::ControlModifier, Qt::Key_Minus);
    const QKeyCombination original(Qt::ControlModifier, Qt::Key_0);
    // The largest factor that fits is 1600 / 1009 = 1.59 for this size, 800 / 697 = 1.15 for
    // laptop, 1000 / 697 = 1.43 against 1400 / 1009 = 1.39 for wide, and 1024 / 1009 = 1.01 for
    // projector. So 150 % is the last full step for big, 125 % for wide, and the other two have
    // none above 100 %.
    const QSize big(1600, 1200);
    const QSize laptop(1280, 800);
    const QSize wide(1400, 1000);
    const QSize projector(1024, 768);
    QTest::newRow("Strg+Plus") << big << QList{larger} << 1.25 << 1.25 << true << true;
    QTest::newRow("Strg+Plus, Ziffernblock")
        << big << QList{QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)} << 1.25 << 1.25 << true
        << true;
    QTest::newRow("Strg+= wie auf US-Tastaturen")
        << big << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Equal)} << 1.25 << 1.25 << true << true;
    QTest::newRow("dreimal Strg+Plus, bis 150 %, was ganz ins Fenster passt")
        << big << QList{larger, larger, larger} << 1.5 << 1.5 << false << true;
    // 200 % would show as 159 % here, so the fourth press is not taken. If it were, the zoom would
    // be 2.0 and the next Ctrl+Minus would seem to do little.
    QTest::newRow("viermal Strg+Plus zählt den unsichtbaren Schritt nicht")
        << big << QList{larger, larger, larger, larger} << 1.5 << 1.5 << false << true;
    QTest::newRow("Strg+Plus, Strg+Minus") << big << QList{larger, larger, smaller} << 1.25 << 1.25 << true << true;
    QTest::newRow("Strg+Minus bei 100 %") << big << QList{smaller} << 1.0 << 1.0 << true << false;
    QTest::newRow("Strg+0") << big << QList{larger, larger, original} << 1.0 << 1.0 << true << false;
    QTest::newRow("1400 x 1000: zweimal Strg+Plus bleibt bei 125 %")
        << wide << QList{larger, larger} << 1.25 << 1.25 << false << true;
    QTest::newRow("1024 x 768: Strg+Plus wird nicht angeboten") << projector << QList{larger} << 1.0 << 1.0 << false
                                                                << false;
    QTest::newRow("1280 x 800: sechsmal Strg+Plus")
        << laptop << QList{larger, larger, larger, larger, larger, larger} << 1.0 << 1.0 << false << false;
    // The refused presses must not be stored up, or it would take as many presses of Ctrl+Minus
    // before anything happened.
    QTest::newRow("1280 x 800: sechsmal Strg+Plus, einmal Strg+Minus")
        << laptop << QList{larger, larger, larger, larger, larger, larger, smaller} << 1.0 << 1.0 << false << false;
    QTest::newRow("1280 x 800: sechsmal Strg+Plus, dreimal Strg+Minus")
        << laptop << QList{larger, larger, larger, larger, larger, larger, smaller, smaller, smaller} << 1.0 << 1.0
        << false << false;
}

// Each step the keys take shows the factor it names; "Größer" and "Kleiner" are offered only
// where they change the view.
void LayoutScaleTest::zoomKeys()
{
    QFETCH(QSize, window);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(double, zoom);
    QFETCH(double, factor);
    QFETCH(bool, largerEnabled);
    QFETCH(bool, smallerEnabled);
    show(window, 1.0);
    // Without an active window there may be no focus widget to send the keys to, and shortcuts do
    // not fire.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    double shownBefore = m_form->shownScale();
    for (const QKeyCombination key : keys) {
        // Read before the key is sent, because the key may itself switch the entry on or off.
        // Every key but Minus is checked against "Größer", so the keypad's plus and the equals
        // sign are covered too.
        const bool offered = zoomAction(*m_form, key.key() == Qt::Key_Minus ? "Kleiner" : "Größer")->isEnabled();
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        // A key whose menu entry is offered changes what shows.
        if (key.key() != Qt::Key_0) {
            // Holds both ways: an offered step has to change the factor, and one that is not
            // offered must leave it alone. Ctrl+0 is left out, as neither entry stands for it.
            QCOMPARE(m_form->shownScale() != shownBefore, offered);
        }
        shownBefore = m_form->shownScale();
    }

    QCOMPARE(m_form->zoom(), zoom);
    QCOMPARE(m_form->shownScale(), factor);
    QCOMPARE(zoomAction(*m_form, "Größer")->isEnabled(), largerEnabled);
    QCOMPARE(zoomAction(*m_form, "Kleiner")->isEnabled(), smallerEnabled);
}

void LayoutScaleTest::visibleSteps_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("larger");
    QTest::addColumn<double>("smaller");

    QTest::newRow("1600 x 1200, 100 %") << QSize(1600, 1200) << 1.0 << 1.25 << 1.0;
    QTest::newRow("1400 x 1000, 125 %: 150 % zeigte nur 139 %") << QSize(1400, 1000) << 1.25 << 1.25 << 1.0;
    QTest::newRow("1024 x 768: 125 % zeigte nur 101,5 %") << QSize(1024, 768) << 1.0 << 1.0 << 1.0;
    // A zoom chosen in a larger window: the first step down is one the window shows smaller.
    QTest::newRow("1280 x 800, 300 % aus einem größeren Fenster") << QSize(1280, 800) << 3.0 << 3.0 << 1.0;
    // 300 % and 200 % both show as 1050 / 697 = 150.6 %, so the first step that looks smaller is
    // 150 %, if only just.
    QTest::newRow("1920 x 1050, 300 %") << QSize(1920, 1050) << 3.0 << 3.0 << 1.5;
}

// The steps "Größer" and "Kleiner" take in a window of the size, where one is offered.
void LayoutScaleTest::visibleSteps()
{
    QFETCH(QSize, window);
    QFETCH(double, zoom);
    QFETCH(double, larger);
    QFETCH(double, smaller);
    // The steps know nothing of windows; they ask this function what a zoom would show and compare
    // the answers. Getting the same zoom back means that there is no visible step that way.
    const ShownFactor shownAt = [window](double step) { return shownFactor(window, kLayout, step); };

    QCOMPARE(visibleLargerZoom(shownAt, zoom), larger);
    QCOMPARE(visibleSmallerZoom(shownAt, zoom), smaller);
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(LayoutScaleTest)
#include "layout_scale_test.moc"
