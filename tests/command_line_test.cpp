// Runs the real program with arguments and checks what it writes and how it ends.

#include "colour_image.h"
#include "command_line.h"
#include "files/electron_csv.h"
#include "files/track_csv.h"
#include "program_run.h"
#include "simulation/beam_tracer.h"
#include "simulation/electron_table.h"
#include "simulation/field_map.h"
#include "words/comparison_text.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

using namespace umlenkmagnet;

// Starts the built program as a child process, mostly once for each table row, and holds its exit
// code, output streams and files against fixed texts or against the core's results for the same
// settings. A function ending in _data fills a table, and the function of the same name then runs
// once for each row and fetches its columns by name. Two tests call parseCommandLine() directly,
// because they look at the parsed values and not at output. Files go to a temporary folder made
// for the run, so that its listing shows what was written. The declaration lets TracerSettings
// travel through those tables, which hold their cells as QVariant.
Q_DECLARE_METATYPE(TracerSettings)

namespace {

// rejectsBadInput() writes this text before the program runs and reads it back afterwards, so a
// refused run that had opened the file for writing would show.
const QByteArray kOldContents = "alter Inhalt\n";
// After a refused run this name must be the only one left in the folder.
const QString kOldFileName = QStringLiteral("alt.csv");
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kBlackRgb = qRgb(0, 0, 0);
const QRgb kTargetFillRgb = qRgb(64, 128, 128);
// Signature (8 bytes), chunk length and type (8), width and height (8), then bit depth and colour type.
constexpr int kPngBitDepthOffset = 24;

// The map is built at the first call and then shared by the tests, and the reference stays valid
// until the process ends. At namespace scope it would be loaded before main() runs.
const FieldMap& gradientFieldMap()
{
    static const FieldMap fieldMap(toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png"))));
    return fieldMap;
}

// Each call traces with a new BeamTracer, so nothing a tracer might keep from one run can reach
// the next row's expected tracks. The gradient's map is handed over even when gradientOn is false;
// the settings tell the tracer which case applies.
Tracks expectedTracks(const TracerSettings& settings)
{
    BeamTracer tracer(gradientFieldMap());
    return tracer.trace(settings);
}

// The electrons' CSV that the core writes for a run of these settings.
QByteArray expectedElectronsCsv(const TracerSettings& settings, const CsvFormat& format)
{
    // The table is computed from tracks of the same settings and the same map, so only the format
    // can differ between two calls with equal settings.
    return QByteArray::fromStdString(
        electronsCsv(electronTable(expectedTracks(settings), settings, gradientFieldMap()), format));
}

// Runs the program under the given locale.
Outcome runProgramIn(const QString& locale, const QStringList& arguments)
{
    // LC_ALL outranks LANG and the separate LC_ variables, so the row's locale holds whatever else
    // the environment from programEnvironment() contains.
    QProcessEnvironment environment = programEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    QProcess process;
    process.setProcessEnvironment(environment);
    return runToEnd(process, QStringLiteral(UMLENKMAGNET_EXECUTABLE), arguments);
}

// Lists hidden and system entries too, so that a temporary file with a leading dot or a leftover
// special file makes a comparison fail. The names come sorted, as QDir does by default, and
// callers write their expected lists in that order.
QStringList folderEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

using CsvTracks = std::array<std::vector<Pixel>, kParticleCount>;

// The CSV rows as tracks; false on a malformed row, a particle out of order or a gap in the steps.
bool parseTracksCsv(const QByteArray& csv, CsvTracks& tracks)
{
    // Starting at 1 also turns away unreadable particle numbers: toInt() gives 0 for them, which
    // is below 1.
    int previousParticle = 1;
    // Trimming removes the final line break, which would otherwise give an empty last row with the
    // wrong number of fields. The loop below skips the first row, the header.
    const QList<QByteArray> rows = csv.trimmed().split('\n');
    for (const QByteArray& row : rows.mid(1)) {
        const QList<QByteArray> fields = row.split(',');
        if (fields.size() != 6) {
            return false;
        }
        const int particle = fields[0].toInt();
        // The range is tested before the number is used as an index, so the order of the
        // conditions matters. The step must equal the count of points already stored: with steps 0
        // and 1 read the size is 2, so a row with step 3 fails. A particle without rows passes
        // here; writesTracksAsCsv() catches it by asking for more than one point.
        if (particle < previousParticle || particle > kParticleCount
            || fields[1].toULongLong() != tracks[particle - 1].size()) {
            return false;
        }
        const Pixel pixel{fields[2].toInt(), fields[3].toInt()};
        // The point in the plane, x to the right and y upwards in hundreds of pixels from the
        // entry point, is the one the pixel was rounded from.
        const double x = fields[4].toDouble();
        const double y = fields[5].toDouble();
        // Rounding to a pixel moves a point by up to 0.5, and the four decimals of x and y add up
        // to 0.00005 times 100, or 0.005 pixels; 0.51 leaves room for both. An x of 0.0060 is 0.6
        // pixels right of the entry point. The y term is subtracted because picture rows count
        // downwards.
        if (std::abs(kStartX + 100.0 * x - pixel.x) > 0.51 || std::abs(kStartY - 100.0 * y - pixel.y) > 0.51) {
            return false;
        }
        // Stored only after every check, so that the track's size remains the next step expected
        // for this particle.
        tracks[particle - 1].push_back(pixel);
        previousParticle = particle;
    }
    return true;
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test has to be declared here, and a
// table must bear its test's name with _data added. A failed QCOMPARE or QVERIFY leaves the
// function at once; later lines can therefore rely on what earlier ones checked. Q_OBJECT in a
// source file needs the .moc included at its end.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void rejectsBadInput_data();
    void rejectsBadInput();
    void readsValuesAsTheAddressDoes_data();
    void readsValuesAsTheAddressDoes();
    void reportsEveryFault();
    void writesTracksAsCsv_data();
    void writesTracksAsCsv();
    void writesTheElectrons_data();
    void writesTheElectrons();
    void drawsThePicture_data();
    void drawsThePicture();
    void picturesAreAlwaysPng_data();
    void picturesAreAlwaysPng();
    void axisOpensTheWindowsDiagram();
    void printsSummary_data();
    void printsSummary();
    void writesTheComparison();
    void printsGermanHelp_data();
    void printsGermanHelp();
    void writesIntoDevicesInPlace_data();
    void writesIntoDevicesInPlace();
    void behavesInScripts_data();
    void behavesInScripts();
};

// The rows fall into two groups: 2 is the exit code for a command line that is wrong in itself, 1
// for one that reads well but names an output that cannot be written.
void CommandLineTest::rejectsBadInput_data()
{
    // {datei} is an existing file, {ordner} its folder.
    QTest::addColumn<QStringList>("arguments");
    // The message need only be a part of standard error, so a row can quote the words that matter
    // and leave out a long list of allowed values.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // Most rows name this existing file as an output, which gives the program something to
    // overwrite if it wrote before it had checked everything.
    const QString file = QStringLiteral("{datei}");
    QTest::newRow("unbekannte Option") << QStringList{"--farbe", "rot", "--bahnen", file} << 2
                                       << "Unbekannte Option »--farbe«. Erlaubt: --magnetfeld";
    QTest::newRow("unbekannte kurze Option") << QStringList{"-x", "--bahnen", file} << 2 << "Unbekannte Option »-x«";
    QTest::newRow("Wert fehlt am Ende") << QStringList{"--bahnen", file, "--magnetfeld"} << 2
                                        << "magnetfeld: Wert fehlt. Erlaubt: eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000.";
    // The next argument is an option, so it must not be swallowed as the value of --dispersion.
    // Compare the row with -1 further down, which starts with a dash as well and yet is read as a
    // value.
    QTest::newRow("Wert fehlt vor Option") << QStringList{"--dispersion", "--bahnen", file} << 2
                                           << "dispersion: Wert fehlt. Erlaubt: eine ganze Zahl von 0 bis 300 oder ein angezeigter Wert von 0,0 % bis 10,0 %.";
    // An empty text counts as a missing value, both after an equals sign and, in the next row, as
    // an argument of its own.
    QTest::newRow("leerer Wert") << QStringList{"--magnetfeld=", "--bahnen", file} << 2 << "magnetfeld: Wert fehlt";
    QTest::newRow("leerer Pfad") << QStringList{"--bahnen", ""} << 2 << "bahnen: Wert fehlt. Erlaubt: ein Dateiname";
    QTest::newRow("keine Zahl") << QStringList{"--magnetfeld", "abc", "--bahnen", file} << 2
                                << "magnetfeld »abc«: keine Zahl. Erlaubt: eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000.";
    QTest::newRow("zwei Vorzeichen") << QStringList{"--dispersion", "+-5", "--bahnen", file} << 2
                                     << "dispersion »+-5«: keine Zahl";
    // Blanks are not trimmed away: 5 would be allowed, but 5 with a blank before or after it is no
    // number.
    QTest::newRow("Leerzeichen davor") << QStringList{"--dispersion", " 5", "--bahnen", file} << 2
                                       << "dispersion » 5«: keine Zahl";
    QTest::newRow("Buchstabe danach") << QStringList{"--target", "500x", "--bahnen", file} << 2
                                      << "target »500x«: keine ganze Zahl";
    QTest::newRow("unter dem Bereich") << QStringList{"--target", "399", "--bahnen", file} << 2
                                       << "target »399«: außerhalb des erlaubten Bereichs. "
                                          "Erlaubt: eine ganze Zahl von 400 bis 660.";
    QTest::newRow("über dem Bereich") << QStringList{"--magnetfeld", "2001", "--bahnen", file} << 2
                                      << "magnetfeld »2001«: außerhalb des erlaubten Bereichs";
    QTest::newRow("negativ") << QStringList{"--dispersion", "-1", "--bahnen", file} << 2
                             << "dispersion »-1«: außerhalb des erlaubten Bereichs. "
                                "Erlaubt: eine ganze Zahl von 0 bis 300 oder ein angezeigter Wert von 0,0 % bis 10,0 %.";
    // Twenty nines do not fit into 64 bits. The text still is a number, so the message has to
    // speak of the range and not of a malformed value.
    QTest::newRow("riesige Zahl") << QStringList{"--magnetfeld", "99999999999999999999", "--bahnen", file} << 2
                                  << "magnetfeld »99999999999999999999«: außerhalb des erlaubten Bereichs";
    QTest::newRow("riesige negative Zahl") << QStringList{"--target", "-99999999999999999999", "--bahnen", file} << 2
                                           << "target »-99999999999999999999«: außerhalb des erlaubten Bereichs";
    QTest::newRow("Leerzeichen danach") << QStringList{"--dispersion", "5 ", "--bahnen", file} << 2
                                        << "dispersion »5 «: keine Zahl";
    // Read as a floating point number, 1e3 would be 1000 and inside the range of 0 to 2000; the
    // notation itself is what is refused.
    QTest::newRow("Exponent") << QStringList{"--magnetfeld", "1e3", "--bahnen", file} << 2
                              << "magnetfeld »1e3«: keine Zahl";
    // These are full-width Unicode digits. As 500 they would lie within 400 to 660, so the row
    // fails if a conversion accepts more than ASCII digits.
    QTest::newRow("Ziffer voller Breite") << QStringList{"--target", "５００", "--bahnen", file} << 2
                                          << "target »５００«: keine ganze Zahl";
    QTest::newRow("Steuerzeichen im Wert") << QStringList{"--magnetfeld", "5\n\x1b[31m", "--bahnen", file} << 2
                                           << "magnetfeld »5\\u000A\\u001B[31m«: keine Zahl";
    QTest::newRow("Gradient vielleicht") << QStringList{"--gradient", "vielleicht", "--bahnen", file} << 2
                                         << "gradient »vielleicht«: unbekannter Wert. Erlaubt: »ein« oder »aus«.";
    QTest::newRow("Vergleich ohne Paar") << QStringList{"--vergleich", "aus", "--bahnen", file} << 2
                                         << "vergleich »aus«: »aus« ist kein Paar name:wert. "
                                            "Erlaubt: Paare name:wert, durch Kommas getrennt, mit den Namen "
                                            "magnetfeld, dispersion, gradient und target.";
    // A fault inside a comparison is reported with the whole value first and then the pair at
    // fault, here the second one.
    QTest::newRow("Vergleich außerhalb") << QStringList{"--vergleich", "gradient:aus,magnetfeld:3000", "--bild", file}
                                         << 2 << "vergleich »gradient:aus,magnetfeld:3000«: magnetfeld »3000«: "
                                                 "außerhalb des erlaubten Bereichs";
    // Giving an option twice is a fault of its own; neither the first nor the last value wins,
    // though 600 and 630 are both allowed.
    QTest::newRow("Option doppelt") << QStringList{"--magnetfeld", "600", "--magnetfeld", "630", "--bahnen", file}
                                    << 2 << "magnetfeld ist mehrfach angegeben";
    QTest::newRow("Bild doppelt") << QStringList{"--bild", "{ordner}/a.png", "--bild", "{ordner}/b.png"} << 2
                                  << "--bild ist mehrfach angegeben";
    QTest::newRow("Standardausgabe doppelt") << QStringList{"--bahnen", "-", "--bahnen", "-"} << 2
                                             << "--bahnen ist mehrfach angegeben";
    // The short and the long spelling count as the same option, and the message uses the long one.
    QTest::newRow("Hilfe doppelt") << QStringList{"-h", "--hilfe"} << 2 << "--hilfe ist mehrfach angegeben";
    // A text that looks like an option counts as a missing value even behind an equals sign. As
    // one line is expected, the file name after it must not draw a second message.
    QTest::newRow("Option als Wert") << QStringList{"--bild=--bahnen", file} << 2 << "bild: Wert fehlt";
    // After the bare -- nothing is read as an option any more, so even a known name is an
    // unexpected argument.
    QTest::newRow("Option nach --") << QStringList{"--", "--bahnen", file} << 2 << "Unerwartetes Argument »--bahnen«";
    QTest::newRow("Argument ohne Option") << QStringList{"--bahnen", file, "630"} << 2
                                          << "Unerwartetes Argument »630«";
    QTest::newRow("Hilfe mit Wert") << QStringList{"--hilfe=ja", "--bahnen", file} << 2 << "--hilfe nimmt keinen Wert";
    QTest::newRow("Semikolon mit Wert") << QStringList{"--semikolon=ja", "--bahnen", file} << 2
                                        << "--semikolon nimmt keinen Wert";
    // One dash or two make the same option, so this is a repetition.
    QTest::newRow("Semikolon doppelt") << QStringList{"--semikolon", "-semikolon", "--bahnen", file} << 2
                                       << "--semikolon ist mehrfach angegeben";
    QTest::newRow("Bild auf Standardausgabe") << QStringList{"--bild", "-", "--bahnen", file} << 2
                                              << "bild »-«: ein Bild kann nicht auf die Standardausgabe";
    QTest::newRow("dieselbe Datei zweimal") << QStringList{"--bild", "{ordner}/b.png", "--bahnen", "{ordner}/b.png"} << 2
                                            << "--bild und --bahnen nennen dieselbe Datei";
    // Both paths lead to one file though their texts differ, so comparing the arguments as typed
    // would not be enough.
    QTest::newRow("dieselbe Datei auf Umwegen") << QStringList{"--bild", "{ordner}/b.png", "--bahnen", "{ordner}/./b.png"}
                                                << 2 << "--bild und --bahnen nennen dieselbe Datei";
    // The clash appears only once the picture's name has its ending: b.jpg is written as b.png,
    // which the diagram already names.
    QTest::newRow("dieselbe Datei nach der Endung")
        << QStringList{"--bild", "{ordner}/b.jpg", "--diagramm", "{ordner}/b.png"} << 2
        << "--bild und --diagramm nennen dieselbe Datei »{ordner}/b.png«";
    // Without any output option the window would open, and there is no table for the separator to
    // act on.
    QTest::newRow("Semikolon mit dem Fenster") << QStringList{"--semikolon", "--magnetfeld", "630"} << 2
                                               << "--semikolon gilt nur für Dateien mit Tabellen";
    QTest::newRow("Semikolon nur mit Bild") << QStringList{"--semikolon", "--bild", "{ordner}/b.png"} << 2
                                            << "Erlaubt: zusammen mit --bahnen, --elektronen oder --diagramm-daten.";
    // From here on the paths are at fault and the exit code is 1. The tracks' file comes first and
    // could be written, but it must keep its old contents because the picture beside it cannot be.
    QTest::newRow("Ordner als Pfad") << QStringList{"--bahnen", file, "--bild", "{ordner}"} << 1
                                     << "--bild: »{ordner}« kann nicht geschrieben werden: das ist ein Ordner.";
    QTest::newRow("fehlender Ordner") << QStringList{"--bahnen", file, "--bild", "{ordner}/fehlt/bild.png"} << 1
                                      << "»{ordner}/fehlt/bild.png« kann nicht geschrieben werden: "
                                         "der Ordner »{ordner}/fehlt« existiert nicht.";
    QTest::newRow("Datei als Ordner") << QStringList{"--bahnen", "{datei}/b.csv"} << 1
                                      << "»{datei}/b.csv« kann nicht geschrieben werden: »{datei}« ist kein Ordner.";
    // 256 letters are one byte more than the 255 that a file name may have.
    QTest::newRow("Dateiname zu lang") << QStringList{"--bahnen", "{ordner}/" + QString(256, u'a')} << 1
                                       << "kann nicht geschrieben werden: der Dateiname ist länger als 255 Bytes.";
    QTest::newRow("Zeilenumbruch im Pfad") << QStringList{"--bahnen", "{ordner}/neu\n/b.csv"} << 1
                                           << "»{ordner}/neu\\u000A/b.csv« kann nicht geschrieben werden: "
                                              "der Ordner »{ordner}/neu\\u000A« existiert nicht.";
    // Nobody can create a file under /proc, not even root, so the row gives the same result
    // whichever user runs the tests.
    QTest::newRow("schreibgeschützter Ort") << QStringList{"--bahnen", file, "--bild", "/proc/bild.png"} << 1
                                            << "--bild: »/proc/bild.png« kann nicht geschrieben werden";
    QTest::newRow("schreibgeschützte Datei") << QStringList{"--bild", "{ordner}/b.png", "--bahnen", "/proc/version"} << 1
                                             << "--bahnen: »/proc/version« kann nicht geschrieben werden";
    // /dev/full opens without trouble and then fails each write as if the disk were full. The
    // fault therefore shows only while writing, and the picture named before it must still leave
    // no trace.
    QTest::newRow("Gerät voll") << QStringList{"--bild", file, "--bahnen", "/dev/full"} << 1
                                << "--bahnen: »/dev/full« kann nicht geschrieben werden";
    QTest::newRow("Elektronen ohne Pfad") << QStringList{"--elektronen", ""} << 2
                                          << "elektronen: Wert fehlt. Erlaubt: ein Dateiname oder »-« für die Standardausgabe";
    // Two tables in one stream could not be told apart, so at most one of them may go there.
    QTest::newRow("zwei Tabellen auf Standardausgabe") << QStringList{"--bahnen", "-", "--elektronen", "-"} << 2
                                                       << "--bahnen und --elektronen schreiben beide auf die Standardausgabe";
    QTest::newRow("Elektronen und Bahnen in einer Datei")
        << QStringList{"--bahnen", "{ordner}/t.csv", "--elektronen", "{ordner}/t.csv"} << 2
        << "--bahnen und --elektronen nennen dieselbe Datei";
    QTest::newRow("Elektronen in fehlenden Ordner") << QStringList{"--bahnen", file, "--elektronen", "{ordner}/fehlt/e.csv"}
                                                    << 1 << "--elektronen: »{ordner}/fehlt/e.csv« kann nicht geschrieben werden";
    QTest::newRow("Elektronen schreibgeschützt") << QStringList{"--bild", "{ordner}/b.png", "--elektronen", "/proc/version"}
                                                 << 1 << "--elektronen: »/proc/version« kann nicht geschrieben werden";
}

// Each row gets a fresh folder with one old file in it. The run must end with the row's code, one
// line on standard error, nothing on standard output, and the folder as it was.
void CommandLineTest::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString oldFile = folder.filePath(kOldFileName);
    QFile file(oldFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kOldContents);
    file.close();
    // The text is taken by value because replace() changes it in place. Arguments and message go
    // through the same function, so both name the real paths of this run.
    const auto fillIn = [&](QString text) {
        return text.replace(QStringLiteral("{datei}"), oldFile)
            .replace(QStringLiteral("{ordner}"), folder.path());
    };
    for (QString& argument : arguments) {
        argument = fillIn(argument);
    }

    const Outcome outcome = runProgram(arguments);

    QCOMPARE(outcome.exitCode, exitCode);
    // A script that pipes the output must get nothing at all from a refused run, not the start of
    // a table.
    QCOMPARE(outcome.standardOutput, QByteArray());
    const QString error = QString::fromUtf8(outcome.standardError);
    QVERIFY2(error.startsWith(QStringLiteral("umlenkmagnet: ")), qPrintable(error));
    // One line break means one fault in one complete line; it would also reveal a control
    // character that went through unescaped.
    QCOMPARE(error.count(QLatin1Char('\n')), 1);
    QVERIFY2(error.contains(fillIn(message)), qPrintable(error));
    // The listing includes hidden names, so an unfinished temporary file would be noticed as well.
    QCOMPARE(folderEntries(folder.path()), QStringList{kOldFileName});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kOldContents);
}

