// The server's part in the CSV import of customers and products: the receiver and payer
// entries of a customer, and a product's price precision, rate scale and base price.
#include "billvault/server/dbserver.h"

#include "foundation/numbers.h"
#include "foundation/vatcalc.h"
#include "invoices/model/actualrecipient.h"
#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/customer.h"
#include "invoices/model/product.h"
#include "storage/csvimportsettings.h"

#include <algorithm>

namespace Network {

namespace {

constexpr unsigned CsvReceiverFirstColumn = 439;
constexpr unsigned CsvPayerFirstColumn = 443;
constexpr unsigned CsvPartyColumnCount = 4;
constexpr unsigned CsvNetPriceColumn = 466;
constexpr unsigned CsvGrossPriceColumn = 467;
constexpr unsigned CsvVatRateColumn = 468;
constexpr uint32_t CsvBaseNet = 1;
constexpr uint32_t CsvBaseGross = 2;

bool CsvColumnImported(const std::vector<int>& columns, unsigned column)
{
    return std::find(columns.begin(), columns.end(), int(column)) != columns.end();
}

// One value of the receiver (role 1) or payer (role 2) entry: name, address, VAT number, use.
void SetCsvPartyValue(Zoreradarod::TCustomer& customer, uint32_t role, unsigned field, const QString& value)
{
    Zoreradarod::TActualRecipientsList* list = customer.GetActualRecipients();
    if (!list)
        return;
    Zoreradarod::TActualRecipient* entry = role == 1 ? list->GetOrAddRole1() : list->GetOrAddRole2();
    if (!entry)
        return;
    if (field == 3) {
        entry->Use.SetValue(TextToInt(value) != 0);
        return;
    }
    Zoreradarod::TCustomer* party = entry->GetCustomer();
    if (!party)
        return;
    if (field == 0)
        party->Name.SetValue(value);
    else if (field == 1)
        party->Address.SetValue(value);
    else
        party->Nip.SetValue(value);
}

} // namespace

void TDBServer::OnCsvImportValue(TBasicDataObject& object, unsigned column, QString& value,
                                 const TCsvImportSettings& settings, bool& handled)
{
    if (auto* customer = dynamic_cast<Zoreradarod::TCustomer*>(&object)) {
        if (column >= CsvReceiverFirstColumn && column < CsvReceiverFirstColumn + CsvPartyColumnCount) {
            SetCsvPartyValue(*customer, 1, column - CsvReceiverFirstColumn, value);
            handled = true;
        } else if (column >= CsvPayerFirstColumn && column < CsvPayerFirstColumn + CsvPartyColumnCount) {
            SetCsvPartyValue(*customer, 2, column - CsvPayerFirstColumn, value);
            handled = true;
        }
        return;
    }
    auto* product = dynamic_cast<Zoreradarod::TProduct*>(&object);
    if (!product || (column != CsvNetPriceColumn && column != CsvGrossPriceColumn))
        return;
    // Three or more decimals after the import's separator ask for prices to 1/10,000.
    const qsizetype separator = value.indexOf(QChar::fromLatin1(settings.DecimalSeparator));
    product->PriceResolution.SetValue(separator >= 0 && value.size() - separator - 1 >= 3 ? 4 : 2);
}

void TDBServer::OnCsvImportValueSet(TBasicDataObject& object, unsigned column)
{
    auto* product = dynamic_cast<Zoreradarod::TProduct*>(&object);
    // The file gives the rate in per cent; the column stores it in hundredths.
    if (product && column == CsvVatRateColumn)
        product->SetVatRate(product->TaxRate.GetValue());
}

void TDBServer::OnCsvImportRecordEnd(TBasicDataObject& object, const std::vector<int>& columns)
{
    auto* product = dynamic_cast<Zoreradarod::TProduct*>(&object);
    if (!product)
        return;
    const bool net = CsvColumnImported(columns, CsvNetPriceColumn);
    const bool gross = CsvColumnImported(columns, CsvGrossPriceColumn);
    const bool rate = CsvColumnImported(columns, CsvVatRateColumn);
    Currency netValue, vatValue, grossValue, unitPrice;
    uint32_t base = CsvBaseGross;
    if (net && !gross) {
        base = CsvBaseNet;
    } else if (net && gross && rate) {
        CalcItemFromNetPrice(product->NetPrice.GetValue(), product->GetVatRate(), 1, 0, netValue, vatValue,
                             grossValue, unitPrice, product->GetPriceDecimals());
        base = unitPrice == product->GrossPrice.GetValue() ? CsvBaseNet : CsvBaseGross;
    }
    product->CalcBy.SetValue(base);
    product->UpdatePrices();
}

} // namespace Network
