#pragma once
#include <QString>
#include <QVector>

class QListWidget;
struct TLanguageLists;

// The icon menu at the left edge of the list column: one row per subject,
// grouped by spacer rows. A row's Tag is a tab code (1 to 29), a settings
// page (30 adding a user or device, 31 the main page), 101 to close the
// program, or -1 for a spacer.
struct TIconMenuRow
{
    int Tag;
    const char *Caption; // as designed (Turkish)
};

const QVector<TIconMenuRow> &IconMenuRows();

enum class TIconMenuAction { None, Tab, Settings, Close };

struct TIconMenuStep
{
    TIconMenuAction Action = TIconMenuAction::None;
    int Tab = 0;          // TabMenu's code
    int SettingsPage = 0; // the settings page to open

    bool operator==(const TIconMenuStep &) const = default;
};

TIconMenuStep IconMenuStep(int tag);

// What a row says in the language of the lists: a tab's row its tab's
// title, the settings rows and the exit their designed caption translated.
QString IconMenuText(const TIconMenuRow &row, const TLanguageLists &lists);

// Fills a list widget with the rows: icon-only, the text as the tool tip
// and accessible text, the Tag in Qt::UserRole. The rows keep fitting the
// list's height (IconMenuRowHeight), so that no row, the exit last of all,
// goes out of sight behind a scroll bar.
void FillIconMenu(QListWidget &list, const TLanguageLists &lists);

// The height of a subject's row in a menu of that height: 48 where there is
// room, less down to 24 where there is not; a spacer is half a row.
int IconMenuRowHeight(int menuHeight);
