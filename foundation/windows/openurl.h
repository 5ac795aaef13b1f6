#pragma once
// Handing an address to the desktop (the default browser, the mail program, the help
// viewer). Only web and mail addresses are handed over from a link; a local file only when
// the program names it itself. A link comes from a page's text, and the desktop's handler for
// a file: or other address may run what it names (a script or program beside the page), so
// such an address is never handed over from a link. A file the program wrote for the user to
// read as text goes to the desktop's default text editor.
#include <QString>
#include <QStringList>

class QUrl;

// Opens an http, https or mailto address; any other scheme is refused. The address is
// parsed as a whole, never matched as text. False when refused or not opened.
bool OpenLinkOutside(const QString& address);
// Opens a local file with the desktop's handler for it.
bool OpenFileOutside(const QString& path);
// Opens a local file as plain text, whatever its type, in the desktop's default application
// for text/plain. False when the desktop knows no such editor or it did not start; nothing is
// reported either way.
bool OpenFileAsText(const QString& path);
// The command OpenFileAsText starts for `path`: the program, then its arguments, one item
// each (no shell reads them); empty when the desktop knows no text editor.
QStringList TextEditorCommand(const QString& path);

// What hands a checked address to the desktop: QDesktopServices unless a test installs
// its own recorder. Returns the one it replaces.
using TUrlOpener = bool (*)(const QUrl& url);
TUrlOpener SetUrlOpener(TUrlOpener opener);
// What starts the text editor: a detached process unless a test installs its own recorder.
// Returns the one it replaces.
using TProgramStarter = bool (*)(const QString& program, const QStringList& arguments);
TProgramStarter SetProgramStarter(TProgramStarter starter);
