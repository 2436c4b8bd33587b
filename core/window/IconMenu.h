#pragma once
#include <QString>
#include <QVector>

class QListWidget;

// The icon menu at the left edge of the list column: one row per subject,
// grouped by spacer rows. A row's Tag is a tab code (1 to 29), a settings
// page (30 adding a user or device, 31 the main page), 101 to close the
// program, or -1 for a spacer.
struct TIconMenuRow
{
    int Tag;
    const char *Caption; // as designed; not translated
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

// Fills a list widget with the rows: icon-only, 48 high, the caption as the
// tool tip and accessible text, the Tag in Qt::UserRole.
void FillIconMenu(QListWidget &list);
