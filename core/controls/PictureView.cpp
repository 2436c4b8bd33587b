/*
 * Keeps one image at its full size and fits it anew at each paint, so resizing the view loses no
 * detail and needs no reload.
 */
#include "PictureView.h"

#include <QPainter>

TPictureView::TPictureView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPictureView::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

bool TPictureView::LoadFile(const QString &path)
{
    const QImage picture(path);
    SetPicture(picture);
    return !picture.isNull();
}

void TPictureView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    // The space left over is split evenly: a 400 x 200 picture in a 300 x 300 view is drawn at 300
    // x 150, starting at y = 75.
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.drawImage(target, m_picture);
}
