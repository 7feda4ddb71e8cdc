#include "beam_tracer.h"
#include "colour_image.h"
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

void traceRun(benchmark::State& state, TracerSettings settings)
{
    BeamTracer tracer(gradientMap());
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

// The window as the user sees it, ready for a drag of ScrollBar1.
struct ShownWindow {
    ShownWindow()
    {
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

// One step of a drag: the new position reruns through ScrollBar1Change, and
// Button1Click returns once the drawing area shows the new tracks.
void BM_Rerun(benchmark::State& state)
{
    ShownWindow window;
    QScrollBar* bar = window.fieldScaleBar();
    const int runsBefore = window.form.runCount();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        bar->setValue(second ? kFieldScaleB : kFieldScaleA);
    }
    reportMissedRuns(state, window.form.runCount() - runsBefore, static_cast<int>(state.iterations()));
}

// The original design's drawing: every step's segment goes onto the picture with its own
// line call as soon as it is known, over a fresh copy of the field map.
class SegmentPainter : public DrawingSurface {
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
        tracer.run(settings, painter);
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

BENCHMARK_CAPTURE(traceRun, default, TracerSettings{})->Name("BM_Trace/default")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(traceRun, example, exampleSettings())->Name("BM_Trace/example")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rerun)->Unit(benchmark::kMicrosecond);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
