#include "fvmodeltest.h"

#include "invoices/model/accountingnote.h"
#include "invoices/model/accountingnotedata.h"
#include "invoices/model/accountingnotepaymentslist.h"
#include "invoices/model/accountingnoterecordslist.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"

#include <QStringList>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Zoreradarod::TAccountingNote;
using Zoreradarod::TAccountingNoteRecord;
using Zoreradarod::TAccountingNoteRecordsList;

class AccountingNoteTest : public FvModelTest {
protected:
    static TAccountingNoteRecord* AddLine(TAccountingNote& note, const char* title, const char* debit,
                                          const char* credit)
    {
        TAccountingNoteRecord* line = note.GetRecords()->AddNewTyped();
        line->Title.SetValue(QString::fromUtf8(title));
        line->Debit.SetValue(FvMoney(debit));
        line->Credit.SetValue(FvMoney(credit));
        return line;
    }
    static void Recalculate(TAccountingNote& note, uint32_t base, uint32_t second, double rate)
    {
        Zoreradarod::TBasicDocumentData& data = *note.GetDocumentData();
        data.BaseCurrency.SetValue(base);
        data.RecalcCurrency.SetValue(second);
        data.RecalcBetweenCurrencies.SetValue(true);
        data.ExchangeRate.SetValue(rate);
    }
};

TEST_F(AccountingNoteTest, RecalculatedTotalsAreRoundedOnceOnTheSum)
{
    // In euro, recalculated into złoty at 4.3215.
    TAccountingNote note;
    Recalculate(note, 2, 1, 4.3215);
    // 100.05 x 4.3215 = 432.366075 (432.37) and 200.05 x 4.3215 = 864.516075 (864.52) add up
    // to 1296.89, while the debit total 300.10 x 4.3215 = 1296.88215 gives 1296.88.
    TAccountingNoteRecord* first = AddLine(note, "Czynsz", "100.05", "0");
    TAccountingNoteRecord* second = AddLine(note, "Media", "200.05", "0");
    TAccountingNoteRecord* refund = AddLine(note, "Zwrot kaucji", "0", "40.00");
    AddLine(note, "Anulowana", "999.00", "1.00")->SetDeleted(true);

    EXPECT_EQ(first->GetRecalcDebit(), FvMoney("432.37"));
    EXPECT_EQ(second->GetRecalcDebit(), FvMoney("864.52"));
    EXPECT_EQ(first->GetRecalcBalance(), FvMoney("432.37"));
    EXPECT_EQ(refund->GetRecalcCredit(), FvMoney("172.86"));
    EXPECT_EQ(refund->GetBalance(), FvMoney("-40.00"));
    EXPECT_EQ(refund->GetRecalcBalance(), FvMoney("-172.86"));

    const TAccountingNoteRecordsList& lines = *note.GetRecords();
    EXPECT_EQ(lines.GetDebitTotal(), FvMoney("300.10"));
    EXPECT_EQ(lines.GetCreditTotal(), FvMoney("40.00"));
    EXPECT_EQ(lines.GetBalanceTotal(), FvMoney("260.10"));
    EXPECT_EQ(lines.GetRecalcDebitTotal(), FvMoney("1296.88"));
    EXPECT_EQ(lines.GetRecalcCreditTotal(), FvMoney("172.86"));
    EXPECT_EQ(lines.GetRecalcBalanceTotal(), FvMoney("1124.02"));

    // Without the recalculation every recalculated value is the plain one.
    note.GetDocumentData()->RecalcBetweenCurrencies.SetValue(false);
    EXPECT_EQ(first->GetRecalcDebit(), FvMoney("100.05"));
    EXPECT_EQ(lines.GetRecalcDebitTotal(), FvMoney("300.10"));
    EXPECT_EQ(lines.GetRecalcBalanceTotal(), FvMoney("260.10"));
}

TEST_F(AccountingNoteTest, HomeCurrencyNoteRecalculatesByTheInverseRate)
{
    // In złoty, recalculated into euro at 4.00 złoty per euro.
    TAccountingNote note;
    Recalculate(note, 1, 2, 4.0);
    const TAccountingNoteRecord* line = AddLine(note, "Kara umowna", "100.00", "30.00");
    EXPECT_EQ(line->GetBalance(), FvMoney("70.00"));
    EXPECT_EQ(line->GetRecalcDebit(), FvMoney("25.00"));
    EXPECT_EQ(line->GetRecalcCredit(), FvMoney("7.50"));
    EXPECT_EQ(line->GetRecalcBalance(), FvMoney("17.50"));
    // A line away from any note is not recalculated.
    TAccountingNoteRecord loose;
    loose.Debit.SetValue(FvMoney("100.00"));
    EXPECT_EQ(loose.GetNote(), nullptr);
    EXPECT_EQ(loose.GetRecalcDebit(), FvMoney("100.00"));
}