// The table that the page's address is tried with too (tests/web/address.test.mjs): each
// value given as --name=value. Where a value is wrong, the command line takes nothing and
// says what the page says; otherwise it takes what the page shows.
void CommandLineTest::readsValuesAsTheAddressDoes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QJsonObject>("expected");

    QFile file(QStringLiteral(UMLENKMAGNET_NAMED_VALUES_CASES));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("cases")).toArray();
    // A file that is not valid JSON yields an empty array here without any error, and the test
    // would lose its rows unnoticed.
    QVERIFY(cases.size() > 5);
    for (const auto& entry : cases) {
        const QJsonObject row = entry.toObject();
        // parseCommandLine() gets the program's name as the first entry, as in
        // axisOpensTheWindowsDiagram().
        QStringList arguments{QStringLiteral("umlenkmagnet")};
        for (const auto& pair : row.value(QStringLiteral("values")).toArray()) {
            // The form of arg() with two texts replaces both places in one pass, so a percent sign
            // followed by a digit in a name or value is not replaced again.
            arguments << QStringLiteral("--%1=%2").arg(pair[0].toString(), pair[1].toString());
        }
        // The whole JSON object travels as the expected value; the test picks out the keys it
        // needs.
        QTest::newRow(qPrintable(row.value(QStringLiteral("name")).toString())) << arguments << row;
    }
}

