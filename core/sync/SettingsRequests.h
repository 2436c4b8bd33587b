#pragma once
#include "AccountRequests.h"
#include "SettingsRows.h"

class TRequestChannel;
struct TAccountSlot;

// What a user's rights change sets: the role or the state.
enum class TUserRight {
    Admin,   // administrator (10)
    User,    // user (1)
    Active,  // may log in (1)
    Passive, // may not (-1)
};

// The requests of the settings pages, on the main thread's request channel;
// each blocks until its reply has come. The server decides the rights, the
// passwords and the deletion; the settings and the cash accounts go out as
// general-table updates that the server hands on to the company's other
// devices.
class TSettingsRequests
{
public:
    // General table codes of the updates.
    static constexpr const char *AccountsTable = "7";
    static constexpr const char *SettingsTable = "9";

    TSettingsRequests(TSyncContext &ctx, TRequestChannel &channel);

    // The address of the support site for a language ("s").
    TAccountReply SupportSite(int language);
    // A user's new role or state ("l"); the reply is not read.
    void UserRightsChange(qlonglong uid, TUserRight right);
    // The company's users again; fresh bypasses the duplicate window (the
    // list asked for again right after a change).
    void ReloadUsers(bool fresh);
    // The session user's password ("r", the old password in the password
    // field); "1" or "10" means changed.
    TAccountReply PasswordChange(const QString &newPassword, const QString &oldPassword);
    static bool PasswordChanged(const TAccountReply &reply);
    // The deletion of the company's account ("t"); "Ok" means deleted.
    TAccountReply AccountDeletion();
    // A settings column of the row ID 1 (code 9) and a cash account slot
    // (code 7); the replies are not read.
    void SettingUpdate(TSettingColumn column, const QString &plain);
    void AccountSlotUpdate(const TAccountSlot &slot);

    // The payloads and lines as the server reads them.
    static QString UserRightsPayload(qlonglong uid, TUserRight right);
    static QString SettingPayload(TSettingColumn column, const QString &plain);

private:
    TSyncContext &m_ctx;
    TRequestChannel &m_channel;
    TAccountRequests m_lines;
};
