#include "window_run.h"

#include "program_start.h"
#include "tform1.h"

#include <QApplication>

namespace umlenkmagnet {

namespace {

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

} // namespace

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

} // namespace umlenkmagnet
