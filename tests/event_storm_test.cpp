// A long seeded sequence of user input on the real window: scroll-bar keys, clicks on
// the arrows and the track, thumb drags, the radio buttons and the push buttons. After
// every event the window must agree with itself: the tracks are those of the controls'
// settings, and the read-out, the target and the shown field map follow the controls.

#include "colour_image.h"
#include "form_control.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "simulation/settings.h"
#include "tform1.h"
#include "words/readout.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <iterator>
#include <random>
#include <tuple>
#include <vector>

using namespace umlenkmagnet;

namespace {

// A failure names the event's index; the same seed replays the same storm up to it.
constexpr std::mt19937::result_type kSeed = 270;
constexpr int kEventCount = 3000;
// The pixel check walks through all track points, so it runs at one event in a hundred, which is
// at most 30 times in 3000 events.
constexpr int kPixelCheckInterval = 100;
constexpr int kMaxDragMoves = 6;
// Drags may leave the bar by this much at either end; the value then stays at its limit.
constexpr int kDragOvershoot = 12;
// qRgb sets full opacity, and the comparison with QImage::pixel includes the alpha value.
constexpr QRgb kBlue = qRgb(0, 0, 255);
// The target's rectangle in the window's client coordinates while ScrollBar3 stands at 0. Each
// position further moves it down by one pixel.
constexpr QRect kTargetAtTop0(326, 0, 97, 12);

// The first three kinds act on a scroll bar; the others are clicks on the button that clickTarget
// names.
enum class Kind { Key, BarClick, ThumbDrag, RadioEin, RadioAus, Start, Beispiel, Info, Zurueck };

// How often a kind is drawn. The numbers are relative weights, not percentages: they add up to 77
// while the panel is hidden and to 92 while it is shown, so Zurueck then comes in about 16 of 100
// events. It has weight 0 while there is no panel to close.
struct KindWeight {
    Kind kind;
    double whileInfoHidden;
    double whileInfoShown;
};

// While the info panel is shown, mouse events land on the panel and keys sent to the
// controls beneath it find them disabled: both must change nothing.
constexpr KindWeight kKindWeights[] = {
    {Kind::Key, 30, 30},     {Kind::BarClick, 20, 20}, {Kind::ThumbDrag, 10, 10},
    {Kind::RadioEin, 4, 4},  {Kind::RadioAus, 4, 4},   {Kind::Start, 4, 4},
    {Kind::Beispiel, 3, 3},  {Kind::Info, 2, 2},       {Kind::Zurueck, 0, 15},
};

// afterKey treats a key it does not list as End, so a key added here needs its own case there.
constexpr Qt::Key kScrollKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

// The parts that answer a plain click. The thumb is left out, since it is dragged instead.
constexpr QStyle::SubControl kBarParts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                            QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};

