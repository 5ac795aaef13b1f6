#pragma once
// The company data folders. In single-company mode the data folder is one fixed folder; in
// multi-company mode every company has a numbered folder (001, 002, ...) under one root,
// described by its "info" file, and one of them is selected. The mode and the selected
// company are remembered in the settings file "multistorage.info". The application shell
// fills the folders and the names of the data files, calls these operations and shows every
// message: failures are reported here only by results.
#include "datacore/commoncontainer.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TMultiStorageItem;

class TMultiStorage {
public:
    TMultiStorage();
    TMultiStorage(const TMultiStorage&) = delete;
    TMultiStorage& operator=(const TMultiStorage&) = delete;

    // With a trailing "/": the single folder in mode 1, the selected company's folder in mode
    // 2; empty otherwise.
    virtual QString GetDataFolder() const;
    // 1 and 2 stay, every other value becomes 0.
    virtual int ModeFromByte(uint8_t mode) const;
    virtual uint8_t ModeToByte(int mode) const;
    virtual TMultiStorageItem* GetItem(unsigned position) const;
    virtual unsigned Count() const;
    virtual ~TMultiStorage();
    // False, and nothing changes, for an item that is not in the list.
    virtual bool Select(TMultiStorageItem* item);
    // Rebuilds the items from the company folders under the root, in name order.
    virtual void ScanFolders();
    virtual void LoadSettings();
    virtual void SetSingleMode();
    // Saves every item's description first when asked to; false when anything fails.
    virtual bool SaveSettings(bool saveDescriptions);
    // A new item under the first free three-digit number; neither its folder nor its "info"
    // file is created here. Null when every number from 001 to 999 is taken: a four-digit
    // folder would never be listed again, so the company is refused instead.
    virtual TMultiStorageItem* AddFolder();
    // Forgets the company and deletes its "info" file; the folder and its data stay. The
    // selected company is refused (false, nothing changes): the selection would point at a
    // company that is gone.
    virtual bool RemoveFolder(TMultiStorageItem* item);
    // The first item whose description, or folder name, equals the text ignoring case.
    virtual TMultiStorageItem* FindByDescription(const QString& text) const;
    virtual TMultiStorageItem* FindByFolder(const QString& text) const;

    // Points the three folders at their places under the data root: the single folder is the
    // data root itself, the companies live in its "companies" folder (created, private), and
    // the settings file is "multistorage.info" in the data root. False when the companies
    // folder cannot be created.
    bool SetDefaultFolders();

    // The text the application shell shows when AddFolder refuses a company.
    static QString TooManyCompaniesText();

    // The configuration the application shell fills before LoadSettings.
    const QString& GetSettingsFile() const { return FSettingsFile; }
    void SetSettingsFile(const QString& file) { FSettingsFile = file; }
    const QString& GetSingleFolder() const { return FSingleFolder; }
    void SetSingleFolder(const QString& folder) { FSingleFolder = folder; }
    const QString& GetRootFolder() const { return FRootFolder; }
    void SetRootFolder(const QString& folder) { FRootFolder = folder; }
    // Names of the data files, and of the sub-folders, that belong to a company.
    QStringList& DataFiles() { return FDataFiles; }
    const QStringList& DataFiles() const { return FDataFiles; }
    QStringList& DataFolders() { return FDataFolders; }
    const QStringList& DataFolders() const { return FDataFolders; }
    // 1 single-company mode, 2 multi-company mode, 0 not set yet.
    uint8_t GetMode() const { return FMode; }
    void SetMode(uint8_t mode) { FMode = mode; }
    TMultiStorageItem* GetSelected() const { return FSelected; }

    // The folder of a company under the root, without a trailing "/".
    QString CompanyFolder(const QString& folderName) const;

private:
    CommonContainer<TMultiStorageItem> FItems;
    QString FSettingsFile;
    QString FSingleFolder;
    QString FRootFolder;
    uint8_t FMode = 0;
    TMultiStorageItem* FSelected = nullptr;
    QStringList FDataFiles;
    QStringList FDataFolders;
};

// The process-wide instance, created on first use and kept until the process ends.
TMultiStorage& GetMultiStorage();

// Linux has no older system that lacks what multi-company mode needs.
bool IsWindowsXPOrLater();
