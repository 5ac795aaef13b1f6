#pragma once
// A language made of several language files or several embedded resources, read as one
// multi-part text whose first part carries the header.
#include "foundation/languagerecord.h"

#include <QList>
#include <QStringList>

class TComplexLanguageRecord : public TLanguageRecord {
public:
    // The first part; empty (or 0) when there is none.
    QString GetFileName() const override;
    int GetResID() const override;
    // The file names when there are any, otherwise the resource ids, in the order added.
    bool Load() override;

    virtual QString GetFileNames(int position) const;
    virtual int GetResIDs(int position) const;
    virtual int GetFileNameCount() const;
    virtual int GetResIDCount() const;
    virtual void AddFileName(const QString& fileName);
    virtual void AddResID(int resId);

private:
    QStringList FFileNames;
    QList<int> FResIDs;
};
