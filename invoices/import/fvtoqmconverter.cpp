#include "invoices/import/fvtoqmconverter.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/selectresult.h"
#include "foundation/billvaultlib.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/saledocument.h"
#include "invoices/model/saledocumentdata.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/customer.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/ansicodec.h"
#include "platform/os/exception.h"

#include <QStringList>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr const char* kFvConverterSection = "FVTOQMCONVERTER";
// billvault's document query of the invoice import.
constexpr std::uint32_t kFvImportQuery = 35;
constexpr std::uint32_t kFvColumnDocumentType = 1792;
constexpr std::uint32_t kFvColumnDocumentId = 1881;
constexpr unsigned kFvHomeCurrency = 1;
constexpr unsigned kFvReverseChargeQualification = 128;

// A text billvault handed out, given back to it however the pass ends.
class TFvLibraryText {
public:
    TFvLibraryText() = default;
    TFvLibraryText(const TFvLibraryText&) = delete;
    TFvLibraryText& operator=(const TFvLibraryText&) = delete;
    ~TFvLibraryText()
    {
        if (Buffer && Billvault::Vaultkit_FreeMem)
            Billvault::Vaultkit_FreeMem(Buffer);
    }
    // The text up to its terminating zero (the size counts it).
    QByteArray Bytes() const
    {
        if (!Buffer || Size == 0)
            return QByteArray();
        return QByteArray(Buffer, qsizetype(::strnlen(Buffer, Size)));
    }

    char* Buffer = nullptr;
    std::uint32_t Size = 0;
};

// Every way out of a conversion leaves the ledger's factory current and billvault's store
// empty: the next pass, and everything else qm does, must not see Ordwell's model or data.
class TFvConversionScope {
public:
    TFvConversionScope() = default;
    TFvConversionScope(const TFvConversionScope&) = delete;
    TFvConversionScope& operator=(const TFvConversionScope&) = delete;
    ~TFvConversionScope()
    {
        TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
        if (Billvault::Vaultkit_ResetStorage)
            Billvault::Vaultkit_ResetStorage();
    }
};

enum TFvDocumentGroup { fgNone, fgGeneral, fgInternal, fgRR };

TFvDocumentGroup FvGroupOf(unsigned documentType)
{
    switch (documentType) {
    case 1:
    case 2:
    case 5:
    case 7:
    case 9:
    case 10:
        return fgGeneral;
    case 8:
        return fgInternal;
    case 3:
        return fgRR;
    default:
        return fgNone;
    }
}

QString FvConverterText(const char* key)
{
    return QDX_LngStrW(kFvConverterSection, key);
}

// Each product name followed by a line break, then every line break made one space, in
// the characters the book's files hold.
QString FvDescription(const Zoreradarod::TBasicInvoice& document)
{
    QStringList names;
    document.GetProductNames(names, false);
    QString text;
    for (const QString& name : names)
        text += name + QStringLiteral("\r\n");
    const QString ansi = Platform::AnsiToString(Platform::StringToAnsi(text));
    return ReplaceLineBreaks(ansi, QStringLiteral(" "));
}

unsigned FvQualification(const TFvToQmConverter& converter, unsigned documentType,
                         const Zoreradarod::TBasicInvoiceData* data, unsigned current)
{
    switch (FvGroupOf(documentType)) {
    case fgGeneral:
        if (data && data->ReverseCharge.GetValue())
            return kFvReverseChargeQualification;
        switch (data ? data->Territoriality.GetValue() : 0u) {
        case 0:
            return converter.FBookIntoVat ? converter.FDomesticVatQualification : 1u;
        case 1:
            return converter.FBookIntoVat ? converter.FICVatQualification : 4u;
        case 2:
            return converter.FBookIntoVat ? converter.FExportVatQualification : 8u;
        default:
            return current;
        }
    case fgInternal:
        return converter.FBookIntoVat ? converter.FInternalVatQualification : 64u;
    case fgRR:
        return converter.FBookIntoVat ? converter.FRRVatQualification : 1024u;
    default:
        return current;
    }
}

unsigned FvAccount(const TFvToQmConverter& converter, unsigned documentType, unsigned current)
{
    switch (FvGroupOf(documentType)) {
    case fgGeneral: return converter.FGeneralSalesAccount;
    case fgInternal: return converter.FInternalAccount;
    case fgRR: return converter.FRRAccount;
    default: return current;
    }
}

} // namespace

QString FvDocumentKindsText(const TFvDocumentKinds& kinds)
{
    std::vector<int> types;
    for (int type = 1; type <= 23; ++type)
        if (kinds.test(std::size_t(type)))
            types.push_back(type);
    return JoinInts(types, u';');
}

TFvToQmConverter::TFvToQmConverter() = default;

TFvToQmConverter::~TFvToQmConverter() = default;

