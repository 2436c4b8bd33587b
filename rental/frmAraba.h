#pragma once
#include "RecordFrame.h"

#include <memory>
#include <optional>

namespace Ui {
class TfmAraba;
}
class QGraphicsEffect;
class QLabel;
class TSkinFMXButton;
class TSkinFMXComboBox;
class TSkinFMXEdit;
class TSkinFMXMemo;
class TSkinFMXPanel;

// The cars (tab 2): code, brand and model from the catalogue, plate, class,
// gearbox, owner kind, active or passive, the four daily price tiers, the
// daily cost, seats, bags, model year, fuel, the three kilometre counters,
// a description and a note. It also opens as a sub-form for a car field of
// another frame (the picker's "Add new car record." row, the rental's car
// button) and hands the saved car back to that field.
//
// A new car's insert carries no counters: once the insert is written
// locally with the server's id, they follow in an update of their own
// (TakeFollowUp), and only then does a calling field get the car, so that
// the rental reads the car's odometer as it is stored.
class TfmAraba : public TRecordFrame
{
    Q_OBJECT
public:
    static constexpr int RecordType = 1;
    // What the columns keep (ACIKLAMA and NOTU are VARCHAR(100)).
    static constexpr int DescriptionLimit = 100;
    static constexpr int NoteLimit = 100;

    // Codes of the button groups (their panels' Tag).
    enum TGearbox { GearManual = 1, GearAutomatic = 2 };
    enum TCarState { StateActive = 0, StatePassive = 4 };
    enum TOwnerKind { OwnerCompany = 1, OwnerRentedIn = 2, OwnerFleet = 3 };

    TfmAraba(TWindowServices &window, QWidget *parent);
    ~TfmAraba() override;

    TSkinFMXEdit *edtKodu;
    TSkinFMXComboBox *cbMarka;
    TSkinFMXComboBox *cbModel;
    TSkinFMXEdit *edtModel;
    TSkinFMXEdit *edtPlaka;
    TSkinFMXComboBox *edtSinif;
    TSkinFMXPanel *pnlFites;
    TSkinFMXButton *rbManuel;
    TSkinFMXButton *rbVAuto;
    TSkinFMXPanel *pnlDurum;
    TSkinFMXButton *rbDurum;
    TSkinFMXButton *rbPasif;
    TSkinFMXPanel *pnlTipi;
    TSkinFMXButton *rbFirma;
    TSkinFMXButton *rbKiralik;
    TSkinFMXButton *rbFilo;
    TSkinFMXEdit *edtKira;
    TSkinFMXEdit *edtKira7;
    TSkinFMXEdit *edtKira15;
    TSkinFMXEdit *edtKira30;
    TSkinFMXEdit *edtKiraMaliyet;
    TSkinFMXEdit *edtKisi;
    TSkinFMXEdit *edtBagaj;
    TSkinFMXEdit *edtYili;
    TSkinFMXComboBox *edtYakit;
    TSkinFMXEdit *edtKM;
    TSkinFMXEdit *edtKMB;
    TSkinFMXEdit *edtKML;
    TSkinFMXEdit *edtAciklama;
    TSkinFMXMemo *edtNotlar;
    QWidget *pnl0;
    QLabel *edtDurum;
    TSkinFMXButton *btnArabaDetay;
    QGraphicsEffect *efKodu, *efModel, *efPlaka, *efKira, *efKira7, *efKira15, *efKira30;

    // The catalogue id of the model shown (edtModel's hint); empty for none.
    QString ModelId() const { return m_modelId; }

    void Show() override;
    void Hide() override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void cNew() override;
    void FocusFirstField() override;

public slots:
    void cbMarkaChange();
    void cbModelChange();
    // A click in one of the three button groups.
    void GroupButtonClick(TSkinFMXPanel *group, int code);
    // Entering and leaving the price, cost and counter fields.
    void edtSayiPEnter(TSkinFMXEdit *field);
    void edtsayiPExit(TSkinFMXEdit *field);
    void edtKMLExit(TSkinFMXEdit *field);
    // Leaving the daily price fills the empty longer tiers.
    void edtKiraExit();
    void edtEnter(QWidget *field);
    void btnArabaDetayClick();

protected:
    TRecordColumns Columns() override;
    QString ExtraColumns() const override;
    void ClearControls() override;
    void FillControls(const TListResult &row) override;
    void Checks() override;
    void RefreshList() override;
    QString SubFormName() const override;
    void NothingChanged() override;
    QString TakeFollowUp() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The brand list of the lookup caches, once they hold it.
    void FillBrands();
    void ShowModelText(bool shown);
    QList<TSkinFMXEdit *> PriceFields() const;
    QList<TSkinFMXEdit *> CounterFields() const;

    std::unique_ptr<Ui::TfmAraba> ui;
    QString m_modelId;
    // The counters of the new car being saved, as the follow-up's SET list
    // ("KM=…,KMB=…,KML=…,"), until its insert has completed.
    QString m_counters;
};