void CommandLineTest::readsValuesAsTheAddressDoes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QJsonObject, expected);

    QStringList faults;
    CommandLine commandLine;
    // The parser throws for wrong values, and the faults then hold its lines. As the list is
    // compared in either case, a row fails both when an expected fault is missing and when an
    // unexpected one appears.
    try {
        commandLine = parseCommandLine(arguments);
    } catch (const UsageError& error) {
        faults = error.lines();
    }
    QStringList expectedFaults;
    for (const auto& line : expected.value(QStringLiteral("faults")).toArray()) {
        expectedFaults << line.toString();
    }
    QCOMPARE(faults, expectedFaults);
    // With faults nothing was parsed into commandLine, so there are no values left to compare.
    if (!faults.isEmpty()) {
        return;
    }
    QCOMPARE(commandLine.settingsGiven, expected.value(QStringLiteral("settingsGiven")).toBool());
    const QJsonObject settings = expected.value(QStringLiteral("settings")).toObject();
    // toInt() gives 0 for a key that the row lacks, so a row has to state each setting even where
    // it stays at its default.
    QCOMPARE(commandLine.settings.fieldScalePosition, settings.value(QStringLiteral("magnetfeld")).toInt());
    QCOMPARE(commandLine.settings.dispersionPosition, settings.value(QStringLiteral("dispersion")).toInt());
    QCOMPARE(commandLine.settings.gradientOn, settings.value(QStringLiteral("gradient")).toString() == QStringLiteral("ein"));
    QCOMPARE(commandLine.settings.target.top, settings.value(QStringLiteral("target")).toInt());
    const QString comparison = expected.value(QStringLiteral("comparison")).toString();
    // A missing comparison is turned into an empty text on both sides, so this also fails when one
    // is parsed that the row does not name.
    QCOMPARE(commandLine.comparison ? QString::fromStdString(comparisonText(*commandLine.comparison)) : QString(),
             comparison);
    const QString axis = expected.value(QStringLiteral("axis")).toString();
    // The axis has a value even when none was given, so it is compared only in rows that name one.
    if (!axis.isEmpty()) {
        QCOMPARE(QString::fromStdString(std::string(settingName(commandLine.diagramAxis))), axis);
    }
    const QJsonObject task = expected.value(QStringLiteral("task")).toObject();
    // A row without a task gives an empty object, which stands for no task. The fields below are
    // read only once both sides agree that there is one.
    QCOMPARE(commandLine.task.has_value(), !task.isEmpty());
    if (commandLine.task) {
        QStringList free;
        for (const Setting setting : commandLine.task->free) {
            free << QString::fromStdString(std::string(settingName(setting)));
        }
        // Joined with commas the names are compared in order, and a failure shows both lists as
        // plain text.
        QCOMPARE(free.join(QLatin1Char(',')), task.value(QStringLiteral("free")).toVariant().toStringList().join(QLatin1Char(',')));
        // The task starts from the settings of the same command line; it has no values of its own
        // for them.
        QVERIFY(commandLine.task->start == commandLine.settings);
        QCOMPARE(commandLine.task->goal.minimumHits, task.value(QStringLiteral("minimumHits")).toInt());
        // Both sides use -1 where no widest spot is set, so a missing limit cannot be mistaken for
        // a limit of 0.
        QCOMPARE(commandLine.task->goal.widestSpot.value_or(-1), task.value(QStringLiteral("widestSpot")).toInt(-1));
        QCOMPARE(QString::fromStdString(commandLine.task->question), task.value(QStringLiteral("question")).toString());
    }
}

