#include "anaFrm.h"

#include "DBModul.h"
#include "ui_anaFrm.h"

Tafrm::Tafrm(TDMod &dmod, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::Tafrm>())
    , m_dmod(dmod)
{
    ui->setupUi(this);
    // Message 1 is the caption's lead ("Quelvarin Management -").
    setWindowTitle(m_dmod.Lang.Message(1).trimmed());
}

Tafrm::~Tafrm() = default;