TEST_F(AccountingNoteTest, RemainingAmountIsTheBalanceLessThePayments)
{
    TAccountingNote note;
    Zoreradarod::TAccountingNotePaymentsList& payments = *note.GetPayments();
    EXPECT_EQ(payments.GetNote(), &note);
    // An empty note: nothing due, every payment is an overpayment.
    EXPECT_TRUE(note.GetRecords()->AreAllRecordsComplete());
    EXPECT_EQ(note.GetRecords()->GetBalanceTotal(), Currency());
    payments.AddNewTyped()->Amount.SetValue(FvMoney("100.00"));
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("-100.00"));

    AddLine(note, "Czynsz", "300.10", "0");
    AddLine(note, "Zwrot", "0", "40.00");
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("160.10"));
    // Credits only: a negative balance.
    TAccountingNote credits;
    AddLine(credits, "Zwrot", "0", "12.34");
    AddLine(credits, "Rabat", "0", "0.66");
    EXPECT_EQ(credits.GetRecords()->GetBalanceTotal(), FvMoney("-13.00"));
}

TEST_F(AccountingNoteTest, KeepsType17AndItsDataEvenWhenShallow)
{
    TAccountingNote note;
    EXPECT_EQ(note.GetTypeId(), 72);
    EXPECT_EQ(note.GetDocumentType(), 17u);
    for (uint32_t type : {5u, 16u, 0u, 17u}) {
        note.GetDocumentData()->DocumentType.SetValue(type);
        EXPECT_EQ(note.GetDocumentType(), 17u) << type;
    }
    ASSERT_NE(note.GetPaymentTerms(), nullptr);

    TAccountingNote shallow(nullptr, 0, true);
    EXPECT_EQ(shallow.GetDocumentData(), nullptr);
    ASSERT_NE(shallow.GetNoteData(), nullptr);
    EXPECT_NE(shallow.GetRecords(), nullptr);
    EXPECT_NE(shallow.GetPayments(), nullptr);
    EXPECT_NE(shallow.GetPaymentTerms(), nullptr);
}

// The column can come by another value without its handler: read from a store, copied from
// another document's data, cleared. A set still stores 17, not what the column held.
struct NoteTypeCase {
    const char* Held;
    uint32_t Set;
};

const NoteTypeCase NoteTypeCases[] = {{"cleared", 5}, {"cleared", 0}, {"copied", 1}, {"copied", 9}};

TEST_F(AccountingNoteTest, AnySetTypeStores17WhateverTheColumnHeld)
{
    for (const NoteTypeCase& c : NoteTypeCases) {
        TAccountingNote note;
        TUnsignedIntegerProperty& type = note.GetDocumentData()->DocumentType;
        if (QByteArrayView(c.Held) == "cleared") {
            type.Clear();
        } else {
            Zoreradarod::TBasicDocumentData other;
            other.DocumentType.SetValue(4);
            type.Assign(other.DocumentType);
        }
        ASSERT_NE(type.GetValue(), 17u) << c.Held;
        type.SetValue(c.Set);
        EXPECT_EQ(type.GetValue(), 17u) << c.Held << " " << c.Set;
    }
}

TEST_F(AccountingNoteTest, MissingDataAndTitles)
{
    TAccountingNote note;
    note.GetDocumentData()->SerialNo.SetValue(QStringLiteral("NK/1/2020"));
    EXPECT_EQ(note.GetMissingDataFlags(), 0x18u);
    for (Zoreradarod::TCustomer* party : {note.GetIssuer(), note.GetRecipient()}) {
        party->Name.SetValue(QStringLiteral("Firma"));
        party->Address.SetValue(QStringLiteral("ul. Długa 1"));
    }
    // The recipient test ignores the undefined-recipient flag.
    note.GetDocumentData()->UndefinedRecipient.SetValue(true);
    note.GetRecipient()->Address.SetValue(QString());
    EXPECT_EQ(note.GetMissingDataFlags(), 0x10u);
    note.GetRecipient()->Address.SetValue(QStringLiteral("ul. Krótka 2"));
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);

    AddLine(note, "Czynsz", "1.00", "0");
    TAccountingNoteRecord* blank = AddLine(note, "   ", "2.00", "0");
    AddLine(note, "Czynsz", "3.00", "0");
    EXPECT_FALSE(blank->IsComplete());
    EXPECT_EQ(note.GetMissingDataFlags(), 0x80u);
    blank->Title.SetValue(QStringLiteral("Media"));
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);

    QStringList titles{QStringLiteral("stale")};
    note.GetRecords()->GetTitles(titles, false);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Czynsz"), QStringLiteral("Media"), QStringLiteral("Czynsz")}));
    note.GetRecords()->GetTitles(titles, true);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Czynsz"), QStringLiteral("Media")}));
}

} // namespace
