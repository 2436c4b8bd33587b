/*
 * A label that works as a picture button: what it shows is set by loading or resetting, and a
 * left-button release emits Clicked with the slot itself, so one handler can serve several slots.
 */
#include "PictureSlot.h"

#include <QMouseEvent>
#include <QPixmap>

TPictureSlot::TPictureSlot(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

bool TPictureSlot::LoadThumbnail(const QString &path)
{
    // Neither outcome changes the hint; the caller keeps it in step through SetHint.
    const QPixmap picture(path);
    if (picture.isNull()) {
        clear();
        return false;
    }
    setPixmap(picture);
    return true;
}

void TPictureSlot::Reset()
{
    clear();
    hide();
    m_hint = QString(NoPicture);
}

void TPictureSlot::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the slot, after dragging away, is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked(this);
}
