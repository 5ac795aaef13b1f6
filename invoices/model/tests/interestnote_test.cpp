#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/interestnotedata.h"
#include "invoices/model/interestnotepaymentslist.h"
#include "invoices/model/interestnoterecordslist.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/vindicationdocumentdata.h"

#include <QDate>

#include <vector>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Fvmodeltest::TFvTestInvoice;
using Zoreradarod::TInterestNote;
using Zoreradarod::TInterestNoteRecord;
using Zoreradarod::TInterestNoteRecordsList;

// The invoices of these tests fall due on 10 March 2020.
const QDate NoteDueDate(2020, 3, 10);

TDateTime NoteDay(int daysAfterDue)
{
    return QDateToDateTime(NoteDueDate.addDays(daysAfterDue));
}

class InterestNoteTest : public FvModelTest {
protected:
    // A note in currency 1 charging its own rate of 8 %.
    static void SetUpNote(TInterestNote& note)
    {
        note.GetDocumentData()->BaseCurrency.SetValue(1);
        note.GetVindicationData()->InterestMode.SetValue(1);
        note.GetVindicationData()->InterestRate.SetValue(0.08);
    }
    // Invoice FV/7/2020 (id 41, type 1) issued 25 February, in currency 1, due 10 March by
    // transfer, keeping its payments unless told otherwise.
    static void SetUpInvoice(TFvTestInvoice& invoice, bool keepsPayments = true)
    {
        invoice.SetId(41);
        Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
        data.DocumentType.SetValue(1);
        data.SerialNo.SetValue(QStringLiteral("FV/7/2020"));
        data.DateOfIssue.SetValue(QDateToDateTime(QDate(2020, 2, 25)));
        data.BaseCurrency.SetValue(1);
        Zoreradarod::TPaymentTerms& terms = *invoice.GetPaymentTerms();
        terms.Mode.SetValue(1);
        terms.Kind.SetValue(0);
        terms.Date.SetValue(NoteDay(0));
        invoice.GetInvoiceData()->StorePaymentInformation.SetValue(keepsPayments);
    }
    static void AddPayment(TFvTestInvoice& invoice, int daysAfterDue, const char* amount, bool deleted = false)
    {
        Zoreradarod::TPayment* payment = invoice.GetPayments()->AddNewTyped();
        payment->Date.SetValue(NoteDay(daysAfterDue));
        payment->Amount.SetValue(FvMoney(amount));
        payment->SetDeleted(deleted);
    }
};

struct NotePayment {
    int DaysAfterDue;
    const char* Amount;
    bool Deleted = false;
};

struct NoteRecord {
    int PaidDaysAfterDue;
    const char* Amount;
};

struct NoteRecordsCase {
    const char* Name;
    bool KeepsPayments;
    std::vector<NotePayment> Payments;
    std::vector<NoteRecord> Expected;
};

const NoteRecordsCase NoteRecordsCases[] = {
    {"OneRecordPerLatePayment",
     true,
     {{0, "400.00"}, {2, "300.00"}, {5, "0.00"}, {6, "-20.00"}, {30, "100.00", true}, {30, "150.00"}},
     {{2, "300.00"}, {30, "150.00"}}},
    {"PaymentsInTimeAddNothing", true, {{-3, "500.00"}, {0, "730.00"}}, {}},
    {"NoPaymentsGiveOneZeroRecord", true, {}, {{0, "0"}}},
    {"OnlyDeletedPaymentsGiveOneZeroRecord", true, {{2, "300.00", true}}, {{0, "0"}}},
    {"KeptNoPaymentsGiveOneZeroRecord", false, {{2, "300.00"}}, {{0, "0"}}},
};

class NoteRecordsFromPayments : public InterestNoteTest, public ::testing::WithParamInterface<NoteRecordsCase> {};