// Every fault is named, each on its own line: the command line's own (the options, then
// their files), then the faults of the values that the core reads.
void CommandLineTest::reportsEveryFault()
{
    // Six faults are mixed on purpose: abc stands before the faulty --bild, yet is reported after
    // it, because values are checked last. The word rot after the unknown option must not be
    // reported as an argument of its own.
    const Outcome outcome = runProgram({"--farbe", "rot", "--magnetfeld", "abc", "--bild", "-", "--dispersion=999",
                                        "--hilfe=ja", "--bahnen"});

    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.standardOutput, QByteArray());
    const QStringList lines = QString::fromUtf8(outcome.standardError).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The full list is spelled out, so a new option or a changed order has to be entered here too.
    const QString unknownOption =
        QStringLiteral("Unbekannte Option »--farbe«. Erlaubt: --magnetfeld, --dispersion, --gradient, --target, "
                       "--vergleich, --bild, --bahnen, --elektronen, --diagramm, --diagramm-daten, --achse, --semikolon, "
                       "--frei, --ziel, --frage, --aufgabe-link, --code-pruefen, --web-adresse und --hilfe.");
    const QStringList expected{
        unknownOption,
        "--hilfe nimmt keinen Wert.",
        "bahnen: Wert fehlt. Erlaubt: ein Dateiname oder »-« für die Standardausgabe.",
        "bild »-«: ein Bild kann nicht auf die Standardausgabe geschrieben werden. Erlaubt: ein Dateiname.",
        "magnetfeld »abc«: keine Zahl. Erlaubt: eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000.",
        "dispersion »999«: außerhalb des erlaubten Bereichs. Erlaubt: eine ganze Zahl von 0 bis 300 oder ein angezeigter Wert von 0,0 % bis 10,0 %.",
    };
    // Checked before the loop, because the loop uses the positions of lines in expected as well.
    QCOMPARE(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i], QStringLiteral("umlenkmagnet: ") + expected[i]);
    }
}

