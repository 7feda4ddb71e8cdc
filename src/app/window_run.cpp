#include "window_run.h"

#include "program_start.h"
#include "task_dialogs.h"
#include "tform1.h"

#include <QApplication>

namespace umlenkmagnet {

int runWindow(int argc, char** argv, const CommandLine& commandLine)
{
    QApplication app(argc, argv);
    prepareApplication(app);
    TForm1 form;
    form.taskDialogs().setWebAddress(commandLine.webAddress);
    form.showMaximized();
    // Settings and a comparison from the command line show as the page shows them from its
    // address: through the model's start.
    form.showStart(commandLine.startRequest());
    if (commandLine.diagramAxisGiven) {
        form.openDiagram(commandLine.diagramAxis);
    }
    return QApplication::exec();
}

} // namespace umlenkmagnet
