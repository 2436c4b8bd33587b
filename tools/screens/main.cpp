// Makes the documentation's pictures from the real program: for each
// language a demo company is saved through the project's sync server and
// the program's own upload, then every screen of Screens() is shown with
// mouse and keys and written to <folder>/<name>-<language>.png.
#include "DemoCompany.h"
#include "QuitOnSignal.h"
#include "ScreenSession.h"
#include "Screens.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

struct TLanguage
{
    int Number;
    const char *Code;
    QLocale Locale;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvarin"));
    QLocale::setDefault(QLocale::c());
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: quelvarin_screens <folder>" << Qt::endl;
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const TLanguage languages[] = {
        {2, "en", QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {7, "ar", QLocale(QLocale::Arabic, QLocale::Egypt)},
    };
    bool ok = true;
    for (const TLanguage &language : languages) {
        TScreenSession session(language.Number, QString::fromLatin1(language.Code), language.Locale);
        if (!session.Start(out.filePath(QStringLiteral("login-") + session.Code() + QStringLiteral(".png")))
            || !AddDemoCompany(session)) {
            err << "the demo company could not be made (" << language.Code << ")" << Qt::endl;
            return 1;
        }
        QuitOnTerminationSignals();
        for (const TScreen &screen : Screens()) {
            if (!screen.Show(session)) {
                err << "screen " << screen.Name << " (" << language.Code << ") did not come up" << Qt::endl;
                ok = false;
                continue;
            }
            ok = session.Grab(out.filePath(screen.Name + QLatin1Char('-') + session.Code() + QStringLiteral(".png")))
                 && ok;
        }
        // The next language starts left to right, as a program start does.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    return ok ? 0 : 1;
}