TEST_P(NoteRecordsFromPayments, FollowTheLatePayments)
{
    const NoteRecordsCase& c = GetParam();
    TInterestNote note;
    SetUpNote(note);
    TFvTestInvoice invoice;
    SetUpInvoice(invoice, c.KeepsPayments);
    for (const NotePayment& payment : c.Payments)
        AddPayment(invoice, payment.DaysAfterDue, payment.Amount, payment.Deleted);

    TInterestNoteRecordsList& records = *note.GetRecords();
    records.AddRecordsForInvoice(invoice);
    ASSERT_EQ(records.GetCount(), c.Expected.size());
    for (unsigned i = 0; i < records.GetCount(); ++i) {
        const TInterestNoteRecord& record = *records.GetTypedItem(i);
        EXPECT_TRUE(record.IsInserted()) << i;
        EXPECT_EQ(record.InvoiceId.GetValue(), 41u) << i;
        EXPECT_EQ(record.InvoiceType.GetValue(), 1u) << i;
        EXPECT_EQ(record.DocumentSeqNo.AsString(), QStringLiteral("FV/7/2020")) << i;
        EXPECT_EQ(double(record.DocumentDate.GetValue()), double(QDateToDateTime(QDate(2020, 2, 25)))) << i;
        EXPECT_EQ(double(record.PaymentMaturity.GetValue()), double(NoteDay(0))) << i;
        EXPECT_EQ(double(record.PaymentDate.GetValue()), double(NoteDay(c.Expected[i].PaidDaysAfterDue))) << i;
        EXPECT_EQ(record.Amount.GetValue(), FvMoney(c.Expected[i].Amount)) << i;
        EXPECT_EQ(record.InterestRate.GetValue(), 0.08) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Payments, NoteRecordsFromPayments, ::testing::ValuesIn(NoteRecordsCases),
                         [](const ::testing::TestParamInfo<NoteRecordsCase>& info) { return info.param.Name; });

TEST_F(InterestNoteTest, ChargesEachLatePaymentAndSubtractsTheNotesPayments)
{
    TInterestNote note;
    SetUpNote(note);
    TFvTestInvoice invoice;
    SetUpInvoice(invoice);
    AddPayment(invoice, 0, "400.00");
    AddPayment(invoice, 2, "300.00");
    AddPayment(invoice, 30, "150.00");
    TInterestNoteRecordsList& records = *note.GetRecords();
    records.AddRecordsForInvoice(invoice);
    ASSERT_EQ(records.GetCount(), 2u);
    // 11 and 12 March at 8 % in a 366-day year: 300.00 x 0.08 x 2 / 366 = 0.1311, 0.13.
    EXPECT_EQ(records.GetTypedItem(0)->GetDelayDays(), 2);
    EXPECT_EQ(records.GetTypedItem(0)->GetInterest(), FvMoney("0.13"));
    // 11 March to 9 April, 30 days: 150.00 x 0.08 x 30 / 366 = 0.9836, 0.98.
    EXPECT_EQ(records.GetTypedItem(1)->GetDelayDays(), 30);
    EXPECT_EQ(records.GetTypedItem(1)->GetInterest(), FvMoney("0.98"));
    EXPECT_EQ(records.GetInterestTotal(), FvMoney("1.11"));

    Zoreradarod::TInterestNotePaymentsList& payments = *note.GetPayments();
    EXPECT_EQ(payments.GetInterestNote(), &note);
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("1.11"));
    payments.AddNewTyped()->Amount.SetValue(FvMoney("1.00"));
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("0.11"));
    payments.AddNewTyped()->Amount.SetValue(FvMoney("0.50"));
    EXPECT_EQ(payments.GetRemainingAmount(), FvMoney("-0.39"));

    // The record's own rate under any mode but 1 and 3: 300.00 x 0.12 x 2 / 366 = 0.1967.
    note.GetVindicationData()->InterestMode.SetValue(0);
    records.GetTypedItem(0)->InterestRate.SetValue(0.12);
    EXPECT_EQ(records.GetTypedItem(0)->GetInterest(), FvMoney("0.20"));
    // A deleted record is no longer charged.
    records.GetTypedItem(1)->SetDeleted(true);
    EXPECT_EQ(records.GetInterestTotal(), FvMoney("0.20"));
}

TEST_F(InterestNoteTest, ZeroRecordAndEarlyPaymentCarryNoInterest)
{
    TInterestNote note;
    SetUpNote(note);
    TFvTestInvoice invoice;
    SetUpInvoice(invoice);
    note.GetRecords()->AddRecordsForInvoice(invoice);
    ASSERT_EQ(note.GetRecords()->GetCount(), 1u);
    EXPECT_EQ(note.GetRecords()->GetTypedItem(0)->GetDelayDays(), 0);
    EXPECT_EQ(note.GetRecords()->GetTypedItem(0)->GetInterest(), Currency());

    TInterestNoteRecord* early = note.GetRecords()->AddNewTyped();
    early->Amount.SetValue(FvMoney("500.00"));
    early->PaymentMaturity.SetValue(NoteDay(0));
    early->PaymentDate.SetValue(NoteDay(-4));
    EXPECT_EQ(early->GetDelayDays(), 0);
    EXPECT_EQ(early->GetInterest(), Currency());
    EXPECT_EQ(note.GetRecords()->GetInterestTotal(), Currency());
}

