/*
 * Fills stock links, units, fiscal flags, fiscal names and VAT rates of document lines from
 * replies of the request server. A single line sends its own product name and takes the first
 * reply line; a list sends the names of its active lines together and pairs reply lines with
 * records by position. Both paths share the request in AskProductData and the parsers
 * TakeStockLine and TakeFiscalLine. A blank name resets the data concerned, while a missing reply
 * leaves the line unchanged.
 */
#include "billvault/server/recordstockdata.h"

#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/product.h"
#include "invoices/model/stockmanagingrecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"
#include "storage/databaseclient.h"
#include "storage/request.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace Network {

namespace {

constexpr char RecordStockAction[] = "22";
constexpr char RecordFiscalAction[] = "30";

// The reply lines of extended action `exaction` for the names.
QList<QByteArray> AskProductData(const char* exaction, const QString& productNames)
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    // The request object belongs to the client and is reused, so fields of an earlier request must
    // go before new ones are added.
    request.Clear();
    request.Add("action", QStringLiteral("51"));
    request.Add("exaction", QString::fromLatin1(exaction));
    request.Add("productnames", productNames);
    QList<QByteArray> lines;
    client.ExecuteToStrings(lines);
    return lines;
}

// Blank as Ordwell trims: blanks and control characters only; a no-break space is a character.
bool IsBlank(const QString& text)
{
    return TrimControls(text).isEmpty();
}

std::vector<QString> ReplyValues(const QByteArray& line)
{
    std::vector<QString> values;
    SplitText(u';', QString::fromUtf8(line), values);
    return values;
}

void TakeStockLine(Zoreradarod::TStockManagingRecordBase& record, const QByteArray& line)
{
    const std::vector<QString> values = ReplyValues(line);
    // The line "12;3;szt." gives link 12 and quantity 3; a missing field counts as 0.
    record.SetStockLink(values.empty() ? 0 : uint32_t(TextToInt(values[0])),
                        values.size() > 1 ? DBStrToFloat(values[1]) : 0.0);
    // A blank unit keeps the product's own. The line "0;0;" for an unknown product therefore
    // resets link and quantity but not the unit.
    if (values.size() > 2 && !TrimControls(values[2]).isEmpty())
        record.GetProduct()->UnitType.SetValue(values[2]);
}

// The document's VAT rates stand as the invoice fixed them: a reverse-charge, VAT-exempt or
// non-domestic invoice keeps its lines' rates.
bool KeepsRatesOfInvoice(const TBasicDataObject* document)
{
    // The cast also gives null for a null document, so a line outside an invoice counts as free to
    // change its rate.
    const auto* invoice = dynamic_cast<const Zoreradarod::TBasicInvoice*>(document);
    const Zoreradarod::TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    return data && (data->ReverseCharge.GetValue() || data->VatExempt.GetValue() || data->Territoriality.GetValue() != 0);
}

void TakeFiscalLine(Zoreradarod::TProduct& product, const QByteArray& line, bool updateVatRate,
                    const TBasicDataObject* document)
{
    const std::vector<QString> values = ReplyValues(line);
    if (values.size() <= 2)
        return;
    // A non-zero flag makes the product fiscal; a zero leaves the flag as it stands.
    if (TextToInt(values[1]) != 0)
        product.Fiscal.SetValue(true);
    // Runs after the flag was set above, so a product that has just become fiscal takes its rate
    // in the same pass.
    if (updateVatRate) {
        const double rate = DBStrToFloat(values[2]);
        if (rate != product.TaxRate.GetValue() && product.Fiscal.GetValue() && !KeepsRatesOfInvoice(document)) {
            product.TaxRate.SetValue(rate);
            // Net and gross price are tied through the rate, so a changed rate has to be followed
            // by a recalculation.
            product.UpdatePrices();
        }
    }
    // Taken even when blank, unlike the unit in TakeStockLine: an empty fiscal name in the reply
    // erases the old one.
    if (values.size() > 3)
        product.FiscalName.SetValue(values[3]);
}

