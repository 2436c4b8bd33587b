#pragma once
// A frame that opens the current-account frame over itself as the rental
// form does: a payment for one of its records (the add-payment button), or
// one of the record's entries (a statement row). What comes back through
// SubFormSaved is logged.
#include "FrameHost.h"
#include "MainList.h"
#include "RecordFrame.h"

#include <QLabel>
#include <QPushButton>

class TPaymentCaller : public TRentalFrame
{
public:
    TPaymentCaller(TWindowServices &window, QWidget *parent)
        : TRentalFrame(TFrameKind::Kiralama, window, parent)
    {
        btnOdeme = new QPushButton(this);
        statementRow = new QWidget(this);
        TTitle = new QLabel(this);
    }
    // The add-payment button: a new entry of the customer for the record.
    void Pay(int customer, int record) { Open(btnOdeme, "0", QString::number(customer), record); }
    // A row of the record's statement.
    void OpenRow(int entry, int record) { Open(statementRow, QString::number(entry), "0", record); }

    void SubFormSaved(QWidget *field, int id) override
    {
        saved << QString("%1:%2").arg(field == btnOdeme ? "payment" : field == statementRow ? "row" : "other").arg(id);
    }
    void Liste(const TListArgs &, TMainListModel &) override {}
    void ArabaListe(TMainListModel &) override {}
    void NewForCar(int) override {}

    QWidget *statementRow;
    QStringList saved;

private:
    void Open(QWidget *sender, const QString &entry, const QString &customer, int record)
    {
        Window().OpenSubForm(TFrameKind::Cari, sender);
        if (auto *open = dynamic_cast<TAccountEntryOpen *>(Window().Host().Frame(TFrameKind::Cari)))
            open->OpenEntry(sender, entry, customer, QString::number(record));
    }
};