TEST_F(InterestNoteTest, WithoutADueDateTheDateOfIssueCounts)
{
    TInterestNote note;
    SetUpNote(note);
    TFvTestInvoice invoice;
    SetUpInvoice(invoice);
    invoice.GetPaymentTerms()->Mode.SetValue(4); // card: nothing falls due
    AddPayment(invoice, -13, "100.00");          // 26 February, a day after the issue
    note.GetRecords()->AddRecordsForInvoice(invoice);
    ASSERT_EQ(note.GetRecords()->GetCount(), 1u);
    EXPECT_EQ(double(note.GetRecords()->GetTypedItem(0)->PaymentMaturity.GetValue()),
              double(QDateToDateTime(QDate(2020, 2, 25))));
    EXPECT_EQ(note.GetRecords()->GetTypedItem(0)->GetDelayDays(), 1);
}

TEST_F(InterestNoteTest, ConvertsPaymentsTheWayTheInvoiceRecalculates)
{
    // A złoty invoice recalculated into euro at 4.00: a late payment of 400.00 zł is 100.00
    // on a euro note, by the inverse rate as the invoice's own amounts.
    TInterestNote note;
    SetUpNote(note);
    note.GetDocumentData()->BaseCurrency.SetValue(2);
    TFvTestInvoice invoice;
    SetUpInvoice(invoice);
    Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
    data.RecalcCurrency.SetValue(2);
    data.ExchangeRate.SetValue(4.0);
    AddPayment(invoice, 2, "400.00");

    // Not recalculated into the note's currency: nothing is added.
    note.GetRecords()->AddRecordsForInvoice(invoice);
    EXPECT_EQ(note.GetRecords()->GetCount(), 0u);

    data.RecalcBetweenCurrencies.SetValue(true);
    note.GetRecords()->AddRecordsForInvoice(invoice);
    ASSERT_EQ(note.GetRecords()->GetCount(), 1u);
    EXPECT_EQ(note.GetRecords()->GetTypedItem(0)->Amount.GetValue(), FvMoney("100.00"));
}

TEST_F(InterestNoteTest, KeepsType16AndItsDocumentPartsEvenWhenShallow)
{
    TInterestNote note;
    EXPECT_EQ(note.GetTypeId(), 66);
    EXPECT_EQ(note.GetDocumentType(), 16u);
    note.GetDocumentData()->DocumentType.SetValue(15);
    EXPECT_EQ(note.GetDocumentType(), 16u);
    EXPECT_FALSE(note.GetNoteData()->StorePaymentInformation.GetValue());
    ASSERT_NE(note.GetPaymentTerms(), nullptr);
    EXPECT_EQ(note.GetRecords()->GetInterestNote(), &note);

    TInterestNote shallow(nullptr, 0, true);
    EXPECT_NE(shallow.GetDocumentData(), nullptr);
    EXPECT_NE(shallow.GetVindicationData(), nullptr);
    EXPECT_EQ(shallow.GetNoteData(), nullptr);
    EXPECT_EQ(shallow.GetRecords(), nullptr);
    EXPECT_EQ(shallow.GetPayments(), nullptr);
    EXPECT_EQ(shallow.GetDocumentType(), 0u);
    EXPECT_FALSE(shallow.HasInvoiceRecords());

    // A record away from a note has no interest; a list away from one adds nothing.
    TInterestNoteRecord loose;
    loose.Amount.SetValue(FvMoney("100.00"));
    loose.PaymentMaturity.SetValue(NoteDay(0));
    loose.PaymentDate.SetValue(NoteDay(10));
    EXPECT_EQ(loose.GetInterest(), Currency());
    TInterestNoteRecordsList alone;
    TFvTestInvoice invoice;
    SetUpInvoice(invoice);
    alone.AddRecordsForInvoice(invoice);
    EXPECT_EQ(alone.GetCount(), 0u);
}

TEST_F(InterestNoteTest, MissingDataAndInvoiceRecords)
{
    TInterestNote note;
    SetUpNote(note);
    note.GetDocumentData()->SerialNo.SetValue(QStringLiteral("NO/1/2020"));
    EXPECT_EQ(note.GetMissingDataFlags(), 0x18u);
    for (Zoreradarod::TCustomer* party : {note.GetIssuer(), note.GetRecipient()}) {
        party->Name.SetValue(QStringLiteral("Firma"));
        party->Address.SetValue(QStringLiteral("ul. Długa 1"));
    }
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);
    TInterestNoteRecord* record = note.GetRecords()->AddNewTyped();
    EXPECT_EQ(note.GetMissingDataFlags(), 0x80u);
    EXPECT_FALSE(note.HasInvoiceRecords());
    TFvTestInvoice invoice;
    SetUpInvoice(invoice);
    note.GetRecords()->AddRecordsForInvoice(invoice);
    EXPECT_TRUE(note.HasInvoiceRecords());
    record->DocumentSeqNo.SetValue(QStringLiteral("FV/8/2020"));
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);
}

} // namespace
