#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class TfmNewAdd;
}

// The round floating add button. It shows its pressed plus while the mouse
// is down on it; a click is btnAddClick, which the main window turns into a
// new record on the current tab. The circle's shadow needs room beyond the
// circle: the widget is the circle with a margin around it, cut to the
// circle and its shadow, so that nothing square shows behind it and clicks
// beside it reach what lies beneath.
class TfmNewAdd : public QWidget
{
    Q_OBJECT
public:
    explicit TfmNewAdd(QWidget *parent = nullptr);
    ~TfmNewAdd() override;

    // The circle's diameter, and the room around it for the shadow.
    static constexpr int Size = 60;
    static constexpr int Margin = 10;
    // Puts the circle's top left corner at a point of the parent.
    void PlaceCircle(const QPoint &topLeft);
    // The circle in the parent's coordinates.
    QRect Circle() const;
    bool Pressed() const;

signals:
    void btnAddClick();

private:
    void btnAddMouseDown();
    void btnAddMouseUp();

    std::unique_ptr<Ui::TfmNewAdd> ui;
};
