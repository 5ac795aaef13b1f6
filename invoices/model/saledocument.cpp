/*
 * Gives an invoice its trade parties, payment terms and date of sale, and moves content between
 * invoices, dispatch notes and orders. Data is copied header first, then line by line by appending
 * to the records list, so lines already there stay. Building from an order starts in
 * FillDownPaymentInvoice, which copies the order's header, switches the language and then makes
 * lines and remarks for the scope, with helpers that sum the order per VAT rate and collect
 * earlier down payments. Those are chosen by this invoice's date of issue, which must be set
 * beforehand. Missing parts end a step quietly, without an error.
 */
#include "invoices/model/saledocument.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/crtdocument.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/downpaymentrequest.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/order.h"
#include "invoices/model/orderdata.h"
#include "invoices/model/orderitemslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/saledocumentdata.h"
#include "invoices/model/stockmanagingrecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"
#include "foundation/languagerecord.h"
#include "foundation/languages.h"
#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"

#include <algorithm>
#include <utility>

namespace Zoreradarod {

TSaleDocument::TSaleDocument(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicInvoice(parent, linkColumn, shallow, referential)
{
    FTypeId = 26;
    // Without sale data GetPaymentTerms gives null, FillCorrectingDocument stops after the base
    // part, and FillDownPaymentInvoice copies no terms.
    if (!shallow)
        FSaleData = new TSaleDocumentData(this, 202, false, false);
}

// Starts from the base's flags and only adds bits, so whatever the base reports is kept. Type 3
// swaps the strictness: its purchaser goes through the check that the seller gets in the other
// types.
unsigned TSaleDocument::GetMissingDataFlags() const
{
    unsigned flags = TBasicInvoice::GetMissingDataFlags();
    const TCustomer* seller = GetSaleSeller();
    const TCustomer* purchaser = GetSalePurchaser();
    const bool rrInvoice = GetDocumentType() == 3;

    // In type 3 a seller with name, address and Pesel but no Nip passes, unless the category is 1
    // and IdNo or IdIssuer is blank.
    if (!rrInvoice) {
        if (LacksNameAddressOrNip(seller))
            flags |= 2;
    } else if (!seller || seller->Name.IsBlank() || seller->Address.IsBlank()
               || (seller->Nip.IsBlank() && seller->Pesel.IsBlank())
               || (seller->Category.GetValue() == 1 && (seller->IdNo.IsBlank() || seller->IdIssuer.IsBlank()))) {
        flags |= 2;
    }

    const TBasicDocumentData* data = GetDocumentData();
    const bool undefinedRecipient = data && data->UndefinedRecipient.GetValue();
    const TBasicInvoiceData* invoiceData = GetInvoiceData();
    // The simplified flag is tested before the type, so it wins for type 3 as well, and then just
    // the purchaser's Nip counts. An undefined recipient waives the check in the first two
    // branches but not in the last.
    if (invoiceData && invoiceData->Simplified.GetValue()) {
        if (!undefinedRecipient && (!purchaser || purchaser->Nip.IsBlank()))
            flags |= 4;
    } else if (!rrInvoice) {
        if (!undefinedRecipient && (!purchaser || purchaser->Name.IsBlank() || purchaser->Address.IsBlank()))
            flags |= 4;
    } else if (LacksNameAddressOrNip(purchaser)) {
        flags |= 4;
    }
    return flags;
}

// Goes through the virtual GetSalePurchaser, so a class that redefines the purchaser changes the
// payer with it; GetPayee follows the seller in the same way.
TCustomer* TSaleDocument::GetPayer() const
{
    return GetSalePurchaser();
}

TCustomer* TSaleDocument::GetPayee() const
{
    return GetSaleSeller();
}

TDateTime TSaleDocument::GetDueDate() const
{
    const TBasicDocumentData* data = GetDocumentData();
    // Null terms and, without document data, an empty date are passed on as they are, so both
    // cases are left to GetEffectiveDueDate.
    return TPaymentTerms::GetEffectiveDueDate(GetPaymentTerms(), data ? data->DateOfIssue.GetValue() : TDateTime());
}

void TSaleDocument::FillCorrectingDocument(TCrtDocument* target, bool fromRecipient) const
{
    // The base part stays filled even when the check below ends the method for lack of correcting
    // data or sale data.
    TBasicInvoice::FillCorrectingDocument(target, fromRecipient);
    TCrtDocumentData* crtData = target ? target->GetCrtData() : nullptr;
    if (!crtData || !FSaleData)
        return;
    crtData->DateOfSale.SetValue(FSaleData->DateOfSale.GetValue());
    crtData->ContinuousSale.SetValue(FSaleData->ContinuousSale.GetValue());
    // A party missing on either side is skipped, and the target then keeps what the base filling
    // gave it.
    if (TCustomer* seller = target->GetCorrectedSeller(); seller && GetSaleSeller())
        seller->AssignValues(*GetSaleSeller(), false, false);
    if (TCustomer* purchaser = target->GetCorrectedPurchaser(); purchaser && GetSalePurchaser())
        purchaser->AssignValues(*GetSalePurchaser(), false, false);
}

// Overriding this or GetSalePurchaser changes the missing-data check, payer, payee and
// corrections. The methods that fill from notes and orders write to GetIssuer and GetRecipient
// directly and do not follow such an override.
TCustomer* TSaleDocument::GetSaleSeller() const
{
    return GetIssuer();
}

TCustomer* TSaleDocument::GetSalePurchaser() const
{
    return GetRecipient();
}

TPaymentTerms* TSaleDocument::GetPaymentTerms() const
{
    return FSaleData ? FSaleData->GetPaymentTerms() : nullptr;
}

void TSaleDocument::FillHeaderFromDispatchNote(const TGoodsDispatchedNote* note)
{
    const TBasicDocumentData* noteData = note ? note->GetDocumentData() : nullptr;
    TBasicDocumentData* data = GetDocumentData();
    TBasicInvoiceData* invoiceData = GetInvoiceData();
    // Checked before the first write, so a note without document data or its own data leaves this
    // header untouched.
    if (!noteData || !note->GetNoteData() || !data || !invoiceData)
        return;
    if (GetIssuer() && note->GetIssuer())
        GetIssuer()->AssignAsNew(*note->GetIssuer(), false);
    if (GetRecipient() && note->GetRecipient())
        GetRecipient()->AssignAsNew(*note->GetRecipient(), false);
    data->BaseCurrency.SetValue(noteData->BaseCurrency.GetValue());
    const TGoodsDispatchedNoteData& noteOwnData = *note->GetNoteData();
    invoiceData->CalculationMethod.SetValue(noteOwnData.CalculationMethod.GetValue());
    // Id and type together identify the note as the source. The note's order is carried over
    // separately below, so the link to the order outlasts the step through the note.
    invoiceData->SourceDocumentId.SetValue(note->GetId());
    invoiceData->SourceDocumentType.SetValue(noteData->DocumentType.GetValue());
    invoiceData->DiscountType.SetValue(noteOwnData.DiscountType.GetValue());
    invoiceData->Discount.SetValue(noteOwnData.Discount.GetValue());
    // Scope 0 is none of the scopes 1 to 3 that FillDownPaymentInvoice handles, and
    // PreviousDownPayments, which looks for 2, passes such an invoice over.
    invoiceData->Scope.SetValue(0);
    invoiceData->OrderId.SetValue(note->GetInventoryData()->OrderId.GetValue());
}

// Only appends lines, so a second call with the same note enters them twice. An early return
// inside the header step does not stop this method: the lines are still copied.
void TSaleDocument::FillFromDispatchNote(const TGoodsDispatchedNote* note)
{
    if (!note)
        return;
    FillHeaderFromDispatchNote(note);
    const TGoodsDispatchedNoteRecordsList* noteLines = note->GetRecords();
    TStockManagingRecordsListBase* lines = GetRecordsList();
    if (!noteLines || !lines)
        return;
    for (unsigned n = 0; n < noteLines->GetActiveCount(); ++n)
        if (const TRegInvoiceRecordBase* line = noteLines->GetActiveRecord(n))
            lines->AppendCopyOf(*line);
}

namespace {

bool SaleDocumentPartyIsBlank(const TCustomer* party)
{
    // One filled field of the three is enough for a party to count as present.
    return !party || (party->Name.IsBlank() && party->Address.IsBlank() && party->Nip.IsBlank());
}

// Product names compare in lower case without surrounding blanks and control characters.
QString SaleDocumentMergeKey(const TStockManagingRecordBase& line)
{
    return line.GetProduct() ? line.GetProduct()->Name.AsTrimmed().toLower() : QString();
}

} // namespace

void TSaleDocument::FillFromDispatchNotes(const std::vector<const TGoodsDispatchedNote*>& notes)
{
    TStockManagingRecordsListBase* lines = GetRecordsList();
    bool first = true;
    for (const TGoodsDispatchedNote* note : notes) {
        if (!note)
            continue;
        // The header is taken as a whole each time: if only the recipient is still blank after the
        // first note, the second note brings its issuer, currency, discount and source along too.
        if (first || SaleDocumentPartyIsBlank(GetIssuer()) || SaleDocumentPartyIsBlank(GetRecipient()))
            FillHeaderFromDispatchNote(note);
        first = false;
        const TGoodsDispatchedNoteRecordsList* noteLines = note->GetRecords();
        if (!noteLines || !lines)
            continue;
        for (unsigned n = 0; n < noteLines->GetActiveCount(); ++n) {
            const TRegInvoiceRecordBase* noteLine = noteLines->GetActiveRecord(n);
            if (!noteLine)
                continue;
            const QString key = SaleDocumentMergeKey(*noteLine);
            TStockManagingRecordBase* same = nullptr;
            // Searches the growing list afresh for each note line, so equal names within one note
            // merge, and so do names that were in the document before the call. A line without a
            // quantity object is passed over, since the sum could not be stored in it.
            for (unsigned k = 0; k < lines->GetActiveCount() && !same; ++k) {
                auto* line = dynamic_cast<TStockManagingRecordBase*>(lines->GetActiveItem(k));
                if (line && line->GetQuantityObject() && SaleDocumentMergeKey(*line) == key)
                    same = line;
            }
            // Only the quantity is added; price, VAT rate and the other fields stay those of the
            // line found first. "Cable" with 3 and " cable " with 5 become one line "Cable" with
            // 8.
            if (same)
                same->GetQuantityObject()->Quantity.SetValue(same->GetQuantity() + noteLine->GetQuantity());
            else
                lines->AppendCopyOf(*noteLine);
        }
    }
}

void TSaleDocument::FillDispatchNote(TGoodsDispatchedNote* note) const
{
    if (!note || !note->GetDocumentData() || !note->GetNoteData())
        return;
    if (note->GetIssuer() && GetIssuer())
        note->GetIssuer()->AssignAsNew(*GetIssuer(), false);
    if (note->GetRecipient() && GetRecipient())
        note->GetRecipient()->AssignAsNew(*GetRecipient(), false);
    // Runs even if a party was missing above. It repeats the data checks because derived classes
    // can call it on its own.
    FillDispatchNoteSettingsAndLines(*note);
}

void TSaleDocument::FillDispatchNoteSettingsAndLines(TGoodsDispatchedNote& note) const
{
    TBasicDocumentData* noteData = note.GetDocumentData();
    const TBasicDocumentData* data = GetDocumentData();
    const TBasicInvoiceData* invoiceData = GetInvoiceData();
    if (!noteData || !note.GetNoteData() || !data || !invoiceData)
        return;
    noteData->BaseCurrency.SetValue(data->BaseCurrency.GetValue());
    TGoodsDispatchedNoteData& noteOwnData = *note.GetNoteData();
    noteOwnData.CalculationMethod.SetValue(invoiceData->CalculationMethod.GetValue());
    noteOwnData.DiscountType.SetValue(invoiceData->DiscountType.GetValue());
    noteOwnData.Discount.SetValue(invoiceData->Discount.GetValue());
    note.GetInventoryData()->OrderId.SetValue(invoiceData->OrderId.GetValue());
    const TStockManagingRecordsListBase* lines = GetRecordsList();
    TGoodsDispatchedNoteRecordsList* noteLines = note.GetRecords();
    // The settings are already written here, so a missing list on either side gives a note with
    // settings but no new lines.
    if (!lines || !noteLines)
        return;
    for (unsigned n = 0; n < lines->GetActiveCount(); ++n) {
        const auto* line = dynamic_cast<const TStockManagingRecordBase*>(lines->GetActiveItem(n));
        // Id 0 means no link to a stock item, and such a line stays on the invoice alone.
        if (line && line->GetStockItemId() != 0)
            noteLines->AppendCopyOf(*line);
    }
}

namespace {

// Lines that carry an order's whole sums, and the settlement of earlier down payments, are
// priced from net sums when the order is calculated from net prices and the invoice is no
// margin invoice (9); from gross sums otherwise.
bool DownPaymentFromNet(unsigned calculationMethod, unsigned requestType)
{
    return calculationMethod == 1 && requestType != 9;
}

QString DownPaymentLineName(const TDownPaymentRequest& request)
{
    // The request's own name wins; otherwise the order's serial number names the line, or nothing
    // does if the order has no document data.
    if (!request.LineName.isEmpty())
        return request.LineName;
    const TBasicDocumentData* orderData = request.Order ? request.Order->GetDocumentData() : nullptr;
    return orderData ? orderData->SerialNo.AsString() : QString();
}

// A generated line at one VAT rate: the price is the net unit price (basis 1) or the gross
// one (basis 2), the other following from it.
void AddDownPaymentLine(TStockManagingRecordsListBase& lines, const QString& name, const TDownPaymentRequest& request,
                        double rate, double quantity, Currency price, bool fromNet, bool withSymbol = true)
{
    auto* line = dynamic_cast<TStockManagingRecordBase*>(lines.AddNew());
    if (!line || !line->GetProduct())
        return;
    line->SetInserted(true);
    TProduct& product = *line->GetProduct();
    product.Name.SetValue(name);
    product.UnitType.SetValue(request.LineUnit);
    if (withSymbol)
        product.Symbol.SetValue(request.LineSymbol);
    // Rate, price and CalcBy must all be set before UpdatePrices, which derives the other price
    // from them: net 100.00 at 23% gives gross 123.00.
    product.SetVatRate(rate);
    if (fromNet)
        product.NetPrice.SetValue(price);
    else
        product.GrossPrice.SetValue(price);
    product.CalcBy.SetValue(fromNet ? 1 : 2);
    product.UpdatePrices();
    line->SetQuantity(quantity);
}

// The order's VAT rates, highest first, with its sum at each.
std::vector<std::pair<double, Currency>> OrderSumsByRate(const TOrder& order, bool fromNet)
{
    std::vector<std::pair<double, Currency>> sums;
    const TOrderItemsList* items = order.GetItems();
    if (!items)
        return sums;
    std::vector<double> rates;
    // The pairs keep the order in which CollectTaxRates delivers the rates. In scope 2 this
    // decides which line takes the rounding difference.
    items->CollectTaxRates(rates);
    for (double rate : rates)
        sums.emplace_back(rate, fromNet ? items->GetNetAtRate(rate) : items->GetGrossAtRate(rate));
    return sums;
}

// The down payments of the series that this invoice settles: down-payment invoices (scope 2)
// that are no correcting note (4), pro forma (6) or fiscal receipt (22), margin invoices (9)
// only for a margin invoice, issued up to `until`; earliest first. The invoice being built is
// never one of them, even when the caller's series already holds it: a down payment would
// otherwise list itself among those issued before it.
std::vector<const TSaleDocument*> PreviousDownPayments(const TSaleDocument& self, const TDownPaymentRequest& request,
                                                       TDateTime until)
{
    std::vector<const TSaleDocument*> found;
    for (const TSaleDocument* invoice : request.SeriesInvoices) {
        // Testing both data objects here lets the sort below and the callers dereference them
        // without a check of their own.
        if (!invoice || invoice == &self || !invoice->GetDocumentData() || !invoice->GetInvoiceData())
            continue;
        const unsigned type = invoice->GetDocumentType();
        if (invoice->GetInvoiceData()->Scope.GetValue() != 2 || type == 4 || type == 6 || type == 22)
            continue;
        if (type == 9 && request.DocumentType != 9)
            continue;
        // The limit itself is included: a down payment with exactly the same date value as this
        // invoice still counts as a previous one.
        if (double(invoice->GetDocumentData()->DateOfIssue.GetValue()) > double(until))
            continue;
        found.push_back(invoice);
    }
    // The stable sort keeps invoices of equal date in series order, so remarks and deductions come
    // out in the same sequence each time.
    std::stable_sort(found.begin(), found.end(), [](const TSaleDocument* a, const TSaleDocument* b) {
        return double(a->GetDocumentData()->DateOfIssue.GetValue())
            < double(b->GetDocumentData()->DateOfIssue.GetValue());
    });
    return found;
}

QString DownPaymentMoney(Currency amount, uint32_t currency)
{
    return Platform::AnsiToString(FormatCurrencyAmount(amount, currency, true, 2));
}

// The texts of an invoice built from an order are those of the invoice's language: its
// document language is active while they are made, the interface language again afterwards.
class TDownPaymentLanguageScope {
public:
    explicit TDownPaymentLanguageScope(unsigned documentLanguage)
    {
        const TLanguageRecord* interface = Languages::GUILanguages().GetActive();
        // -1 stands for no active interface language. With nothing to go back to, the document
        // language is not activated either.
        FInterfaceCode = interface ? interface->Code() : -1;
        FSwitched = FInterfaceCode >= 0 && Languages::ActivateDocLang(int(documentLanguage));
    }
    // Runs on every way out of the block, early returns included. If the switch did not succeed,
    // nothing is restored.
    ~TDownPaymentLanguageScope()
    {
        if (FSwitched)
            Languages::ActivateGUILang(FInterfaceCode);
    }
    // A copy would set the interface language back at the end of its own life, while the first
    // object still needs the document language.
    TDownPaymentLanguageScope(const TDownPaymentLanguageScope&) = delete;
    TDownPaymentLanguageScope& operator=(const TDownPaymentLanguageScope&) = delete;

private:
    int FInterfaceCode = -1;
    bool FSwitched = false;
};

} // namespace

void TSaleDocument::AddDownPaymentLines(const TDownPaymentRequest* request)
{
    TStockManagingRecordsListBase* lines = GetRecordsList();
    if (!request || !request->Order || !lines)
        return;
    const bool fromNet = DownPaymentFromNet(request->Order->GetCalculationMethod(), request->DocumentType);
    const QString name = DownPaymentLineName(*request);
    // With quantity 1 the price is the whole sum: an order worth 1000.00 at 23% and 200.00 at 8%
    // gives two lines with these prices.
    for (const auto& [rate, sum] : OrderSumsByRate(*request->Order, fromNet))
        AddDownPaymentLine(*lines, name, *request, rate, 1, sum, fromNet);
}

void TSaleDocument::AppendPreviousInvoiceTexts(QStringList& lines, const TDownPaymentRequest* request) const
{
    const TBasicDocumentData* data = GetDocumentData();
    if (!request || !data)
        return;
    // Uses this invoice's own date of issue as the limit, so the date has to be final before the
    // texts are made.
    const std::vector<const TSaleDocument*> previous =
        PreviousDownPayments(*this, *request, data->DateOfIssue.GetValue());
    if (previous.empty())
        return;
    const uint32_t currency = data->BaseCurrency.GetValue();
    lines << QDX_LngStrW("INVOICE", "PreviouslyIssued");
    for (const TSaleDocument* invoice : previous) {
        const TBasicDocumentData& invoiceData = *invoice->GetDocumentData();
        const QString number = invoiceData.SerialNo.AsString();
        const QString date = DateToDisplayStr(invoiceData.DateOfIssue.GetValue(), false);
        const QString gross = DownPaymentMoney(invoice->GetGrossTotal(), currency);
        const unsigned type = invoice->GetDocumentType();
        // Types 7 and 9 show the gross amount alone, the others net, tax and gross. The last
        // argument must match the number of strings passed, 3 or 5 here.
        if (type == 7 || type == 9)
            lines << QDX_LngStrW("INVOICE", "PreviouslyIssuedItemSpl", Guiglossa::QDX_StrArgsW(number, date, gross), 3);
        else
            lines << QDX_LngStrW("INVOICE", "PreviouslyIssuedItem",
                                 Guiglossa::QDX_StrArgsW(number, date,
                                                         DownPaymentMoney(invoice->GetNetTotal(), currency),
                                                         DownPaymentMoney(invoice->GetTaxTotal(), currency), gross),
                                 5);
    }
}

void TSaleDocument::AppendEstimateTexts(QStringList& lines, const TDownPaymentRequest* request) const
{
    const TBasicDocumentData* data = GetDocumentData();
    // A request without an order, or an order without an item list, adds nothing, not even the
    // heading.
    const TOrderItemsList* items = request && request->Order ? request->Order->GetItems() : nullptr;
    if (!data || !items)
        return;
    const uint32_t currency = data->BaseCurrency.GetValue();
    lines << QDX_LngStrW("INVOICE", "EstimatedTotalAmount");
    // The same two types as in AppendPreviousInvoiceTexts show a single gross figure; a change to
    // this set belongs in both methods.
    if (request->DocumentType == 7 || request->DocumentType == 9)
        lines << QDX_LngStrW("INVOICE", "EstimatedSingleValue", DownPaymentMoney(items->GetGrossTotal(), currency));
    else
        lines << QDX_LngStrW("INVOICE", "EstimatedAmountValues",
                             Guiglossa::QDX_StrArgsW(DownPaymentMoney(items->GetNetTotal(), currency),
                                                     DownPaymentMoney(items->GetTaxTotal(), currency),
                                                     DownPaymentMoney(items->GetGrossTotal(), currency)),
                             3);
}

void TSaleDocument::FillDownPaymentInvoice(const TDownPaymentRequest* request)
{
    const TOrder* order = request ? request->Order : nullptr;
    TBasicDocumentData* data = GetDocumentData();
    TBasicInvoiceData* invoiceData = GetInvoiceData();
    const TBasicDocumentData* orderData = order ? order->GetDocumentData() : nullptr;
    const TOrderData* orderOwnData = order ? order->GetOrderData() : nullptr;
    // Everything the header needs is checked before the first write, so an incomplete request or
    // order leaves this invoice as it was.
    if (!data || !invoiceData || !orderData || !orderOwnData)
        return;

    data->DocumentType.SetValue(request->DocumentType);
    data->BaseCurrency.SetValue(orderData->BaseCurrency.GetValue());
    data->RecalcCurrency.SetValue(orderData->RecalcCurrency.GetValue());
    data->ExchangeRate.SetValue(orderData->ExchangeRate.GetValue());
    data->ExchangeRateDate.SetValue(orderData->ExchangeRateDate.GetValue());
    data->Denominator.SetValue(orderData->Denominator.GetValue());
    data->RecalcBetweenCurrencies.SetValue(orderData->RecalcBetweenCurrencies.GetValue());
    data->RecalcMode.SetValue(orderData->RecalcMode.GetValue());
    data->Language.SetValue(orderData->Language.GetValue());
    data->Agreement.SetValue(orderData->Agreement.AsString());
    invoiceData->CalculationMethod.SetValue(orderOwnData->CalculationMethod.GetValue());
    invoiceData->DiscountType.SetValue(orderOwnData->DiscountType.GetValue());
    invoiceData->Discount.SetValue(orderOwnData->Discount.GetValue());
    // Each party, and the terms below, is copied only if both documents have it; otherwise this
    // invoice keeps its own.
    if (GetIssuer() && order->GetIssuer())
        GetIssuer()->AssignAsNew(*order->GetIssuer(), false);
    if (GetRecipient() && order->GetRecipient())
        GetRecipient()->AssignAsNew(*order->GetRecipient(), false);
    if (GetPaymentTerms() && order->GetPaymentTerms())
        GetPaymentTerms()->AssignAsNew(*order->GetPaymentTerms(), false);
    invoiceData->OrderId.SetValue(order->GetId());
    // The stored scope is what PreviousDownPayments later looks for: without the 2 on a down
    // payment, the final settlement would not deduct it.
    invoiceData->Scope.SetValue(request->Scope);

    TStockManagingRecordsListBase* lines = GetRecordsList();
    if (!lines)
        return;
    // Must stand after the language has been copied from the order and live to the end of the
    // method, because the remarks and deduction names below are made in the active language.
    const TDownPaymentLanguageScope language(data->Language.GetValue());
    const QString name = DownPaymentLineName(*request);
    QStringList remarks;
    // Remarks already entered are kept and new ones go after them. Empty text is not split, since
    // that would yield one empty line and the joined result would begin with a line break.
    if (!data->Remarks.AsString().isEmpty())
        remarks = data->Remarks.AsString().split(QStringLiteral("\r\n"));
    const qsizetype remarksBefore = remarks.size();

    // Serves scope 1 and settlement mode 2. Line mode 1 gives one line per VAT rate; otherwise the
    // order's items are copied, and as this loop runs over GetCount and not the active items, it
    // has to skip deleted ones itself.
    auto addWholeAmountLines = [&] {
        if (request->LineMode == 1) {
            AddDownPaymentLines(request);
            return;
        }
        if (const TOrderItemsList* items = order->GetItems())
            for (unsigned i = 0; i < items->GetCount(); ++i)
                if (const auto* item = dynamic_cast<const TStockManagingRecordBase*>(items->GetItem(i));
                    item && !item->IsDeleted())
                    lines->AppendCopyOf(*item);
    };

    switch (request->Scope) {
    case 1:
        addWholeAmountLines();
        break;
    case 2: {
        // The shares follow the order's calculation method alone, a margin invoice's included.
        const bool fromNet = order->GetCalculationMethod() == 1;
        const std::vector<std::pair<double, Currency>> sums = OrderSumsByRate(*order, fromNet);
        Currency total;
        for (const auto& rateSum : sums)
            total += rateSum.second;
        Currency given;
        // Each share is rounded on its own and the last is the amount less those already given.
        // With three equal sums of 100.00 and an amount of 100.00, rounding to 0.01 gives 33.33,
        // 33.33 and 33.34. An order with a single rate goes straight to the last case, without a
        // division.
        for (size_t i = 0; i < sums.size(); ++i) {
            // Val holds an amount times 10000, hence the final division: 1000000 * 1000000 /
            // 3000000 is 333333.3, which becomes 33.33. The cast to long double comes before the
            // multiplication, as the product of two large integer Val figures could overflow.
            Currency share;
            if (i + 1 == sums.size()) {
                share = request->Amount - given;
            } else if (total != Currency()) {
                // An order worth nothing has no proportions: the last line takes the whole
                // amount rather than the division failing.
                share = RoundFvAmount(static_cast<long double>(request->Amount.Val) * sums[i].second.Val / total.Val
                                      / 10000.0L);
            }
            given += share;
            AddDownPaymentLine(*lines, name, *request, sums[i].first, 1, share, fromNet);
        }
        AppendEstimateTexts(remarks, request);
        AppendPreviousInvoiceTexts(remarks, request);
        break;
    }
    case 3: {
        // Collected once for both settlement modes; a mode other than 1 and 2 adds neither lines
        // nor remarks.
        const std::vector<const TSaleDocument*> previous =
            PreviousDownPayments(*this, *request, data->DateOfIssue.GetValue());
        if (request->SettlementMode == 1) {
            const bool fromNet = DownPaymentFromNet(order->GetCalculationMethod(), request->DocumentType);
            for (const auto& [rate, sum] : OrderSumsByRate(*order, fromNet)) {
                // What is still open at this rate: 1000.00 less down payments of 300.00 and 200.00
                // leaves one line of 500.00. Order and down payments must be read on the same
                // basis, net or gross, for the difference to hold.
                Currency remainder = sum;
                for (const TSaleDocument* invoice : previous)
                    remainder -= fromNet ? invoice->GetNetAtRate(rate) : invoice->GetGrossAtRate(rate);
                // A rate with nothing left to pay gets no line.
                if (remainder > Currency())
                    AddDownPaymentLine(*lines, name, *request, rate, 1, remainder, fromNet);
            }
            // The lines of this mode show just the remainder, so the remarks list the down
            // payments. Mode 2 needs no such list, as its deduction lines name them.
            AppendPreviousInvoiceTexts(remarks, request);
        } else if (request->SettlementMode == 2) {
            addWholeAmountLines();
            for (const TSaleDocument* invoice : previous) {
                const TBasicDocumentData& previousData = *invoice->GetDocumentData();
                const QString deduction = QDX_LngStrW(
                    "INVOICE", "PartialSettlementItem",
                    Guiglossa::QDX_StrArgsW(previousData.SerialNo.AsString(),
                                            DateToDisplayStr(previousData.DateOfIssue.GetValue(), false)),
                    2);
                // The basis follows the down payment's own calculation method, not the order's, so
                // one settlement can hold deductions priced from net and from gross.
                const bool fromNet = DownPaymentFromNet(invoice->GetInvoiceData()->CalculationMethod.GetValue(),
                                                        request->DocumentType);
                // One deduction for each VAT rate of the down payment, with a positive price and
                // quantity -1: 1000.00 from the order and -1 times 300.00 leave 700.00 at that
                // rate.
                for (unsigned k = 0; k < invoice->GetTaxRateCount(); ++k) {
                    const double rate = invoice->GetTaxRate(k);
                    // A deduction names the down payment it settles and carries the unit, not
                    // the symbol of the generated lines.
                    AddDownPaymentLine(*lines, deduction, *request, rate, -1,
                                       fromNet ? invoice->GetNetAtRate(rate) : invoice->GetGrossAtRate(rate), fromNet,
                                       false);
                }
            }
        }
        break;
    }
    // Another scope leaves the invoice with the order's header but adds no lines or remarks.
    default:
        break;
    }
    // Remarks are only ever added above, so an equal count means no change and the field is not
    // written.
    if (remarks.size() != remarksBefore)
        data->Remarks.SetValue(remarks.join(QStringLiteral("\r\n")));
}

} // namespace Zoreradarod
