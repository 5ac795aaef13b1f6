// The currency table: refilled from the library's own seed, and its current exchange rates
// taken from the National Bank of Poland's tables through ratebook.
#include "billvault/server/dbserver.h"

#include "billvault/currexchngrates/currexchngrates.h"
#include "billvault/server/rateupdatemessages.h"
#include "billvault/store/dbstorage.h"

#include "foundation/numbers.h"
#include "invoices/model/currency.h"
#include "platform/os/resources.h"
#include "storage/globalcontainer.h"

#include <cstdint>

namespace Network {

namespace {

constexpr int CurrencyTableType = 31;
constexpr int CurrencySeedResource = 11003;
constexpr int CurrencyMissingTable = 5;

} // namespace

void TDBServer::DoReseedCurrencies()
{
    Dbstorage::TGlobalContainer* table = InvoiceStore().FindContainer(CurrencyTableType);
    if (!table) {
        WriteError(CurrencyMissingTable);
        return;
    }
    // The table is emptied and numbered from 1 again by the seeding itself.
    table->LoadFromResource(Platform::FindResourceModule(QString::fromLatin1(Dbstorage::BillvaultResourceModule)),
                            CurrencySeedResource, true);
    WriteOk();
}

void TDBServer::DoUpdateCurrencyRates()
{
    if (!RequireFields({"ratesdate"}))
        return;
    Dbstorage::TGlobalContainer* table = InvoiceStore().FindContainer(CurrencyTableType);
    if (!table) {
        WriteError(CurrencyMissingTable);
        return;
    }
    const QString ratesDate = FPostArray.GetText("ratesdate");
    TVaultRateMessages messages;
    if (!Currexchngrates::Ratebook_Update(0, DBStrToDate(ratesDate), messages)) {
        WriteNo();
        return;
    }
    const uint32_t tables = Currexchngrates::Ratebook_GetTableCount();
    if (tables < 2) {
        WriteNo();
        return;
    }
    const uint32_t tableA = tables - 2;
    const uint32_t tableB = tables - 1;
    // Every currency of the table, the last one included.
    for (unsigned i = 0; i < table->Count(); ++i) {
        auto* currency = dynamic_cast<Zoreradarod::TCurrency*>(table->GetObject(i));
        if (!currency)
            continue;
        const QByteArray iso = currency->Iso.GetValue().toLatin1();
        uint32_t found = tableA;
        int32_t index = Currexchngrates::Ratebook_FindCurrencyByCode(tableA, iso.constData());
        if (index < 0) {
            found = tableB;
            index = Currexchngrates::Ratebook_FindCurrencyByCode(tableB, iso.constData());
        }
        if (index < 0)
            continue;
        currency->CurrentRate.SetAsString(FloatToDBStr(Currexchngrates::Ratebook_GetCurrencyRate(found, index), -1));
        currency->Denominator.SetAsString(QString::number(Currexchngrates::Ratebook_GetCurrencyDenominator(found, index)));
        currency->RateDate.SetAsString(ratesDate);
    }
    WriteOk();
}

} // namespace Network
