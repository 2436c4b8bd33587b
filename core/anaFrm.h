#pragma once
#include <QMainWindow>

#include <memory>

namespace Ui {
class Tafrm;
}
class TDMod;

// The main window. For now it hosts the start screen only; the frames, the
// list column and the icon menu are placed into its panel.
class Tafrm : public QMainWindow
{
    Q_OBJECT
public:
    explicit Tafrm(TDMod &dmod, QWidget *parent = nullptr);
    ~Tafrm() override;

private:
    std::unique_ptr<Ui::Tafrm> ui;
    TDMod &m_dmod;
};
