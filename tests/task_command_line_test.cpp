// A task on the command line: the real program prints the link the core makes, and checks
// pupils' codes made by the core, one or a class's list on standard input.

#include "program_run.h"
#include "simulation/task.h"
#include "words/solution_code.h"
#include "words/task_link.h"

#include <QProcess>
#include <QTest>

using namespace umlenkmagnet;

namespace {

const QString kBase = QStringLiteral("https://schule.example/umlenkmagnet/");

// The example's dispersion with the field free, to be focused into a spot of 3 px, which a
// field of 603 reaches (tests/task_test.cpp).
const QStringList kTaskArguments{"--dispersion", "239", "--frei", "magnetfeld", "--ziel", "fleck:3",
                                 "--frage",      "Bei welchem Feld treffen alle 5 Elektronen?"};

// The same task as kTaskArguments describes, built by hand, and the two must change together. The
// arguments name no field and no gradient, so 615 and true are what the program has to fill in
// itself. The goal fleck:3 names no number of hits and therefore means Goal{5, 3}.
Task exampleTask()
{
    Task task;
    task.start = TracerSettings{615, 239, true, {}};
    task.free = {Setting::FieldScale};
    task.goal = Goal{5, 3};
    task.question = "Bei welchem Feld treffen alle 5 Elektronen?";
    return task;
}

// Only the field differs from the task's start, as it is the one free setting. The code is made
// without asking whether the goal is met, which lets a case below get a well-formed code for
// settings that miss it.
QByteArray codeFor(const Task& task, int fieldScale)
{
    TracerSettings solution = task.start;
    solution.fieldScalePosition = fieldScale;
    return QByteArray::fromStdString(makeCode(task, solution));
}

const QByteArray kSolution = codeFor(exampleTask(), 603);

// The code with one character changed to another of the alphabet.
QByteArray withOneCharacterChanged(QByteArray code)
{
    // Index 2 lies in the first group, before the dash. Writing a fixed 7 would leave a code
    // unchanged that already has a 7 there, so that one gets an 8.
    code[2] = code[2] == '7' ? '8' : '7';
    return code;
}

// Only the question differs, the settings still solve the goal. The refusal of this code therefore
// shows that a code is bound to the question's text as well.
QByteArray ofAnotherTask()
{
    Task other = exampleTask();
    other.question = "Und bei welchem noch?";
    return codeFor(other, 603);
}

// Runs the program with the input on standard input and the locale given.
Outcome runWithInput(const QStringList& arguments, const QByteArray& input, const QString& locale)
{
    QProcessEnvironment environment = programEnvironment();
    // LC_ALL outranks the other locale variables, so the decimal separator in the output does not
    // depend on the machine the test runs on.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(UMLENKMAGNET_EXECUTABLE), arguments);
    process.write(input);
    // Closing the channel gives the program its end of input once the written bytes are through. A
    // program that reads its list to the end would otherwise wait for more, and the wait below has
    // no time limit.
    process.closeWriteChannel();
    // A program that cannot be started or crashes gives a default Outcome instead of half-read
    // output.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test itself: it runs first
// and fills the table, then the slot of the same name without the ending runs once per row.
// Q_OBJECT needs the .moc include at the end of the file.
class TaskCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheLinkTheCoreMakes_data();
    void printsTheLinkTheCoreMakes();
    void refusesTaskLinksThatCannotBe_data();
    void refusesTaskLinksThatCannotBe();
    void checksCodes_data();
    void checksCodes();
};

void TaskCommandLineTest::printsTheLinkTheCoreMakes_data()
{
    // The values streamed into a row must follow the columns in number, order and type, and QFETCH
    // later asks for them by these names and types.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("question");
    // The dispersion has its own column because the shown value is ambiguous: 239 is displayed as
    // 8,0 % too, but typing 8,0 % gives position 240.
    QTest::addColumn<int>("dispersion");

    QTest::newRow("Frage") << kTaskArguments << "Bei welchem Feld treffen alle 5 Elektronen?" << 239;
    // Markup is only text: the link carries it percent-encoded, and the page shows it as text.
    QTest::newRow("Frage mit Markup") << QStringList{"--dispersion", "239", "--frei", "magnetfeld", "--ziel", "fleck:3",
                                                     "--frage", "<script>alert(1)</script>"}
                                      << "<script>alert(1)</script>" << 239;
    // The value beside the scroll bar gives the position whose value it is.
    QTest::newRow("angezeigter Wert") << QStringList{"--dispersion=8,0 %", "--frei=magnetfeld", "--ziel=fleck:3",
                                                     "--frage=Bei welchem Feld treffen alle 5 Elektronen?"}
                                      << "Bei welchem Feld treffen alle 5 Elektronen?" << 240;
}

void TaskCommandLineTest::printsTheLinkTheCoreMakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, question);
    QFETCH(int, dispersion);

    const Outcome outcome = runProgram(arguments + QStringList{"--aufgabe-link", kBase});

    // Standard error is compared first, since a failed QCOMPARE ends the test and the program's
    // own message tells more than a wrong exit code.
    QCOMPARE(outcome.standardError, QByteArray());
    QCOMPARE(outcome.exitCode, 0);
    // The reference link is made by calling the core directly with the row's question and
    // dispersion. This checks that the program hands its arguments on unchanged; what a link must
    // contain is tested in tests/task_test.cpp.
    Task task = exampleTask();
    task.start.dispersionPosition = dispersion;
    task.question = question.toStdString();
    const TaskLink link = taskLink(kBase.toStdString(), task);
    QVERIFY(link.ok);
    QCOMPARE(outcome.standardOutput, QByteArray::fromStdString(link.link) + '\n');
    QVERIFY(!outcome.standardOutput.contains('<'));
}

