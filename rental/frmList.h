#pragma once
#include "RecordFrame.h"

#include <memory>

namespace Ui {
class TfmList;
}
class QLabel;
class TMainListView;

// The reports of tabs 11 to 14: the day's cash report, the rental income
// by car and of one car, the monthly account summary and one month's
// account movements, and the rentals of a range behind the calendar. The
// first level of a report fills the main window's list, a drill-down the
// frame's own list. Everything comes from the database's list procedures;
// totals are summed exactly; the frame writes nothing.
class TfmList : public TReportFrame
{
    Q_OBJECT
public:
    TfmList(TWindowServices &window, QWidget *parent);
    ~TfmList() override;

    QLabel *Title;          // the report's name
    QLabel *ETitle;         // its period or subject
    TMainListView *Liste;   // the drill-down
    QAbstractButton *btnGeri;

    void Show() override;
    void Hide() override;

    // A report listed in the main list drops the frame's own list: that
    // one belonged to a row of the list before, and the frame stays shown
    // from one report tab to the next.
    void KasaRaporu(int user, TMainListModel &list) override;
    void KiraGelirleri(TMainListModel &list) override;
    void KiraGelirliste(const QString &carId) override;
    void AylikCari(TMainListModel &list, const QDate &first, const QDate &last) override;
    void AylikCariRapor(const QDate &first, const QDate &last) override;
    void KiralamaDetay(const QString &first, const QString &last, const QString &car) override;
    void SetTitle(const QString &text) override;
    void ClearETitle() override;
    void SetETitle(const QString &text) override;

private:
    TMainListModel &Own() const;

    std::unique_ptr<Ui::TfmList> ui;
    TWindowServices &m_window;
};
