/*
 * Turns a command line into one simulation run and its outputs. Arguments are parsed before a Qt
 * application exists, so help, usage errors and the request for a window end the program without
 * creating one. Otherwise the run traces the beams over the scene, prepares the requested files in
 * memory, writes them and turns to standard output last.
 */
#include "colour_image.h"
#include "command_line.h"
#include "dispersion_readout.h"
#include "field_map.h"
#include "output_file.h"
#include "scene_picture.h"
#include "track_csv.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

using namespace umlenkmagnet;

namespace {

constexpr int kExitWindowMissing = 1;
const QString kFieldMap = QStringLiteral(":/field_map_gradient.png");

QStringList rawArguments(int argc, char** argv)
{
    // QCoreApplication::arguments() needs an application object, which main() creates only after
    // parsing. The program's name stays in as the first entry.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

bool print(std::FILE* stream, const QByteArray& bytes)
{
    // The stream may be buffered, so a full disk can show only at the flush; both steps must
    // succeed.
    return std::fwrite(bytes.constData(), 1, bytes.size(), stream) == static_cast<std::size_t>(bytes.size())
        && std::fflush(stream) == 0;
}

void printError(const QString& message)
{
    print(stderr, QStringLiteral("umlenkmagnet: %1\n").arg(printableText(message)).toUtf8());
}

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 has no alpha channel, so the PNG is opaque.
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    return bytes;
}

QString summary(const QString& readout, const Tracks& tracks)
{
    QString text = readout + QLatin1Char('\n');
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        // Needs a track with at least one point. An end other than the target is reported as
        // "Rand" below.
        const Pixel last = track.points.back();
        text += QStringLiteral("Teilchen %1: %2 bei (%3, %4) nach %5 Schritten\n")
                    .arg(i + 1)
                    .arg(track.end == TrackEnd::Target ? QStringLiteral("Target") : QStringLiteral("Rand"))
                    .arg(last.x)
                    .arg(last.y)
                    .arg(track.steps());
    }
    return text;
}

// One run without a window; the outputs are complete in memory before any is written.
int runHeadless(const CommandLine& commandLine)
{
    const TracerSettings& settings = commandLine.settings;
    const FieldMap fieldMap(toColourValues(loadPicture(kFieldMap)));
    BeamTracer tracer(fieldMap);
    PictureSurface surface(sceneBackground(settings.gradientOn, settings.target));
    const Tracks& tracks = tracer.run(settings, surface);
    const QString readout =
        dispersionReadout(settings.dispersionPosition, tracer.dispersionFraction(), QLocale::system());

    std::vector<OutputFile> files;
    if (!commandLine.picturePath.isEmpty()) {
        QImage picture = surface.image();
        drawReadout(picture, readout);
        files.push_back({QString::fromLatin1(kPictureOption), commandLine.picturePath, pngBytes(picture)});
    }
    // With the tracks on standard output the CSV replaces the summary there, so the two do not mix
    // in one stream.
    const bool tracksToStandardOutput = commandLine.tracksPath == QLatin1String(kStandardOutputPath);
    if (!commandLine.tracksPath.isEmpty() && !tracksToStandardOutput) {
        files.push_back({QString::fromLatin1(kTracksOption), commandLine.tracksPath, tracksCsv(tracks)});
    }
    // Files go before standard output: if they fail, no result is printed and the exit code tells
    // of it. An empty string means success.
    if (const QString failure = writeAllOrNone(files); !failure.isEmpty()) {
        printError(failure);
        return kExitOutputFailed;
    }
    if (!print(stdout, tracksToStandardOutput ? tracksCsv(tracks) : summary(readout, tracks).toUtf8())) {
        printError(QStringLiteral("Die Standardausgabe lässt sich nicht schreiben."));
        return kExitOutputFailed;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine;
    try {
        commandLine = parseCommandLine(rawArguments(argc, argv));
    } catch (const UsageError& error) {
        printError(error.message());
        return kExitUsageError;
    }

    switch (commandLine.mode) {
    case StartMode::Help:
        print(stdout, usageText().toUtf8());
        return 0;
    case StartMode::Window:
        printError(QStringLiteral("Das Fenster ist in diesem Build nicht verfügbar. Für einen Durchlauf ohne "
                                  "Fenster --%1 oder --%2 angeben (siehe --hilfe).")
                       .arg(QString::fromLatin1(kPictureOption), QString::fromLatin1(kTracksOption)));
        return kExitWindowMissing;
    case StartMode::Headless:
        break;
    }

    // A run without a window needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // Qt chooses the platform plugin while QGuiApplication is constructed, so this must come
        // before it. A platform already set in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Fonts and text painting need this object, which lives until the run returns; no event loop
    // is started.
    QGuiApplication app(argc, argv);
    return runHeadless(commandLine);
}
