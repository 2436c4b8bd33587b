#pragma once
#include <QString>

// Every frame the main window can host on its right side. A tab's row in
// the tab table names the frame it shows; the frame factory makes a frame
// by its kind.
enum class TFrameKind {
    None,
    Kiralama,   // rentals (tab 1)
    Araba,      // cars (tab 2)
    Musteri,    // customers (tab 3)
    Cari,       // current accounts (tab 4)
    Bakim,      // insurance policies (tab 5)
    ArabaCeza,  // traffic fines (tab 6)
    Kasa,       // cash box (tab 7)
    Transfer,   // transfers (tab 8)
    Konum,      // delivery locations (sub-form only)
    List,       // the report frame (tabs 11 to 14)
    Login,
    Ayarlar,    // settings
    Resim,      // pictures
    Picker,     // the generic picker
};

// The kind's name as the enumeration spells it ("Kiralama"), for logs.
QString FrameKindName(TFrameKind kind);
