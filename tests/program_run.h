#pragma once

// Runs the real program as a user would from a shell, for the tests that compare against it.
// The including test defines UMLENKMAGNET_EXECUTABLE.

#include "beam_tracer.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// How one run of the program ended.
struct Outcome {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

/// Runs the program offscreen under the C locale; exit code -1 if it did not end normally.
inline Outcome runProgram(const QStringList& arguments)
{
    // The offscreen platform warns on stderr without a runtime folder.
    static const QTemporaryDir runtimeDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(UMLENKMAGNET_EXECUTABLE), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

/// Settings with the stored target's left, width and height.
inline umlenkmagnet::TracerSettings settingsOf(int fieldScale, int dispersion, bool gradientOn, int targetTop)
{
    umlenkmagnet::TracerSettings settings;
    settings.fieldScalePosition = fieldScale;
    settings.dispersionPosition = dispersion;
    settings.gradientOn = gradientOn;
    settings.target.top = targetTop;
    return settings;
}

/// The command-line options that give the four settings.
inline QStringList argumentsOf(const umlenkmagnet::TracerSettings& settings)
{
    return {QStringLiteral("--magnetfeld"), QString::number(settings.fieldScalePosition),
            QStringLiteral("--dispersion"), QString::number(settings.dispersionPosition),
            QStringLiteral("--gradient"),   settings.gradientOn ? QStringLiteral("ein") : QStringLiteral("aus"),
            QStringLiteral("--target"),     QString::number(settings.target.top)};
}
