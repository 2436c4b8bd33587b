/*
 * Edits one customer record and fills the customer lists. FillControls puts a database row into
 * the fields, their change signals report to TrackChange, and Checks and Columns give the base
 * class the tests and the column values for a save. The event filter sends focus changes to the
 * enter and exit methods, which keep the title line, and navigation keys to edtDown. Two pieces of
 * state tie these together: m_warnings holds the open doubts about id and e-mail, and OpenFrm
 * decides whether a change of the licence text counts as one by the user.
 */
#include "frmMusteri.h"
#include "ui_frmMusteri.h"

#include "CustomerQuery.h"
#include "DBModul.h"
#include "FrameCaptions.h"
#include "FrameHost.h"
#include "MainList.h"
#include "Platform.h"
#include "RentalStats.h"
#include "SqlText.h"
#include "TabTable.h"
#include "TextChecks.h"

#include <QKeyEvent>

namespace {

// The random numbers of a customer code lie in 0 .. CodeRandomBound - 1.
constexpr quint32 CodeRandomBound = 1000;
constexpr int CodeNameCharacters = 4;
// The warnings of the id and e-mail fields, and the phone format, are those
// of the Turkish interface only.
constexpr int TurkishLanguage = 1;
// Message 150: the headings of a driving licence, lines joined with "Æ".
constexpr int LicenceTemplate = 150;

} // namespace

QString CustomerCode(const QString &name, quint32 first, quint32 second)
{
    // The name is trimmed before it is cut, so leading blanks do not use up the four characters.
    // The numbers are not padded: 0, "Al" and 7 give 0Al7, and with numbers up to 999 a code has
    // at most 3 + 4 + 3 = 10 characters.
    return QString::number(first) + name.trimmed().left(CodeNameCharacters) + QString::number(second);
}

TfmMusteri::TfmMusteri(TWindowServices &window, QWidget *parent)
    : TRecordFrame(TFrameKind::Musteri, window, parent), ui(std::make_unique<Ui::TfmMusteri>())
{
    ui->setupUi(this);
    edtAdi = ui->edtAdi;
    edtVNo = ui->edtVNo;
    edtVDaire = ui->edtVDaire;
    edtTel1 = ui->edtTel1;
    edtTel2 = ui->edtTel2;
    edtAdres = ui->edtAdres;
    edtEposta = ui->edtEposta;
    edtEhliyet = ui->edtEhliyet;
    edtNotlar = ui->edtNotlar;
    pnl0 = ui->pnl0;
    edtDurum = ui->edtDurum;
    btnDetay = ui->btnDetay;
    btnKaydet = ui->btnKaydet;
    btnEdit = ui->btnEdit;
    btncancel = ui->btncancel;
    btnGeri = ui->btnGeri;
    btnKaydet2 = ui->btnKaydet2;
    btncancel2 = ui->btncancel2;
    TTitle = ui->TTitle;
    Title = ui->Title;
    fmAlt = ui->fmAlt;
    // Glows exist for just the five fields that Checks can reject; a new check on another field
    // needs its own glow here.
    efAdi = AddGlow(edtAdi);
    efVNo = AddGlow(edtVNo);
    efTel1 = AddGlow(edtTel1);
    efTel2 = AddGlow(edtTel2);
    efEposta = AddGlow(edtEposta);
    BindRecord(RecordType, QStringLiteral("MUSTERI"));

    btnGeri->hide();
    const TLanguageLists &lists = Window().DMod().Lang;
    // Buttons are not among the classes translated here, which is why btnDetay gets its caption by
    // hand.
    TranslateFrameCaptions(this, lists, TCaptionClass::Label | TCaptionClass::Edit);
    // The detail button reads the same in every language, Turkish included.
    btnDetay->setText(lists.Caption(88));

    // The address is a single-line edit with QLineEdit's own limit. QPlainTextEdit has no such
    // limit, so the memos bring their own SetMaxLength.
    edtAdres->setMaxLength(MemoLimit);
    edtEhliyet->SetMaxLength(MemoLimit);
    edtNotlar->SetMaxLength(MemoLimit);

    // Looks up the single-line edits by type, so one added to the form is tracked and filtered
    // without a change here. For the arrow keys and the tab order it must also be entered in
    // FieldOrder.
    for (TSkinFMXEdit *edit : findChildren<TSkinFMXEdit *>()) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { TrackChange(edit->Changed()); });
        edit->installEventFilter(this);
    }
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, [this] { TrackChange(edtNotlar->Changed()); });
    // The licence memo has its own slot because its text can also come from the template, which
    // must not count as a change.
    connect(edtEhliyet, &QPlainTextEdit::textChanged, this, &TfmMusteri::edtEhliyet0ChangeTracking);
    for (TSkinFMXMemo *memo : {edtEhliyet, edtNotlar})
        memo->installEventFilter(this);

    connect(btnKaydet, &QAbstractButton::clicked, this, [this] { cNew(); });
    connect(btnEdit, &QAbstractButton::clicked, this, [this] { cEdit(); });
    connect(btncancel, &QAbstractButton::clicked, this, [this] { cCancel(); });
    connect(btnKaydet2, &QAbstractButton::clicked, this, [this] { btnKaydet2Click(); });
    connect(btncancel2, &QAbstractButton::clicked, this, [this] { btncancel2Click(); });
    connect(btnDetay, &QAbstractButton::clicked, this, &TfmMusteri::btnDetayClick);

    // Tab and the arrow keys use the same list, so the two orders cannot drift apart. setTabOrder
    // takes pairs, hence the start at 1.
    const QList<QWidget *> order = FieldOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

