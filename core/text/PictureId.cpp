#include "PictureId.h"

#include "SqlText.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QDate SerialOrigin(1899, 12, 30);
constexpr qint64 MsPerDay = 86400000;

} // namespace

bool IsPictureId(const QString &id)
{
    static const QRegularExpression form(QStringLiteral("\\A[0-9]+(\\.[0-9]+)?\\z"));
    return !id.isEmpty() && id.size() <= PictureIdMaxLength && form.match(id).hasMatch();
}

QString PictureIdOfReply(const QString &reply)
{
    QString id = reply.trimmed();
    const qsizetype comma = id.indexOf(QLatin1Char(','));
    if (comma >= 0)
        id[comma] = QLatin1Char('.');
    return IsPictureId(id) ? id : QString();
}

QDateTime PictureIdMoment(const QString &id)
{
    if (!IsPictureId(id))
        return {};
    const qsizetype point = id.indexOf(QLatin1Char('.'));
    bool ok = false;
    const qint64 days = id.left(point < 0 ? id.size() : point).toLongLong(&ok);
    // Far beyond any date a picture can have.
    if (!ok || days > 3000000)
        return {};
    // The fraction as the time of day, from its digits (no binary rounding of
    // the whole serial), to the nearest millisecond.
    qint64 ms = 0;
    if (point >= 0) {
        const QString fraction = id.mid(point + 1).left(12);
        const double part = (QStringLiteral("0.") + fraction).toDouble();
        ms = std::llround(part * double(MsPerDay));
    }
    QDate day = SerialOrigin.addDays(days);
    if (ms >= MsPerDay) {
        day = day.addDays(1);
        ms -= MsPerDay;
    }
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QString PictureIdTitle(const QString &id)
{
    const QDateTime moment = PictureIdMoment(id);
    return moment.isValid() ? DateTimeText(moment) : QString();
}

QString PictureIdOfMoment(const QDateTime &moment)
{
    const qint64 days = SerialOrigin.daysTo(moment.date());
    const qint64 ms = moment.time().msecsSinceStartOfDay();
    // Ten decimals of a day: whole units of 8.64 microseconds.
    const qint64 units = (ms * 10000000000LL + MsPerDay / 2) / MsPerDay;
    return QString::number(days) + QLatin1Char('.')
        + QStringLiteral("%1").arg(units, 10, 10, QLatin1Char('0'));
}
