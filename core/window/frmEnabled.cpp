/*
 * Stretches a cover over the whole widget, keeps a panel centred on it and reports a left click as
 * a signal. The constructor and each resize share FrameResize. The texts are read from the lists
 * once, at construction.
 */
#include "frmEnabled.h"

#include "LanguageLists.h"
#include "MessageNumbers.h"
#include "PaintedPictures.h"
#include "ui_frmEnabled.h"

#include <QMouseEvent>

TfmEnabled::TfmEnabled(QWidget *parent, const TLanguageLists &lists)
    : QWidget(parent), ui(std::make_unique<Ui::TfmEnabled>())
{
    ui->setupUi(this);
    ui->imgResim->setPixmap(LockPicture(64));
    ui->lblWaiting->setText(lists.Message(Msg::Edit).toUpper());
    ui->lblReset->setText(lists.Caption(CaptionNo::Restart));
    FrameResize();
}

TfmEnabled::~TfmEnabled() = default;

QLabel *TfmEnabled::lblReset() const
{
    return ui->lblReset;
}

QWidget *TfmEnabled::pnlBackRectangle() const
{
    return ui->pnlBackRectangle;
}

void TfmEnabled::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FrameResize();
}

// The labels and panels take no mouse button, so a click on the cover, the
// centre panel or its picture ends here.
void TfmEnabled::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the widget cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit BackRectangleClick();
}

void TfmEnabled::FrameResize()
{
    ui->BackRectangle->setGeometry(rect());
    QWidget *panel = ui->pnlBackRectangle;
    // A panel larger than the widget gets a negative position and overhangs both sides about
    // equally.
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
}
