#include "foundation/windows/openurl.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

bool DesktopOpen(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

TUrlOpener gOpener = &DesktopOpen;

} // namespace

bool OpenLinkOutside(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") {
        if (url.host().isEmpty())
            return false;
    } else if (scheme != u"mailto") {
        return false;
    }
    return gOpener(url);
}

bool OpenFileOutside(const QString& path)
{
    return gOpener(QUrl::fromLocalFile(path));
}

TUrlOpener SetUrlOpener(TUrlOpener opener)
{
    const TUrlOpener previous = gOpener;
    gOpener = opener ? opener : &DesktopOpen;
    return previous;
}
