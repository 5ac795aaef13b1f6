#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecord.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/goodsreceivednotesimplerecordslist.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"

#include "platform/os/clock.h"

#include <QDateTime>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Fvmodeltest::SetFvLine;
using Zoreradarod::TGoodsDispatchedNote;
using Zoreradarod::TGoodsReceivedNote;

class InventoryNotesTest : public FvModelTest {
protected:
    static void NameParty(Zoreradarod::TCustomer& party, const char* name)
    {
        party.Name.SetValue(QString::fromUtf8(name));
        party.Address.SetValue(QStringLiteral("Polna 3"));
    }
    static Zoreradarod::TStockManagingRecordBase* AddLine(Zoreradarod::TStockManagingRecordsListBase& lines,
                                                          const char* price, double rate, double quantity,
                                                          const QString& name = {})
    {
        auto* line = dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(lines.AddNew());
        EXPECT_NE(line, nullptr);
        SetFvLine(*line, price, rate, quantity, 1, name);
        return line;
    }
};

TEST_F(InventoryNotesTest, NotesKeepTheirTypesWithinTheirPairs)
{
    TGoodsDispatchedNote dispatched;
    EXPECT_EQ(dispatched.GetDocumentType(), 18u);
    const std::pair<unsigned, unsigned> dispatchedCases[] = {{20, 18}, {19, 19}, {1, 18}, {18, 18}};
    for (const auto& [set, kept] : dispatchedCases) {
        dispatched.GetDocumentData()->DocumentType.SetValue(19);
        dispatched.GetDocumentData()->DocumentType.SetValue(set);
        EXPECT_EQ(dispatched.GetDocumentType(), kept) << set;
    }
    TGoodsReceivedNote received;
    EXPECT_EQ(received.GetDocumentType(), 20u);
    received.GetDocumentData()->DocumentType.SetValue(21);
    received.GetDocumentData()->DocumentType.SetValue(18);
    EXPECT_EQ(received.GetDocumentType(), 20u);
    received.GetDocumentData()->DocumentType.SetValue(21);
    EXPECT_EQ(received.GetDocumentType(), 21u);
}

TEST_F(InventoryNotesTest, ShallowReceivedNoteStillHasItsDocumentAndInventoryData)
{
    TGoodsReceivedNote shallow(nullptr, 0, true, false);
    ASSERT_NE(shallow.GetDocumentData(), nullptr);
    EXPECT_NE(shallow.GetInventoryData(), nullptr);
    EXPECT_EQ(shallow.GetNoteData(), nullptr);
    EXPECT_EQ(shallow.GetRecords(), nullptr);
    EXPECT_EQ(shallow.GetDocumentType(), 0u);
    TGoodsDispatchedNote shallowDispatched(nullptr, 0, true, false);
    EXPECT_EQ(shallowDispatched.GetDocumentData(), nullptr);
    EXPECT_NE(shallowDispatched.GetInventoryData(), nullptr);
    EXPECT_EQ(shallowDispatched.GetInventoryData()->Stock.GetValue(), 1u);
}

