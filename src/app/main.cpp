#include "colour_image.h"
#include "command_line.h"
#include "command_line_texts.h"
#include "diagram/diagram_on_threads.h"
#include "diagram_picture.h"
#include "files/diagram_csv.h"
#include "output_file.h"
#include "picture_of_drawing_area.h"
#include "picture_png.h"
#include "qt_text.h"
#include "qt_translation.h"
#include "run_summary.h"
#include "simulation/simulation_model.h"
#include "tform1.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

using namespace umlenkmagnet;

namespace {

bool print(std::FILE* stream, const QByteArray& bytes)
{
    return std::fwrite(bytes.constData(), 1, bytes.size(), stream) == static_cast<std::size_t>(bytes.size())
        && std::fflush(stream) == 0;
}

// Each line of a message on a line of its own, after the program's name.
void printError(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += QStringLiteral("umlenkmagnet: %1\n").arg(printableText(line));
    }
    print(stderr, text.toUtf8());
}

// Names the program for the desktop and gives Qt's own texts in German, as the program's are.
void prepareApplication(QGuiApplication& app)
{
    QGuiApplication::setApplicationName(QStringLiteral("Umlenkmagnet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.umlenkmagnet.Umlenkmagnet"));
    installGermanQtTranslation(app);
}

// Qt's own notes, in English, about the environment (a missing runtime folder, say) are no
// concern of a script that asked for a picture; the program's failures are reported in
// German on their own. Only Qt's reports of real trouble still reach standard error.
void keepQtNotesQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        print(stderr, qFormatLogMessage(type, context, message).toUtf8() + '\n');
    }
}

// Puts the settings into the window's controls and draws their tracks; a comparison is
// drawn first with its own settings and held beneath them.
void drawWithSettings(TForm1& form, const CommandLine& commandLine)
{
    if (commandLine.comparison) {
        form.applySettings(*commandLine.comparison);
        form.holdComparison();
    }
    form.applySettings(commandLine.settings);
}

// The same runs in the model alone.
void runWithSettings(SimulationModel& model, const CommandLine& commandLine)
{
    if (commandLine.comparison) {
        model.run(*commandLine.comparison);
        model.holdShownTracks();
    }
    model.run(commandLine.settings);
}

// The diagram along the axis asked for, with the settings of the run and the comparison
// held, as picture and table: the picture the window's diagram saves.
void addDiagramFiles(std::vector<OutputFile>& files, const SimulationModel& model, const CommandLine& commandLine)
{
    if (commandLine.diagramPath.isEmpty() && commandLine.diagramDataPath.isEmpty()) {
        return;
    }
    const DiagramCurves curves = computeDiagramOnThreads(model.fieldMap(), commandLine.diagramAxis, commandLine.settings);
    if (!commandLine.diagramPath.isEmpty()) {
        const DiagramDrawing drawing =
            drawDiagram(curves, commandLine.settings, model.comparisonSettings(), decimalSeparatorOf());
        files.push_back({optionName(OptionKind::Diagram), commandLine.diagramPath, pngBytes(diagramPicture(drawing))});
    }
    if (!commandLine.diagramDataPath.isEmpty()) {
        files.push_back({optionName(OptionKind::DiagramData), commandLine.diagramDataPath,
                         QByteArray::fromStdString(diagramCsv(curves, commandLine.csvFormat))});
    }
}

// One run without a window: the model alone makes the runs, and the picture is painted by
// the code with which the window saves it, so that the bytes are the window's. Building no
// window spares a run its widgets and pictures. The outputs are complete in memory before
// any is written.
int runHeadless(int argc, char** argv, const CommandLine& commandLine)
{
    // No window opens, so neither the display nor a platform named in the environment
    // (xcb without DISPLAY, wayland without its plugin) may stop the run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtNotesQuiet);
    QGuiApplication app(argc, argv);
    prepareApplication(app);
    SimulationModel model(gradientMapColours(), uniformMapColours);
    runWithSettings(model, commandLine);
    std::optional<HeldTracks> held;
    if (model.comparisonSettings()) {
        held = HeldTracks{*model.comparisonSettings(), model.comparisonTracks()};
    }

    const std::string separator = decimalSeparatorOf();
    std::vector<OutputFile> files;
    if (!commandLine.picturePath.isEmpty()) {
        files.push_back({optionName(OptionKind::Picture), commandLine.picturePath,
                         pngBytes(pictureOfDrawingArea(model, {model.legendBox(separator), model.readoutBox(separator)}))});
    }
    const QByteArray tracks =
        commandLine.tracksPath.isEmpty() ? QByteArray() : QByteArray::fromStdString(model.shownTracksCsv(commandLine.csvFormat));
    const bool tracksToStandardOutput = commandLine.tracksPath == QLatin1String(kStandardOutputPath);
    if (!commandLine.tracksPath.isEmpty() && !tracksToStandardOutput) {
        files.push_back({optionName(OptionKind::Tracks), commandLine.tracksPath, tracks});
    }
    addDiagramFiles(files, model, commandLine);
    if (const QString failure = writeAllOrNone(files); !failure.isEmpty()) {
        printError({failure});
        return kExitOutputFailed;
    }
    const QString readout = QString::fromStdString(model.readout(separator));
    if (!print(stdout, tracksToStandardOutput ? tracks
                                              : runSummary(readout, model.shownTracks(), held ? &*held : nullptr).toUtf8())) {
        printError({qtText(kStandardOutputFailedMessage)});
        return kExitOutputFailed;
    }
    return 0;
}

// The window as stored; settings from the command line are put into its controls
// and drawn at once, and an axis opens the diagram along it.
int runWindow(int argc, char** argv, const CommandLine& commandLine)
{
    QApplication app(argc, argv);
    prepareApplication(app);
    TForm1 form;
    form.showMaximized();
    if (commandLine.settingsGiven || commandLine.comparison) {
        drawWithSettings(form, commandLine);
    }
    if (commandLine.diagramAxisGiven) {
        form.openDiagram(commandLine.diagramAxis);
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine;
    try {
        commandLine = parseCommandLine(decodeArguments(argc, argv));
    } catch (const UsageError& error) {
        printError(error.lines());
        return kExitUsageError;
    }

    switch (commandLine.mode) {
    case StartMode::Help:
        print(stdout, usageText().toUtf8());
        return 0;
    case StartMode::Window:
        return runWindow(argc, argv, commandLine);
    case StartMode::Headless:
        return runHeadless(argc, argv, commandLine);
    }
    return kExitUsageError;
}
