// Runs the real program with the diagram's options and checks what it writes and how it ends.

#include "colour_image.h"
#include "diagram_picture.h"
#include "files/diagram_csv.h"
#include "picture/colour.h"
#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace umlenkmagnet;

// QTest keeps column values in a QVariant, so both types need a metatype before addColumn and
// QFETCH can name them. The macros stand outside the unnamed namespace because they specialise a
// Qt template at global scope.
Q_DECLARE_METATYPE(TracerSettings)
Q_DECLARE_METATYPE(std::optional<TracerSettings>)

namespace {

// Built on the first call, inside a running test, and then shared by the rows that follow. It
// stands in for the map the program loads: the expected curves are computed from it in this
// process.
const FieldMap& fieldMap()
{
    static const FieldMap map(toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png"))));
    return map;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so an output the
// program did not write shows up as a failed comparison in the calling test.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts exact matches, alpha included: a pixel in which a colour is blended with its surroundings
// does not count. The colours passed in must therefore be opaque, as those from qRgb are.
int pixelsOfColour(const QImage& picture, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data and runs it once per row,
// so the two must be renamed together. The first pair covers runs that succeed, the second those
// that end with a message.
class DiagramCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void writesPictureAndTable_data();
    void writesPictureAndTable();
    void rejectsBadInput_data();
    void rejectsBadInput();
};

void DiagramCommandLineTest::writesPictureAndTable_data()
{
    // Each row streams its values in the order in which the columns are added here, and QFETCH
    // reads them back by name and type. The axis travels as an int and is cast back to Setting in
    // the test.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("axis");
    QTest::addColumn<TracerSettings>("settings");
    // The locale's name and its decimal separator, which the picture's numbers take; with
    // --semikolon the table takes it too, and semicolons, otherwise commas and points.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<bool>("semicolons");
    // The settings the curves hold fixed, which the picture's caption names, and the
    // comparison that it shows.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<std::optional<TracerSettings>>("comparison");

    const QString c = QStringLiteral("C.UTF-8");
    const QString german = QStringLiteral("de_DE.UTF-8");
    // A typed empty value: the stream checks each value's type against its column, and a bare
    // std::nullopt would have a type of its own.
    const std::optional<TracerSettings> none;
    // The expected settings also spell out what the command line leaves to the program: here the
    // dispersion axis, the gradient switched on and the target at 650.
    QTest::newRow("Vorgabe: Dispersion") << QStringList{"--magnetfeld", "630", "--dispersion", "239"}
                                         << static_cast<int>(Setting::Dispersion) << settingsOf(630, 239, true, 650)
                                         << c << "." << false << "Feld 0.630 · Target 650" << none;
    QTest::newRow("Magnetfeld, Gradient aus")
        << QStringList{"--dispersion", "239", "--gradient", "aus", "--achse", "magnetfeld", "--target", "600"}
        << static_cast<int>(Setting::FieldScale) << settingsOf(615, 239, false, 600) << c << "." << false
        << "Dispersion 8.0 % · Target 600" << none;
    // The axis is a word like "ein" and "aus", taken in any case.
    QTest::newRow("Achse groß geschrieben")
        << QStringList{"--dispersion", "239", "--gradient", "AUS", "--achse", "Magnetfeld", "--target", "600"}
        << static_cast<int>(Setting::FieldScale) << settingsOf(615, 239, false, 600) << c << "." << false
        << "Dispersion 8.0 % · Target 600" << none;
    // Passes the value with an equals sign instead of as the next word. Without --dispersion the
    // expected position is 0, and without --magnetfeld it is 615.
    QTest::newRow("Dispersion ausdrücklich") << QStringList{"--achse=dispersion", "--target", "660"}
                                             << static_cast<int>(Setting::Dispersion) << settingsOf(615, 0, true, 660)
                                             << c << "." << false << "Feld 0.615 · Target 660" << none;
    QTest::newRow("--semikolon deutsch") << QStringList{"--semikolon", "--magnetfeld", "630", "--dispersion", "239"}
                                         << static_cast<int>(Setting::Dispersion) << settingsOf(630, 239, true, 650)
                                         << german << "," << true << "Feld 0,630 · Target 650" << none;
    // The option is written with a single dash here and must work all the same. Under C the table
    // has semicolons but keeps the decimal point.
    QTest::newRow("--semikolon unter C") << QStringList{"--achse", "magnetfeld", "-semikolon", "--dispersion", "120"}
                                         << static_cast<int>(Setting::FieldScale) << settingsOf(615, 120, true, 650)
                                         << c << "." << true << "Dispersion 4.0 % · Target 650" << none;
    // The counterpart to the German row with --semikolon: the caption still reads 0,630, but the
    // table must stay with commas between fields and decimal points.
    QTest::newRow("ohne --semikolon deutsch") << QStringList{"--magnetfeld", "630", "--dispersion", "239"}
                                              << static_cast<int>(Setting::Dispersion)
                                              << settingsOf(630, 239, true, 650) << german << "," << false
                                              << "Feld 0,630 · Target 650" << none;
    // The lesson's comparison: the example held with the gradient, shown without it.
    QTest::newRow("Vergleich mit Gradient")
        << QStringList{"--magnetfeld", "630", "--dispersion", "239", "--gradient", "aus", "--vergleich", "gradient:ein"}
        << static_cast<int>(Setting::Dispersion) << settingsOf(630, 239, false, 650) << german << "," << false
        << "Feld 0,630 · Target 650" << std::optional(settingsOf(630, 239, true, 650));
}

// The table and the picture are the core's, drawn by the code the window's diagram uses.
void DiagramCommandLineTest::writesPictureAndTable()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, axis);
    QFETCH(TracerSettings, settings);
    QFETCH(QString, locale);
    QFETCH(QString, decimalSeparator);
    QFETCH(bool, semicolons);
    QFETCH(QString, caption);
    QFETCH(std::optional<TracerSettings>, comparison);

    QTemporaryDir folder;
    const QString picturePath = folder.filePath(QStringLiteral("diagramm.png"));
    const QString tablePath = folder.filePath(QStringLiteral("diagramm.csv"));
    QProcessEnvironment environment = programEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, so the row decides the locale, whatever
    // is set on the machine that runs the test.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    QProcess process;
    process.setProcessEnvironment(environment);
    // Appends both output paths to the row's own copy of the arguments, so a single run has to
    // write the picture and the table.
    const Outcome outcome = runToEnd(process, QStringLiteral(UMLENKMAGNET_EXECUTABLE),
                                     arguments << QStringLiteral("--diagramm") << picturePath
                                               << QStringLiteral("--diagramm-daten") << tablePath);

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardError, QByteArray());
    // Computed here from the settings the row expects, so an option the program reads wrongly
    // shows as a difference in the table or the picture.
    const DiagramCurves curves = computeDiagram(fieldMap(), static_cast<Setting>(axis), settings);
    QVERIFY(curves.complete());
    const std::string separator = decimalSeparator.toStdString();
    const CsvFormat format = semicolons ? spreadsheetCsv(separator) : kCommaCsv;
    QCOMPARE(contentsOf(tablePath), QByteArray::fromStdString(diagramCsv(curves, format)));
    // Looks at the file itself: the comparison above takes its expected text from diagramCsv and
    // would not notice if both formats came out with the same separator.
    QCOMPARE(contentsOf(tablePath).contains(';'), semicolons);
    // Naming the format makes a file that is not a PNG load as a null image, which then fails the
    // size check.
    const QImage picture = QImage::fromData(contentsOf(picturePath), "PNG");
    QCOMPARE(picture.size(), QSize(kDiagramWidth, kDiagramHeight));
    const DiagramDrawing drawing = drawDiagram(curves, settings, comparison, separator);
    QVERIFY(std::any_of(drawing.texts.begin(), drawing.texts.end(),
                        [&](const DiagramText& text) { return QString::fromStdString(text.text) == caption; }));
    // QImage counts images of different pixel formats as unequal, so the loaded picture is first
    // brought to RGB32, whatever format the PNG decoder chose.
    QVERIFY(picture.convertToFormat(QImage::Format_RGB32) == diagramPicture(drawing));
    // The expected picture comes from the same drawing code, so two pictures without a curve would
    // be equal too. Counting the blue pixels shows that something was really drawn.
    const int blue = pixelsOfColour(picture, qRgb(0, 0, 255));
    QVERIFY2(blue > 200, qPrintable(QString::number(blue)));
    // The held curve and its ring in the comparison's orange, and nothing orange without one.
    const int orange = pixelsOfColour(picture, toQRgb(kComparisonOrange));
    QVERIFY2(comparison ? orange > 200 : orange == 0, qPrintable(QString::number(orange)));
}