// The tax rate stays, because only the flag and the fiscal name are reset.
void ClearFiscalData(Zoreradarod::TProduct& product)
{
    product.Fiscal.SetValue(false);
    product.FiscalName.SetValue(QString());
}

// One request for the product names of the active lines (each followed by CR LF), then each
// line takes its reply line. Nothing is asked when a line has no product, and nothing changes
// when the reply has fewer lines than the list has active lines.
template <class TTakeLine>
void RefreshActiveLines(const Zoreradarod::TStockManagingRecordsListBase& list, const char* exaction, TTakeLine take)
{
    std::vector<Zoreradarod::TStockManagingRecordBase*> records;
    QString names;
    for (unsigned n = 0; n < list.GetActiveCount(); ++n) {
        auto* record = dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(list.GetActiveItem(n));
        if (!record)
            continue;
        if (!record->GetProduct())
            return;
        // Record and name are added together, so records[i] belongs to reply line i even when
        // items of another class were skipped.
        records.push_back(record);
        names += record->GetProduct()->Name.GetValue() + QStringLiteral("\r\n");
    }
    if (records.empty())
        return;
    const QList<QByteArray> lines = AskProductData(exaction, names);
    // The names "A" and "B" go out as "A", CR LF, "B", CR LF, which the server splits into three
    // names, the last one empty. Surplus reply lines are therefore acceptable and only a shortage
    // stops the update.
    if (std::size_t(lines.size()) < records.size())
        return;
    for (std::size_t i = 0; i < records.size(); ++i)
        take(*records[i], lines[qsizetype(i)]);
}

TRecordStockData& RecordStockDataInstance()
{
    // The model is handed this object's address, so it has to outlive the install call.
    static TRecordStockData source;
    return source;
}

} // namespace

void TRecordStockData::RefreshStockData(Zoreradarod::TStockManagingRecordBase& record)
{
    Zoreradarod::TProduct* product = record.GetProduct();
    if (!product)
        return;
    if (IsBlank(product->Name.GetValue())) {
        record.SetStockLink(0, 0.0);
        return;
    }
    const QList<QByteArray> lines = AskProductData(RecordStockAction, product->Name.GetValue());
    if (!lines.isEmpty())
        TakeStockLine(record, lines.first());
}

void TRecordStockData::RefreshFiscalData(Zoreradarod::TStockManagingRecordBase& record, bool updateVatRate)
{
    Zoreradarod::TProduct* product = record.GetProduct();
    if (!product)
        return;
    if (IsBlank(product->Name.GetValue())) {
        ClearFiscalData(*product);
        return;
    }
    const QList<QByteArray> lines = AskProductData(RecordFiscalAction, product->Name.GetValue());
    if (!lines.isEmpty())
        TakeFiscalLine(*product, lines.first(), updateVatRate, record.GetDocument());
}

void TRecordStockData::RefreshStockData(Zoreradarod::TStockManagingRecordsListBase& list)
{
    RefreshActiveLines(list, RecordStockAction, [](Zoreradarod::TStockManagingRecordBase& record, const QByteArray& line) {
        // The server answers an empty name with an empty line, so this gives the same result as
        // the blank-name branch for a single record.
        if (IsBlank(QString::fromUtf8(line)))
            record.SetStockLink(0, 0.0);
        else
            TakeStockLine(record, line);
    });
}

void TRecordStockData::RefreshFiscalData(Zoreradarod::TStockManagingRecordsListBase& list, bool updateVatRate)
{
    // The list hangs under the data object and that under the document, hence two steps up. It is
    // looked up once, as all lines of the list share it.
    const TBasicDataObject* data = list.GetParent();
    const TBasicDataObject* document = data ? data->GetParent() : nullptr;
    RefreshActiveLines(list, RecordFiscalAction, [&](Zoreradarod::TStockManagingRecordBase& record, const QByteArray& line) {
        if (IsBlank(QString::fromUtf8(line)))
            ClearFiscalData(*record.GetProduct());
        else
            TakeFiscalLine(*record.GetProduct(), line, updateVatRate, document);
    });
}

void InstallRecordStockData()
{
    Zoreradarod::SetStockDataSource(&RecordStockDataInstance());
}

} // namespace Network
