/*
 * Runs a deletion as a chain of steps in which a failing step ends the chain through done with its
 * own outcome. The local row goes last, since a refusal by the server must leave it in place.
 * Nothing is kept between calls; the callback carries what the later steps need.
 */
#include "RecordDeletion.h"

#include "Database.h"
#include "Platform.h"
#include "RequestChannel.h"
#include "SyncTables.h"

namespace {

constexpr int MsgDependents = 84; // "Related to the Number of Registration"
constexpr int MsgDeleteQuestion = 85; // "Should Registration be cleaned?"

} // namespace

TRecordDeletion::TRecordDeletion(TSyncContext &ctx, TRequestChannel &channel)
    : m_ctx(ctx)
    , m_channel(channel)
{
}

void TRecordDeletion::Delete(int tab, int recordType, const QString &id, std::function<void(const TResult &)> done)
{
    const TSyncTable *table = SyncTableByCode(recordType);
    const std::optional<qlonglong> key = WholeNumber(id);
    // The number is bound in the local statements, while the server gets the id as text.
    if (!table || !IdAboveZero(id) || !key) {
        done({TOutcome::Refused, {}});
        return;
    }
    const QString count = m_ctx.Db.QueryScalar(QStringLiteral("SELECT DURUM FROM KAYITNO(?, ?)"), {tab, *key});
    // A failed count ("x") is no "0" either: nothing is deleted.
    if (count != QLatin1String("0")) {
        const QString text = count + QLatin1Char(' ') + m_ctx.Message(MsgDependents);
        m_ctx.Platform.ShowMessage(text);
        done({TOutcome::Dependents, text});
        return;
    }
    const QString name = QString::fromLatin1(table->Name);
    const qlonglong rowId = *key;
    // The callback owns copies of name, ids and done, so it does not depend on the locals of
    // Delete; this object must still exist when the answer comes.
    m_ctx.Platform.AskYesNo(m_ctx.Message(MsgDeleteQuestion),
                            [this, name, id, rowId, done = std::move(done)](bool yes) {
                                if (!yes) {
                                    done({TOutcome::Declined, {}});
                                    return;
                                }
                                // NetDelete gives "0" without a connection and an empty text for a
                                // repeat inside the duplicate window; both end as Refused.
                                if (m_channel.NetDelete(name, id) != ServerDeleted) {
                                    done({TOutcome::Refused, {}});
                                    return;
                                }
                                const QString sql = QStringLiteral("DELETE FROM ") + name + QStringLiteral(" WHERE ID=?");
                                done({m_ctx.Db.ExecuteSql(sql, {rowId}) == SqlOk ? TOutcome::Deleted
                                                                               : TOutcome::LocalFailed,
                                      {}});
                            });
}