TfmMusteri::~TfmMusteri() = default;

QList<QWidget *> TfmMusteri::FieldOrder() const
{
    return {edtAdi, edtVNo, edtVDaire, edtTel1, edtTel2, edtEposta, edtAdres, edtEhliyet, edtNotlar};
}

// --- Show and hide --------------------------------------------------------

void TfmMusteri::Show()
{
    // As a sub-form the frame is cleared but the window's list is left alone, since that list
    // belongs to the form that opened this one.
    FormClear();
    if (!Window().SubFormOpen())
        RefreshList();
}

void TfmMusteri::Hide()
{
    SetForm(NewRecordId);
}

void TfmMusteri::FocusFirstField()
{
    edtAdi->setFocus();
}

// --- Clear and load -------------------------------------------------------

void TfmMusteri::ClearControls()
{
    for (TSkinFMXEdit *edit : findChildren<TSkinFMXEdit *>())
        edit->clear();
    edtEhliyet->clear();
    edtNotlar->clear();
    edtDurum->clear();
    // Stays hidden until FillControls finds at least one rental of the loaded customer.
    pnl0->hide();
    btnKaydet2->setEnabled(true);
    // Without this, edtiEnter would go on showing a warning about the customer shown before.
    m_warnings.clear();
}

void TfmMusteri::FillControls(const TListResult &row)
{
    const auto text = [&](const char *column) { return row.Text(QLatin1String(column)); };
    edtAdi->SetEText(text("ADI"));
    edtVNo->SetEText(text("TC"));
    edtVDaire->SetEText(text("VDAIRE"));
    edtTel1->SetEText(text("CEP1"));
    edtTel2->SetEText(text("CEP2"));
    edtAdres->SetEText(text("ADRES"));
    edtEposta->SetEText(text("EMAIL"));
    // The two memo columns hold their lines joined into one text; SplitLines turns it back into
    // separate lines.
    edtEhliyet->SetText(SplitLines(text("EHLIYET")));
    edtNotlar->SetText(SplitLines(text("NOTU")));
    const TRentalStats stats = RentalStatsOf(Db(), TRentalsOf::Customer, row.Value(QStringLiteral("ID")).toInt());
    edtDurum->setText(RentalStatsText(stats));
    pnl0->setVisible(stats.Count > 0);
}

// --- Checks and statement values ------------------------------------------

void TfmMusteri::Checks()
{
    // A name of blanks alone is no name, and nothing else is looked at.
    if (edtAdi->text().trimmed().isEmpty()) {
        Fail(efAdi, Message(51));
        return;
    }
    TCustomerQuery query(Db());
    using F = TCustomerQuery::TUniqueField;
    const struct
    {
        TSkinFMXEdit *field;
        F column;
        QGraphicsEffect *glow;
        int message;
        bool always;
    } checks[] = {
        {edtTel2, F::Phone2, efTel2, 53, false},   // "Telephone is Registered"
        {edtTel1, F::Phone1, efTel1, 58, false},   // "CELL PHONE REGISTERED"
        {edtEposta, F::Email, efEposta, 54, false}, // "E-mail address is already registered"
        {edtVNo, F::IdNumber, efVNo, 55, false},   // "ID REGISTERED"
        {edtAdi, F::Name, efAdi, 57, true},        // "NAME SURNAME EXISTS"
    };
    // The loop does not stop at the first hit: each value already taken calls Fail, in table order
    // with the name last. Empty optional fields are skipped, or a second customer without a phone
    // would count as a duplicate of the first. FormID goes along so that the customer being edited
    // can be told from another one holding the same value.
    for (const auto &check : checks) {
        const QString value = check.field->text().trimmed();
        if ((check.always || !value.isEmpty()) && query.Taken(check.column, value, FormID))
            Fail(check.glow, Message(check.message));
    }
}

