/*
 * Passes a link on only after strict parsing, and hands over the encoded form of the parsed URL,
 * not the text as it came.
 */
#include "ShellLinks.h"

#include "Platform.h"

#include <QUrl>

bool OpenDocument(TPlatform &platform, const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return false;
    platform.ShellOpen(url.toString(QUrl::FullyEncoded));
    return true;
}