TEST_F(InventoryNotesTest, CorrectionNegatesTheSourceNote)
{
    TGoodsDispatchedNote source;
    source.GetDocumentData()->SerialNo.SetValue(QStringLiteral("WZ/7/2026"));
    source.GetDocumentData()->Language.SetValue(2);
    source.GetDocumentData()->BaseCurrency.SetValue(3);
    source.GetNoteData()->CalculationMethod.SetValue(1);
    source.GetNoteData()->DiscountType.SetValue(2);
    source.GetNoteData()->Discount.SetValue(0.1);
    source.GetInventoryData()->OrderId.SetValue(44);
    source.GetInventoryData()->Accepted.SetValue(true);
    NameParty(*source.GetIssuer(), "Hurtownia");
    NameParty(*source.GetRecipient(), "Sklep");
    AddLine(*source.GetRecords(), "10.00", 23, 5);
    AddLine(*source.GetRecords(), "3.00", 8, -2);
    AddLine(*source.GetRecords(), "1.00", 8, 0);

    const QDateTime today(QDate(2026, 4, 2), QTime(9, 0));
    Platform::SetFixedDateTime(today);
    TGoodsDispatchedNote correction;
    correction.GetInventoryData()->Accepted.SetValue(true);
    const bool made = correction.MakeCorrectionOf(&source);
    Platform::ResetClock();
    ASSERT_TRUE(made);
    EXPECT_EQ(correction.GetDocumentType(), 19u);
    EXPECT_EQ(correction.GetDocumentData()->DateOfIssue.GetValue(), QDateToDateTime(today.date()));
    EXPECT_FALSE(correction.GetInventoryData()->Accepted.GetValue());
    EXPECT_EQ(correction.GetInventoryData()->CorrectedNoteNo.GetValue(), QStringLiteral("WZ/7/2026"));
    EXPECT_EQ(correction.GetInventoryData()->OrderId.GetValue(), 44u);
    EXPECT_EQ(correction.GetDocumentData()->Language.GetValue(), 2u);
    EXPECT_EQ(correction.GetDocumentData()->BaseCurrency.GetValue(), 3u);
    EXPECT_EQ(correction.GetNoteData()->CalculationMethod.GetValue(), 1u);
    EXPECT_EQ(correction.GetNoteData()->DiscountType.GetValue(), 0u); // the discount is not carried over
    EXPECT_EQ(correction.GetRecipient()->Name.GetValue(), QStringLiteral("Sklep"));
    ASSERT_EQ(correction.GetRecords()->GetCount(), 3u);
    EXPECT_EQ(correction.GetRecords()->GetRecord(0)->GetQuantity(), -5.0);
    EXPECT_EQ(correction.GetRecords()->GetRecord(1)->GetQuantity(), 0.0);
    EXPECT_FALSE(std::signbit(correction.GetRecords()->GetRecord(2)->GetQuantity()));
    EXPECT_EQ(correction.GetRecords()->GetRecord(0)->GetId(), 0u);
    // Method 1: -50.00 net at 23 %, VAT -11.50.
    EXPECT_EQ(correction.GetRecords()->GetNetTotal(), FvMoney("-50.00"));
    EXPECT_EQ(correction.GetRecords()->GetTaxTotal(), FvMoney("-11.50"));
    EXPECT_EQ(source.GetRecords()->GetRecord(0)->GetQuantity(), 5.0);

    // A correction is not corrected again: nothing changes.
    TGoodsDispatchedNote again;
    again.GetDocumentData()->SerialNo.SetValue(QStringLiteral("new"));
    EXPECT_FALSE(again.MakeCorrectionOf(&correction));
    EXPECT_EQ(again.GetDocumentType(), 18u);
    EXPECT_EQ(again.GetRecords()->GetCount(), 0u);
    EXPECT_TRUE(again.GetInventoryData()->CorrectedNoteNo.IsBlank());
    EXPECT_TRUE(again.GetIssuer()->Name.IsBlank());
}

TEST_F(InventoryNotesTest, ReceivedNoteCorrectionAndItsSupplier)
{
    TGoodsReceivedNote source;
    source.GetDocumentData()->SerialNo.SetValue(QStringLiteral("PZ/1"));
    NameParty(*source.GetSupplier(), "Dostawca");
    AddLine(*source.GetRecords(), "0", 0, 5);
    AddLine(*source.GetRecords(), "0", 0, -2);
    TGoodsReceivedNote correction;
    ASSERT_TRUE(correction.MakeCorrectionOf(&source));
    EXPECT_EQ(correction.GetDocumentType(), 21u);
    EXPECT_EQ(correction.GetSupplier()->Name.GetValue(), QStringLiteral("Dostawca"));
    EXPECT_EQ(correction.GetRecords()->GetRecord(0)->GetQuantity(), -5.0);
    EXPECT_EQ(correction.GetRecords()->GetRecord(1)->GetQuantity(), 0.0);
    TGoodsReceivedNote again;
    EXPECT_FALSE(again.MakeCorrectionOf(&correction));
    EXPECT_EQ(again.GetDocumentType(), 20u);
    EXPECT_EQ(again.GetRecords()->GetCount(), 0u);
}

