#include "ledger/model/documentservices.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/company.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/customer.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "platform/os/clock.h"
#include "storage/databaseclient.h"
#include "storage/duplicationinfo.h"
#include "storage/request.h"

#include <memory>

namespace {

// The data-access client with its request emptied and opened as an extended action.
Network::TDatabaseClient& DocumentServicesRequest(int exaction)
{
    Network::TDatabaseClient& client = Network::GetDatabaseClient();
    client.Request().Clear();
    client.Request().Add(QByteArrayLiteral("action"), QStringLiteral("51"));
    client.Request().Add(QByteArrayLiteral("exaction"), QString::number(exaction));
    return client;
}

Qmdataspace::TBasicDocumentData* DocumentServicesDataOf(TBasicDataObject* document)
{
    auto* basic = dynamic_cast<Qmdataspace::TBasicDocument*>(document);
    return basic ? basic->GetDocumentData() : nullptr;
}

// The number, the id and the object type of a document, as the duplicate actions send them.
QByteArray DocumentServicesSendSeqNo(int exaction, TBasicDataObject* document)
{
    Qmdataspace::TBasicDocumentData* data = DocumentServicesDataOf(document);
    Network::TDatabaseClient& client = DocumentServicesRequest(exaction);
    client.Request().Add(QByteArrayLiteral("referentialseqno"), data ? data->Number.AsString() : QString());
    client.Request().Add(QByteArrayLiteral("referentialdocumentid"), QString::number(document->GetId()));
    client.Request().Add(QByteArrayLiteral("referentialobjecttype"), QString::number(document->GetTypeId()));
    return client.ExecuteToText();
}

int DocumentServicesCount(int exaction)
{
    return TextToInt(QString::fromUtf8(DocumentServicesRequest(exaction).ExecuteToText()));
}

// A copy as a new object of the source, without a number, dated today and booked nowhere.
Qmdataspace::TBasicDocumentData* DocumentServicesCopy(TBasicDataObject* receipt, TBasicDataObject* source)
{
    receipt->AssignAsNew(*source, false);
    Qmdataspace::TBasicDocumentData* data = DocumentServicesDataOf(receipt);
    if (!data)
        return nullptr;
    data->Number.SetValue(QString());
    data->IssueDate.SetValue(QDateTimeToDateTime(Platform::CurrentDateTime()));
    data->BookItemId.SetValue(0);
    return data;
}

} // namespace

QString GetNextSeqNo(int documentType, TDateTime documentDate, const QString& prefix, const QString& suffix,
                     int padLength)
{
    Network::TDatabaseClient& client = DocumentServicesRequest(1);
    client.Request().Add(QByteArrayLiteral("documenttype"), QString::number(unsigned(documentType)));
    client.Request().Add(QByteArrayLiteral("documentdate"), DateToDBStr(documentDate));
    client.Request().Add(QByteArrayLiteral("seqnoprefix"), prefix);
    client.Request().Add(QByteArrayLiteral("seqnosuffix"), suffix);
    client.Request().Add(QByteArrayLiteral("seqnopadding"), QString::number(unsigned(padLength)));
    return QString::fromUtf8(client.ExecuteToText());
}

QString ProposedSeqNo(int documentType, TDateTime documentDate, const QString& prefix, const QString& suffix,
                      int padLength)
{
    const QString number = GetNextSeqNo(documentType, documentDate, prefix, suffix, padLength);
    return number == QStringLiteral("NULL") ? QString() : number;
}

QString GetLastSeqNo(int documentType)
{
    Network::TDatabaseClient& client = DocumentServicesRequest(6);
    client.Request().Add(QByteArrayLiteral("documenttype"), QString::number(documentType));
    const QString reply = QString::fromUtf8(client.ExecuteToText());
    return reply == QStringLiteral("NULL") ? QString() : reply;
}

void GetDocumentsDateRange(int exaction, TDateTime& first, TDateTime& last)
{
    QList<QByteArray> lines;
    DocumentServicesRequest(exaction).ExecuteToStrings(lines);
    first = 0;
    last = 0;
    if (lines.size() != 2)
        return;
    first = DBStrToDate(QString::fromUtf8(lines[0]));
    last = DBStrToDate(QString::fromUtf8(lines[1]));
}

void GetInternalReceiptsDateRange(TDateTime& first, TDateTime& last)
{
    GetDocumentsDateRange(2, first, last);
}

void GetCostUpdateReceiptsDateRange(TDateTime& first, TDateTime& last)
{
    GetDocumentsDateRange(11, first, last);
}

int GetInternalReceiptsCount()
{
    return DocumentServicesCount(5);
}

int GetCostUpdateReceiptsCount()
{
    return DocumentServicesCount(10);
}

bool IsSeqNoUsed(TBasicDataObject* document)
{
    return Trim(DocumentServicesSendSeqNo(3, document)) == "YES";
}

void DeleteDocumentsWithSeqNo(TBasicDataObject* document)
{
    DocumentServicesSendSeqNo(4, document);
}

bool PrepareNewInternalReceipt(Qmdataspace::TInternalReceipt*)
{
    return true;
}

