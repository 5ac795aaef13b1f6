#pragma once
// Small stateless helpers over the file system. Paths are QString (UTF-8 for the system).
// The folder functions report failure only through their result.
#include <QString>
#include <QStringList>

class QWidget;

// Attribute bits of folder entries, with the values the stored callers use.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

// A temporary file in the temporary folder named from the first three characters of
// `prefix`. With `unique` 0 (what callers pass) a new private file (mode 0600) is created and
// its name cannot clash; with any other number the name is only formed from it and no file
// is created. Empty when the file cannot be created.
QString MakeTempFileName(const QString& prefix, unsigned unique = 0);

// A copy in which each of the characters Windows forbids in a file name, < > * ? \ / : " |,
// becomes "_"; every other character stays. With no separator left, the name stays in the
// folder it is joined to.
QString MakeSafeFileName(const QString& name);

// Creates one folder for the program's data. Data folders are private to the user (mode
// 0700), never writable by everyone; `inherit` is kept for the callers and changes nothing
// here. False when the folder exists already, its parent is missing or creation fails.
bool CreateDirectoryForEveryone(const QString& path, bool inherit = true);

// The folder dialog (through FolderChooser(), see folderchooser.h): true with the chosen
// folder in `path`; false on Cancel, `path` unchanged.
bool BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder, QString& path);

// Replaces the list by the names (not paths) of the entries of a folder that match the
// Windows-style mask ("/data/*.lng", "/data/*.*": "*" any run, "?" one character, no case
// distinction) and carry at least one of `attributes`. Folders have faDirectory and include
// "." and ".."; other entries faArchive; names starting with "." faHidden; entries the user
// cannot write faReadOnly. Hidden entries and folders are returned only when their bit is
// asked for. The names come sorted, "." and ".." first.
void ListFiles(QStringList& list, const QString& mask, int attributes);
