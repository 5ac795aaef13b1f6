#pragma once
// Handing an address to the desktop (the default browser, the mail program, the help
// viewer). Only web and mail addresses are handed over from a link; a local file only when
// the program names it itself. A link comes from a page's text, and the desktop's handler for
// a file: or other address may run what it names (a script or program beside the page), so
// such an address is never handed over from a link.
#include <QString>

class QUrl;

// Opens an http, https or mailto address; any other scheme is refused. The address is
// parsed as a whole, never matched as text. False when refused or not opened.
bool OpenLinkOutside(const QString& address);
// Opens a local file with the desktop's handler for it.
bool OpenFileOutside(const QString& path);

// What hands a checked address to the desktop: QDesktopServices unless a test installs
// its own recorder. Returns the one it replaces.
using TUrlOpener = bool (*)(const QUrl& url);
TUrlOpener SetUrlOpener(TUrlOpener opener);