void TaskCommandLineTest::refusesTaskLinksThatCannotBe_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("Steuerzeichen in der Frage")
        << QStringList{"--frei", "magnetfeld", "--frage", "rot\x1b[31m\n", "--aufgabe-link", kBase}
        << "umlenkmagnet: frage »rot\\u001B[31m\\u000A«: Steuerzeichen sind nicht erlaubt. Erlaubt: Text ohne "
           "Steuerzeichen; der ganze Link höchstens 600 Bytes.\n";
    QTest::newRow("javascript:") << QStringList{"--frei", "magnetfeld", "--aufgabe-link", "javascript:alert(1)"}
                                 << "umlenkmagnet: Adresse »javascript:alert(1)«: keine Adresse mit http:, https: oder "
                                    "file:. Erlaubt: eine Adresse, die mit http://, https:// oder file: beginnt, ohne "
                                    "Steuerzeichen.\n";
    // The address and the rest of the query take 126 bytes and the 520 letters one byte each,
    // together 646, which is 46 above the limit of 600.
    QTest::newRow("zu lang") << QStringList{"--frei", "magnetfeld", "--frage", QString(520, QLatin1Char('a')),
                                            "--aufgabe-link", kBase}
                             << "umlenkmagnet: Der Link hätte 646 Bytes; als QR-Code gut lesbar bleiben höchstens 600. "
                                "Die Frage muss um mindestens 46 Bytes kürzer sein (ein Umlaut zählt 6 Bytes, ein "
                                "Leerzeichen 3).\n";
    // Two faults are reported in one run, each on its own line, and the comparison of the whole
    // text fixes their order as well.
    QTest::newRow("ohne Aufgabe") << QStringList{"--ziel", "fleck:3", "--aufgabe-link", kBase}
                                  << "umlenkmagnet: --aufgabe-link braucht eine Aufgabe. Erlaubt: --aufgabe-link "
                                     "zusammen mit --frei.\n"
                                     "umlenkmagnet: ziel »fleck:3«: ohne frei gibt es keine Aufgabe. Erlaubt: ziel nur "
                                     "zusammen mit frei.\n";
    QTest::newRow("mit einer Ausgabe") << QStringList{"--frei", "magnetfeld", "--aufgabe-link", kBase, "--bahnen", "-"}
                                       << "umlenkmagnet: --aufgabe-link und --bahnen gehen nicht zusammen. Erlaubt: "
                                          "--aufgabe-link nur mit den Einstellungen und --frei, --ziel und --frage.\n";
    QTest::newRow("mit der Prüfung") << QStringList{"--frei", "magnetfeld", "--aufgabe-link", kBase, "--code-pruefen", "-"}
                                     << "umlenkmagnet: --aufgabe-link und --code-pruefen gehen nicht zusammen. Erlaubt: "
                                        "--aufgabe-link nur mit den Einstellungen und --frei, --ziel und --frage.\n";
    // The window's address where the page is published is read as the link's base is.
    QTest::newRow("Adresse der Seite") << QStringList{"--web-adresse", "javascript:alert(1)"}
                                       << "umlenkmagnet: Adresse »javascript:alert(1)«: keine Adresse mit http:, https: "
                                          "oder file:. Erlaubt: eine Adresse, die mit http://, https:// oder file: "
                                          "beginnt, ohne Steuerzeichen.\n";
    QTest::newRow("Adresse der Seite fehlt") << QStringList{"--web-adresse"}
                                             << "umlenkmagnet: web-adresse: Wert fehlt. Erlaubt: eine Adresse, die mit "
                                                "http://, https:// oder file: beginnt, ohne Steuerzeichen.\n";
    QTest::newRow("Prüfung ohne Code") << QStringList{"--frei", "magnetfeld", "--code-pruefen"}
                                       << "umlenkmagnet: code-pruefen: Wert fehlt. Erlaubt: ein Code wie 7K3QW-M2XPD "
                                          "oder »-« für einen Code je Zeile der Standardeingabe.\n";
}

// A link that cannot be made is a wrong argument: nothing on standard output, status 2.
void TaskCommandLineTest::refusesTaskLinksThatCannotBe()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Outcome outcome = runProgram(arguments);

    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.standardOutput, QByteArray());
    QCOMPARE(QString::fromUtf8(outcome.standardError), message);
}

