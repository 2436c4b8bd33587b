/*
 * Swaps two plus pictures as the mouse goes down and up on a round button and passes a click on as
 * the widget's own signal. Which picture is hidden is the only record of the pressed state.
 * Callers place and read the circle, not the widget, so PlaceCircle and Circle shift by Margin in
 * opposite directions.
 */
#include "frmAdd.h"

#include "PaintedPictures.h"
#include "ui_frmAdd.h"

#include <QGraphicsDropShadowEffect>
#include <QtMath>

TfmNewAdd::TfmNewAdd(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfmNewAdd>())
{
    ui->setupUi(this);
    ui->iAdd1->setPixmap(PlusPicture(false, 48));
    ui->iAdd2->setPixmap(PlusPicture(true, 48));
    // Presses on the pictures pass through, so they cannot keep the mouse from the button.
    ui->iAdd1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->iAdd2->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Shadow: distance 3 towards 60 degrees, soft, black at 0.6.
    auto *shadow = new QGraphicsDropShadowEffect(ui->btnAdd);
    shadow->setOffset(3 * qCos(qDegreesToRadians(60.0)), 3 * qSin(qDegreesToRadians(60.0)));
    shadow->setBlurRadius(9);
    shadow->setColor(QColor(0, 0, 0, 153));
    ui->btnAdd->setGraphicsEffect(shadow);
    // The circle and its shadow; the corners of the square stay see-through
    // for the eye and the mouse.
    const QRect circle(Margin, Margin, Size, Size);
    // The offset (1.5, 2.6) rounds to (2, 3), so the shadow's ellipse moves by that much and grows
    // by 5 for the blur.
    setMask(QRegion(circle.adjusted(-2, -2, 2, 2), QRegion::Ellipse)
            + QRegion(circle.translated(shadow->offset().toPoint()).adjusted(-5, -5, 5, 5), QRegion::Ellipse));

    connect(ui->btnAdd, &QPushButton::pressed, this, &TfmNewAdd::btnAddMouseDown);
    connect(ui->btnAdd, &QPushButton::released, this, &TfmNewAdd::btnAddMouseUp);
    connect(ui->btnAdd, &QPushButton::clicked, this, [this] {
        btnAddMouseUp();
        emit btnAddClick();
    });
}

TfmNewAdd::~TfmNewAdd() = default;

void TfmNewAdd::PlaceCircle(const QPoint &topLeft)
{
    move(topLeft - QPoint(Margin, Margin));
}

QRect TfmNewAdd::Circle() const
{
    return QRect(pos() + QPoint(Margin, Margin), QSize(Size, Size));
}

bool TfmNewAdd::Pressed() const
{
    // isHidden reads the explicit hide, so the answer holds even while the parent is not shown.
    return !ui->iAdd2->isHidden();
}

void TfmNewAdd::btnAddMouseDown()
{
    ui->iAdd1->hide();
    ui->iAdd2->show();
}

void TfmNewAdd::btnAddMouseUp()
{
    ui->iAdd2->hide();
    ui->iAdd1->show();
}
