/*
 * Maps each frame kind to its name in a switch, with "None" as the answer for whatever the cases
 * do not return.
 */
#include "FrameKind.h"

QString FrameKindName(TFrameKind kind)
{
    switch (kind) {
    case TFrameKind::Kiralama: return QStringLiteral("Kiralama");
    case TFrameKind::Araba: return QStringLiteral("Araba");
    case TFrameKind::Musteri: return QStringLiteral("Musteri");
    case TFrameKind::Cari: return QStringLiteral("Cari");
    case TFrameKind::Bakim: return QStringLiteral("Bakim");
    case TFrameKind::ArabaCeza: return QStringLiteral("ArabaCeza");
    case TFrameKind::Kasa: return QStringLiteral("Kasa");
    case TFrameKind::Transfer: return QStringLiteral("Transfer");
    case TFrameKind::Konum: return QStringLiteral("Konum");
    case TFrameKind::List: return QStringLiteral("List");
    case TFrameKind::Login: return QStringLiteral("Login");
    case TFrameKind::Ayarlar: return QStringLiteral("Ayarlar");
    case TFrameKind::Resim: return QStringLiteral("Resim");
    case TFrameKind::Picker: return QStringLiteral("Picker");
    // A value outside the enumeration also ends at the "None" below. There is no default label, so
    // a compiler can warn when a new kind is added without a case here.
    case TFrameKind::None: break;
    }
    return QStringLiteral("None");
}