// The order carries meaning: index 0 is the field scale, 1 the dispersion and 2 the target's
// height in the window. ControlState::positions and m_bars use the same indices.
constexpr const char* kBarNames[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3"};
constexpr std::size_t kBarCount = std::size(kBarNames);

// One user action, fully decided before it is performed, so that it can be predicted, carried out
// and described from the same data. The kind decides which of key, part and dragTo is filled; the
// others keep their defaults.
struct Event {
    Kind kind = Kind::Start;
    int bar = 0;
    Qt::Key key = Qt::Key_unknown;
    QStyle::SubControl part = QStyle::SC_None;
    std::vector<int> dragTo;  // thumb positions along the bar, in the bar's pixels
};

// The settings as the controls hold them, and whether the info panel covers them.
struct ControlState {
    std::array<int, kBarCount> positions{};
    bool gradientOn = true;
    bool infoShown = false;
    friend bool operator==(const ControlState&, const ControlState&) = default;
};

// Draws one element with equal chances and returns a copy. The choices must not be empty, as size
// - 1 would wrap around to a huge upper limit.
template <typename Range>
auto pick(std::mt19937& random, const Range& choices)
{
    return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
}

// Gives nullptr for the three scroll-bar kinds. Its callers handle those kinds in cases of their
// own before they ask for a name.
const char* clickTarget(Kind kind)
{
    switch (kind) {
    case Kind::RadioEin: return "RadioButton1";
    case Kind::RadioAus: return "RadioButton2";
    case Kind::Start: return "Button1";
    case Kind::Info: return "Button2";
    case Kind::Beispiel: return "Button4";
    case Kind::Zurueck: return "Button5";
    default: return nullptr;
    }
}

QString partName(QStyle::SubControl part)
{
    switch (part) {
    case QStyle::SC_ScrollBarSubLine: return QStringLiteral("arrow towards the minimum");
    case QStyle::SC_ScrollBarAddLine: return QStringLiteral("arrow towards the maximum");
    case QStyle::SC_ScrollBarSubPage: return QStringLiteral("track before the thumb");
    default: return QStringLiteral("track after the thumb");
    }
}

// Puts the event into words for the failure message, with all that is needed to repeat it by hand.
QString describe(const Event& event)
{
    const QString bar = QString::fromLatin1(kBarNames[event.bar]);
    switch (event.kind) {
    case Kind::Key:
        return QStringLiteral("key %1 on %2").arg(QKeySequence(event.key).toString(), bar);
    case Kind::BarClick:
        return QStringLiteral("click on the %1 of %2").arg(partName(event.part), bar);
    case Kind::ThumbDrag: {
        QStringList stops;
        for (int position : event.dragTo) {
            stops << QString::number(position);
        }
        return QStringLiteral("drag of the thumb of %1 to %2").arg(bar, stops.join(QStringLiteral(", ")));
    }
    default:
        return QStringLiteral("click on %1").arg(QString::fromLatin1(clickTarget(event.kind)));
    }
}

// A step that would pass an end stops at it: in a range from 0 to 1000, a step of 100 from 950
// ends at 1000.
int stepped(const QScrollBar& bar, int value, int delta)
{
    return std::clamp(value + delta, bar.minimum(), bar.maximum());
}

// Where a key leaves the bar: left and up towards the minimum, right and down towards the maximum.
int afterKey(const QScrollBar& bar, Qt::Key key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up: return stepped(bar, bar.value(), -bar.singleStep());
    case Qt::Key_Right:
    case Qt::Key_Down: return stepped(bar, bar.value(), bar.singleStep());
    case Qt::Key_PageUp: return stepped(bar, bar.value(), -bar.pageStep());
    case Qt::Key_PageDown: return stepped(bar, bar.value(), bar.pageStep());
    case Qt::Key_Home: return bar.minimum();
    default: return bar.maximum();
    }
}

// Where one click leaves the bar: an arrow moves it by a single step, the track by a page, however
// far from the thumb the click lands. It reads the bar's present value, so it must be asked before
// the click is made.
int afterClick(const QScrollBar& bar, QStyle::SubControl part)
{
    switch (part) {
    case QStyle::SC_ScrollBarSubLine: return stepped(bar, bar.value(), -bar.singleStep());
    case QStyle::SC_ScrollBarAddLine: return stepped(bar, bar.value(), bar.singleStep());
    case QStyle::SC_ScrollBarSubPage: return stepped(bar, bar.value(), -bar.pageStep());
    default: return stepped(bar, bar.value(), bar.pageStep());
    }
}

// Asks the style where a part of the bar lies, in the bar's own coordinates. QScrollBar keeps its
// initStyleOption protected, so the option is filled by hand from the public getters. The result
// holds for the present value; once the thumb moves, the page parts and the thumb have other
// rectangles.
QRect partRect(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal) {
        // Styles read the direction from this flag as well as from the orientation field.
        option.state |= QStyle::State_Horizontal;
    }
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// Compares pixels and the way a track ended; the plane points are left out. Both arguments must
// hold the same number of tracks, since std::equal walks the length of the first.
bool sameTracks(const Tracks& actual, const Tracks& expected)
{
    return std::equal(actual.begin(), actual.end(), expected.begin(), [](const Track& a, const Track& b) {
        return a.points == b.points && a.end == b.end;
    });
}

// The tuples list all the fields that the tests set. A new setting has to be added here, or
// referenceTracks would go on returning the tracks of its old value.
bool sameSettings(const TracerSettings& a, const TracerSettings& b)
{
    const auto fields = [](const TracerSettings& s) {
        return std::tuple(s.fieldScalePosition, s.dispersionPosition, s.gradientOn, s.target.left, s.target.top,
                          s.target.width, s.target.height);
    };
    return fields(a) == fields(b);
}

} // namespace

