#include "headless_run.h"

#include "colour_image.h"
#include "command_line_texts.h"
#include "diagram/diagram_on_threads.h"
#include "diagram_picture.h"
#include "files/diagram_csv.h"
#include "output_file.h"
#include "picture_of_drawing_area.h"
#include "picture_png.h"
#include "program_start.h"
#include "qt_text.h"
#include "run_summary.h"
#include "simulation/simulation_model.h"

#include <QGuiApplication>

#include <optional>

namespace umlenkmagnet {

namespace {

// Qt's own notes, in English, about the environment (a missing runtime folder, say) are no
// concern of a script that asked for a picture; the program's failures are reported in
// German on their own. Only Qt's reports of real trouble still reach standard error.
void keepQtNotesQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        print(stderr, qFormatLogMessage(type, context, message).toUtf8() + '\n');
    }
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

} // namespace

// Building no window spares a run its widgets and pictures. The outputs are complete in
// memory before any is written.
int runHeadless(int argc, char** argv, const CommandLine& commandLine)
{
    // No window opens, so neither the display nor a platform named in the environment
    // (xcb without DISPLAY, wayland without its plugin) may stop the run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtNotesQuiet);
    QGuiApplication app(argc, argv);
    prepareApplication(app);
    SimulationModel model(gradientMapColours(), uniformMapColours);
    model.start(commandLine.startRequest());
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
    // A table asked for with "-" takes the summary's place on standard output; the command
    // line lets one table at most go there.
    std::optional<QByteArray> standardOutput;
    const auto addTable = [&](OptionKind kind, const QString& path, const std::string& csv) {
        if (path == QLatin1String(kStandardOutputPath)) {
            standardOutput = QByteArray::fromStdString(csv);
        } else {
            files.push_back({optionName(kind), path, QByteArray::fromStdString(csv)});
        }
    };
    if (!commandLine.tracksPath.isEmpty()) {
        addTable(OptionKind::Tracks, commandLine.tracksPath, model.shownTracksCsv(commandLine.csvFormat));
    }
    if (!commandLine.electronsPath.isEmpty()) {
        addTable(OptionKind::Electrons, commandLine.electronsPath, model.shownElectronsCsv(commandLine.csvFormat));
    }
    addDiagramFiles(files, model, commandLine);
    if (const QString failure = writeAllOrNone(files); !failure.isEmpty()) {
        printError({failure});
        return kExitOutputFailed;
    }
    const QString readout = QString::fromStdString(model.readout(separator));
    if (!print(stdout, standardOutput ? *standardOutput
                                      : runSummary(readout, model.shownTracks(), held ? &*held : nullptr).toUtf8())) {
        printError({qtText(kStandardOutputFailedMessage)});
        return kExitOutputFailed;
    }
    return 0;
}

} // namespace umlenkmagnet