void CommandLineTest::writesTracksAsCsv_data()
{
    // settingsOf() takes the positions of field and dispersion, whether the gradient is on, and
    // the target's position. The spread is the distance in pixels between the leftmost and the
    // rightmost end of the tracks.
    QTest::addColumn<TracerSettings>("settings");
    QTest::addColumn<int>("minSpread");
    QTest::addColumn<int>("maxSpread");

    // The gradient brings the five speeds together on the target; a uniform field fans them out.
    QTest::newRow("Beispiel mit Gradient") << settingsOf(630, 239, true, 650) << 0 << 5;
    QTest::newRow("Beispiel ohne Gradient") << settingsOf(630, 239, false, 650) << 20 << 50;
    // At dispersion 0 all particles have the same speed and follow one path, so their ends share a
    // column and the spread is exactly 0. 400 is the smallest position the target may take.
    QTest::newRow("Target ganz oben") << settingsOf(615, 0, true, 400) << 0 << 0;
}

void CommandLineTest::writesTracksAsCsv()
{
    QFETCH(TracerSettings, settings);
    QFETCH(int, minSpread);
    QFETCH(int, maxSpread);

    const Outcome outcome = runProgram(argumentsOf(settings) << QStringLiteral("--bahnen") << QStringLiteral("-"));

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardError, QByteArray());
    QVERIFY(outcome.standardOutput.startsWith("teilchen,schritt,px,py,x,y\n"));
    CsvTracks tracks;
    QVERIFY(parseTracksCsv(outcome.standardOutput, tracks));
    const Tracks expected = expectedTracks(settings);
    const TargetRect& target = settings.target;
    // The target's rectangle and the tracks' pixels count from different origins. The offset comes
    // off left and top before the two are compared; width and height are not affected.
    const int targetLeft = target.left - kDrawingAreaOffset;
    const int targetTop = target.top - kDrawingAreaOffset;
    std::vector<int> lastColumns;
    for (std::size_t n = 0; n < tracks.size(); ++n) {
        const std::vector<Pixel>& points = tracks[n];
        // The parser lets a particle without rows pass, so this also makes front() and back()
        // valid below.
        QVERIFY(points.size() > 1);
        QCOMPARE(points.front(), (Pixel{41, 360}));
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Each step goes at most to one of the eight neighbouring pixels, so a track has no
            // holes when it is drawn.
            QVERIFY(std::abs(points[i].x - points[i - 1].x) <= 1 && std::abs(points[i].y - points[i - 1].y) <= 1);
        }
        const Pixel last = points.back();
        // Both comparisons are strict: a last pixel in the target's first column or row would not
        // count as inside.
        QVERIFY(targetLeft < last.x && last.x < targetLeft + target.width);
        QVERIFY(targetTop < last.y && last.y < targetTop + target.height);
        // The rules above describe any plausible track; this one asks for exactly the core's
        // points.
        QVERIFY(points == expected[n].points);
        lastColumns.push_back(last.x);
    }
    const auto [left, right] = std::minmax_element(lastColumns.begin(), lastColumns.end());
    // The spread is a difference of columns. In the example with gradient the ends run from 368 to
    // 373, which gives 5 here, while the summary counts both end columns and prints a width of 6
    // px.
    QVERIFY2(*right - *left >= minSpread && *right - *left <= maxSpread,
             qPrintable(QStringLiteral("spread %1").arg(*right - *left)));
}