// Holds the real window and, beside it, a tracer of its own. The window is driven by events alone,
// and its tracks are compared with those the second tracer makes from the settings read off the
// controls.
class EventStormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void storm();

private:
    template <typename T>
    T* control(const char* name) const;
    ControlState controlState() const;
    TracerSettings settingsFromControls() const;
    const Tracks& referenceTracks(const TracerSettings& settings);
    QPoint windowPoint(const QWidget* widget, QPoint local) const;

    Event nextEvent(std::mt19937& random) const;
    void perform(const Event& event);
    ControlState expectedAfter(const Event& event, const ControlState& before) const;
    static int explicitRuns(const Event& event, const ControlState& before);

    QString controlsViolation(const ControlState& expected) const;
    QString tracksViolation();
    QString shownTracksViolation();

    // Declared before the tracer built from it, so that it is destroyed after it.
    std::unique_ptr<FieldMap> m_gradientMap;
    std::unique_ptr<BeamTracer> m_referenceTracer;
    // The settings of the reference tracer's last run; empty until the first, so the first request
    // always traces.
    std::optional<TracerSettings> m_referenceSettings;
    std::unique_ptr<TForm1> m_form;
    // Borrowed from the window, which owns the bars; they are valid until cleanupTestCase destroys
    // it.
    std::array<QScrollBar*, kBarCount> m_bars{};
};

void EventStormTest::initTestCase()
{
    // Set before the window is built, so that nothing in it is created under the machine's own
    // locale. The expected read-out takes its decimal comma from the same default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_gradientMap = std::make_unique<FieldMap>(toColourValues(loadPicture(":/field_map_gradient.png")));
    m_referenceTracer = std::make_unique<BeamTracer>(*m_gradientMap);
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // The mouse events go to the native window, which has to be on the screen first. If this
    // fails, Qt Test does not run the storm, so the unfilled bar pointers are not used.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    std::transform(std::begin(kBarNames), std::end(kBarNames), m_bars.begin(),
                   [this](const char* name) { return control<QScrollBar>(name); });
}

void EventStormTest::cleanupTestCase()
{
    m_form.reset();
    QLocale::setDefault(QLocale::system());
}

template <typename T>
T* EventStormTest::control(const char* name) const
{
    // The type counts too: a widget of this name but another class is not found. As qFatal ends
    // the program, callers need not check for null.
    T* widget = m_form->findChild<T*>(QString::fromLatin1(name));
    if (!widget) {
        qFatal("the window has no control %s", name);
    }
    return widget;
}

ControlState EventStormTest::controlState() const
{
    ControlState state;
    std::transform(m_bars.begin(), m_bars.end(), state.positions.begin(), [](const QScrollBar* bar) { return bar->value(); });
    state.gradientOn = control<QAbstractButton>("RadioButton1")->isChecked();
    // isVisibleTo asks whether the panel would show when the form does, so the answer does not
    // depend on the state of the window itself.
    state.infoShown = control<QWidget>("Panel3")->isVisibleTo(m_form.get());
    return state;
}

TracerSettings EventStormTest::settingsFromControls() const
{
    // The target is read from the shape as it stands in the window, not from ScrollBar3.
    // controlsViolation ties the two together, and it runs first.
    const QRect target = clientGeometry(*m_form, control<QWidget>("Shape1"));
    return TracerSettings{m_bars[0]->value(), m_bars[1]->value(), control<QAbstractButton>("RadioButton1")->isChecked(),
                          TargetRect{target.left(), target.top(), target.width(), target.height()}};
}

const Tracks& EventStormTest::referenceTracks(const TracerSettings& settings)
{
    // Many events change no setting, so the last run is kept and traced anew only for other
    // settings. The returned reference is to the tracer's own tracks, which the next run replaces.
    if (!m_referenceSettings || !sameSettings(*m_referenceSettings, settings)) {
        m_referenceTracer->trace(settings);
        m_referenceSettings = settings;
    }
    return m_referenceTracer->tracks();
}

