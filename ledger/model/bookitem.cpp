#include "ledger/model/bookitem.h"

#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/clock_p.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/customer.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"

namespace Qmdataspace {

TBookItem::TBookItem(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(18, parent, linkColumn, referential),
      MonthId(this, 0, 232),
      Position(this, 0, 233),
      EventDate(this, ClockToday(), 234),
      Description(this, QString(), 235),
      DocumentNumber(this, QString(), 236),
      Amount(this, Currency(), 237),
      Account(this, akSales, 238),
      ResearchDescription(this, QString(), 239, "QM400MOR17"),
      Remarks(this, QString(), 240),
      FreeColumn(this, Currency(), 241),
      CustomerId(this, 0, 242),
      UndefinedCustomer(this, false, 243),
      VatRecordId(this, 0, 244),
      SelectedPartnerOnly(this, false, 245),
      PartnerId(this, 0, 246),
      Investment(this, false, 247),
      StockTaking(this, false, 248, "QM510MOR18"),
      StockTakingType(this, 0, 249, "QM510MOR18")
{
    if (!flat) {
        FCustomer = new TCustomer(this, 242);
        FVatRecord = new TVatRecord(this, 244);
    }
}

Currency TBookItem::GetKindAmount(unsigned kind) const
{
    switch (kind) {
    case akTotalRevenues: return GetKindAmount(akSales) + GetKindAmount(akOtherRevenues);
    case akTotalExpenses: return GetKindAmount(akWages) + GetKindAmount(akOtherExpenses);
    case akSales: case akOtherRevenues: case akGoodsPurchases: case akSideCosts: case akWages:
    case akOtherExpenses: case akResearchCosts:
        return Account.GetValue() == kind ? Amount.GetValue() : Currency();
    default:
        return Currency();
    }
}

void TKindSums::SetTotals()
{
    ByKind[akTotalRevenues] = ByKind[akSales] + ByKind[akOtherRevenues];
    ByKind[akTotalExpenses] = ByKind[akWages] + ByKind[akOtherExpenses];
}

bool TKindSums::IsAccountKind(unsigned kind)
{
    return kind >= akSales && kind <= akResearchCosts && kind != akTotalRevenues && kind != akTotalExpenses;
}

Currency TBookItem::GetSalesAmount() const { return GetKindAmount(akSales); }
Currency TBookItem::GetOtherRevenuesAmount() const { return GetKindAmount(akOtherRevenues); }
Currency TBookItem::GetTotalRevenuesAmount() const { return GetSalesAmount() + GetOtherRevenuesAmount(); }
Currency TBookItem::GetGoodsPurchasesAmount() const { return GetKindAmount(akGoodsPurchases); }
Currency TBookItem::GetSideCostsAmount() const { return GetKindAmount(akSideCosts); }
Currency TBookItem::GetWagesAmount() const { return GetKindAmount(akWages); }
Currency TBookItem::GetOtherExpensesAmount() const { return GetKindAmount(akOtherExpenses); }
Currency TBookItem::GetTotalExpensesAmount() const { return GetWagesAmount() + GetOtherExpensesAmount(); }
Currency TBookItem::GetResearchCostsAmount() const { return GetKindAmount(akResearchCosts); }

Currency TBookItem::GetSalesToDate() const { return GetToDateTotal(akSales); }
Currency TBookItem::GetOtherRevenuesToDate() const { return GetToDateTotal(akOtherRevenues); }
Currency TBookItem::GetTotalRevenuesToDate() const { return GetToDateTotal(akTotalRevenues); }
Currency TBookItem::GetGoodsPurchasesToDate() const { return GetToDateTotal(akGoodsPurchases); }
Currency TBookItem::GetSideCostsToDate() const { return GetToDateTotal(akSideCosts); }
Currency TBookItem::GetWagesToDate() const { return GetToDateTotal(akWages); }
Currency TBookItem::GetOtherExpensesToDate() const { return GetToDateTotal(akOtherExpenses); }
Currency TBookItem::GetTotalExpensesToDate() const { return GetToDateTotal(akTotalExpenses); }
Currency TBookItem::GetResearchCostsToDate() const { return GetToDateTotal(akResearchCosts); }

Currency TBookItem::GetToDateTotal(unsigned kind) const
{
    Currency total;
    TBookMonth* month = GetMonth();
    if (!month)
        return total;
    if (TBook* book = month->GetBook())
        if (TBookMonthsList* months = book->GetMonths())
            for (unsigned i = 0; i < months->GetCount(); ++i) {
                TBookMonth* other = months->GetTypedItem(i);
                if (other && !other->IsDeleted() && other->MonthNumber.GetValue() < month->MonthNumber.GetValue())
                    total += other->GetKindSum(kind);
            }
    const TBookItemsList* items = month->GetItems();
    for (unsigned i = 0; items && i < items->GetCount(); ++i) {
        const TBookItem* item = items->GetTypedItem(i);
        if (!item || item->IsDeleted() || item->Position.GetValue() > Position.GetValue() || !item->IsCounted())
            continue;
        total += item->GetKindAmount(kind);
    }
    return total;
}

TBookMonth* TBookItem::GetMonth() const
{
    const TBasicDataObject* list = GetParent();
    return list && list->IsObjectList() ? dynamic_cast<TBookMonth*>(list->GetParent()) : nullptr;
}

TBook* TBookItem::GetBook() const
{
    TBookMonth* month = GetMonth();
    return month ? month->GetBook() : nullptr;
}

bool TBookItem::IsNumbered() const
{
    return !Investment.GetValue();
}

bool TBookItem::IsCounted() const
{
    return !Investment.GetValue() && !StockTaking.GetValue();
}

void TBookItem::AssignFromTemplate(const TBookItemTemplate& bookItemTemplate)
{
    const TBookItem* source = bookItemTemplate.GetBookItem();
    if (!source)
        return;
    Description.Assign(source->Description);
    Amount.Assign(source->Amount);
    Account.Assign(source->Account);
    ResearchDescription.Assign(source->ResearchDescription);
    Remarks.Assign(source->Remarks);
    if (FCustomer && source->FCustomer)
        FCustomer->AssignValues(*source->FCustomer, false, false);
    UndefinedCustomer.Assign(source->UndefinedCustomer);
    if (FVatRecord && source->FVatRecord) {
        // The entry's stored lines are marked for deletion, not just unlisted: left in the store
        // they would come back beside the template's on the next load.
        if (FVatRecord->GetItems() && source->FVatRecord->GetItems())
            FVatRecord->GetItems()->ReplaceAsNew(*source->FVatRecord->GetItems(), false);
        FVatRecord->Qualification.Assign(source->FVatRecord->Qualification);
        FVatRecord->SpecialQualifications.Assign(source->FVatRecord->SpecialQualifications);
        FVatRecord->SalesType.Assign(source->FVatRecord->SalesType);
    }
}

void TBookItem::AssignFromDocument(const TBasicDocument& document, unsigned qualification)
{
    const TBasicDocumentData* data = document.GetDocumentData();
    Remarks.SetValue(data->Remarks.GetValue());
    FreeColumn.SetValue(Currency());
    UndefinedCustomer.SetValue(true);
    if (FCustomer)
        FCustomer->ClearValues();
    if (FVatRecord) {
        FVatRecord->OutsideVat.SetValue(true);
        if (FVatRecord->GetItems())
            FVatRecord->GetItems()->MarkAllDeleted();
        FVatRecord->Qualification.SetValue(qualification);
        const TDateTime issued = data->IssueDate.GetValue();
        FVatRecord->VatDate.SetValue(issued);
        FVatRecord->IssueDate.SetValue(issued);
        FVatRecord->ReceptionDate.SetValue(issued);
        FVatRecord->SaleDate.SetValue(issued);
    }
}

void TBookItem::AssignFromInternalReceipt(const TInternalReceipt& receipt)
{
    const TBasicDocumentData* data = receipt.GetDocumentData();
    const TInternalReceiptData* receiptData = receipt.GetReceiptData();
    if (!data || !receiptData)
        return;
    const bool sale = data->Kind.GetValue() == dkInternalSale;
    DocumentNumber.SetValue(data->Number.GetValue());
    EventDate.SetValue(data->IssueDate.GetValue());
    Description.SetValue(receiptData->Title.GetValue());
    Amount.SetValue(receiptData->Amount.GetValue());
    Account.SetValue(sale ? akSales : akOtherExpenses);
    AssignFromDocument(receipt, sale ? vqKraj : vqNabyciePozostale);
}

void TBookItem::AssignFromCostUpdateReceipt(const TCostUpdateReceipt& receipt)
{
    const TBasicDocumentData* data = receipt.GetDocumentData();
    const TCostUpdateReceiptData* receiptData = receipt.GetReceiptData();
    if (!data || !receiptData)
        return;
    DocumentNumber.SetValue(data->Number.GetValue());
    EventDate.SetValue(data->IssueDate.GetValue());
    const unsigned kind = data->Kind.GetValue();
    // The book's wording of the three updates; any other kind leaves the description.
    switch (kind) {
    case dkCostDecrease24d:
        Description.SetValue(QStringLiteral("zmn. kosztów art. 24d ustawy o p.d.o.f."));
        break;
    case dkCostDecrease22p:
        Description.SetValue(QStringLiteral("zmn. kosztów art. 22p ustawy o p.d.o.f."));
        break;
    case dkCostIncrease24d:
        Description.SetValue(QStringLiteral("zwiększ. kosztów art. 24d ustawy o p.d.o.f."));
        break;
    default:
        break;
    }
    const Currency amount = receiptData->Amount.GetValue();
    Amount.SetValue(kind == dkCostDecrease24d || kind == dkCostDecrease22p ? -amount : amount);
    Account.SetValue(akOtherExpenses);
    AssignFromDocument(receipt, vqNabyciePozostale);
}

} // namespace Qmdataspace
