/*
 * Holds the fixed registry of synchronised tables and finds entries in it by name, type code or
 * server key. The lookups scan small constant arrays, so the row pointers they return stay valid
 * for the whole run and belong to nobody. TSyncTables adds the state that changes: the current
 * table and its column list, both set by SyncTableInfo.
 */
#include "SyncTables.h"

#include "BuildSettings.h"

#include <array>

namespace {

// A row's position is not its code: KIRALAMA comes first with code 2, ARABA third with code 1.
// Find rows by code through SyncTableByCode, not by index.
const std::array<TSyncTable, 8> Tables{{
    {"KIRALAMA", 2,
     "ID,TARIH1,TARIH2,MID,AID,GKIRA,EKMASRAF,GEK,SIGORTA,INDIRIM,EK1,EK2,EK3,EK4,YER1,YER2,DURUM,NOTU,CID,TID,TTARIH,HID,UID",
     BuildSettings::TableKeyKIRALAMA},
    {"MUSTERI", 3,
     "ID,KODU,ADI,TC,VERGI,VDAIRE,CEP1,CEP2,EMAIL,EHLIYET,ADRES,NOTU,ALACAK,BORC,CARITIPI,UID",
     BuildSettings::TableKeyMUSTERI},
    {"ARABA", 1,
     "ID,AID,KODU,MODEL,PLAKA,KIRA,KIRA7,KIRA15,KIRA30,GKIRA,SAHIBI,SINIF,VITES,KISI,BAG,YAKIT,ACIKLAMA,NOTU,SKAYDI,YILI,DURUM,UID",
     BuildSettings::TableKeyARABA},
    {"CARI", 4, "ID,TARIH1,TARIH2,MID,NOTU,CID,OID,MEBLA,TID,TTARIH,HID,UID",
     BuildSettings::TableKeyCARI},
    {"ARABACEZA", 6, "ID,AID,MID,TARIH,NOTU,ACIKLAMA,TUTAR,DURUM,CID,TID,TTARIH,HID,UID",
     BuildSettings::TableKeyARABACEZA},
    {"BAKIM", 5, "ID,AID,TARIH,NOTU,DURUM,OID,UID", BuildSettings::TableKeyBAKIM},
    {"KASA", 7, "ID,HID,TARIH,NOTU,GIRIS,CIKIS,CID,UID", BuildSettings::TableKeyKASA},
    {"TRANSFER", 8,
     "ID,TARIH1,TARIH2,SAAT1,SAAT2,MID,AID,KID,OID,RID,RENT,SOFER,ARACI,TUTAR1,TUTAR2,YER1,YER2,YER3,KISI,EK1,EK2,DURUM,TYKID,ADRES,NOTU,EKM,TID,SID,UID",
     BuildSettings::TableKeyTRANSFER},
}};

const TSyncTable *ByName(const QString &upperName)
{
    for (const TSyncTable &t : Tables)
        if (upperName == QLatin1String(t.Name))
            return &t;
    return nullptr;
}

} // namespace

std::span<const TSyncTable> SyncTableList()
{
    return Tables;
}

const TSyncTable *SyncTableByCode(int code)
{
    for (const TSyncTable &t : Tables)
        if (t.Code == code)
            return &t;
    return nullptr;
}

const TSyncTable *SyncTableByServerKey(const QString &key)
{
    for (const TSyncTable &t : Tables)
        if (key == QLatin1String(t.ServerKey))
            return &t;
    return nullptr;
}

QString DefaultServerTableKey()
{
    return QString::fromLatin1(BuildSettings::TableKeyDefault);
}

QString SyncTypeCode(const QString &table)
{
    const TSyncTable *t = ByName(table);
    return t ? QString::number(t->Code) : QString();
}

namespace {

// These codes are numbered apart from the record types: "1" is TMESAJ here, while record code 1 is
// ARABA. The gaps 3, 4 and 8 give an empty name.
const std::array<std::pair<const char *, const char *>, 7> GeneralTables{{
    {"0", "TYER"},
    {"1", "TMESAJ"},
    {"2", "TDESTEK"},
    {"5", "TRESIM"},
    {"6", "TSORULAR"},
    {"7", "KASAHESAP"},
    {"9", "ZAYARLAR"},
}};

} // namespace

QString GeneralTableByCode(const QString &code)
{
    for (const auto &[c, table] : GeneralTables)
        if (code == QLatin1String(c))
            return QString::fromLatin1(table);
    return {};
}

bool IsSyncRegistryTable(const QString &upperName)
{
    if (ByName(upperName))
        return true;
    for (const auto &entry : GeneralTables)
        if (upperName == QLatin1String(entry.second))
            return true;
    return false;
}

QString TSyncTables::SyncTableInfo(const QString &table)
{
    // toUpper ignores the system locale, so "kiralama" becomes KIRALAMA on a Turkish system too
    // and matches the registry.
    CurrentTable = table.toUpper();
    const TSyncTable *t = ByName(CurrentTable);
    // A name outside the record tables leaves CurrentFieldList as it was: "araba" and then "tyer"
    // give the current table TYER with the columns of ARABA.
    if (!t)
        return DefaultServerTableKey();
    CurrentFieldList = QString::fromLatin1(t->Columns);
    return QString::fromLatin1(t->ServerKey);
}