TRecordColumns TfmMusteri::Columns()
{
    TRecordColumn tax = TextColumn(QStringLiteral("VERGI"), edtVNo);
    // The id field goes into both columns of a new customer; an update
    // leaves the tax number as it was.
    tax.Changed = {};
    // The value is given as a lambda, so the random numbers are drawn and the name is read when
    // the value is asked for, not when this list is built.
    return {ConstantColumn(QStringLiteral("KODU"),
                           [this] {
                               TPlatform &platform = Window().DMod().Platform();
                               // Drawn in two statements because C++ leaves the evaluation order
                               // of function arguments open; this fixes which number stands in
                               // front of the name.
                               const quint32 first = platform.Random(CodeRandomBound);
                               const quint32 second = platform.Random(CodeRandomBound);
                               return SqlString(CustomerCode(edtAdi->text(), first, second));
                           }),
            // The order in which an update writes the changed columns.
            TextColumn(QStringLiteral("ADI"), edtAdi),
            TextColumn(QStringLiteral("TC"), edtVNo),
            tax,
            TextColumn(QStringLiteral("VDAIRE"), edtVDaire),
            TextColumn(QStringLiteral("CEP1"), edtTel1),
            TextColumn(QStringLiteral("CEP2"), edtTel2),
            TextColumn(QStringLiteral("EMAIL"), edtEposta),
            MemoColumn(QStringLiteral("EHLIYET"), edtEhliyet, MemoLimit),
            TextColumn(QStringLiteral("ADRES"), edtAdres),
            MemoColumn(QStringLiteral("NOTU"), edtNotlar, MemoLimit),
            // The balances and the credit limit are no business of the form.
            ConstantColumn(QStringLiteral("ALACAK"), QStringLiteral("0")),
            ConstantColumn(QStringLiteral("BORC"), QStringLiteral("0")),
            ConstantColumn(QStringLiteral("CARITIPI"), QStringLiteral("0"))};
}

void TfmMusteri::NothingChanged()
{
    // A save with no changed column has nothing to send, so it just ends edit mode.
    LeaveEdit();
}

QString TfmMusteri::SubFormName() const
{
    return edtAdi->text().trimmed();
}

// --- Field hints and warnings ----------------------------------------------

void TfmMusteri::edtiEnter(TSkinFMXEdit *field)
{
    // A warning stays in the title until its field is put right.
    Title->setText(m_warnings.isEmpty() ? field->placeholderText() : m_warnings.last().second);
}

void TfmMusteri::edtiExit(TSkinFMXEdit *field)
{
    const QString text = field->text().trimmed();
    const bool turkish = Window().DMod().DilIndex == TurkishLanguage;
    if (field == edtVNo || field == edtEposta) {
        // An empty field counts as valid, so leaving it blank or emptying it again gives no
        // warning.
        const bool valid = text.isEmpty() || (field == edtVNo ? CheckNationalIdDigits(text) : IsValidEmail(text));
        // The field's own entry goes first, so a field has at most one warning and a renewed one
        // moves to the end, where the title takes its text from.
        m_warnings.removeIf([field](const auto &warning) { return warning.first == field; });
        // Warnings only: they never block a save.
        if (valid)
            Title->clear();
        else if (turkish)
            m_warnings << std::pair{field, field == edtVNo ? QString::fromUtf8("Vergi No Hatalı olabilir")
                                                            : QString::fromUtf8("Email Hatalı olabilir")};
        // Runs after the title may have been cleared: with both fields in doubt, putting the id
        // right brings the e-mail warning back into view.
        if (!m_warnings.isEmpty())
            Title->setText(m_warnings.last().second);
    } else if ((field == edtTel1 || field == edtTel2) && turkish && !text.isEmpty()) {
        // setText fires textChanged, so a number that gets reformatted passes through change
        // tracking like typed text.
        field->setText(FormatPhone(text));
    }
}

