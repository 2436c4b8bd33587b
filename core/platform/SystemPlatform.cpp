/*
 * Answers the questions about the machine from Qt, two id files and the processor's own
 * identification. Nothing is kept between calls, so each answer is read anew. Random draws on Qt's
 * global generator, RandomBytes on the system's.
 */
#include "SystemPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

QDateTime TSystemPlatform::Now() const
{
    return QDateTime::currentDateTime();
}

QLocale TSystemPlatform::UserLocale() const
{
    return QLocale::system();
}

quint32 TSystemPlatform::Random(quint32 bound)
{
    // No number lies below a bound of 0, so that case is answered here and never reaches bounded.
    return bound == 0 ? 0 : QRandomGenerator::global()->bounded(bound);
}

QByteArray TSystemPlatform::RandomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        bytes[i] = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

QString TSystemPlatform::MachineId() const
{
    // The first file that opens and holds more than white space wins; an empty one falls through
    // to the next.
    for (const char *path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QString id = QString::fromLatin1(file.readAll()).trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

bool TSystemPlatform::HasCpuId() const
{
#if defined(__x86_64__) || defined(__i386__)
    return __get_cpuid_max(0, nullptr) >= 1;
#else
    return false;
#endif
}

std::array<quint32, 4> TSystemPlatform::CpuIdLeaf1() const
{
    // Stays all zeros on other processors and when leaf 1 is not supported.
    std::array<quint32, 4> r{0, 0, 0, 0};
#if defined(__x86_64__) || defined(__i386__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d))
        r = {a, b, c, d};
#endif
    return r;
}

QString TSystemPlatform::ComputerName() const
{
    return QHostInfo::localHostName();
}

QString TSystemPlatform::ExeFolder() const
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
