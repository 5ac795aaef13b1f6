#pragma once
// The library object of billvault: the one process-wide TBillvault behind every Vaultkit_
// entry. It adds to the generic storage library what is Ordwell's: the attach routine that
// binds the outside libraries, registers the invoice model's factory and seeds the store;
// the test for a running Ordwell; the embedded language texts; the next document number and
// the currency look-ups. It works on the process-wide invoice store (GetDBStorage) through
// billvault's own request server and data-access client, as a data object of the host would.
#include "billvault/api/storagelibcore.h"

namespace Billvaultapi {

class TBillvault : public Dbstorage::TStorageLibCore {
public:
    TBillvault();
    ~TBillvault() override;

    // The attach routine: glossa, textmorph and folioview from the host program's folder (a
    // library that does not bind is skipped), the invoice factory registered, the data server
    // installed on the store and the store seeded. Runs once; never throws.
    void InitLibrary() override;
    // Replaces the store by an empty one. The start-up seeding is not repeated: the interest-rate
    // table stays empty until the process ends, and the currencies come with the next load.
    void ResetStorage() override;
    // True at the first of Ordwell's 38 main-window classes that is present.
    bool IsApplicationRunning() override;
    // Once: registers the embedded Polish (loaded) and English interface languages.
    void LoadLanguages() override;

    // 0 at once for a document type that names no object type. Asks the request server for
    // the next number (extended action 1): the number or "NULL".
    virtual bool GetNextSeqNo(uint32_t documentType, double dateOfIssue, const char* prefix, const char* suffix,
                              uint32_t padding, char** buffer, uint32_t* size);
    // The id of the currency with the ISO code (ANSI) in the store as loaded now; 0 for none.
    virtual uint32_t GetCurrencyId(const char* iso);
    // The ISO code of the currency with the id; an unknown id gives the empty text.
    virtual bool GetCurrencyISO(uint32_t id, char** buffer, uint32_t* size);

    bool IsInitialized() const { return FInitialized; }

protected:
    Dbstorage::TDBStorageCore& CurrentStorage() override;
    QByteArray DataVersionSign() const override;
    QByteArray ArchiveVersionSign() const override;

private:
    bool FInitialized = false;
};

// The one library object (a static of the library).
TBillvault& Billvault();

// Ordwell's main-window class names, oldest version first.
const QStringList& OrdwellWindowClasses();

} // namespace Billvaultapi
