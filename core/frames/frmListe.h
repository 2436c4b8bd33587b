#pragma once
#include "PickerFilter.h"
#include "PickerSources.h"
#include "RecordFrame.h"

#include <QPointer>

#include <memory>

namespace Ui {
class TfmListe;
}
class TMainListView;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXTimeEdit;

// The generic picker: lists what the opening control's Tag asks for
// (customers, cars of a period, places, accounts, countries, histories,
// statements), writes the chosen row's text and id into that control and
// hands the choice to the opening form's own action. Footer rows open the
// record forms for a new customer, car or place.
class TfmListe : public TPickerFrame
{
    Q_OBJECT
public:
    TfmListe(TWindowServices &window, QWidget *parent);
    ~TfmListe() override;

    void Open(QWidget *sender, const TPickerArgs &args, TPickerAction onChoice) override;
    void fopenGenel(QWidget *sender) override;
    void Exit() override { fexit(); }
    void fexit();

    void ListClickItem(int row);
    void edtAramaChange(const QString &text);
    void btnAramaClick();
    void edtClosePicker();

    // The opening control; not owned.
    QPointer<QWidget> ESender;
    // 1 while open, -1 in place-editing mode, else 0.
    int Tag = 0;

    int Code() const { return m_code; }
    const QVector<TPickerRow> &Rows() const { return m_rows; }
    TMainListView *List() const;
    TSkinFMXEdit *edtArama() const;
    QWidget *lTarih() const;
    TSkinFMXDateEdit *edtTarih1() const;
    TSkinFMXTimeEdit *edtSaat1() const;
    TSkinFMXDateEdit *edtTarih2() const;
    TSkinFMXTimeEdit *edtSaat2() const;
    // Rows left visible by the typed filter.
    bool RowShown(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The keyboard's way into the rows: the list takes the focus with the
    // first record row current.
    void FocusList();
    TPickerSources Sources() const;
    void Fill(const TPickerList &list);
    void SetPeriod(const QDateTime &from, const QDateTime &to);
    QDateTime PeriodFrom() const;
    QDateTime PeriodTo() const;
    void PlaceCheck(int placeId, QWidget *sender);

    std::unique_ptr<Ui::TfmListe> ui;
    TWindowServices &m_window;
    int m_code = 0;
    TPickerArgs m_args;
    TPickerAction m_onChoice;
    QVector<TPickerRow> m_rows;
    TPickerFilter m_filter;
    // The window's sub-form state when the picker opened, given back on a
    // choice: a picker over a sub-form leaves it open.
    TSubFormState m_subFormUnder = TSubFormState::None;
};

// Makes the picker the frame host's frame of its kind.
void RegisterPickerFrame(TFrameFactory &factory = ProgramFrames());
