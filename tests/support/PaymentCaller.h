#pragma once
// A frame that opens the current-account frame over itself as the rental
// form does: a payment for one of its records (the add-payment button), or
// one of the record's entries (a statement row). What the opening control
// hears back (its HandedBack, the saved entry's id in its help context) is
// logged.
#include "FrameHost.h"
#include "InterposerObject.h"
#include "MainList.h"
#include "RecordFrame.h"

#include <QLabel>

class TPaymentCaller : public TRentalFrame
{
public:
    TPaymentCaller(TWindowServices &window, QWidget *parent)
        : TRentalFrame(TFrameKind::Kiralama, window, parent)
    {
        auto *payment = new TSkinFMXButton(this);
        btnOdeme = payment;
        statementRow = new TSkinFMXButton(this);
        TTitle = new QLabel(this);
        for (auto [button, name] : {std::pair{payment, "payment"}, std::pair{statementRow, "row"}})
            connect(button, &TSkinFMXButton::HandedBack, this, [this, button = button, name = name] {
                saved << QString("%1:%2").arg(QLatin1String(name)).arg(button->HelpContext());
            });
    }
    // The add-payment button: a new entry of the customer for the record.
    void Pay(int customer, int record) { Open(btnOdeme, "0", QString::number(customer), record); }
    // A row of the record's statement.
    void OpenRow(int entry, int record) { Open(statementRow, QString::number(entry), "0", record); }

    void Liste(const TListArgs &, TMainListModel &) override {}
    void ArabaListe(TMainListModel &) override {}
    void NewForCar(int) override {}

    TSkinFMXButton *statementRow;
    QStringList saved;

private:
    void Open(QWidget *sender, const QString &entry, const QString &customer, int record)
    {
        Window().OpenSubForm(TFrameKind::Cari, sender);
        if (auto *open = dynamic_cast<TAccountEntryOpen *>(Window().Host().Frame(TFrameKind::Cari)))
            open->OpenEntry(sender, entry, customer, QString::number(record));
    }
};