void TFvToQmConverter::InitBookItem(Qmdataspace::TBookItem* item)
{
    if (!item)
        return;
    item->EventDate.SetValue(FEndDate);
    item->UndefinedCustomer.SetValue(true);
    if (Qmdataspace::TVatRecord* vat = item->GetVatRecord()) {
        vat->OutsideVat.SetValue(true);
        vat->VatDate.SetValue(FEndDate);
        vat->IssueDate.SetValue(FEndDate);
        vat->SaleDate.SetValue(FEndDate);
        vat->ReceptionDate.SetValue(FEndDate);
    }
}

void TFvToQmConverter::Convert()
{
    if (!FBookItems)
        return;
    TFvConversionScope scope;
    if (!Billvault::Vaultkit_SetStoragePath || !Billvault::Vaultkit_LoadDatabase || !Billvault::Vaultkit_ExecuteQuery ||
        !Billvault::Vaultkit_RetrieveObject || !Billvault::Vaultkit_FreeMem)
        throw Exception(FvConverterText("ErrorLoadDatabase"));

    QString path = FCompanyFolder;
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    path += QStringLiteral("ow.dat");
    const QByteArray storagePath = path.toUtf8();
    Billvault::Vaultkit_SetStoragePath(storagePath.constData());
    if (!Billvault::Vaultkit_LoadDatabase())
        throw Exception(FvConverterText("ErrorLoadDatabase"));

    // The options stay owned here for the whole call: the library reads them in place.
    const std::array<QByteArray, 3> options = {FvDocumentKindsText(FDocumentKinds).toUtf8(),
                                               DateToDBStr(FBeginDate).toUtf8(), DateToDBStr(FEndDate).toUtf8()};
    std::array<const char*, 3> optionTexts = {options[0].constData(), options[1].constData(),
                                              options[2].constData()};
    STORLIB_QUERYPARAMS parameters{optionTexts.data(), std::uint32_t(optionTexts.size())};
    TSelectResult result;
    {
        // A list that cannot be read is the query's failure too: read as no rows, it would
        // tell the user the month holds no documents.
        TFvLibraryText list;
        if (!Billvault::Vaultkit_ExecuteQuery(kFvImportQuery, &parameters, &list.Buffer, &list.Size) ||
            !result.ReadXmlText(list.Bytes()))
            throw Exception(FvConverterText("ErrorQuery"));
    }

    FBookItems->Clear();
    TDataObjectFactory* ledgerFactory = Qmdataspace::GetQmDataObjectFactory();
    for (unsigned row = 0; row < result.GetRecordCount(); ++row) {
        const TSelectRecord* record = result.GetRecord(row);
        const TSelectField* typeField = record ? record->FieldBySymbol(kFvColumnDocumentType) : nullptr;
        const TSelectField* idField = record ? record->FieldBySymbol(kFvColumnDocumentId) : nullptr;
        if (!typeField || !idField)
            continue;
        const unsigned documentType = typeField->AsUnsigned();
        const std::uint32_t documentId = idField->AsUnsigned();

        TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());
        const std::uint16_t objectType = Zoreradarod::DocumentTypeToObjectType(documentType);
        std::unique_ptr<TBasicDataObject> object(objectType ? TDataObjectFactory::CreateByType(objectType, false)
                                                            : nullptr);
        auto* document = dynamic_cast<Zoreradarod::TBasicInvoice*>(object.get());
        if (!document) {
            TDataObjectFactory::MakeCurrent(ledgerFactory);
            continue;
        }
        {
            TFvLibraryText xml;
            const bool read =
                Billvault::Vaultkit_RetrieveObject(objectType, documentId, &xml.Buffer, &xml.Size, 0) &&
                object->ApplyReplyText(xml.Bytes(), false);
            if (!read) {
                TDataObjectFactory::MakeCurrent(ledgerFactory);
                continue;
            }
        }
        const Zoreradarod::TBasicDocumentData* data = document->GetDocumentData();
        if (!data || (documentType == 3 && data->PrintedBy.GetValue() != 0)) {
            TDataObjectFactory::MakeCurrent(ledgerFactory);
            continue;
        }

        // Book entries are the ledger's objects.
        TDataObjectFactory::MakeCurrent(ledgerFactory);
        const bool homeCurrency = data->BaseCurrency.GetValue() == kFvHomeCurrency;
        if (!homeCurrency &&
            (data->RecalcCurrency.GetValue() != kFvHomeCurrency || !data->RecalcBetweenCurrencies.GetValue()))
            continue;
        Qmdataspace::TBookItem* item = FBookItems->AddNewTyped();
        if (!item)
            continue;
        // The summaries group the entries by it; it never reaches the store.
        item->SetTag(documentType);
        item->DocumentNumber.SetValue(data->SerialNo.GetValue());

        const Zoreradarod::TBasicInvoiceData* invoiceData = document->GetInvoiceData();
        const bool exempt = invoiceData && invoiceData->VatExempt.GetValue();
        const auto* sale = dynamic_cast<const Zoreradarod::TSaleDocument*>(document);
        TDateTime vatSaleDate;
        if (sale && documentType != 7 && !exempt && sale->GetSaleData()) {
            vatSaleDate = sale->GetSaleData()->DateOfSale.GetValue();
            item->EventDate.SetValue(vatSaleDate);
        } else {
            item->EventDate.SetValue(data->DateOfIssue.GetValue());
        }
        item->Description.SetValue(FvDescription(*document));
        item->Amount.SetValue(homeCurrency ? document->GetNetTotal() : document->GetRecalcNetTotal());

        Qmdataspace::TVatRecord* vat = item->GetVatRecord();
        item->Account.SetValue(FvAccount(*this, documentType, item->Account.GetValue()));
        if (vat) {
            vat->OutsideVat.SetValue(!FBookIntoVat || documentType == 7 || documentType == 9);
            vat->Qualification.SetValue(
                FvQualification(*this, documentType, invoiceData, vat->Qualification.GetValue()));
            const bool invoiceVatDate = documentType == 1 || documentType == 2 || documentType == 5 ||
                                        documentType == 10 || documentType == 8;
            vat->VatDate.SetValue(invoiceVatDate && invoiceData ? invoiceData->VatDate.GetValue()
                                                                : data->DateOfIssue.GetValue());
            vat->IssueDate.SetValue(data->DateOfIssue.GetValue());
            vat->SaleDate.SetValue(vatSaleDate);
            vat->ReceptionDate.SetValue(data->DateOfIssue.GetValue());
            const bool rateLines = documentType == 1 || documentType == 2 || documentType == 3 ||
                                   documentType == 5 || documentType == 10 || documentType == 8;
            if (rateLines && FBookIntoVat && vat->GetItems()) {
                for (unsigned i = 0; i < document->GetTaxRateCount(); ++i) {
                    Qmdataspace::TVatItem* line = vat->GetItems()->AddNewTyped();
                    if (!line)
                        break;
                    const double rate = document->GetTaxRate(i);
                    line->Rate.SetValue(rate);
                    line->Net.SetValue(homeCurrency ? document->GetNetAtRate(rate)
                                                    : document->GetRecalcNetAtRate(rate));
                    line->Vat.SetValue(homeCurrency ? document->GetTaxAtRate(rate)
                                                    : document->GetRecalcTaxAtRate(rate));
                    line->Gross.SetValue(homeCurrency ? document->GetGrossAtRate(rate)
                                                      : document->GetRecalcGrossAtRate(rate));
                }
            }
        }

        const Zoreradarod::TCustomer* recipient = document->GetRecipient();
        Qmdataspace::TCustomer* contractor = item->GetCustomer();
        if (recipient && !data->UndefinedRecipient.GetValue() && contractor) {
            contractor->Name.SetValue(recipient->Name.GetValue());
            contractor->Address.SetValue(recipient->Address.GetValue());
            contractor->VatId.SetValue(recipient->Nip.GetValue());
        } else {
            item->UndefinedCustomer.SetValue(true);
        }
        item->Investment.SetValue(!(FBookIntoPkpir && FPkpirBookingMethod == 1));
    }
}

