#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/customer.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "datacore/objectproperty.h"
#include "ledgertest.h"
#include "typedvalues.h"

#include <QBuffer>

#include <memory>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::ColumnsOf;
using Ledgertest::Money;

namespace {

class Documents : public LedgerTest {};


TEST_F(Documents, NewInternalReceiptTree)
{
    SetToday(2020, 2, 29);
    TInternalReceipt receipt;
    EXPECT_EQ(receipt.GetTypeId(), 35);
    EXPECT_EQ(receipt.GetId(), 0u);
    EXPECT_EQ(ColumnsOf(receipt), (std::vector<unsigned>{682, 722}));
    ASSERT_EQ(receipt.GetSubObjectCount(), 2u);
    EXPECT_EQ(receipt.GetSubObject(0), receipt.GetDocumentData());
    EXPECT_EQ(receipt.GetSubObject(0)->GetLinkColumn(), 682);
    EXPECT_EQ(receipt.GetSubObject(1), receipt.GetReceiptData());
    EXPECT_EQ(receipt.GetSubObject(1)->GetLinkColumn(), 722);
    EXPECT_EQ(receipt.GetDocumentData()->GetSubObjectCount(), 0u);
    EXPECT_EQ(receipt.GetReceiptData()->GetSubObjectCount(), 0u);

    const TBasicDocumentData& data = *receipt.GetDocumentData();
    EXPECT_EQ(data.GetTypeId(), 32);
    EXPECT_EQ(ColumnsOf(data), (std::vector<unsigned>{662, 663, 664, 665, 666}));
    EXPECT_EQ(data.Kind.GetValue(), 0u);
    EXPECT_TRUE(data.Number.IsEmpty());
    EXPECT_EQ(data.IssueDate.AsString(), "2020-02-29");
    EXPECT_EQ(data.BookItemId.GetValue(), 0u);
    EXPECT_TRUE(data.Remarks.IsEmpty());

    const TInternalReceiptData& receiptData = *receipt.GetReceiptData();
    EXPECT_EQ(receiptData.GetTypeId(), 34);
    EXPECT_EQ(ColumnsOf(receiptData), (std::vector<unsigned>{702, 703, 704}));
    EXPECT_EQ(receiptData.Amount.GetValue(), Currency());
    EXPECT_TRUE(receiptData.Title.IsEmpty());
    EXPECT_EQ(receiptData.TransactionDate.AsString(), "2020-02-29");
}

TEST_F(Documents, PlainDocumentHasOnlyItsDocumentData)
{
    TBasicDocument document;
    EXPECT_EQ(document.GetTypeId(), 33);
    EXPECT_EQ(ColumnsOf(document), (std::vector<unsigned>{682}));
    ASSERT_EQ(document.GetSubObjectCount(), 1u);
    EXPECT_EQ(document.GetSubObject(0)->GetTypeId(), 32);
    TBasicDocument bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetDocumentData(), nullptr);
    EXPECT_EQ(bare.GetSubObjectCount(), 0u);
}

TEST_F(Documents, BareReceiptKeepsTheStoredIdsOfItsParts)
{
    TInternalReceipt stored;
    stored.SetId(9);
    stored.DocumentDataId.SetValue(41);
    stored.ReceiptDataId.SetValue(42);
    QByteArray bytes = Ledgertest::BinaryOf(stored);

    std::unique_ptr<TBasicDataObject> read(TDataObjectFactory::CreateByType(35, true));
    auto* bare = dynamic_cast<TInternalReceipt*>(read.get());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetTypeId(), 35);
    EXPECT_EQ(bare->GetSubObjectCount(), 0u);
    EXPECT_EQ(bare->GetDocumentData(), nullptr);
    EXPECT_EQ(bare->GetReceiptData(), nullptr);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    bare->ReadBinary(buffer, CurrentContainerSign());
    EXPECT_EQ(bare->GetId(), 9u);
    EXPECT_EQ(bare->DocumentDataId.GetValue(), 41u);
    EXPECT_EQ(bare->ReceiptDataId.GetValue(), 42u);
}

