#pragma once
// One language qm can show, bound to a glossa shell: read from a language file or from one
// embedded RCDATA resource.
#include "foundation/containeritem.h"

#include <QString>

class TLanguageRecord : public TContainerItem {
public:
    TLanguageRecord() = default;

    QString FileName() const { return GetFileName(); }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    int ResID() const { return GetResID(); }
    void SetResID(int resId) { FResID = resId; }
    int Code() const { return FCode; }
    void SetCode(int code) { FCode = code; }
    quint32 DLLIndex() const { return FDLLIndex; }
    void SetDLLIndex(quint32 index) { FDLLIndex = index; }
    const QString& ISOCode() const { return FISOCode; }
    const QString& Name() const { return FName; }

    virtual QString GetFileName() const;
    virtual int GetResID() const;
    // Makes the record's shell glossa's active shell.
    virtual bool Activate();
    // Loads the texts into glossa's active shell and takes name and symbol from its header;
    // on failure nothing of the record changes.
    virtual bool Load();
    // Reads only the header (name, symbol, file name); no shell changes.
    virtual bool LoadHeader();

protected:
    // Steps common to every load: read the active shell's header and, on success, take the
    // name and symbol from it.
    bool FinishLoad(bool loaded);

    QString FFileName;
    int FResID = 0;
    int FCode = 0;
    quint32 FDLLIndex = 0;
    QString FISOCode;
    QString FName;
};
