#include "command_line.h"
#include "command_line_texts.h"
#include "diagram_csv.h"
#include "diagram_on_threads.h"
#include "diagram_picture.h"
#include "output_file.h"
#include "picture_png.h"
#include "qt_text.h"
#include "qt_translation.h"
#include "run_summary.h"
#include "tform1.h"

#include <QApplication>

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
void prepareApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Umlenkmagnet"));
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

// The diagram along the axis asked for, with the settings of the run and the comparison
// held, as picture and table: the picture the window's diagram saves.
void addDiagramFiles(std::vector<OutputFile>& files, const TForm1& form, const CommandLine& commandLine)
{
    if (commandLine.diagramPath.isEmpty() && commandLine.diagramDataPath.isEmpty()) {
        return;
    }
    const DiagramCurves curves = computeDiagramOnThreads(form.fieldMap(), commandLine.diagramAxis, commandLine.settings);
    if (!commandLine.diagramPath.isEmpty()) {
        const DiagramDrawing drawing =
            drawDiagram(curves, commandLine.settings, form.model().comparisonSettings(), decimalSeparatorOf());
        files.push_back({optionName(OptionKind::Diagram), commandLine.diagramPath, pngBytes(diagramPicture(drawing))});
    }
    if (!commandLine.diagramDataPath.isEmpty()) {
        files.push_back({optionName(OptionKind::DiagramData), commandLine.diagramDataPath,
                         QByteArray::fromStdString(diagramCsv(curves, commandLine.csvFormat))});
    }
}

// One run without a window: the window is built offscreen so that the picture is
// painted by the same code as on screen. The outputs are complete in memory before any is written.
int runHeadless(int argc, char** argv, const CommandLine& commandLine)
{
    // No window opens, so neither the display nor a platform named in the environment
    // (xcb without DISPLAY, wayland without its plugin) may stop the run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtNotesQuiet);
    QApplication app(argc, argv);
    prepareApplication(app);
    TForm1 form;
    drawWithSettings(form, commandLine);
    const SimulationModel& model = form.model();
    std::optional<HeldTracks> held;
    if (model.comparisonSettings()) {
        held = HeldTracks{*model.comparisonSettings(), model.comparisonTracks()};
    }

    std::vector<OutputFile> files;
    if (!commandLine.picturePath.isEmpty()) {
        files.push_back({optionName(OptionKind::Picture), commandLine.picturePath, pngBytes(form.drawingAreaImage())});
    }
    const bool tracksToStandardOutput = commandLine.tracksPath == QLatin1String(kStandardOutputPath);
    if (!commandLine.tracksPath.isEmpty() && !tracksToStandardOutput) {
        files.push_back({optionName(OptionKind::Tracks), commandLine.tracksPath, form.tracksTable(commandLine.csvFormat)});
    }
    addDiagramFiles(files, form, commandLine);
    if (const QString failure = writeAllOrNone(files); !failure.isEmpty()) {
        printError({failure});
        return kExitOutputFailed;
    }
    if (!print(stdout, tracksToStandardOutput ? form.tracksTable(commandLine.csvFormat)
                                              : runSummary(form.readout(), form.lastTracks(), held ? &*held : nullptr).toUtf8())) {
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
