#include "tools/owfixture/owcollectiondocs.h"

#include "billvault/store/dbstorage.h"

#include "foundation/datetime.h"
#include "invoices/model/accountingnote.h"
#include "invoices/model/accountingnoterecordslist.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fiscalreceiptrecord.h"
#include "invoices/model/fiscalreceiptrecordslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Owfixture {

namespace {

constexpr uint32_t OwRegularInvoiceType = 28;
constexpr uint32_t OwReceiptType = 32;

void FillOwCollectionDocument(Zoreradarod::TBasicDocument& document, unsigned type, const QString& number,
                              uint32_t n)
{
    Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
    data->DocumentType.SetValue(type);
    data->SerialNo.SetValue(number);
    data->DateOfIssue.SetValue(EncodeDate(2024, 1, 1) + double(n % 366));
    data->BaseCurrency.SetValue(1);
    if (Zoreradarod::TCustomer* recipient = document.GetRecipient()) {
        recipient->Name.SetValue(QStringLiteral("Odbiorca %1 spółka jawna").arg(1 + n % 500));
        recipient->Nip.SetValue(QStringLiteral("521-%1-00-00").arg(n % 1000, 3, 10, QLatin1Char('0')));
    }
}

} // namespace

void AddOwFiscalReceipt(Dbstorage::TDBStorage& store, uint32_t n, uint32_t invoices)
{
    Zoreradarod::TFiscalReceipt receipt;
    FillOwCollectionDocument(receipt, 22, QString(), n);
    Zoreradarod::TFiscalReceiptData* fiscal = receipt.GetFiscalData();
    fiscal->OrdinalNumber.SetValue(int(n + 1));
    fiscal->PaymentMode.SetValue(1 + n % 6);
    fiscal->Printed.SetValue(true);
    if (n % 2 == 0 && invoices > 0) {
        fiscal->SourceObjectId.SetValue(1 + (n / 2) % invoices);
        fiscal->SourceObjectType.SetValue(OwRegularInvoiceType);
    } else {
        fiscal->SourceObjectId.SetValue(1 + n / 2);
        fiscal->SourceObjectType.SetValue(OwReceiptType);
    }
    for (int k = 0; k < 2; ++k) {
        auto* line = dynamic_cast<Zoreradarod::TFiscalReceiptRecord*>(receipt.GetRecordsList()->AddNew());
        if (!line)
            continue;
        Zoreradarod::TProduct* product = line->GetProduct();
        product->Name.SetValue(QStringLiteral("Pieczywo nr %1").arg((n + k) % 40));
        product->FiscalName.SetValue(QStringLiteral("PIECZYWO %1").arg((n + k) % 40));
        product->UnitType.SetValue(QStringLiteral("szt."));
        product->TaxRate.SetValue(k == 0 ? 500 : 2300);
        product->CalcBy.SetValue(2);
        product->GrossPrice.SetValue(Currency::FromRaw(int64_t(150 + (n + k) % 850) * 100));
        product->UpdatePrices();
        line->GetQuantityObject()->Quantity.SetValue(double(1 + n % 3));
    }
    store.InsertObjectTree(receipt);
}

void AddOwAccountingNote(Dbstorage::TDBStorage& store, uint32_t n)
{
    Zoreradarod::TAccountingNote note;
    FillOwCollectionDocument(note, 17, QStringLiteral("NK %1/2024").arg(n + 1), n);
    Zoreradarod::TPaymentTerms* terms = note.GetPaymentTerms();
    terms->Mode.SetValue(1);
    terms->Kind.SetValue(1);
    terms->Count.SetValue(14);
    const struct {
        const char* Title;
        bool Credit;
    } lines[] = {{"Obciążenie za najem", false}, {"Obciążenie za media", false}, {"Uznanie za zwrot kaucji", true}};
    for (const auto& given : lines) {
        Zoreradarod::TAccountingNoteRecord* line = note.GetRecords()->AddNewTyped();
        line->Title.SetValue(QString::fromUtf8(given.Title));
        const Currency amount = Currency::FromRaw(int64_t(100 + n % 900) * 10000);
        (given.Credit ? line->Credit : line->Debit).SetValue(amount);
    }
    store.InsertObjectTree(note);
}

} // namespace Owfixture