void TaskCommandLineTest::checksCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("error");

    const QString c = QStringLiteral("C.UTF-8");
    const QString german = QStringLiteral("de_DE.UTF-8");
    const QString solution = QString::fromLatin1(kSolution);
    // A single code is followed by this line with the full settings, while a list prints just the
    // verdicts. It uses scroll bar positions and so stays the same in each locale; only the
    // verdict's 0.603 turns into 0,603.
    const QByteArray settings = "magnetfeld:603,dispersion:239,gradient:ein,target:650\n";
    const QByteArray changed = withOneCharacterChanged(kSolution);
    const QByteArray other = ofAnotherTask();
    // Passes its check characters, but a field of 630 leaves a spot of 6 px.
    const QByteArray unsolved = codeFor(exampleTask(), 630);

    QTest::newRow("gültig") << solution << QByteArray() << c << 0 << kSolution + ": gültig, magnetfeld 0.603\n" + settings
                            << QByteArray();
    QTest::newRow("gültig, deutsch") << solution << QByteArray() << german << 0
                                     << kSolution + ": gültig, magnetfeld 0,603\n" + settings << QByteArray();
    // The verdict repeats the code as it was typed, here in small letters and without the dash,
    // not in its canonical form.
    QTest::newRow("klein und ohne Strich") << QString::fromLatin1(kSolution.toLower().replace("-", "")) << QByteArray()
                                           << c << 0
                                           << kSolution.toLower().replace("-", "") + ": gültig, magnetfeld 0.603\n"
                                                  + settings
                                           << QByteArray();
    // Status 3 means that at least one code was judged invalid. It is kept apart from 2, which
    // stands for a call that could not be carried out.
    QTest::newRow("ein Zeichen falsch")
        << QString::fromLatin1(changed) << QByteArray() << c << 3
        << changed + ": ungültig, falsch abgeschrieben: die Prüfzeichen passen nicht zu den übrigen Zeichen\n"
        << QByteArray();
    // This code has matching check characters, so it gets past the fault of the row above and is
    // refused for the task alone.
    QTest::newRow("andere Aufgabe") << QString::fromLatin1(other) << QByteArray() << c << 3
                                    << other + ": ungültig, der Code gehört zu einer anderen Aufgabe\n" << QByteArray();
    QTest::newRow("Ziel nicht erreicht") << QString::fromLatin1(unsolved) << QByteArray() << c << 3
                                         << unsolved + ": ungültig, mit seinen Einstellungen ist das Ziel nicht erreicht\n"
                                         << QByteArray();
    // A class's list, saved on Windows, with a blank line and one code copied wrongly.
    QTest::newRow("Liste mit einem falschen")
        << "-" << QByteArray(kSolution + "\r\n\r\n  " + changed + "\r\n" + kSolution.toLower()) << c << 3
        << kSolution + ": gültig, magnetfeld 0.603\n" + changed
               + ": ungültig, falsch abgeschrieben: die Prüfzeichen passen nicht zu den übrigen Zeichen\n"
               + kSolution.toLower() + ": gültig, magnetfeld 0.603\n"
        << QByteArray();
    // With "-" as the code the input is read line by line. As the row above shows, blank lines,
    // leading spaces and Windows line ends are skipped over, and a last line without a line end
    // still counts.
    QTest::newRow("Liste, alle gültig") << "-" << QByteArray(kSolution + "\n" + kSolution + "\n") << c << 0
                                        << kSolution + ": gültig, magnetfeld 0.603\n" + kSolution
                                               + ": gültig, magnetfeld 0.603\n"
                                        << QByteArray();
    QTest::newRow("Markup und Steuerzeichen") << "-" << QByteArray("<b>x</b>\x1b[31m\n") << c << 3
                                              << QByteArray("<b>x</b>\\u001B[31m: ungültig, »<« kommt in keinem Code vor\n")
                                              << QByteArray();
    // Lines of nothing but spaces hold no code. A list without any code is an error with status 2,
    // not a success with zero verdicts.
    QTest::newRow("leere Liste") << "-" << QByteArray("\n  \n") << c << 2 << QByteArray()
                                 << QByteArray("umlenkmagnet: Auf der Standardeingabe steht kein Code.\n");
}

// A code is valid where its characters are right, it belongs to the task and its settings
// solve it; each gets its verdict, and the status says whether all were valid.
void TaskCommandLineTest::checksCodes()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, input);
    QFETCH(QString, locale);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, error);

    // The task is given again in each run, because a code can only be judged against the task it
    // was made for.
    const Outcome outcome = runWithInput(kTaskArguments + QStringList{"--code-pruefen", code}, input, locale);

    QCOMPARE(outcome.standardError, error);
    QCOMPARE(outcome.standardOutput, output);
    QCOMPARE(outcome.exitCode, exitCode);
}

// The guiless main creates a QCoreApplication, enough for QProcess, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TaskCommandLineTest)

#include "task_command_line_test.moc"