// Mouse events are sent to the window, not to the widget, so Qt itself finds what lies on top.
// That is how a click meant for a covered control ends on the info panel.
QPoint EventStormTest::windowPoint(const QWidget* widget, QPoint local) const
{
    return widget->mapTo(m_form.get(), local);
}

Event EventStormTest::nextEvent(std::mt19937& random) const
{
    const bool infoShown = controlState().infoShown;
    std::vector<double> weights;
    for (const KindWeight& weight : kKindWeights) {
        weights.push_back(infoShown ? weight.whileInfoShown : weight.whileInfoHidden);
    }
    Event event;
    // The distribution yields an index into kKindWeights, so the weights must stand in the same
    // order as the table.
    event.kind = kKindWeights[std::discrete_distribution<int>(weights.begin(), weights.end())(random)].kind;
    // Drawn for the button kinds as well, so that the index is valid wherever an event is used.
    event.bar = std::uniform_int_distribution<int>(0, kBarCount - 1)(random);
    const QScrollBar& bar = *m_bars[event.bar];
    switch (event.kind) {
    case Kind::Key:
        event.key = pick(random, kScrollKeys);
        break;
    case Kind::BarClick: {
        // A page part is empty while the thumb sits at that end.
        std::vector<QStyle::SubControl> parts;
        std::copy_if(std::begin(kBarParts), std::end(kBarParts), std::back_inserter(parts),
                     [&bar](QStyle::SubControl part) { return !partRect(bar, part).isEmpty(); });
        // The choice rests on the bar's present layout, so the event must be performed before
        // anything else moves the bar.
        event.part = pick(random, parts);
        break;
    }
    case Kind::ThumbDrag: {
        const int length = bar.orientation() == Qt::Horizontal ? bar.width() : bar.height();
        // A bar 200 pixels long gets stops from -12 to 212, both included.
        std::uniform_int_distribution<int> stop(-kDragOvershoot, length + kDragOvershoot);
        // At least one stop, because perform releases the button at the last one.
        event.dragTo.resize(std::uniform_int_distribution<int>(1, kMaxDragMoves)(random));
        std::generate(event.dragTo.begin(), event.dragTo.end(), [&] { return stop(random); });
        break;
    }
    default:
        break;
    }
    return event;
}

void EventStormTest::perform(const Event& event)
{
    QWindow* window = m_form->windowHandle();
    QScrollBar* bar = m_bars[event.bar];
    switch (event.kind) {
    case Kind::Key:
        // The user has tabbed to the bar. Beneath the info panel the bar is disabled: it takes
        // no focus, and a key sent to it all the same must change nothing.
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, event.key);
        break;
    case Kind::BarClick:
        QTest::mouseClick(window, Qt::LeftButton, {}, windowPoint(bar, partRect(*bar, event.part).center()));
        break;
    case Kind::ThumbDrag: {
        // Taken once, before the press. During the drag the coordinate across the bar stays that
        // of the grip, so the mouse moves along the bar alone and does not stray sideways.
        const QPoint grip = partRect(*bar, QStyle::SC_ScrollBarSlider).center();
        const auto along = [&](int position) {
            return windowPoint(bar, bar->orientation() == Qt::Horizontal ? QPoint(position, grip.y())
                                                                          : QPoint(grip.x(), position));
        };
        QTest::mousePress(window, Qt::LeftButton, {}, windowPoint(bar, grip));
        for (int position : event.dragTo) {
            QTest::mouseMove(window, along(position));
        }
        // Released where the last move ended, so that the release adds no further movement.
        QTest::mouseRelease(window, Qt::LeftButton, {}, along(event.dragTo.back()));
        break;
    }
    default: {
        // The remaining kinds all have a button, so clickTarget gives a name here. While the panel
        // is shown, the same point is clicked and the panel receives it.
        const QWidget* button = control<QWidget>(clickTarget(event.kind));
        QTest::mouseClick(window, Qt::LeftButton, {}, windowPoint(button, button->rect().center()));
        break;
    }
    }
}

