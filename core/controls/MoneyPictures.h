#pragma once
#include <QPixmap>

// The pictures of the money forms, painted like the program's others.

// The kind buttons of an account entry and the amount's mark
// (ImgBorcAlacak): 1 a debit (an arrow out, red), 2 a collection (an arrow
// in, green), 3 and 4 the same as plans (with a clock). A null pixmap for
// any other index.
QPixmap EntryKindPicture(int index, int size = 28);
// The payment kinds (ImgOdeme): 0 cash, 1 bank transfer, 2 card, 3 document.
QPixmap PaymentKindPicture(int index, int size = 28);
