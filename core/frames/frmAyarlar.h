#pragma once
#include "RecordFrame.h"
#include "SettingsRows.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class TfmAyarlar;
}
class QAbstractButton;
class QLineEdit;
class QListWidgetItem;
class QRadioButton;
class TSettingsRequests;

// The settings frame, shown in the main window's panel from the icon menu
// (the list of settings, or the page on adding a user or device) and from
// the cash box (its accounts). Its pages (TABAyar, no visible headers):
//   0 the settings list: language, support links, user rights, password,
//     remember password, the kilometre allowances and the extras' prices,
//     the company code, privacy, the account deletion;
//   3 the password change, 4 the users' rights, 7 the languages,
//   10 the privacy policy, 11 adding a user or device, 12 the cash accounts.
// The number fields are saved one by one as the user leaves them: locally
// first, then as a general-table update the server hands on. A new language
// is stored and the program ends; it speaks the language at the next start.
// Rights, passwords and the deletion are the server's to decide; the
// deletion resets this device to a first start (the language kept).
class TfmAyarlar : public TSettingsFrame
{
    Q_OBJECT
public:
    enum Page {
        PageList = 0, PagePassword = 3, PageUsers = 4, PageLanguages = 7, PagePrivacy = 10, PageNewUser = 11,
        PageAccounts = 12
    };
    // What a user row of the rights list keeps besides its text.
    enum UserItemRole { UserIdRole = Qt::UserRole, UserYetkiRole, UserDurumRole, UserEmailRole };
    // What an account row keeps: the slot's id.
    static constexpr int SlotIdRole = Qt::UserRole;

    TfmAyarlar(TWindowServices &window, QWidget *parent);
    ~TfmAyarlar() override;

    void fopen(int page) override;

    // The list page and the navigation.
    void SettingsList1ItemClick(QAbstractButton *entry);
    void btnGeriClick();
    void Switch1Click(bool on);
    void edtedtEnter(QLineEdit *field);
    void edtedtExit(QLineEdit *field);

    // Languages and links.
    void rbClick(QRadioButton *radio);
    void lblSatinAlClick();
    void ListBoxItem2Click();
    void ImageClick(QAbstractButton *image);
    void lblWebsiteClick();

    // Users' rights.
    void UserListe();
    void lbYetkiItemClick(QListWidgetItem *item);
    void cbyetkiChange(int index);
    void edtDurumSwitch(bool on);

    // Cash accounts.
    void ListeHesap();
    void lbHesapItemClick(QListWidgetItem *item);
    void rbKasaChange();
    void cbHesaplarEnter();
    void btnHEkleClick(QObject *sender);

    // Password and account deletion.
    void btnPasKaydetClick();
    void _lbl1Click();

    int Page() const;
    void SetPage(int page);
    Ui::TfmAyarlar &Ui() const { return *ui; }

    // The page the last fopen opened.
    int SettingsPageOpened = PageList;
    // The trimmed text of the number field being edited, as it was entered.
    QString SettingValueOnEnter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDMod &DMod() const;
    TSettingsRequests *Requests();
    QString Message(int n) const;
    QString Caption(int n) const;
    std::optional<TSettingColumn> ColumnOf(const QLineEdit *field) const;
    void LoadListPage();
    void OpenNewUserPage();
    void OpenAccountsPage();
    void OpenLanguagesPage();
    void ReloadUsersAfterChange();
    void HideAccountEditor();
    void DeleteAccount();

    std::unique_ptr<Ui::TfmAyarlar> ui;
    TWindowServices &m_window;
    std::unique_ptr<TSettingsRequests> m_requests;
    QList<std::pair<QLineEdit *, TSettingColumn>> m_fields;
    QList<QRadioButton *> m_radios;
    // The rights panel is being filled: its handlers do nothing (pYetki's
    // Tag).
    bool m_fillingRights = false;
    // The user chosen in the rights list (lblusers' Tag), 0 for none.
    qlonglong m_user = 0;
    // The cash account slot in the editor (edtHesap's Tag).
    int m_slot = 0;
};

// Makes the settings frame the frame host's frame of its kind.
void RegisterSettingsFrame(TFrameFactory &factory = ProgramFrames());