bool PrepareNewCostUpdateReceipt(Qmdataspace::TCostUpdateReceipt* receipt, int month, int year)
{
    if (month == 0 || year == 0)
        return true;
    TDateTime firstDay;
    if (!TryEncodeDate(year, month, 1, firstDay))
        return false;
    if (Qmdataspace::TBasicDocumentData* data = receipt->GetDocumentData())
        data->IssueDate.SetValue(EncodeDate(year, month, DaysInMonth(year, month)));
    if (Qmdataspace::TCostUpdateReceiptData* own = receipt->GetReceiptData()) {
        own->UpdateMonth.SetValue(uint32_t(month));
        own->UpdateYear.SetValue(uint32_t(year));
    }
    return true;
}

bool InitInternalReceiptCopy(Qmdataspace::TInternalReceipt* receipt, TBasicDataObject* source)
{
    DocumentServicesCopy(receipt, source);
    if (Qmdataspace::TInternalReceiptData* own = receipt->GetReceiptData())
        own->TransactionDate.SetValue(QDateTimeToDateTime(Platform::CurrentDateTime()));
    return true;
}

bool InitCostUpdateReceiptCopy(Qmdataspace::TCostUpdateReceipt* receipt, TBasicDataObject* source)
{
    DocumentServicesCopy(receipt, source);
    if (Qmdataspace::TCostUpdateReceiptData* own = receipt->GetReceiptData()) {
        const QDate today = Platform::CurrentDate();
        own->UpdateMonth.SetValue(uint32_t(today.month()));
        own->UpdateYear.SetValue(uint32_t(today.year()));
    }
    return true;
}

void AutoSaveCustomer(TBasicDataObject* customer)
{
    std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(customer->GetTypeId(), false));
    if (!copy)
        return;
    copy->AssignAsNew(*customer, false);
    copy->SetSendColumns(customer->GetSendColumns());
    Dbstorage::TDuplicationInfo duplication;
    duplication.Duplicates = Dbstorage::TDuplicationInfo::OverwriteDuplicates;
    duplication.DuplicationParam = 1;
    // A new customer is listed in the directory too: the customers list and the pick windows
    // show only what the directory lists.
    const uint32_t listed = 1;
    Datacore::RequireDataServerLink().InsertObject(*copy, &duplication, &listed);
}

void AutoSaveBookItemCustomer(Qmdataspace::TBookItem& item)
{
    Qmdataspace::TCustomer* customer = item.GetCustomer();
    if (item.UndefinedCustomer.GetValue() || !customer || !customer->IsIdentified())
        return;
    TSmartColsRange columns;
    columns.Include(202).Include(203).Include(204);
    customer->SetSendColumns(columns);
    AutoSaveCustomer(customer);
}

void SettingsToCompany(const TMySettings* settings, Qmdataspace::TCompany* company)
{
    company->IsPartnership.SetValue(settings->CompanyPartnership());
    company->FirstName.SetValue(settings->CompanyFirstName());
    company->LastName.SetValue(settings->CompanyLastName());
    company->FullName.SetValue(settings->CompanyFullName());
    company->Nip.SetValue(settings->CompanyVatid());
    company->Regon.SetValue(settings->CompanyRegon());
    company->Pesel.SetValue(settings->CompanyPesel());
    company->BirthDate.SetValue(DateOf(settings->CompanyBirthDate()));
    company->Country.SetValue(settings->CompanyState());
    company->Voivodship.SetValue(settings->CompanyVoivodship());
    company->County.SetValue(settings->CompanyCounty());
    company->Commune.SetValue(settings->CompanyCommune());
    company->Street.SetValue(settings->CompanyStreet());
    company->HouseNumber.SetValue(settings->CompanyHouse());
    company->FlatNumber.SetValue(settings->CompanyFlat());
    company->Town.SetValue(settings->CompanyCity());
    company->PostalCode.SetValue(settings->CompanyZip());
    company->PostOffice.SetValue(settings->CompanyPost());
}

void CompanyToSettings(const Qmdataspace::TCompany* company, TMySettings* settings)
{
    settings->SetCompanyPartnership(company->IsPartnership.GetValue());
    settings->SetCompanyFirstName(company->FirstName.AsString());
    settings->SetCompanyLastName(company->LastName.AsString());
    settings->SetCompanyFullName(company->FullName.AsString());
    settings->SetCompanyVatid(company->Nip.AsString());
    settings->SetCompanyRegon(company->Regon.AsString());
    settings->SetCompanyPesel(company->Pesel.AsString());
    settings->SetCompanyBirthDate(company->BirthDate.GetValue());
    settings->SetCompanyState(company->Country.AsString());
    settings->SetCompanyVoivodship(company->Voivodship.AsString());
    settings->SetCompanyCounty(company->County.AsString());
    settings->SetCompanyCommune(company->Commune.AsString());
    settings->SetCompanyStreet(company->Street.AsString());
    settings->SetCompanyHouse(company->HouseNumber.AsString());
    settings->SetCompanyFlat(company->FlatNumber.AsString());
    settings->SetCompanyCity(company->Town.AsString());
    settings->SetCompanyPost(company->PostOffice.AsString());
    settings->SetCompanyZip(company->PostalCode.AsString());
}
