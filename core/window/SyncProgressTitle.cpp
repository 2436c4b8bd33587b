/*
 * Appends a round's count to the window's caption and restores the caption when applied reaches
 * total.
 */
#include "SyncProgressTitle.h"

#include <QWidget>

TSyncProgressTitle::TSyncProgressTitle(QWidget &window)
    : m_window(window)
{
}

void TSyncProgressTitle::Show(qsizetype applied, qsizetype total)
{
    // A title other than the last one set here is a new caption.
    if (!m_showing || m_window.windowTitle() != m_shown)
        m_caption = m_window.windowTitle();
    if (applied >= total) {
        if (m_showing)
            m_window.setWindowTitle(m_caption);
        m_showing = false;
        return;
    }
    m_shown = m_caption + QStringLiteral("  [%1/%2]").arg(applied).arg(total);
    m_window.setWindowTitle(m_shown);
    m_showing = true;
}