void CommandLineTest::writesTheElectrons_data()
{
    QTest::addColumn<TracerSettings>("settings");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("spreadsheet");  // with --semikolon
    QTest::addColumn<QString>("decimalSeparator");  // the one --semikolon writes
    QTest::addColumn<bool>("toFile");       // to a file beside a picture; otherwise to standard output

    const TracerSettings example = settingsOf(630, 239, true, 650);
    QTest::newRow("Beispiel") << example << "C.UTF-8" << false << "" << false;
    QTest::newRow("Beispiel mit Bild") << example << "C.UTF-8" << false << "" << true;
    // The locale alone must not change the table: without --semikolon a German system gets commas
    // between fields and decimal points too.
    QTest::newRow("Beispiel deutsch ohne --semikolon") << example << "de_DE.UTF-8" << false << "" << false;
    QTest::newRow("Semikolon deutsch") << example << "de_DE.UTF-8" << true << "," << false;
    // The semicolon separates the fields in any locale, while the decimal sign follows the locale,
    // so under C the point stays.
    QTest::newRow("Semikolon unter C mit Bild") << settingsOf(630, 239, false, 650) << "C.UTF-8" << true << "." << true;
    QTest::newRow("Target ganz oben") << settingsOf(615, 0, true, 400) << "C.UTF-8" << false << "" << true;
    // Without a field every track leaves the picture, and the end column stays empty.
    QTest::newRow("ohne Feld") << settingsOf(0, 300, true, 650) << "C.UTF-8" << false << "" << false;
}

// --elektronen writes the core's table of the same run, in the form --semikolon asks for,
// to standard output or to a file written with the other outputs.
void CommandLineTest::writesTheElectrons()
{
    QFETCH(TracerSettings, settings);
    QFETCH(QString, locale);
    QFETCH(bool, spreadsheet);
    QFETCH(QString, decimalSeparator);
    QFETCH(bool, toFile);

    QTemporaryDir folder;
    const QString electronsPath = folder.filePath(QStringLiteral("elektronen.csv"));
    const QString picturePath = folder.filePath(QStringLiteral("bild.png"));
    QStringList arguments = argumentsOf(settings) << QStringLiteral("--elektronen")
                                                  << (toFile ? electronsPath : QStringLiteral("-"));
    if (toFile) {
        arguments << QStringLiteral("--bild") << picturePath;
    }
    if (spreadsheet) {
        arguments << QStringLiteral("--semikolon");
    }

    const Outcome outcome = runProgramIn(locale, arguments);

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardError, QByteArray());
    QByteArray csv = outcome.standardOutput;
    if (toFile) {
        // Exactly the two outputs, in the order in which the listing sorts them, and no temporary
        // file left beside them.
        QCOMPARE(folderEntries(folder.path()), (QStringList{QStringLiteral("bild.png"), QStringLiteral("elektronen.csv")}));
        QFile picture(picturePath);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QVERIFY(picture.read(4) == QByteArray("\x89PNG"));
        QFile file(electronsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        csv = file.readAll();
        // The summary takes standard output only when no table goes there. In the other rows the
        // whole stream is compared with the table, so a summary mixed in would fail.
        QVERIFY(outcome.standardOutput.contains("Am Target"));
    }
    const std::string separator = decimalSeparator.toStdString();
    const CsvFormat format = spreadsheet ? spreadsheetCsv(separator) : kCommaCsv;
    QCOMPARE(csv, expectedElectronsCsv(settings, format));
    // The expected table comes from the same core code as the program's, so a changed heading
    // would alter both alike. Spelling the header out here makes such a change visible.
    QByteArray header("teilchen,geschwindigkeit,impuls_mev,energie_mev,ende_px,weg_px,weg_cm,flugzeit,flugzeit_ns\n");
    if (spreadsheet) {
        header.replace(',', ';');
    }
    QVERIFY(csv.startsWith(header));
    // One line for the header and one for each particle, also for those that leave the picture,
    // each ended by a line break.
    QCOMPARE(csv.count('\n'), qsizetype{1 + kParticleCount});
}

void CommandLineTest::drawsThePicture_data()
{
    QTest::addColumn<bool>("gradientOn");
    // The grey at the magnet's centre tells the two field maps apart: 135 with the gradient, 154
    // without it.
    QTest::addColumn<int>("centreGrey");

    QTest::newRow("ein") << true << 135;
    QTest::newRow("aus") << false << 154;
}

void CommandLineTest::drawsThePicture()
{
    QFETCH(bool, gradientOn);
    QFETCH(int, centreGrey);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bild.png"));
    const TracerSettings settings = settingsOf(630, 239, gradientOn, 650);

    const Outcome outcome = runProgram(argumentsOf(settings) << QStringLiteral("--bild") << path);

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardError, QByteArray());
    QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("bild.png")});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    // Read from the file's own bytes, because a decoded QImage may hold its pixels in another
    // format than the file does.
    QCOMPARE(png.mid(kPngBitDepthOffset, 2), QByteArray("\x08\x02"));  // 8 bits per channel, RGB
    const QImage picture = QImage::fromData(png, "PNG");
    QCOMPARE(picture.size(), QSize(720, 680));
    for (const Track& track : expectedTracks(settings)) {
        for (const Pixel& p : track.points) {
            // A track may run beyond the picture, and pixel() must be asked only for points within
            // it.
            if (picture.rect().contains(p.x, p.y)) {
                QCOMPARE(picture.pixel(p.x, p.y), kBlue);
            }
        }
    }
    QCOMPARE(picture.pixel(kMagnetCentre.x, kMagnetCentre.y), qRgb(centreGrey, centreGrey, centreGrey));
    // These three points belong to a target at position 650: its fill, and black at the two points
    // to its upper left and lower right.
    QCOMPARE(picture.pixel(320, 648), kTargetFillRgb);
    QCOMPARE(picture.pixel(318, 642), kBlackRgb);
    QCOMPARE(picture.pixel(414, 653), kBlackRgb);
    // Below the beam and left of the magnet the map is white; dark pixels there are the read-out's text.
    const QRect readoutArea(8, 376, 200, 16);
    int darkPixels = 0;
    // bottom() and right() of a QRect name the last row and column inside it, 391 and 207 here,
    // hence the comparisons with <=.
    for (int y = readoutArea.top(); y <= readoutArea.bottom(); ++y) {
        for (int x = readoutArea.left(); x <= readoutArea.right(); ++x) {
            darkPixels += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    // A count of dark pixels among the 3200 shows that text is there without tying the test to one
    // font's shapes.
    QVERIFY(darkPixels > 50);
}

void CommandLineTest::picturesAreAlwaysPng_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    // A known picture ending is exchanged, a missing one added, and .PNG kept in its own spelling.
    // The 2024 in the last row is part of the name and not a picture ending, so .png follows it.
    QTest::newRow("--bild a.jpg") << "--bild" << "a.jpg" << "a.png";
    QTest::newRow("--bild a") << "--bild" << "a" << "a.png";
    QTest::newRow("--bild a.PNG") << "--bild" << "a.PNG" << "a.PNG";
    QTest::newRow("--diagramm d.GIF") << "--diagramm" << "d.GIF" << "d.png";
    QTest::newRow("--diagramm messung.2024") << "--diagramm" << "messung.2024" << "messung.2024.png";
}

