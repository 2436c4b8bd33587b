/*
 * Turns the actions of the settings pages into request lines. Support site, password change and
 * account deletion go through m_lines and hand their reply back to the caller; rights, user list,
 * settings and account slots go straight to the channel and return nothing. The static payload
 * builders hold the text format apart from the sending.
 */
#include "SettingsRequests.h"

#include "AccountSlots.h"
#include "BuildSettings.h"
#include "RequestChannel.h"
#include "RequestLine.h"

TSettingsRequests::TSettingsRequests(TSyncContext &ctx, TRequestChannel &channel)
    : m_ctx(ctx), m_channel(channel), m_lines(ctx, channel)
{
}

TAccountReply TSettingsRequests::SupportSite(int language)
{
    return m_lines.General(OperationCode(TOperation::SupportSiteRequest), QString::number(language));
}

// The change is appended to the user id: 12 with Admin gives "12; yetki=10 ". Role and state are
// separate columns, so one call sets one of them.
QString TSettingsRequests::UserRightsPayload(qlonglong uid, TUserRight right)
{
    const char *change = "";
    switch (right) {
    case TUserRight::Admin: change = "; yetki=10 "; break;
    case TUserRight::User: change = "; yetki=1 "; break;
    case TUserRight::Active: change = "; durum=1 "; break;
    case TUserRight::Passive: change = "; durum=-1 "; break;
    }
    return QString::number(uid) + QLatin1String(change);
}

void TSettingsRequests::UserRightsChange(qlonglong uid, TUserRight right)
{
    m_channel.NetGenel(OperationCode(TOperation::UserRightsChange), UserRightsPayload(uid, right));
}

void TSettingsRequests::ReloadUsers(bool fresh)
{
    m_channel.GetDBUserNet(fresh);
}

// The line is put together here because its password field carries the old password passed in, not
// SessionPass.
TAccountReply TSettingsRequests::PasswordChange(const QString &newPassword, const QString &oldPassword)
{
    return m_lines.Send(TRequestLine{OperationCode(TOperation::PasswordChange), RequestTag10(), m_ctx.SessionFID,
                             RequestTag10(), newPassword, m_ctx.SessionUID, oldPassword}
                    .Text());
}

bool TSettingsRequests::PasswordChanged(const TAccountReply &reply)
{
    return reply.Is(QStringLiteral("1")) || reply.Is(QStringLiteral("10"));
}

// The payload is a code fixed at build time, and the session's own identity says which account is
// meant.
TAccountReply TSettingsRequests::AccountDeletion()
{
    return m_lines.Send(TRequestLine{OperationCode(TOperation::AccountDeletion), RequestTag10(), m_ctx.SessionFID,
                             RequestTag10(), QString::fromLatin1(BuildSettings::AccountDeletionCode),
                             m_ctx.SessionUID, m_ctx.SessionPass}
                    .Text());
}

// A column X with the text 5 gives "X = '5' WHERE ID=1".
QString TSettingsRequests::SettingPayload(TSettingColumn column, const QString &plain)
{
    return SettingColumnName(column) + QStringLiteral(" = '") + plain + QStringLiteral("' WHERE ID=1");
}

void TSettingsRequests::SettingUpdate(TSettingColumn column, const QString &plain)
{
    m_channel.NetGenelUpdate(QLatin1String(SettingsTable), SettingPayload(column, plain));
}

void TSettingsRequests::AccountSlotUpdate(const TAccountSlot &slot)
{
    m_channel.NetGenelUpdate(QLatin1String(AccountsTable), TAccountSlots::UpdatePayload(slot));
}
