#include "DesktopPlatform.h"
#include "Program.h"
#include "QuitOnSignal.h"
#include "anaFrm.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvarin"));
    // Every number and date text follows the program's own formats, never
    // the desktop's locale.
    QLocale::setDefault(QLocale::c());

    TDesktopPlatform platform;
    TProgram program(platform);
    // The embedded engine is loaded now: the program's own signal handlers
    // take the place of the engine's.
    QuitOnTerminationSignals();
    program.Window().show();
    return app.exec();
}
