#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class TfmNewAdd;
}

// The round floating add button. It shows its pressed plus while the mouse
// is down on it; a click is btnAddClick, which the main window turns into a
// new record on the current tab.
class TfmNewAdd : public QWidget
{
    Q_OBJECT
public:
    explicit TfmNewAdd(QWidget *parent = nullptr);
    ~TfmNewAdd() override;

    static constexpr int Size = 60;
    bool Pressed() const;

signals:
    void btnAddClick();

private:
    void btnAddMouseDown();
    void btnAddMouseUp();

    std::unique_ptr<Ui::TfmNewAdd> ui;
};