TEST_F(InventoryNotesTest, MissingDataFlags)
{
    TGoodsDispatchedNote dispatched;
    dispatched.GetDocumentData()->SerialNo.SetValue(QStringLiteral("WZ/1"));
    NameParty(*dispatched.GetIssuer(), "Hurtownia");
    EXPECT_EQ(dispatched.GetMissingDataFlags(), 0x10u);
    dispatched.GetDocumentData()->UndefinedRecipient.SetValue(true);
    EXPECT_EQ(dispatched.GetMissingDataFlags(), 0u);
    AddLine(*dispatched.GetRecords(), "1.00", 23, 1)->GetProduct()->UnitType.SetValue(QString());
    dispatched.GetIssuer()->Address.SetValue(QString());
    EXPECT_EQ(dispatched.GetMissingDataFlags(), 0x88u);

    TGoodsReceivedNote received;
    received.GetDocumentData()->SerialNo.SetValue(QStringLiteral("PZ/1"));
    NameParty(*received.GetIssuer(), "Magazyn");
    EXPECT_EQ(received.GetMissingDataFlags(), 0x2000u);
    NameParty(*received.GetSupplier(), "Dostawca");
    AddLine(*received.GetRecords(), "0", 0, 1)->GetProduct()->UnitType.SetValue(QStringLiteral(" "));
    EXPECT_EQ(received.GetMissingDataFlags(), 0x80u);
    QStringList names;
    received.GetProductNames(names, true);
    EXPECT_EQ(names, QStringList(QStringLiteral("towar 0")));
}

TEST_F(InventoryNotesTest, DispatchedLinesTakeTheNotesDiscountAndMethod)
{
    TGoodsDispatchedNote note;
    auto* line = dynamic_cast<Zoreradarod::TGoodsDispatchedNoteRecord*>(AddLine(*note.GetRecords(), "19.99", 23, 3));
    note.GetRecipient()->Discount.SetValue(0.2);
    line->GetProduct()->Discount.SetValue(0.5);
    note.GetNoteData()->Discount.SetValue(0.15);
    const std::pair<unsigned, double> discounts[] = {{0, 0.0}, {1, 0.2}, {2, 0.15}, {3, 0.5}};
    for (const auto& [type, discount] : discounts) {
        note.GetNoteData()->DiscountType.SetValue(type);
        EXPECT_EQ(line->GetDiscount(), discount) << type;
    }
    // 19.99 less 15 % (3.00) is 16.99; x3 = 50.97 with 11.72 of VAT.
    note.GetNoteData()->DiscountType.SetValue(2);
    EXPECT_EQ(line->GetNetAmount(), FvMoney("50.97"));
    EXPECT_EQ(line->GetTaxAmount(), FvMoney("11.72"));
    note.GetNoteData()->CalculationMethod.SetValue(1);
    EXPECT_EQ(line->GetCalculationMethod(), 1u);
    EXPECT_EQ(note.GetRecords()->GetTaxTotal(), FvMoney("11.72"));
    EXPECT_EQ(line->GetNote(), &note);
}