// An entry with a counterparty and two stored VAT lines.
void FillSource(TBookItem& source)
{
    source.SetId(77);
    source.Position.SetValue(12);
    source.EventDate.SetAsString("2019-05-10");
    source.DocumentNumber.SetValue("FV 7/05/2019");
    source.Description.SetValue("Usługi księgowe");
    source.Amount.SetValue(Money("500.00"));
    source.Account.SetValue(6);
    source.ResearchDescription.SetValue("prace B+R");
    source.Remarks.SetValue("stała umowa");
    source.Investment.SetValue(true);
    source.UndefinedCustomer.SetValue(false);
    source.GetCustomer()->Name.SetValue("Biuro Rachunkowe");
    source.GetCustomer()->SetId(5);
    TVatRecord& vat = *source.GetVatRecord();
    vat.Qualification.SetValue(512);
    vat.SpecialQualifications.SetValue(80);
    vat.SalesType.SetValue(2);
    vat.VatDate.SetAsString("2019-05-12");
    const struct {
        const char* net;
        double rate;
        const char* vat;
        const char* gross;
        uint32_t id;
    } lines[] = {{"400.00", 23, "92.00", "492.00", 301}, {"100.00", 8, "8.00", "108.00", 302}};
    for (const auto& l : lines) {
        TVatItem* item = vat.GetItems()->AddNewTyped();
        item->SetId(l.id);
        item->VatRecordId.SetValue(88);
        item->Net.SetValue(Money(l.net));
        item->Rate.SetValue(l.rate);
        item->Vat.SetValue(Money(l.vat));
        item->Gross.SetValue(Money(l.gross));
        item->SetInserted(false);
    }
}

TEST_F(Documents, TemplateSavedFromAnEntryHoldsNewVatLines)
{
    TBookItem source;
    FillSource(source);
    const QStringList sourceBefore = Ledgertest::ValuesOf(source);
    const QStringList lineBefore = Ledgertest::ValuesOf(*source.GetVatRecord()->GetItems()->GetTypedItem(1));

    SetToday(2019, 8, 1);
    TBookItemTemplate bookItemTemplate;
    bookItemTemplate.Name.SetValue("Księgowość");
    bookItemTemplate.AssignFromBookItem(source);

    const TBookItem& held = *bookItemTemplate.GetBookItem();
    EXPECT_EQ(held.Description.GetValue(), "Usługi księgowe");
    EXPECT_EQ(held.Amount.GetValue(), Money("500.00"));
    EXPECT_EQ(held.Account.GetValue(), 6u);
    EXPECT_EQ(held.ResearchDescription.GetValue(), "prace B+R");
    EXPECT_EQ(held.Remarks.GetValue(), "stała umowa");
    EXPECT_EQ(held.GetCustomer()->Name.GetValue(), "Biuro Rachunkowe");
    EXPECT_EQ(held.GetCustomer()->GetId(), 0u);
    // Not copied: the template entry keeps its own date, number, position and flags.
    EXPECT_EQ(held.EventDate.AsString(), "2019-08-01");
    EXPECT_TRUE(held.DocumentNumber.IsEmpty());
    EXPECT_EQ(held.Position.GetValue(), 0);
    EXPECT_FALSE(held.Investment.GetValue());
    EXPECT_EQ(held.GetVatRecord()->VatDate.AsString(), "2019-08-01");
    EXPECT_EQ(held.GetVatRecord()->Qualification.GetValue(), 512u);
    EXPECT_EQ(held.GetVatRecord()->SpecialQualifications.GetValue(), 80u);
    EXPECT_EQ(held.GetVatRecord()->SalesType.GetValue(), 2u);

    const TVatItemsList& lines = *held.GetVatRecord()->GetItems();
    ASSERT_EQ(lines.GetCount(), 2u);
    const double rates[] = {23, 8};
    const char* nets[] = {"400.00", "100.00"};
    for (unsigned i = 0; i < 2; ++i) {
        const TVatItem& line = *lines.GetTypedItem(i);
        EXPECT_EQ(line.GetId(), 0u) << i;
        EXPECT_TRUE(line.IsInserted()) << i;
        EXPECT_EQ(line.Rate.GetValue(), rates[i]) << i;
        EXPECT_EQ(line.Net.GetValue(), Money(nets[i])) << i;
        EXPECT_NE(line.GetParent(), source.GetVatRecord()->GetItems()) << i;
    }
    EXPECT_EQ(lines.GetGrossSum(), Money("600.00"));

    // The source entry is left as it was.
    EXPECT_EQ(Ledgertest::ValuesOf(source), sourceBefore);
    ASSERT_EQ(source.GetVatRecord()->GetItems()->GetCount(), 2u);
    EXPECT_EQ(Ledgertest::ValuesOf(*source.GetVatRecord()->GetItems()->GetTypedItem(1)), lineBefore);
    EXPECT_FALSE(source.GetVatRecord()->GetItems()->GetTypedItem(0)->IsInserted());
    EXPECT_EQ(source.GetVatRecord()->GetItems()->GetTypedItem(0)->GetId(), 301u);

    // Applying the template makes a new entry with the template's values.
    SetToday(2019, 9, 2);
    TBookItem applied;
    applied.AssignFromTemplate(bookItemTemplate);
    EXPECT_EQ(applied.GetId(), 0u);
    EXPECT_EQ(applied.Description.GetValue(), "Usługi księgowe");
    EXPECT_EQ(applied.Amount.GetValue(), Money("500.00"));
    EXPECT_EQ(applied.Account.GetValue(), 6u);
    EXPECT_EQ(applied.EventDate.AsString(), "2019-09-02");
    EXPECT_EQ(applied.GetCustomer()->Name.GetValue(), "Biuro Rachunkowe");
    ASSERT_EQ(applied.GetVatRecord()->GetItems()->GetCount(), 2u);
    EXPECT_EQ(applied.GetVatRecord()->GetItems()->GetTypedItem(1)->GetId(), 0u);
    EXPECT_EQ(applied.GetVatRecord()->GetItems()->GetNetSum(), Money("500.00"));
    EXPECT_EQ(bookItemTemplate.GetBookItem()->GetVatRecord()->GetItems()->GetCount(), 2u);
}

