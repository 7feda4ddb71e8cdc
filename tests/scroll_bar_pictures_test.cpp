// A scroll bar copied from the picture kept of its last paint looks exactly as one that the
// window's style draws afresh: at either end and in between, with and without the focus,
// with its thumb or an arrow pressed, disabled, and upright; and a bar that looked otherwise
// at its last paint is drawn anew.
#include "layout_style.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace umlenkmagnet;

namespace {

// A dark panel's colour and a light one, so that any part of the bar that lets the
// background through shows.
constexpr QRgb kBackgrounds[] = {qRgb(40, 60, 90), qRgb(230, 220, 200)};

// A scroll bar that hands out the style option it paints itself with.
class ShownScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    QStyleOptionSlider option() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        return option;
    }
};

QImage background(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The bar drawn onto the background for a widget, which the style keeps pictures of, or
// for none, which it draws afresh.
QImage drawn(const LayoutStyle& style, const QStyleOptionSlider& option, const QWidget* widget, QRgb colour)
{
    QImage image = background(option.rect.size(), colour);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, widget);
    return image;
}

} // namespace

class ScrollBarPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void copiedAsDrawn_data();
    void copiedAsDrawn();
};

void ScrollBarPicturesTest::copiedAsDrawn_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("pressed");

    const int none = QStyle::SC_None;
    QTest::newRow("at the left end") << Qt::Horizontal << 0 << false << true << none;
    QTest::newRow("in between") << Qt::Horizontal << 615 << false << true << none;
    QTest::newRow("at the right end") << Qt::Horizontal << 2000 << false << true << none;
    QTest::newRow("with the focus") << Qt::Horizontal << 615 << true << true << none;
    QTest::newRow("with the focus at the end") << Qt::Horizontal << 2000 << true << true << none;
    QTest::newRow("thumb pressed") << Qt::Horizontal << 615 << true << true << int(QStyle::SC_ScrollBarSlider);
    QTest::newRow("arrow pressed") << Qt::Horizontal << 615 << false << true << int(QStyle::SC_ScrollBarAddLine);
    QTest::newRow("disabled") << Qt::Horizontal << 615 << false << false << none;
    QTest::newRow("upright") << Qt::Vertical << 650 << true << true << none;
}

void ScrollBarPicturesTest::copiedAsDrawn()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, value);
    QFETCH(bool, focused);
    QFETCH(bool, enabled);
    QFETCH(int, pressed);
    ShownScrollBar bar(orientation);
    bar.resize(orientation == Qt::Horizontal ? QSize(233, 12) : QSize(12, 265));
    bar.setRange(0, 2000);
    LayoutStyle style;
    // The picture kept first is of the bar at its other end, without the focus.
    bar.setValue(value < 1000 ? 2000 : 0);
    drawn(style, bar.option(), &bar, kBackgrounds[0]);
    bar.setValue(value);
    bar.setEnabled(enabled);
    QStyleOptionSlider option = bar.option();
    option.state.setFlag(QStyle::State_HasFocus, focused);
    if (pressed != QStyle::SC_None) {
        option.activeSubControls = QStyle::SubControl(pressed);
        option.state |= QStyle::State_Sunken;
    }

    for (const QRgb colour : kBackgrounds) {
        const QImage afresh = drawn(style, option, nullptr, colour);
        // The first paint keeps a new picture, the second copies it.
        QCOMPARE(drawn(style, option, &bar, colour), afresh);
        QCOMPARE(drawn(style, option, &bar, colour), afresh);
        QVERIFY(afresh != background(option.rect.size(), colour));
    }
}

QTEST_MAIN(ScrollBarPicturesTest)
#include "scroll_bar_pictures_test.moc"
