#include "DBModul.h"
#include "StartupNetwork.h"
#include "SystemPlatform.h"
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

    TSystemPlatform platform;
    TNoStartupNetwork network;
    TDMod dmod(platform, network);
    dmod.DataModuleCreate();

    Tafrm afrm(dmod);
    afrm.show();
    return app.exec();
}