// What the controls hold after the event. Where a drag leaves the thumb depends on the
// style's pixel mapping; the caller takes that bar's value as it is.
ControlState EventStormTest::expectedAfter(const Event& event, const ControlState& before) const
{
    ControlState expected = before;
    const QScrollBar& bar = *m_bars[event.bar];
    // The panel shields everything but its own Zurueck button, so any other event must leave the
    // state as it was.
    if (before.infoShown && event.kind != Kind::Zurueck) {
        return expected;
    }
    if (event.kind == Kind::Key) {
        // Computed from the bar's value before the event, which is why storm asks for the
        // expectation before it performs anything.
        expected.positions[event.bar] = afterKey(bar, event.key);
        return expected;
    }
    switch (event.kind) {
    case Kind::BarClick: expected.positions[event.bar] = afterClick(bar, event.part); break;
    case Kind::RadioEin: expected.gradientOn = true; break;
    case Kind::RadioAus: expected.gradientOn = false; break;
    // The example sets the two beam settings and leaves the target and the radio buttons as they
    // are.
    case Kind::Beispiel:
        expected.positions[0] = kExampleFieldScale;
        expected.positions[1] = kExampleDispersion;
        break;
    case Kind::Info: expected.infoShown = true; break;
    case Kind::Zurueck: expected.infoShown = false; break;
    default: break;
    }
    return expected;
}

// Runs an event makes besides the one each changed setting makes.
int EventStormTest::explicitRuns(const Event& event, const ControlState& before)
{
    // A click reaches its button if no panel covers it, or if it is the panel's own button.
    // Zurueck makes a run too, although it changes no setting. Beispiel makes one on top of those
    // for changed positions: three runs if both bars move, one if they already stood there.
    const bool reachesButton = !before.infoShown || event.kind == Kind::Zurueck;
    const bool buttonRuns = event.kind == Kind::Start || event.kind == Kind::Beispiel || event.kind == Kind::Zurueck;
    return reachesButton && buttonRuns ? 1 : 0;
}

// Returns the first disagreement in words, or an empty string if there is none. The whole state is
// compared first, so the later checks can rely on the actual values being the expected ones.
QString EventStormTest::controlsViolation(const ControlState& expected) const
{
    const ControlState actual = controlState();
    if (actual != expected) {
        const auto text = [](const ControlState& s) {
            return QStringLiteral("positions %1, %2, %3, gradient %4, info %5")
                .arg(s.positions[0]).arg(s.positions[1]).arg(s.positions[2])
                .arg(s.gradientOn ? QStringLiteral("ein") : QStringLiteral("aus"),
                     s.infoShown ? QStringLiteral("shown") : QStringLiteral("hidden"));
        };
        return QStringLiteral("the controls hold %1, expected %2").arg(text(actual), text(expected));
    }
    for (const QScrollBar* bar : m_bars) {
        // A bar still held down, or a thumb apart from its value, would mean that a drag was not
        // finished.
        if (bar->isSliderDown() || bar->sliderPosition() != bar->value()) {
            return QStringLiteral("the thumb of %1 is not at its value").arg(bar->objectName());
        }
    }
    // The two buttons must be opposite; equal states mean both or neither is checked.
    if (control<QAbstractButton>("RadioButton2")->isChecked() == actual.gradientOn) {
        return QStringLiteral("both or neither radio button checked");
    }
    if (control<QWidget>("Image1")->isVisibleTo(m_form.get()) != actual.gradientOn
        || control<QWidget>("Image2")->isVisibleTo(m_form.get()) == actual.gradientOn) {
        return QStringLiteral("the shown field map does not follow the radio buttons");
    }
    if (clientGeometry(*m_form, control<QWidget>("Shape1")) != kTargetAtTop0.translated(0, actual.positions[2])) {
        return QStringLiteral("the target is not where ScrollBar3 puts it");
    }
    const QString expectedReadout = QString::fromStdString(dispersionReadout(
        actual.positions[1], fractionOfPosition(actual.positions[1]), QLocale().decimalPoint().toStdString()));
    if (m_form->readout() != expectedReadout) {
        return QStringLiteral("the read-out shows \"%1\", expected \"%2\"").arg(m_form->readout(), expectedReadout);
    }
    const QLabel* readout = control<QLabel>("Label5");
    // A label that kept its old size after a change of text would cut the text off or leave a gap.
    if (readout->size() != readout->sizeHint()) {
        return QStringLiteral("the read-out's width does not follow its text");
    }
    return {};
}

