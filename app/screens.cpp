// Renders the main window after the login, on the rentals tab with a few
// sample rows, once in English and once in Arabic (right to left), into the
// folder given as the first argument.
#include "DBModul.h"
#include "DesktopPlatform.h"
#include "LanguageLists.h"
#include "LayoutDirection.h"
#include "MainList.h"
#include "StartupNetwork.h"
#include "anaFrm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

namespace {

// Replaces the list's rows with a summary, a month header, seven rentals and a row for the
// following month. BeginUpdate and EndUpdate must stay paired around the whole refill.
void SampleRows(TMainListModel &list)
{
    struct TSample { const char *plate, *customer, *period, *amount, *days; int status; };
    static const TSample rentals[] = {
        {"34 KLM 218", "Deniz Aksoy", "19.12.2026 - 23.12.2026", "4,200.00", "4", 0},
        {"06 TRA 551", "Maria Lopes", "20.12.2026 - 27.12.2026", "7,350.00", "7", 1},
        {"35 BRT 904", "Omar Haddad", "21.12.2026 - 22.12.2026", "1,150.00", "1", 2},
        {"34 ZEN 073", "Elif Sahin", "21.12.2026 - 30.12.2026", "9,900.00", "9", 3},
        {"16 MRC 640", "Jonas Berg", "22.12.2026 - 25.12.2026", "3,300.00", "3", 0},
        {"34 VAN 388", "Aylin Koc", "23.12.2026 - 02.01.2027", "11,000.00", "10", 1},
        {"07 SUN 129", "Karim Nasser", "24.12.2026 - 26.12.2026", "2,100.00", "2", 2},
    };
    list.BeginUpdate();
    list.Clear();
    TListRow summary;
    summary.Kind = sitSearchBar;
    summary.Height = 41;
    summary.Details = {"12", "7", "4", "2"};
    summary.Tag1 = 1;
    list.Add(summary);
    list.AddHeader(QStringLiteral("12.2026"));
    int id = 101;
    for (const TSample &s : rentals) {
        TListRow row;
        row.Kind = sitDefault;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = QString::fromLatin1(s.plate) + QStringLiteral("  ") + QString::fromLatin1(s.customer);
        row.Detail = QString::fromLatin1(s.period);
        row.Details[0] = QString::fromLatin1(s.amount);
        row.Details[1] = QString::fromLatin1(s.days);
        row.PictureIndex = s.status;
        // The tags run from 101 to 107 in the order of the table above.
        row.Tag = id++;
        list.Add(row);
    }
    TListRow month;
    month.Kind = sitItem2;
    month.Height = 41;
    month.Caption = QStringLiteral("01.2027");
    month.Details = {"38,000.00", "12,500.00", "25,500.00", "18"};
    month.Tag = 1;
    month.Tag1 = 2027;
    list.Add(month);
    list.EndUpdate();
}

// Builds a separate data module and window for each picture and returns whether the file was
// written. DataModuleCreate is not called here, so the language lists are filled directly.
bool Render(int language, const QString &file)
{
    TDesktopPlatform platform;
    TNoStartupNetwork network;
    TDMod dmod(platform, network);
    FillLanguageLists(language, dmod.Lang);
    dmod.PlatformName = QStringLiteral("WIN");
    // The direction is set before the window exists, so its widgets are built under it.
    const bool rightToLeft = ApplyLayoutDirection(language);

    Tafrm window(dmod);
    if (rightToLeft)
        window.ArapcaSetting();
    window.show();
    // The login's animation and timer steps are called by hand, in sequence, instead of waiting
    // for them. Stopping tLogin keeps it from firing during the event processing below.
    window.saiAnimatedLogoAnimationFinished();
    window.fanFadeOutTransitionFinish();
    window.tLogin.stop();
    window.tLogin2Timer();
    window.resize(772, 812);
    SampleRows(window.ListItems());
    QElapsedTimer settle;
    settle.start();
    // No event loop runs in this program, so pending layout, timers and painting get their turn
    // here. The 50 ms only caps one pass; the elapsed time ends the wait.
    while (settle.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool saved = window.grab().save(file);
    // The direction belongs to the whole application and would otherwise outlast this window.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // A failed first picture skips the second and gives exit code 1. Nothing here creates the
    // output folder, so it must already exist.
    const bool ok = Render(2, out.filePath(QStringLiteral("mainwindow-en.png")))
                    && Render(7, out.filePath(QStringLiteral("mainwindow-ar.png")));
    return ok ? 0 : 1;
}
