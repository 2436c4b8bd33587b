#pragma once
#include <QString>

class QWidget;

// The window's sign of a long synchronisation apply: while a large round
// applies its changes, the window's caption is followed by the count of the
// changes applied and the round's total ("caption  [1200/10000]"); when the
// round has ended the caption stands alone again. A caption the window set
// meanwhile (a tab change) is kept and carries the count from then on.
class TSyncProgressTitle
{
public:
    explicit TSyncProgressTitle(QWidget &window);

    // applied == total: the round has ended.
    void Show(qsizetype applied, qsizetype total);

private:
    QWidget &m_window;
    QString m_caption;
    QString m_shown;
    bool m_showing = false;
};