// A picture is PNG under a name that says so, as the window's save dialog writes it.
void CommandLineTest::picturesAreAlwaysPng()
{
    QFETCH(QString, option);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;

    const Outcome outcome = runProgram({option, folder.filePath(typed)});

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardError, QByteArray());
    // The listing shows that nothing was written under the name as typed.
    QCOMPARE(folderEntries(folder.path()), QStringList{written});
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == QByteArray("\x89PNG"));
}

// --achse with the window opens its diagram along that axis; without it the window opens alone.
void CommandLineTest::axisOpensTheWindowsDiagram()
{
    // Parsed in this process, because the real program would open a window and wait. The axis is
    // accepted with a capital letter.
    const CommandLine along = parseCommandLine({QStringLiteral("umlenkmagnet"), QStringLiteral("--achse"),
                                                QStringLiteral("Magnetfeld")});
    // No output option is given, and that is what selects the window.
    QCOMPARE(along.mode, StartMode::Window);
    QVERIFY(along.diagramAxisGiven);
    QCOMPARE(along.diagramAxis, Setting::FieldScale);
    const CommandLine plain = parseCommandLine({QStringLiteral("umlenkmagnet"), QStringLiteral("--magnetfeld=630")});
    QVERIFY(!plain.diagramAxisGiven);
}

void CommandLineTest::printsSummary_data()
{
    QTest::addColumn<TracerSettings>("settings");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("spot");

    QTest::newRow("Beispiel") << settingsOf(630, 239, true, 650) << "Geschwindigkeitsdispersion: 8.0 %"
                              << "Am Target: 5 von 5 Teilchen, x = 368 bis 373, Fleckbreite: 6 px";
    QTest::newRow("ohne Feld") << settingsOf(0, 0, true, 650) << "monoenergetisch"
                               << "Am Target: kein Teilchen trifft das Target";
    // Position 1 rounds to 0.0 % but is not called monoenergetisch as position 0 is, so the
    // wording must not hang on the rounded figure. The columns 364 to 365 make a width of 2 px, as
    // both ends count.
    QTest::newRow("kleinste Dispersion") << settingsOf(615, 1, false, 650) << "Geschwindigkeitsdispersion: 0.0 %"
                                         << "Am Target: 5 von 5 Teilchen, x = 364 bis 365, Fleckbreite: 2 px";
}

void CommandLineTest::printsSummary()
{
    QFETCH(TracerSettings, settings);
    QFETCH(QString, readout);
    QFETCH(QString, spot);

    QTemporaryDir folder;
    // The tracks go to a file so that standard output is free for the summary.
    const Outcome outcome =
        runProgram(argumentsOf(settings) << QStringLiteral("--bahnen") << folder.filePath(QStringLiteral("b.csv")));

    QCOMPARE(outcome.exitCode, 0);
    QStringList expected{readout};
    int n = 1;
    for (const Track& track : expectedTracks(settings)) {
        expected << QStringLiteral("Teilchen %1: %2 bei (%3, %4) nach %5 Schritten")
                        .arg(n++)
                        .arg(track.end == TrackEnd::Target ? QStringLiteral("Target") : QStringLiteral("Rand"))
                        .arg(track.points.back().x)
                        .arg(track.points.back().y)
                        .arg(track.points.size() - 1);
    }
    expected << spot;
    QCOMPARE(QString::fromUtf8(outcome.standardOutput).trimmed().split(QLatin1Char('\n')), expected);
}

// The example without gradient, compared with the same with gradient: both tracks in the
// CSV, the comparison's spot last in the summary.
void CommandLineTest::writesTheComparison()
{
    const TracerSettings settings = settingsOf(630, 239, false, 650);
    const Tracks held = expectedTracks(settingsOf(630, 239, true, 650));
    const QStringList comparison{QStringLiteral("--vergleich"), QStringLiteral("gradient:ein")};

    const Outcome csv = runProgram(argumentsOf(settings) << comparison << QStringLiteral("--bahnen") << QStringLiteral("-"));
    QCOMPARE(csv.exitCode, 0);
    QCOMPARE(csv.standardOutput, QByteArray::fromStdString(tracksCsv(expectedTracks(settings), &held)));

    QTemporaryDir folder;
    const Outcome summary = runProgram(argumentsOf(settings) << comparison << QStringLiteral("--bahnen")
                                                             << folder.filePath(QStringLiteral("b.csv")));
    QCOMPARE(summary.exitCode, 0);
    QCOMPARE(QString::fromUtf8(summary.standardOutput).trimmed().split(QLatin1Char('\n')).constLast(),
             QStringLiteral("Vergleich (magnetfeld:630,dispersion:239,gradient:ein,target:650): "
                            "5 von 5 Teilchen, x = 368 bis 373, Fleckbreite: 6 px"));
}

void CommandLineTest::printsGermanHelp_data()
{
    QTest::addColumn<QString>("option");

    QTest::newRow("lang") << "--hilfe";
    QTest::newRow("kurz") << "-h";
}

void CommandLineTest::printsGermanHelp()
{
    QFETCH(QString, option);

    const Outcome outcome = runProgram({option});

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardError, QByteArray());
    const QString help = QString::fromUtf8(outcome.standardOutput);
    QVERIFY(help.startsWith(QStringLiteral("Aufruf: umlenkmagnet")));
    for (const char* name : {"--magnetfeld", "--dispersion", "--gradient", "--target", "--bild", "--bahnen", "--elektronen",
                             "--semikolon",
                             "-h,",
                             "--hilfe", "0 bis 2000", "0 bis 300", "400 bis 660", "»ein« oder »aus«", "--frei NAMEN",
                             "--aufgabe-link BASIS", "--code-pruefen CODE", "3 wenn ein Code ungültig ist"}) {
        QVERIFY2(help.contains(QString::fromUtf8(name)), name);
    }
}

void CommandLineTest::writesIntoDevicesInPlace_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("beginning");

    QTest::newRow("Bild") << "--bild" << QByteArray("\x89PNG");
    QTest::newRow("Bahnen") << "--bahnen" << QByteArray("teilchen,schritt,px,py,x,y\n");
    QTest::newRow("Elektronen") << "--elektronen" << QByteArray("teilchen,geschwindigkeit,impuls_mev,");
}

