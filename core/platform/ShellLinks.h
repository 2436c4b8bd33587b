#pragma once
#include <QString>

class TPlatform;

// Opens a web link with the desktop. Only http and https links with a host
// are handed over (the desktop would run a program or script for anything
// else); true when it was handed over, whatever the desktop did with it.
bool OpenDocument(TPlatform &platform, const QString &link);
