#pragma once
// The shell's shared procedures that write the company's data: the data file, the settings
// file qm.ini and the autobackup, the orderly close of the program, and the help file.
// `quiet` silences the message boxes. The answers of the closing steps say whether to go on:
// after a quiet failure of the settings or the autobackup they answer true.
#include <QString>

#include <functional>

// Closes the list windows, then writes settings, data file and autobackup, each able to
// keep the program open after a question when it fails. True when the program may end.
bool CloseApplication();
// The data file, uncompressed. False only when the save failed and the user chose to stay.
bool SaveDatabaseOnExit();
// The data file, uncompressed, after an editing window changed data. True when written.
bool SaveDatabase(bool quiet);
// qm.ini with the print layouts. False only when the save failed and the user chose to stay;
// a quiet failure answers true.
bool SaveSettings(bool quiet);
// Reads qm.ini of the data folder (a missing file changes nothing) and hands the print
// layouts to the printouts. True when the file was read.
bool LoadSettings();
// The autobackup "autobackup yyyy-mm-dd hh.nn.bck" in the data folder's Autobackup folder,
// packed when the settings say so; off in the settings answers true at once. False only
// when the backup failed and the user chose to stay; a quiet failure answers true.
bool MakeAutoBackup(bool quiet);
// Hands the print layouts of the settings to the printouts, as loading the settings does.
void CopyLayoutsFromSettings();
// Opens the help file with the desktop's viewer, or says why it cannot.
void OpenHelpFile(const QString& path);

// The data folder's files as the procedures write them.
QString DataFileName();
QString SettingsFileName();
QString AutoBackupFileName();

// Closes the list windows of the main window; set by the main window once it exists.
void SetListWindowsCloser(std::function<void()> closer);