// A named pipe stands for every path that is not a regular file (/dev/null, a
// terminal): it must be written in place, never replaced by a renamed file.
void CommandLineTest::writesIntoDevicesInPlace()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, beginning);

    const QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("rohr"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The reader passes on only the beginning and drains the rest, so that nothing waits
    // for this test to read what a pipe holds while the program writes.
    QProcess reader;
    reader.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("{ head -c 64; cat > /dev/null; } < \"$0\""), pipe});
    QVERIFY(reader.waitForStarted());

    const Outcome outcome = runProgram({option, pipe});

    QVERIFY(reader.waitForFinished());
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(outcome.standardOutput.startsWith("monoenergetisch\n"));
    QVERIFY(reader.readAllStandardOutput().startsWith(beginning));
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("rohr")});
}

void CommandLineTest::behavesInScripts_data()
{
    // {ordner} is an empty folder. An environment entry "NAME=value" sets, "NAME" alone removes.
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");  // the beginning of standard output
    QTest::addColumn<QString>("message");    // a part of standard error; empty: nothing there
    QTest::addColumn<QByteArray>("subfolder");  // made in {ordner} first, as raw bytes; empty: none

    const QStringList none;
    QTest::newRow("--help wie --hilfe") << QList<QByteArray>{"--help"} << none << 0 << QByteArray("Aufruf: umlenkmagnet")
                                        << QString() << QByteArray();
    QTest::newRow("Optionen mit einem Strich")
        << QList<QByteArray>{"-magnetfeld", "630", "-dispersion=239", "-bahnen", "-"} << none << 0
        << QByteArray("teilchen,schritt,px,py,x,y\n1,0,41,360,0.0000,0.0000\n") << QString() << QByteArray();
    // --semikolon takes the decimal separator of the locale, as the window does; without
    // it the table has commas and points in any locale.
    QTest::newRow("--semikolon deutsch") << QList<QByteArray>{"--semikolon", "--bahnen", "-"}
                                         << QStringList{"LC_ALL=de_DE.UTF-8"} << 0
                                         << QByteArray("teilchen;schritt;px;py;x;y\n1;0;41;360;0,0000;0,0000\n"
                                                       "1;1;42;360;0,0060;0,0000\n")
                                         << QString() << QByteArray();
    QTest::newRow("--semikolon unter C") << QList<QByteArray>{"-bahnen", "-", "-semikolon"} << none << 0
                                         << QByteArray("teilchen;schritt;px;py;x;y\n1;0;41;360;0.0000;0.0000\n")
                                         << QString() << QByteArray();
    QTest::newRow("ohne --semikolon deutsch") << QList<QByteArray>{"--bahnen", "-"} << QStringList{"LC_ALL=de_DE.UTF-8"}
                                              << 0
                                              << QByteArray("teilchen,schritt,px,py,x,y\n1,0,41,360,0.0000,0.0000\n"
                                                            "1,1,42,360,0.0060,0.0000\n")
                                              << QString() << QByteArray();
    QTest::newRow("unbekannte Option mit einem Strich") << QList<QByteArray>{"-farbe", "rot"} << none << 2 << QByteArray()
                                                        << "Unbekannte Option »-farbe«" << QByteArray();
    QTest::newRow("Dateiname kein UTF-8") << QList<QByteArray>{"--bild", "{ordner}/bad\xff.png"} << none << 2
                                          << QByteArray() << "Das Argument »{ordner}/bad\uFFFD.png« ist kein gültiger UTF-8-Text"
                                          << QByteArray();
    QTest::newRow("Ordner kein UTF-8") << QList<QByteArray>{"--bahnen", "{ordner}/alt\xe4/b.csv"} << none << 2
                                       << QByteArray() << "ist kein gültiger UTF-8-Text" << QByteArray("alt\xe4");
    QTest::newRow("xcb ohne DISPLAY") << QList<QByteArray>{"--bild", "{ordner}/b.png"}
                                      << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY"} << 0
                                      << QByteArray("monoenergetisch\n") << QString() << QByteArray();
    QTest::newRow("wayland ohne Plugin") << QList<QByteArray>{"--bild", "{ordner}/b.png"}
                                         << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=keiner"} << 0
                                         << QByteArray("monoenergetisch\n") << QString() << QByteArray();
    QTest::newRow("ohne XDG_RUNTIME_DIR") << QList<QByteArray>{"--bahnen", "{ordner}/b.csv"}
                                          << QStringList{"XDG_RUNTIME_DIR"} << 0 << QByteArray("monoenergetisch\n")
                                          << QString() << QByteArray();
}

void CommandLineTest::behavesInScripts()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QString, message);
    QFETCH(QByteArray, subfolder);

    QTemporaryDir folder;
    QTemporaryDir scratch;
    QVERIFY(folder.isValid() && scratch.isValid());
    if (!subfolder.isEmpty()) {
        QCOMPARE(mkdir((folder.path().toUtf8() + '/' + subfolder).constData(), 0700), 0);
    }
    for (QByteArray& argument : arguments) {
        argument.replace("{ordner}", folder.path().toUtf8());
    }
    QProcessEnvironment changed = programEnvironment();
    for (const QString& entry : environment) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0) {
            changed.remove(entry);
        } else {
            changed.insert(entry.left(equals), entry.mid(equals + 1));
        }
    }

    const Outcome outcome =
        runProgramWithBytes(arguments, changed, scratch.filePath(QStringLiteral("argumente")));

    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(outcome.standardOutput.startsWith(output), outcome.standardOutput.left(80).constData());
    const QString error = QString::fromUtf8(outcome.standardError);
    if (message.isEmpty()) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else {
        QVERIFY2(error.contains(message.replace(QStringLiteral("{ordner}"), folder.path())), qPrintable(error));
        QCOMPARE(error.count(QLatin1Char('\n')), 1);
    }
    if (exitCode != 0 && subfolder.isEmpty()) {
        QCOMPARE(folderEntries(folder.path()), QStringList());
    }
    // Qt cannot name the folder, so it is removed byte for byte; rmdir succeeds only on an
    // empty folder, which shows that nothing was written into it.
    if (!subfolder.isEmpty()) {
        const QByteArray path = folder.path().toUtf8() + '/' + subfolder;
        QCOMPARE(rmdir(path.constData()), 0);
    }
}

QTEST_GUILESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