TEST_F(InventoryNotesTest, InvoiceFromNotesMergesLinesByName)
{
    TGoodsDispatchedNote first;
    first.SetId(11);
    NameParty(*first.GetIssuer(), "Hurtownia");
    NameParty(*first.GetRecipient(), "Sklep");
    first.GetNoteData()->CalculationMethod.SetValue(1);
    first.GetInventoryData()->OrderId.SetValue(5);
    AddLine(*first.GetRecords(), "10.00", 23, 2, QStringLiteral("Śruba"));
    TGoodsDispatchedNote second;
    second.SetId(12);
    NameParty(*second.GetRecipient(), "Inny sklep");
    AddLine(*second.GetRecords(), "10.00", 23, 3, QStringLiteral("  śruba "));
    AddLine(*second.GetRecords(), "2.50", 8, 4, QStringLiteral("Nakrętka"));

    Zoreradarod::TRegularInvoice invoice;
    invoice.FillFromDispatchNotes({&first, &second});
    EXPECT_EQ(invoice.GetIssuer()->Name.GetValue(), QStringLiteral("Hurtownia"));
    EXPECT_EQ(invoice.GetRecipient()->Name.GetValue(), QStringLiteral("Sklep")); // the first note's
    EXPECT_EQ(invoice.GetInvoiceData()->SourceDocumentId.GetValue(), 11u);
    EXPECT_EQ(invoice.GetInvoiceData()->SourceDocumentType.GetValue(), 18u);
    EXPECT_EQ(invoice.GetInvoiceData()->CalculationMethod.GetValue(), 1u);
    EXPECT_EQ(invoice.GetInvoiceData()->OrderId.GetValue(), 5u);
    ASSERT_EQ(invoice.GetRecordsList()->GetCount(), 2u);
    EXPECT_EQ(invoice.GetRecordsList()->GetRecord(0)->GetQuantity(), 5.0);
    // 50.00 at 23 % and 10.00 at 8 %.
    EXPECT_EQ(invoice.GetNetTotal(), FvMoney("60.00"));
    EXPECT_EQ(invoice.GetTaxTotal(), FvMoney("12.30"));

    Zoreradarod::TRegularInvoice single;
    single.FillFromDispatchNote(&second);
    EXPECT_EQ(single.GetRecipient()->Name.GetValue(), QStringLiteral("Inny sklep"));
    EXPECT_EQ(single.GetRecordsList()->GetCount(), 2u);
    EXPECT_TRUE(single.GetRecordsList()->GetRecord(0)->IsInserted());

    // Back to a note: only the lines linked to stock items.
    single.GetRecordsList()->GetRecord(1)->SetStockLink(8, 100);
    TGoodsDispatchedNote note;
    single.FillDispatchNote(&note);
    EXPECT_EQ(note.GetRecipient()->Name.GetValue(), QStringLiteral("Inny sklep"));
    EXPECT_EQ(note.GetNoteData()->CalculationMethod.GetValue(), 3u);
    ASSERT_EQ(note.GetRecords()->GetCount(), 1u);
    EXPECT_EQ(note.GetRecords()->GetRecord(0)->GetProduct()->Name.GetValue(), QStringLiteral("Nakrętka"));
}

TEST_F(InventoryNotesTest, NoteLinesMergeByNamesTrimmedOfBlanksAndControlCharactersOnly)
{
    // A control character around a name is trimmed like a blank; a no-break space is part of
    // the name.
    TGoodsDispatchedNote first;
    NameParty(*first.GetIssuer(), "Hurtownia");
    NameParty(*first.GetRecipient(), "Sklep");
    AddLine(*first.GetRecords(), "10.00", 23, 2, QStringLiteral("Śruba"));
    TGoodsDispatchedNote second;
    AddLine(*second.GetRecords(), "10.00", 23, 3, QString::fromUtf16(u"\u0001śruba\t"));
    AddLine(*second.GetRecords(), "10.00", 23, 4, QString::fromUtf16(u"Śruba\u00a0"));

    Zoreradarod::TRegularInvoice invoice;
    invoice.FillFromDispatchNotes({&first, &second});
    ASSERT_EQ(invoice.GetRecordsList()->GetCount(), 2u);
    EXPECT_EQ(invoice.GetRecordsList()->GetRecord(0)->GetQuantity(), 5.0);
    EXPECT_EQ(invoice.GetRecordsList()->GetRecord(1)->GetQuantity(), 4.0);
}

} // namespace