TEST_F(Documents, SavingAgainReplacesTheTemplateLines)
{
    TBookItem first;
    FillSource(first);
    TBookItem second;
    second.GetVatRecord()->GetItems()->AddNewTyped()->Rate.SetValue(5);
    TBookItemTemplate bookItemTemplate;
    bookItemTemplate.AssignFromBookItem(first);
    bookItemTemplate.AssignFromBookItem(second);
    const TVatItemsList& lines = *bookItemTemplate.GetBookItem()->GetVatRecord()->GetItems();
    ASSERT_EQ(lines.GetActiveCount(), 1u);
    EXPECT_EQ(lines.GetActiveItem(0) ? dynamic_cast<TVatItem*>(lines.GetActiveItem(0))->Rate.GetValue() : 0, 5.0);
}

TEST_F(Documents, BareTemplateStillHoldsAWholeEntry)
{
    for (bool flat : {false, true}) {
        std::unique_ptr<TBasicDataObject> made(TDataObjectFactory::CreateByType(36, flat));
        auto* bookItemTemplate = dynamic_cast<TBookItemTemplate*>(made.get());
        ASSERT_NE(bookItemTemplate, nullptr);
        EXPECT_EQ(ColumnsOf(*bookItemTemplate), (std::vector<unsigned>{742, 743})) << flat;
        ASSERT_EQ(bookItemTemplate->GetSubObjectCount(), 1u) << flat;
        const TBookItem* entry = bookItemTemplate->GetBookItem();
        ASSERT_NE(entry, nullptr) << flat;
        EXPECT_EQ(bookItemTemplate->GetSubObject(0), entry) << flat;
        EXPECT_EQ(entry->GetLinkColumn(), 743) << flat;
        EXPECT_NE(entry->GetCustomer(), nullptr) << flat;
        ASSERT_NE(entry->GetVatRecord(), nullptr) << flat;
        EXPECT_NE(entry->GetVatRecord()->GetItems(), nullptr) << flat;
        EXPECT_TRUE(bookItemTemplate->Name.IsEmpty()) << flat;
        EXPECT_EQ(bookItemTemplate->BookItemId.GetValue(), 0u) << flat;
    }
}

} // namespace
