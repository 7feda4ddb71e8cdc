#include "colour_image.h"
#include "drawing_surface.h"
#include "one_at_a_time_tracer.h"
#include "simulation/beam_tracer.h"
#include "tform1.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace umlenkmagnet;

namespace {

// Two neighbouring positions of "Magnetfeld B", so that every rerun is a change.
constexpr int kFieldScaleA = kFieldScaleRange.defaultValue;
constexpr int kFieldScaleB = kFieldScaleA + 1;

const QImage& gradientPicture()
{
    static const QImage picture = loadPicture(QStringLiteral(":/field_map_gradient.png")).convertToFormat(QImage::Format_RGB32);
    return picture;
}

const FieldMap& gradientMap()
{
    static const FieldMap map(toColourValues(gradientPicture()));
    return map;
}

// Whether the tracer gives the tracks of the baseline, to the bit.
template <class Tracer>
bool sameAsBaseline(Tracer& tracer, const TracerSettings& settings)
{
    OneAtATimeTracer baseline(gradientMap());
    const Tracks& expected = baseline.trace(settings);
    const Tracks& tracks = tracer.trace(settings);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].points != expected[i].points || tracks[i].end != expected[i].end) {
            return false;
        }
    }
    return true;
}

template <class Tracer>
void traceRun(benchmark::State& state, TracerSettings settings)
{
    Tracer tracer(gradientMap());
    if (!sameAsBaseline(tracer, settings)) {
        state.SkipWithError("the tracks differ from the baseline's");
        return;
    }
    std::size_t steps = 0;
    for (auto _ : state) {
        const Tracks& tracks = tracer.trace(settings);
        benchmark::DoNotOptimize(tracks.data());
        for (const Track& track : tracks) {
            steps += track.steps();
        }
    }
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

void traceTogether(benchmark::State& state, TracerSettings settings)
{
    traceRun<BeamTracer>(state, settings);
}

void traceOneAtATime(benchmark::State& state, TracerSettings settings)
{
    traceRun<OneAtATimeTracer>(state, settings);
}

// What a curve over the field axis costs in tracing: where the tracks end, at every
// position of "Magnetfeld B" with the gradient on and off, at the example's dispersion and
// the target at its start.
void BM_OutcomesOverFieldAxis(benchmark::State& state)
{
    BeamTracer tracer(gradientMap());
    TracerSettings settings = exampleSettings();
    int hits = 0;
    for (auto _ : state) {
        for (bool gradientOn : {true, false}) {
            settings.gradientOn = gradientOn;
            for (int field = kFieldScaleRange.min; field <= kFieldScaleRange.max; ++field) {
                settings.fieldScalePosition = field;
                for (const TrackOutcome& outcome : tracer.traceOutcomes(settings)) {
                    hits += outcome.end == TrackEnd::Target ? 1 : 0;
                }
            }
        }
    }
    benchmark::DoNotOptimize(hits);
}

// The window as the user sees it, ready for a drag of ScrollBar1: at the size it has when
// restored, where the layout shows at 1:1, or at another size and zoom.
struct ShownWindow {
    explicit ShownWindow(QSize size = QSize(), double zoom = 1.0)
    {
        if (size.isValid()) {
            form.resize(size);
        }
        form.zoomTo(zoom);
        form.show();
        QApplication::processEvents();
    }

    QScrollBar* fieldScaleBar() const { return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar1")); }
    QWidget* drawingArea() const { return form.findChild<QWidget*>(QStringLiteral("PaintBox1")); }

    TForm1 form;
};

void reportMissedRuns(benchmark::State& state, int runs, int expectedRuns)
{
    if (runs != expectedRuns) {
        state.SkipWithError("the window did not rerun on every position");
    }
}

// Whether the window's events are handled between two steps, as between two moves of the
// mouse in a drag: what the window put off until then, such as the diagram's repaint, is done.
enum class EventsBetweenSteps { Ignored, Handled };

// Steps of a drag between two neighbouring positions, one a round: each new position reruns
// through ScrollBar1Change, and Button1Click returns once the drawing area shows the new tracks.
void dragFieldScale(benchmark::State& state, ShownWindow& window, EventsBetweenSteps events = EventsBetweenSteps::Ignored)
{
    QScrollBar* bar = window.fieldScaleBar();
    const int runsBefore = window.form.runCount();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        bar->setValue(second ? kFieldScaleB : kFieldScaleA);
        if (events == EventsBetweenSteps::Handled) {
            QApplication::processEvents();
        }
    }
    reportMissedRuns(state, window.form.runCount() - runsBefore, static_cast<int>(state.iterations()));
}

void rerun(benchmark::State& state, QSize windowSize, double zoom)
{
    ShownWindow window(windowSize, zoom);
    dragFieldScale(state, window);
}

// The window the diagram needs beside the layout at 1:1, with the diagram open or closed: the
// closed one is the baseline that the open one is measured against.
constexpr QSize kWindowBesideDiagram(1800, 800);

// The same step while the diagram along the dispersion is open: every new field reshapes its
// curves, so that its threads compute throughout, and the tracks must not wait for them. The
// events between the steps bring the diagram's repaints and its curves, in both cases alike.
void rerunBesideDiagram(benchmark::State& state, bool diagramOpen)
{
    ShownWindow window(kWindowBesideDiagram);
    if (diagramOpen) {
        window.form.openDiagram();
        QApplication::processEvents();
    }
    if (window.form.shownScale() != 1.0) {
        state.SkipWithError("the layout is not shown at 1:1");
        return;
    }
    dragFieldScale(state, window, EventsBetweenSteps::Handled);
}

// The original design's drawing: every step's segment goes onto the picture with its own
// line call as soon as it is known, over a fresh copy of the field map.
class SegmentPainter : public art::DrawingSurface {
public:
    SegmentPainter()
        : m_canvas(gradientPicture().size(), QImage::Format_RGB32)
    {
    }

    void refresh() override
    {
        if (m_painter.isActive()) {
            m_painter.end();
        }
        std::memcpy(m_canvas.bits(), gradientPicture().constBits(), static_cast<std::size_t>(m_canvas.sizeInBytes()));
        m_painter.begin(&m_canvas);
    }
    void setPen(int width, ColourValue colour) override { m_painter.setPen(QPen(QColor(toQRgb(colour)), width)); }
    void moveTo(int x, int y) override { m_current = QPoint(x, y); }
    void lineTo(int x, int y) override
    {
        const QPoint next(x, y);
        m_painter.drawLine(m_current, next);
        m_current = next;
    }

private:
    QImage m_canvas;
    QPainter m_painter;
    QPoint m_current;
};

// The same rerun drawn the original way, as a baseline.
void BM_RerunPerSegment(benchmark::State& state)
{
    ShownWindow window;
    QWidget* drawingArea = window.drawingArea();
    BeamTracer tracer(gradientMap());
    SegmentPainter painter;
    TracerSettings settings;
    bool second = false;
    for (auto _ : state) {
        second = !second;
        settings.fieldScalePosition = second ? kFieldScaleB : kFieldScaleA;
        art::drawTracks(tracer.trace(settings), painter);
        drawingArea->repaint();
    }
}

// A drag of "Magnetfeld B" from the left end to the right, one rerun per position.
void BM_Sweep(benchmark::State& state)
{
    ShownWindow window;
    QScrollBar* bar = window.fieldScaleBar();
    bar->setValue(kFieldScaleRange.max);
    const int runsBefore = window.form.runCount();
    for (auto _ : state) {
        for (int position = kFieldScaleRange.min; position <= kFieldScaleRange.max; ++position) {
            bar->setValue(position);
        }
    }
    const int positions = kFieldScaleRange.max - kFieldScaleRange.min + 1;
    reportMissedRuns(state, window.form.runCount() - runsBefore, positions * static_cast<int>(state.iterations()));
}

// The least a repaint of the whole drawing area can cost: one copy of a picture its size.
void BM_CopyMap(benchmark::State& state)
{
    const QImage& source = gradientPicture();
    QImage copy(source.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        std::memcpy(copy.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * source.sizeInBytes());
}

} // namespace

BENCHMARK_CAPTURE(traceTogether, default, TracerSettings{})->Name("BM_Trace/default")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(traceTogether, example, exampleSettings())->Name("BM_Trace/example")->Unit(benchmark::kMicrosecond);
// The same runs with the particles traced one after another, as the baseline.
BENCHMARK_CAPTURE(traceOneAtATime, default, TracerSettings{})
    ->Name("BM_TraceOneAtATime/default")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(traceOneAtATime, example, exampleSettings())
    ->Name("BM_TraceOneAtATime/example")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutcomesOverFieldAxis)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rerun, one_to_one, QSize(), 1.0)->Name("BM_Rerun")->Unit(benchmark::kMicrosecond);
// A window of 800 x 600 shows the layout at 0.79, with fewer device pixels than map pixels.
BENCHMARK_CAPTURE(rerun, shrunk, QSize(800, 600), 1.0)->Name("BM_Rerun/shrunk")->Unit(benchmark::kMicrosecond);
// Enlarged to 200 % on a projector: each map pixel covers 2 x 2 device pixels.
BENCHMARK_CAPTURE(rerun, enlarged, QSize(2100, 1450), 2.0)->Name("BM_Rerun/enlarged")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rerunBesideDiagram, open, true)->Name("BM_RerunWithDiagram")->Unit(benchmark::kMicrosecond);
// The same window with the diagram closed: what the step costs without the diagram's threads.
BENCHMARK_CAPTURE(rerunBesideDiagram, closed, false)
    ->Name("BM_RerunWithoutDiagram")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RerunPerSegment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMap)->Unit(benchmark::kMicrosecond);

// The window needs an application; it is drawn offscreen, whatever display there is.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // A screen on which the restored window shows the layout at 1:1.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" UMLENKMAGNET_SCREENS_DIR "/large.json");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