void TfmMusteri::edtMEnter(TSkinFMXMemo *memo)
{
    Title->setText(m_warnings.isEmpty() ? (memo == edtEhliyet ? ui->lblEhliyet : ui->lblNotlar)->text()
                                        : m_warnings.last().second);
    if (memo == edtEhliyet && OpenFrm && edtEhliyet->toPlainText().isEmpty()) {
        // The headings of a licence, for the user to fill in; filling them
        // is no change by the user.
        const bool open = OpenFrm;
        // textChanged is emitted inside setPlainText, and edtEhliyet0ChangeTracking returns at
        // once while this is false. The old value is put back right after the fill, or later
        // typing would go untracked.
        OpenFrm = false;
        edtEhliyet->setPlainText(SplitLines(Message(LicenceTemplate)));
        OpenFrm = open;
        edtEhliyet->moveCursor(QTextCursor::End);
    }
    // Taken after the template went in, so the text to compare with is the template itself when
    // the memo was empty, and the stored text otherwise.
    if (memo == edtEhliyet)
        m_licenceEntered = edtEhliyet->toPlainText().trimmed();
}

// The memo is compared in joined form because the message holds its lines joined. Clearing fires
// the change tracking once more; there the empty text differs from m_licenceEntered, and Changed()
// alone decides.
void TfmMusteri::edtMExit(TSkinFMXMemo *memo)
{
    // An untouched template is never saved.
    if (memo == edtEhliyet && JoinLines(edtEhliyet->toPlainText().trimmed()) == Message(LicenceTemplate))
        edtEhliyet->clear();
}

void TfmMusteri::edtEhliyet0ChangeTracking()
{
    if (!OpenFrm)
        return;
    // Blanks at the ends do not count, and typing a letter and deleting it again brings back the
    // entered text, which reports no change.
    const QString text = edtEhliyet->toPlainText().trimmed();
    // The template alone is no change; what the user types into it is.
    TrackChange(text != m_licenceEntered && edtEhliyet->Changed());
}

bool TfmMusteri::edtDown(TSkinFMXEdit *field, int key)
{
    const QList<QWidget *> order = FieldOrder();
    const qsizetype at = order.indexOf(field);
    if (at < 0)
        return false;
    const bool back = key == Qt::Key_Up;
    const bool next = key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!back && !next)
        return false;
    // With nine fields, Down on the address (index 6) goes to the licence memo (7), while Up on
    // the name gives -1 and moves nowhere. The key counts as taken in both cases. The tab reasons
    // make QLineEdit select its whole text on entry, as the Tab key does.
    const qsizetype to = back ? at - 1 : at + 1;
    if (to >= 0 && to < order.size())
        order.at(to)->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

bool TfmMusteri::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<TSkinFMXEdit *>(watched);
    auto *memo = qobject_cast<TSkinFMXMemo *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (edit)
            edtiEnter(edit);
        else if (memo)
            edtMEnter(memo);
        break;
    case QEvent::FocusOut:
        if (edit)
            edtiExit(edit);
        else if (memo)
            edtMExit(memo);
        break;
    case QEvent::KeyPress:
        // Applies to single-line edits alone: in a memo Enter has to start a new line and the
        // arrows have to move the cursor.
        if (edit && edtDown(edit, static_cast<QKeyEvent *>(event)->key()))
            return true;
        break;
    default:
        break;
    }
    // Focus events are only watched. They go on to the base class, so the widgets still get them.
    return TRecordFrame::eventFilter(watched, event);
}

// --- The customer's rentals -------------------------------------------------

void TfmMusteri::btnDetayClick()
{
    ShowHistory(btnDetay, edtAdi);
}

// --- Lists ----------------------------------------------------------------

void TfmMusteri::RefreshList()
{
    // Only the frame the window shows lists into the window's list.
    if (isHidden())
        return;
    Liste(TListArgs(), Window().ListItems());
}

void TfmMusteri::Liste(const TListArgs &args, TMainListModel &list)
{
    // The window's list is shared between frames, so flags another frame has set are reset before
    // this one makes its own change.
    list.Templates().Restore();
    // The names take the whole upper line; the phone stands below.
    list.Templates().AltCaptionVisible = false;
    list.Fill(TCustomerQuery(Db()).ListRows(args.Search, Message(50)));
}

void TfmMusteri::KayitListe(const QString &search, TMainListModel &list)
{
    // Unlike Liste, this leaves AltCaptionVisible as Restore sets it.
    list.Templates().Restore();
    list.Fill(TCustomerQuery(Db()).RecordOrderRows(search, Message(31)));
}