void DiagramCommandLineTest::rejectsBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The folder exists only while a row is running, so the rows carry a placeholder, which the
    // test replaces with the real path.
    const QString file = QStringLiteral("{ordner}/d.png");
    QTest::newRow("unbekannte Achse") << QStringList{"--achse", "target", "--diagramm", file}
                                      << "achse »target«: unbekannter Wert. Erlaubt: »magnetfeld« oder »dispersion«.";
    // The option stands last, so that no word follows it that could be taken for its value.
    QTest::newRow("Achse ohne Wert") << QStringList{"--diagramm", file, "--achse"}
                                     << "achse: Wert fehlt. Erlaubt: »magnetfeld« oder »dispersion«.";
    QTest::newRow("Diagramm ohne Datei") << QStringList{"--diagramm"} << "diagramm: Wert fehlt. Erlaubt: ein Dateiname.";
    QTest::newRow("Diagramm auf die Standardausgabe")
        << QStringList{"--diagramm", "-"} << "diagramm »-«: ein Bild kann nicht auf die Standardausgabe geschrieben";
    QTest::newRow("Daten auf die Standardausgabe")
        << QStringList{"--diagramm-daten", "-"} << "diagramm-daten »-«: die Tabelle des Diagramms";
    QTest::newRow("dieselbe Datei") << QStringList{"--diagramm", file, "--diagramm-daten", file}
                                    << "--diagramm und --diagramm-daten nennen dieselbe Datei";
    QTest::newRow("dieselbe Datei wie das Bild") << QStringList{"--bild", file, "--diagramm", file}
                                                 << "--bild und --diagramm nennen dieselbe Datei";
    QTest::newRow("Einstellung falsch") << QStringList{"--dispersion", "301", "--diagramm-daten", file}
                                        << "dispersion »301«: außerhalb des erlaubten Bereichs";
    // Either value would be accepted alone; giving the option twice is the error, and neither the
    // first nor the last may quietly win.
    QTest::newRow("Achse zweimal") << QStringList{"--achse", "dispersion", "--achse", "magnetfeld", "--diagramm", file}
                                   << "achse ist mehrfach angegeben";
}

void DiagramCommandLineTest::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir folder;
    for (QString& argument : arguments) {
        argument.replace(QStringLiteral("{ordner}"), folder.path());
    }
    const Outcome outcome = runProgram(arguments);

    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.standardOutput, QByteArray());
    const QString error = QString::fromUtf8(outcome.standardError);
    // Exactly one line break means one message and no further output after it. The text is decoded
    // as UTF-8 first, because the messages contain characters such as » and ü.
    QVERIFY2(error.startsWith(QStringLiteral("umlenkmagnet: ")) && error.count(QLatin1Char('\n')) == 1,
             qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // Arguments must be rejected before a file is created: with an unknown axis, for instance, the
    // picture's path is valid, yet d.png must not exist afterwards.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(DiagramCommandLineTest)
#include "diagram_command_line_test.moc"
