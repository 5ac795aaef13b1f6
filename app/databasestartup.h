#pragma once
// qm's data on start-up and closing: the company's data folder, loading the store from the
// data file and writing it back. A data file that cannot be read is reported, copied aside
// under its name with "_bck" and start-up goes on with empty tables; a failed save asks
// whether to close anyway.
#include <QString>

class QWidget;

// Registers the ledger's object factory, wires the data layer and finds the data folder
// (single- or multi-company mode from "multistorage.info" under the data root).
void PrepareDataFolders();
// The data file of the selected company: its data folder and "qm.dat".
QString DataFileName();
// Empties the store under qm's signs and reads the data file when there is one.
void LoadDatabase();
// Writes the whole store to the data file, uncompressed. False when it failed and the user
// chose to keep the program open.
bool SaveDatabaseOnExit();
// Saves the store when the main window is about to close; the window stays open when the
// save failed and the user chose to keep the program.
void SaveDatabaseOnClose(QWidget& mainWindow);