void TFvToQmConverter::AddMonthlySummaries()
{
    if (!FBookItems || !FSummaryItems)
        return;
    Currency general, internal, rr;
    for (unsigned i = 0; i < FBookItems->GetCount(); ++i) {
        const Qmdataspace::TBookItem* item = FBookItems->GetTypedItem(i);
        if (!item || !item->IsNotDeleted())
            continue;
        const Currency amount = item->Amount.GetValue();
        switch (FvGroupOf(item->GetTag())) {
        case fgGeneral: general = general + amount; break;
        case fgInternal: internal = internal + amount; break;
        case fgRR: rr = rr + amount; break;
        default: break;
        }
    }
    int year = 0, month = 0, day = 0;
    DecodeDate(FEndDate, year, month, day);
    const struct {
        Currency Sum;
        unsigned Account;
    } groups[] = {{general, FGeneralSalesAccount}, {rr, FRRAccount}, {internal, FInternalAccount}};
    for (const auto& group : groups) {
        if (group.Sum == Currency())
            continue;
        Qmdataspace::TBookItem* item = FSummaryItems->AddNewTyped();
        if (!item)
            return;
        InitBookItem(item);
        const QString text = FvConverterText(Qmdataspace::IsRevenueBookAccount(group.Account) ? "SummarySales"
                                                                                               : "SummaryPurchases") +
                             QStringLiteral(" %1.%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
        item->DocumentNumber.SetValue(text);
        item->Description.SetValue(text);
        item->Amount.SetValue(group.Sum);
        item->Account.SetValue(group.Account);
    }
}