QString EventStormTest::tracksViolation()
{
    // Before the first run there is nothing to compare with, so the tracks must simply be empty.
    if (m_form->runCount() == 0) {
        const Tracks& tracks = m_form->lastTracks();
        const bool none = std::all_of(tracks.begin(), tracks.end(), [](const Track& t) { return t.points.empty(); });
        return none ? QString() : QStringLiteral("tracks drawn before any run");
    }
    return sameTracks(m_form->lastTracks(), referenceTracks(settingsFromControls()))
        ? QString()
        : QStringLiteral("the tracks are not those of the controls' settings");
}

// Every track point inside the drawing area, away from the read-out, shows in blue.
QString EventStormTest::shownTracksViolation()
{
    const QImage image = m_form->drawingAreaImage();
    // The label's place is given in window coordinates, the image starts at the drawing area's
    // corner; the shift brings both to the same origin.
    const QRect readout = clientGeometry(*m_form, control<QLabel>("Label5")).translated(-kDrawingAreaOffset, -kDrawingAreaOffset);
    for (const Track& track : m_form->lastTracks()) {
        for (const Pixel& p : track.points) {
            const QPoint point(p.x, p.y);
            // Tracks may leave the image, and QImage::pixel needs a point inside it, so that test
            // comes first.
            if (image.rect().contains(point) && !readout.contains(point) && image.pixel(point) != kBlue) {
                return QStringLiteral("track point (%1, %2) is not blue").arg(p.x).arg(p.y);
            }
        }
    }
    return {};
}

void EventStormTest::storm()
{
    std::mt19937 random(kSeed);
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    for (QScrollBar* bar : m_bars) {
        // valueChanged is not sent when a bar is set to the value it already has, so the spies
        // count real changes.
        changes.push_back(std::make_unique<QSignalSpy>(bar, &QScrollBar::valueChanged));
    }
    int pixelChecks = 0;

    for (int index = 0; index < kEventCount; ++index) {
        const Event event = nextEvent(random);
        const ControlState before = controlState();
        ControlState expected = expectedAfter(event, before);
        const int runsBefore = m_form->runCount();
        for (const auto& spy : changes) {
            spy->clear();
        }

        perform(event);

        // The resting place of a drag is taken over from the bar, so for this bar the position
        // itself is not tested; the read-out, the target, the runs and the tracks still have to
        // fit it.
        if (event.kind == Kind::ThumbDrag && !before.infoShown) {
            expected.positions[event.bar] = m_bars[event.bar]->value();
        }
        // The radio buttons count by their state before and after, the bars by their signals: one
        // drag can pass several values, and each of them makes a run.
        int settingChanges = expected.gradientOn != before.gradientOn ? 1 : 0;
        for (const auto& spy : changes) {
            settingChanges += static_cast<int>(spy->count());
        }
        const int runs = m_form->runCount() - runsBefore;
        // The controls are checked first, because the reference tracks are computed from what they
        // hold. The later checks are skipped once a violation is found, so the message names the
        // first one.
        QString violation = controlsViolation(expected);
        if (violation.isEmpty() && runs != settingChanges + explicitRuns(event, before)) {
            violation = QStringLiteral("%1 runs for %2 changed settings").arg(runs).arg(settingChanges);
        }
        if (violation.isEmpty()) {
            violation = tracksViolation();
        }
        // The panel would hide the drawing area, and before the first run there is nothing to look
        // for; such turns are left out, not made up for.
        if (violation.isEmpty() && index % kPixelCheckInterval == 0 && !expected.infoShown && m_form->runCount() > 0) {
            violation = shownTracksViolation();
            ++pixelChecks;
        }
        QVERIFY2(violation.isEmpty(), qPrintable(QStringLiteral("event %1 (%2): %3").arg(index).arg(describe(event), violation)));
    }

    // Guards against a storm in which the conditions above skipped the pixel check each time.
    QVERIFY(pixelChecks > 0);
    qInfo("event storm with seed %u: %d events, %d runs, %d pixel checks", static_cast<unsigned>(kSeed), kEventCount, m_form->runCount(),
          pixelChecks);
}

QTEST_MAIN(EventStormTest)
#include "event_storm_test.moc"
