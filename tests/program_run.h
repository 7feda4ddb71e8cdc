#pragma once

// Runs the real program as a user would from a shell, for the tests that compare against it.
// The including test defines UMLENKMAGNET_EXECUTABLE.

#include "settings_of.h"
#include "simulation/beam_tracer.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// How one run of the program ended.
struct Outcome {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

/// The environment of a run: offscreen, the C locale and a runtime folder of its own.
inline QProcessEnvironment programEnvironment()
{
    static const QTemporaryDir runtimeDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    return environment;
}

/// Runs a program to its end; exit code -1 if it did not end normally.
inline Outcome runToEnd(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

/// Runs the program offscreen under the C locale; exit code -1 if it did not end normally.
inline Outcome runProgram(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment());
    return runToEnd(process, QStringLiteral(UMLENKMAGNET_EXECUTABLE), arguments);
}

/// Runs the program with arguments as raw bytes, which need not be UTF-8, in the given
/// environment. QProcess would encode every argument as UTF-8, so bash reads them from a
/// file, separated by NUL as in argv, and hands them over.
inline Outcome runProgramWithBytes(const QList<QByteArray>& arguments, const QProcessEnvironment& environment,
                                   const QString& argumentFile)
{
    QFile file(argumentFile);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    for (const QByteArray& argument : arguments) {
        file.write(argument + '\0');
    }
    file.close();
    QProcess process;
    process.setProcessEnvironment(environment);
    return runToEnd(process, QStringLiteral("bash"),
                    {QStringLiteral("-c"), QStringLiteral("mapfile -d '' -t arguments < \"$1\" && exec \"$0\" \"${arguments[@]}\""),
                     QStringLiteral(UMLENKMAGNET_EXECUTABLE), argumentFile});
}

/// The command-line options that give the four settings.
inline QStringList argumentsOf(const umlenkmagnet::TracerSettings& settings)
{
    return {QStringLiteral("--magnetfeld"), QString::number(settings.fieldScalePosition),
            QStringLiteral("--dispersion"), QString::number(settings.dispersionPosition),
            QStringLiteral("--gradient"),   settings.gradientOn ? QStringLiteral("ein") : QStringLiteral("aus"),
            QStringLiteral("--target"),     QString::number(settings.target.top)};
}
