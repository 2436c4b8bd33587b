#pragma once
#include "MainList.h"
#include "MoneyQueries.h"

#include <QLocale>
#include <QString>
#include <QVector>

struct TLanguageLists;

// The rows and texts of the money screens, made from the lines of their
// statements (MoneyQueries.h): pure functions, no database, no widgets.
//
// Where the texts of a row go, by the template that paints its kind in the
// main list (MainListDelegate.h):
//   itemCari (sitItem4)        Caption the name, Detail the date, Details[0] the amount
//   itemKasa2 (sitSearchBar)   Caption the text, Detail the amount
//   itemKasa (sitItem3)        Details[0] in, Details[1] out, Details[2] the difference
//   itemToplam (sitItem2)      Caption, Details[0] - Details[1] = Details[2], Details[3] beside the caption
//   itemToplamlar (sitFooter)  Details[0] - Details[1] = Details[2]
//   itemDetay (sitDefault)     Caption and Details[0] above, Detail and Details[1] below
// and in a frame's statement list (StatementListDelegate.h): Details[0] the
// date, Details[1] the amount, Details[2] the running balance.

// --- Current accounts ------------------------------------------------------

// The customer's balance label: "0 Balance", "1,250.00 Debtee" (the
// customer owes), "1,250.00 Payee" (the company owes the customer).
QString CustomerBalanceText(const TMoney &balance, const TLanguageLists &lists);
// What a payment for a record is prefilled with: the amount still owed for
// it (an open amount below 0), else nothing.
QString OpenAmountText(const TMoney &open);
// The linked rental's label: "3 D Fiat Egea 34 AB 12".
QString LinkedRentalText(const TLinkedRental &rental);

// The statement list of the account frame (CList): credit rows sitItem2,
// debit rows sitItem3; the closing balance line by which side is larger,
// with the balance as its amount.
QVector<TListRow> StatementRows(const QVector<TStatementLine> &lines);
// The account list of a range: a "SEARCH RESULTS" header when searched,
// then a header wherever a new group (1, 3, 4) begins.
QVector<TListRow> AccountListRows(const QVector<TAccountListLine> &lines, bool searched,
                                  const TLanguageLists &lists);
// The Turkish word of an entry kind that the search list shows in every
// language.
QString EntryKindWord(int kind);
QVector<TListRow> EntrySearchRows(const QVector<TEntrySearchLine> &lines, const TLanguageLists &lists);

// --- Cash box ----------------------------------------------------------------

// The account's balance label: "0.00", "150.00 Cash Outflow", "150.00 Cash
// Inflow".
QString CashBalanceText(const TMoney &balance, const TLanguageLists &lists);
QVector<TListRow> CashTotalsRows(const QVector<TCashTotalsLine> &lines, const TLanguageLists &lists);
QVector<TListRow> CashSearchRows(const QVector<TCashSearchLine> &lines, const TLanguageLists &lists);

// --- Reports -----------------------------------------------------------------

// The report's period under its title: a line break, "dd.mm.yyyy -
// dd.mm.yyyy".
QString ReportPeriod(const QDate &first, const QDate &last);
QVector<TListRow> CashReportRows(const QVector<TCashReportLine> &lines, const TLanguageLists &lists);
// The income per car, and under it (when anything was earned) the totals
// and the names of the three columns.
QVector<TListRow> CarIncomeRows(const QVector<TCarIncomeLine> &lines, const TLanguageLists &lists);
// The rentals of one car, always closed by the totals, zeros included.
QVector<TListRow> RentalIncomeRows(const QVector<TRentalIncomeLine> &lines, const TLanguageLists &lists);
// "1-31.03.2024 March": the month's days and its name in locale; a month
// outside 1 to 12 has no name.
QString MonthCaption(const TMonthLine &line, const QLocale &locale);
QVector<TListRow> MonthRows(const QVector<TMonthLine> &lines, const TLanguageLists &lists, const QLocale &locale);
// The account movements of a month: credit rows sitItem3, debit rows
// sitItem4 (the report frame's list paints them as credit and debit).
QVector<TListRow> MonthMovementRows(const QVector<TStatementLine> &lines, const TLanguageLists &lists);
// The rentals behind the calendar: the start and end in the program's
// date-time form, the state named in the language.
QVector<TListRow> RentalDetailRows(const QVector<TRentalDetailLine> &lines, const TLanguageLists &lists);
// The start and end of a rental detail's text ("dd.mm.yyyy hh:nn  -
// dd.mm.yyyy hh:nn"), empty when the text holds no two date-times.
QString RentalDetailPeriod(const QString &text);
