#pragma once
#include "PlaceImport.h"
#include "PlaceRecord.h"
#include "RecordFrame.h"

#include <memory>

namespace Ui {
class TfmKonum;
}
class QGraphicsEffect;
class TSkinFMXCheckBox;
class TSkinFMXEdit;
class TSkinFMXMemo;
struct TPickerChoice;

// The delivery location form, a sub-form only: the location picker of the
// rental and transfer forms opens it for their place field (ESender), for a
// new location (the lowest empty TYER row) or for an existing one (to
// complete or edit it). Title, country, state and city from the place
// tables, a position, an address and whether cars are handed over here. It
// has no record type and no upload of its own: the save goes out as a
// general-table update and the local row changes only on the server's "1"
// (TPlaceSave); then the calling field gets the title and the row's id and
// the form closes. Typing here starts no edit mode of the window; its save
// and cancel buttons show from the start.
//
// The place tables are filled on demand by the place import: the countries
// when the form opens and has none, a country's states on its pick, a
// state's cities on its pick.
class TfmKonum : public TRecordFrame
{
    Q_OBJECT
public:
    TfmKonum(TWindowServices &window, QWidget *parent);
    ~TfmKonum() override;

    TSkinFMXEdit *edttitle;
    TSkinFMXEdit *edtUlke;   // Tag 8: the countries
    TSkinFMXEdit *edtSehir;  // Tag 9: the states of the country
    TSkinFMXEdit *edtIlce;   // Tag 10: the cities of the state
    TSkinFMXEdit *edtKonum;
    TSkinFMXMemo *edtNotlar;
    TSkinFMXCheckBox *cbTeslimat;
    QGraphicsEffect *efTitle, *efUlke, *efSehir, *efIlce;

    void Show() override;
    void Hide() override;
    void DetayGetir(const QString &id, const QString &second = QString()) override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void fopenYeni(QWidget *sender) override;
    // Save (btnKaydet), for a new location and an existing one alike.
    void cNew() override;
    // Close without saving (btncancel, the back key): the calling field is
    // emptied.
    void cCancel() override;
    void btncancel2Click() override;

    // After a country ("2") or a state ("3") was picked: its level below is
    // fetched when it is missing locally.
    void LocalGetDB(TPlaceLevel::TKind level);
    // Whether this opening fills an empty row (a new location).
    bool NewPlace() const { return m_newPlace; }

public slots:
    void edtUlkeClick();
    void edtSehirClick();
    void edtIlceClick();
    // Title := the prompt of the field entered.
    void edtEnter(QWidget *field);

protected:
    void ClearControls() override;
    void Checks() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenPicker(TSkinFMXEdit *field);
    void PlacePicked(const TPickerChoice &choice);
    // The names of the chosen places whose fields are still empty.
    void FillPlaceNames();
    void PlacesImported(const TPlaceLevel &level, int inserted);
    TPlaceValues Values() const;
    // Leaves the form: hidden, the window out of sub-form mode.
    void Close();

    std::unique_ptr<Ui::TfmKonum> ui;
    bool m_newPlace = false;
};
