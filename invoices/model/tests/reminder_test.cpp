#include "fvmodeltest.h"

#include "invoices/model/appointeddate.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvtables.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/reminder.h"
#include "invoices/model/reminderdata.h"
#include "invoices/model/reminderrecordslist.h"
#include "invoices/model/stockmanagingrecordbase.h"
#include "invoices/model/vindicationdocumentdata.h"

#include "foundation/tests/numberstexts.h"

#include <QDate>

#include <tuple>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Fvmodeltest::TFvTestInvoice;
using Zoreradarod::TAppointedDate;
using Zoreradarod::TReminder;
using Zoreradarod::TReminderRecord;
using Zoreradarod::TReminderRecordsList;

TDateTime RemDate(int year, int month, int day)
{
    return QDateToDateTime(QDate(year, month, day));
}

// ---- appointed dates

struct RemAppointedDateCase {
    const char* Name;
    unsigned Kind;
    int Count;
    QDate Base;
    QDate Expected; // null: the empty date
};

const RemAppointedDateCase RemAppointedDateCases[] = {
    {"NoPeriodIsTheBaseDate", 0, 5, QDate(2019, 1, 31), QDate(2019, 1, 31)},
    {"DaysAcrossTheYear", 1, 3, QDate(2019, 12, 30), QDate(2020, 1, 2)},
    {"TwoWeeksAcrossTheYear", 2, 2, QDate(2019, 12, 30), QDate(2020, 1, 13)},
    {"MonthClipsToFebruary", 3, 1, QDate(2019, 1, 31), QDate(2019, 2, 28)},
    {"ThirteenMonthsIntoLeapFebruary", 3, 13, QDate(2019, 1, 31), QDate(2020, 2, 29)},
    {"MonthsInto30DayMonth", 3, 3, QDate(2019, 1, 31), QDate(2019, 4, 30)},
    {"UnknownKindIsNoDate", 4, 1, QDate(2019, 1, 31), QDate()},
};

class RemAppointedDates : public FvModelTest, public ::testing::WithParamInterface<RemAppointedDateCase> {};

TEST_P(RemAppointedDates, CountFromTheBaseDate)
{
    const RemAppointedDateCase& c = GetParam();
    TAppointedDate date;
    date.Kind.SetValue(c.Kind);
    date.Count.SetValue(c.Count);
    const TDateTime expected = c.Expected.isNull() ? TDateTime(EmptyDate) : QDateToDateTime(c.Expected);
    EXPECT_EQ(double(date.GetDate(QDateToDateTime(c.Base))), double(expected));
}

INSTANTIATE_TEST_SUITE_P(Periods, RemAppointedDates, ::testing::ValuesIn(RemAppointedDateCases),
                         [](const ::testing::TestParamInfo<RemAppointedDateCase>& info) { return info.param.Name; });

// The shipped Polish texts of [NUMBERS] and [PAYMENTS]; a case may name another document
// language.
class RemWording : public FvModelTest {
protected:
    void SetUp() override
    {
        FvModelTest::SetUp();
        NumbersTexts::Table().insert(NumbersTexts::ShippedSection(QStringLiteral("PAYMENTS")));
    }
    static void SetLanguage(const char* language)
    {
        if (language)
            NumbersTexts::Table().insert(QStringLiteral("payments/paymentdatetowords"), QString::fromUtf8(language));
        else
            NumbersTexts::Table().remove(QStringLiteral("payments/paymentdatetowords"));
    }

    NumbersTexts::Scope FTexts;
};

struct RemWordingCase {
    const char* Name;
    const char* Language; // null: the key is missing
    unsigned Kind;
    int Count;
    bool DateOnly;
    const char* Expected; // UTF-8
};

// Base date 31 January 2019; the date text is the shipped dd-mm-yyyy form.
const RemWordingCase RemWordingCases[] = {
    {"PolishOneDay", "pl", 1, 1, false, "1 dzień"},
    {"PolishFourteenDays", "pl", 1, 14, false, "14 dni"},
    {"PolishOneWeek", "pl", 2, 1, false, "1 tydzień"},
    {"PolishThreeWeeks", "pl", 2, 3, false, "3 tygodnie"},
    {"PolishZeroWeeksTakesTheFewForm", "pl", 2, 0, false, "0 tygodnie"},
    {"PolishTwelveWeeks", "pl", 2, 12, false, "12 tygodni"},
    {"PolishOneMonth", "pl", 3, 1, false, "1 miesiąc"},
    {"PolishFourMonths", "pl", 3, 4, false, "4 miesiące"},
    {"PolishFiveMonths", "pl", 3, 5, false, "5 miesięcy"},
    {"LanguageInUpperCase", "PL", 1, 2, false, "2 dni"},
    {"EnglishZeroDaysIsSingular", "en", 1, 0, false, "0 day"},
    {"EnglishOneDay", "en", 1, 1, false, "1 day"},
    {"EnglishTwoWeeks", "en", 2, 2, false, "2 weeks"},
    {"EnglishTwelveMonths", "en", 3, 12, false, "12 months"},
    {"GermanOneDay", "de", 1, 1, false, "1 Tag"},
    {"GermanZeroDays", "de", 1, 0, false, "0 Tage"},
    {"GermanOneWeek", "de", 2, 1, false, "1 Woche"},
    {"GermanTwoWeeks", "de", 2, 2, false, "2 Wochen"},
    {"GermanOneMonth", "de", 3, 1, false, "1 Monat"},
    {"GermanSixMonths", "de", 3, 6, false, "6 Monate"},
    {"NoPeriodGivesTheDate", "pl", 0, 14, false, "31-01-2019"},
    {"DateOnlyGivesTheDate", "pl", 1, 14, true, "14-02-2019"},
    {"OtherLanguageGivesTheDate", "fr", 3, 1, false, "28-02-2019"},
    {"MissingLanguageGivesTheDate", nullptr, 2, 1, false, "07-02-2019"},
    // Only kind 0 stands for the date; a kind without a unit word keeps its count alone.
    {"KindWithoutAUnitGivesTheCount", "pl", 4, 5, false, "5"},
    {"KindWithoutAUnitDateOnlyGivesNoDate", "de", 4, 5, true, ""},
};

class RemWordings : public RemWording, public ::testing::WithParamInterface<RemWordingCase> {};

TEST_P(RemWordings, DescribeTheDeadline)
{
    const RemWordingCase& c = GetParam();
    SetLanguage(c.Language);
    TAppointedDate date;
    date.Kind.SetValue(c.Kind);
    date.Count.SetValue(c.Count);
    EXPECT_EQ(date.Describe(RemDate(2019, 1, 31), c.DateOnly).toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, RemWordings, ::testing::ValuesIn(RemWordingCases),
                         [](const ::testing::TestParamInfo<RemWordingCase>& info) { return info.param.Name; });

// A document language's texts name the language and nothing more: the unit words are the
// document format's own.
TEST_F(RemWording, TextsNamingOnlyTheLanguageStillGiveTheWords)
{
    const struct {
        const char* Language;
        unsigned Kind;
        int Count;
        const char* Expected;
    } cases[] = {{"pl", 1, 14, "14 dni"}, {"en", 2, 2, "2 weeks"}, {"de", 3, 1, "1 Monat"}};
    for (const auto& c : cases) {
        NumbersTexts::Table().clear();
        SetLanguage(c.Language);
        TAppointedDate date;
        date.Kind.SetValue(c.Kind);
        date.Count.SetValue(c.Count);
        EXPECT_EQ(date.Describe(RemDate(2019, 1, 31), false).toStdString(), c.Expected) << c.Language;
    }
}

TEST_F(RemWording, ShippedPolishTextsNameTheirLanguage)
{
    EXPECT_EQ(QDX_LngStrW("PAYMENTS", "PaymentDateToWords"), QStringLiteral("pl"));
}

// ---- reminders and their records

class ReminderTest : public FvModelTest {
protected:
    // A reminder (14) or demand (15) issued on the date, in currency 1, with the interest
    // mode and the document's own rate.
    static void SetUpReminder(TReminder& reminder, unsigned type, TDateTime issued, unsigned mode = 1,
                              double rate = 0.08)
    {
        reminder.GetDocumentData()->DocumentType.SetValue(type);
        reminder.GetDocumentData()->DateOfIssue.SetValue(issued);
        reminder.GetDocumentData()->BaseCurrency.SetValue(1);
        reminder.GetVindicationData()->InterestMode.SetValue(mode);
        reminder.GetVindicationData()->InterestRate.SetValue(rate);
    }
    static TReminderRecord* AddRecord(TReminder& reminder, const char* amount, const char* paid, TDateTime due,
                                      double ownRate = 0)
    {
        TReminderRecord* record = reminder.GetRecords()->AddNewTyped();
        record->DocumentSeqNo.SetValue(QStringLiteral("FV/%1").arg(reminder.GetRecords()->GetCount()));
        record->TotalAmount.SetValue(FvMoney(amount));
        record->PaidAmount.SetValue(FvMoney(paid));
        record->PaymentMaturity.SetValue(due);
        record->InterestRate.SetValue(ownRate);
        return record;
    }
    void TearDown() override
    {
        Zoreradarod::InterestRatesList()->Clear();
        FvModelTest::TearDown();
    }
};

TEST_F(ReminderTest, KeepsItsTwoDocumentTypesAndStartsInTheStatutoryMode)
{
    TReminder reminder;
    EXPECT_EQ(reminder.GetTypeId(), 61);
    EXPECT_EQ(reminder.GetDocumentType(), 14u);
    reminder.GetDocumentData()->DocumentType.SetValue(15);
    EXPECT_EQ(reminder.GetDocumentType(), 15u);
    reminder.GetDocumentData()->DocumentType.SetValue(16);
    EXPECT_EQ(reminder.GetDocumentType(), 15u);
    reminder.GetDocumentData()->DocumentType.SetValue(1);
    EXPECT_EQ(reminder.GetDocumentType(), 15u);
    EXPECT_EQ(reminder.GetVindicationData()->InterestMode.GetValue(), 3u);
    EXPECT_EQ(reminder.GetVindicationData()->InterestRate.GetValue(), 0.0);
    ASSERT_NE(reminder.GetAppointedDate(), nullptr);
    EXPECT_EQ(reminder.GetAppointedDate()->Count.GetValue(), 1);
    EXPECT_EQ(reminder.GetRecords()->GetReminder(), &reminder);

    TReminder shallow(nullptr, 0, true);
    EXPECT_EQ(shallow.GetDocumentData(), nullptr);
    EXPECT_EQ(shallow.GetVindicationData(), nullptr);
    EXPECT_EQ(shallow.GetRecords(), nullptr);
    EXPECT_EQ(shallow.GetAppointedDate(), nullptr);
    EXPECT_FALSE(shallow.HasInvoiceRecords());
}

TEST_F(ReminderTest, DemandChargesInterestOnDelayedAmountsAndSumsWithSign)
{
    TReminder demand;
    SetUpReminder(demand, 15, RemDate(2020, 4, 9));
    // 1230.00 due 10 March, 230.00 paid: 1000.00 pending for 30 days (11 March to 9 April) at
    // 8 % in a 366-day year: 80.00 x 30 / 366 = 6.5574, 6.56.
    TReminderRecord* late = AddRecord(demand, "1230.00", "230.00", RemDate(2020, 3, 10));
    // Overpaid and not yet due: -50.00 pending, not delayed, no interest.
    TReminderRecord* overpaid = AddRecord(demand, "100.00", "150.00", RemDate(2020, 4, 15));
    // Marked deleted: counts nowhere.
    AddRecord(demand, "999.00", "0", RemDate(2020, 1, 1))->SetDeleted(true);

    EXPECT_EQ(late->GetPendingAmount(), FvMoney("1000.00"));
    EXPECT_EQ(late->GetDelayDays(), 30);
    EXPECT_EQ(late->GetDelayedAmount(), FvMoney("1000.00"));
    EXPECT_EQ(late->GetInterest(), FvMoney("6.56"));
    EXPECT_EQ(overpaid->GetPendingAmount(), FvMoney("-50.00"));
    EXPECT_EQ(overpaid->GetDelayDays(), 0);
    EXPECT_EQ(overpaid->GetDelayedAmount(), Currency());
    EXPECT_EQ(overpaid->GetInterest(), Currency());

    const TReminderRecordsList& records = *demand.GetRecords();
    EXPECT_EQ(records.GetPaidTotal(), FvMoney("380.00"));
    EXPECT_EQ(records.GetPendingTotal(), FvMoney("950.00"));
    EXPECT_EQ(records.GetDelayedTotal(), FvMoney("1000.00"));
    EXPECT_EQ(records.GetInterestTotal(), FvMoney("6.56"));
    EXPECT_EQ(records.GetTotal(), FvMoney("1006.56"));

    // The same records on a reminder: the delay stays, the interest goes.
    demand.GetDocumentData()->DocumentType.SetValue(14);
    EXPECT_EQ(late->GetDelayDays(), 30);
    EXPECT_EQ(late->GetInterest(), Currency());
    EXPECT_EQ(records.GetTotal(), FvMoney("1000.00"));
}

struct RemInterestModeCase {
    const char* Name;
    unsigned Mode;
    double OwnRate;
    const char* Interest;
};

// 1000.00 pending, due 10 March 2020, demand of 9 April: 30 days in a 366-day year. The
// statutory table changes from 7 % to 6.5 % on 1 April: 21 days at 7 % (1000 x 0.07 x 21 /
// 366 = 4.0164, 4.02) and 9 days at 6.5 % (1000 x 0.065 x 9 / 366 = 1.5984, 1.60).
const RemInterestModeCase RemInterestModeCases[] = {
    {"DocumentRate", 1, 0.12, "6.56"},
    {"StatutoryTableSplitAtRateChange", 3, 0.12, "5.62"},
    {"RecordsOwnRate", 2, 0.12, "9.84"}, // 120.00 x 30 / 366 = 9.8361
    {"AnyOtherModeTakesTheRecordsRate", 7, 0.12, "9.84"},
};

class RemInterestModes : public ReminderTest, public ::testing::WithParamInterface<RemInterestModeCase> {};

TEST_P(RemInterestModes, ChooseTheRate)
{
    const RemInterestModeCase& c = GetParam();
    for (auto [year, month, day, rate] : {std::tuple(2019, 1, 1, 0.07), std::tuple(2020, 4, 1, 0.065)}) {
        Zoreradarod::TInterestRate* row = Zoreradarod::InterestRatesList()->AddNewTyped();
        row->Date.SetValue(EncodeDate(year, month, day));
        row->Rate.SetValue(rate);
    }
    TReminder demand;
    SetUpReminder(demand, 15, RemDate(2020, 4, 9), c.Mode, 0.08);
    const TReminderRecord* record = AddRecord(demand, "1000.00", "0", RemDate(2020, 3, 10), c.OwnRate);
    EXPECT_EQ(record->GetInterest(), FvMoney(c.Interest));
}

INSTANTIATE_TEST_SUITE_P(Modes, RemInterestModes, ::testing::ValuesIn(RemInterestModeCases),
                         [](const ::testing::TestParamInfo<RemInterestModeCase>& info) { return info.param.Name; });

TEST_F(ReminderTest, OnTheDueDateNothingIsDelayedAndNoInterestRuns)
{
    for (unsigned mode : {1u, 2u, 3u}) {
        TReminder demand;
        SetUpReminder(demand, 15, RemDate(2020, 3, 10), mode);
        const TReminderRecord* record = AddRecord(demand, "500.00", "0", RemDate(2020, 3, 10), 0.1);
        EXPECT_EQ(record->GetDelayDays(), 0) << mode;
        EXPECT_EQ(record->GetDelayedAmount(), Currency()) << mode;
        EXPECT_EQ(record->GetInterest(), Currency()) << mode;
        EXPECT_EQ(demand.GetRecords()->GetTotal(), Currency()) << mode;
    }
}

TEST_F(ReminderTest, ARecordAwayFromAReminderIsNeverLate)
{
    TReminderRecord loose;
    loose.PaymentMaturity.SetValue(RemDate(2000, 1, 1));
    EXPECT_EQ(loose.GetDelayDays(), 0);
    EXPECT_EQ(loose.GetInterest(), Currency());
    EXPECT_EQ(loose.GetReminder(), nullptr);
}

TEST_F(ReminderTest, AnEmptyDueDateEarnsNoInterest)
{
    // Interest from the day after an empty date would run from the end of 1899.
    TReminder demand;
    SetUpReminder(demand, 15, RemDate(2020, 3, 10));
    TReminderRecord* record = AddRecord(demand, "500.00", "0", TDateTime(EmptyDate));
    EXPECT_EQ(record->GetInterest(), Currency());
}

TEST_F(ReminderTest, FillsARecordFromAnInvoiceInItsCurrency)
{
    TReminder demand;
    SetUpReminder(demand, 15, RemDate(2020, 4, 9), 1, 0.08);
    TFvTestInvoice invoice;
    invoice.SetId(77);
    invoice.Gross = FvMoney("1230.00");
    Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
    data.DocumentType.SetValue(1);
    data.SerialNo.SetValue(QStringLiteral("FV/12/2020"));
    data.DateOfIssue.SetValue(RemDate(2020, 2, 25));
    data.BaseCurrency.SetValue(1);
    Zoreradarod::TPaymentTerms& terms = *invoice.GetPaymentTerms();
    terms.Mode.SetValue(1);
    terms.Kind.SetValue(0);
    terms.Date.SetValue(RemDate(2020, 3, 10));
    for (const char* amount : {"200.00", "30.00", "500.00"})
        invoice.GetPayments()->AddNewTyped()->Amount.SetValue(FvMoney(amount));
    invoice.GetPayments()->GetTypedItem(2)->SetDeleted(true);

    TReminderRecord* record = demand.GetRecords()->AddNewTyped();
    record->AssignInvoice(invoice, demand);
    EXPECT_EQ(record->InvoiceId.GetValue(), 77u);
    EXPECT_EQ(record->InvoiceType.GetValue(), 1u);
    EXPECT_EQ(record->DocumentSeqNo.AsString(), QStringLiteral("FV/12/2020"));
    EXPECT_EQ(double(record->DocumentDate.GetValue()), double(RemDate(2020, 2, 25)));
    EXPECT_EQ(record->TotalAmount.GetValue(), FvMoney("1230.00"));
    EXPECT_EQ(double(record->PaymentMaturity.GetValue()), double(RemDate(2020, 3, 10)));
    EXPECT_EQ(record->PaidAmount.GetValue(), FvMoney("230.00"));
    EXPECT_EQ(record->InterestRate.GetValue(), 0.08);
    EXPECT_EQ(record->GetInterest(), FvMoney("6.56"));
    EXPECT_TRUE(record->HasInvoice());
    EXPECT_TRUE(demand.HasInvoiceRecords());

    // Without a due date the date of issue stands for it.
    terms.Mode.SetValue(7);
    record->AssignInvoice(invoice, demand);
    EXPECT_EQ(double(record->PaymentMaturity.GetValue()), double(RemDate(2020, 2, 25)));

    // An invoice in another currency that is not recalculated into the demand's changes nothing.
    data.BaseCurrency.SetValue(3);
    data.RecalcCurrency.SetValue(1);
    data.SerialNo.SetValue(QStringLiteral("FV/13/2020"));
    record->AssignInvoice(invoice, demand);
    EXPECT_EQ(record->DocumentSeqNo.AsString(), QStringLiteral("FV/12/2020"));
}

struct RemCurrencyCase {
    const char* Name;
    uint32_t InvoiceCurrency;
    uint32_t ReminderCurrency;
    double Rate;
    const char* AmountDue;
    const char* Paid;
};

// One line of 1000.00 net at 23 % (1230.00 gross) and one payment of 400.00, both in the
// invoice's currency, converted the way the invoice recalculates its own amounts.
const RemCurrencyCase RemCurrencyCases[] = {
    // Home currency into euro at 4.00 złoty per euro: the inverse rate for both, 307.50 and
    // 100.00 (not 400.00 x 4 = 1600.00).
    {"HomeInvoiceIntoForeignReminder", 1, 2, 4.0, "307.50", "100.00"},
    // Euro into złoty at 4.30: the rate for both, 5289.00 and 1720.00.
    {"ForeignInvoiceIntoHomeReminder", 2, 1, 4.3, "5289.00", "1720.00"},
};

class RemCurrencies : public ReminderTest, public ::testing::WithParamInterface<RemCurrencyCase> {};

TEST_P(RemCurrencies, PendingAmountsComeFromOneConversion)
{
    const RemCurrencyCase& c = GetParam();
    Zoreradarod::TRegularInvoice invoice;
    Zoreradarod::TBasicDocumentData& data = *invoice.GetDocumentData();
    data.BaseCurrency.SetValue(c.InvoiceCurrency);
    data.RecalcCurrency.SetValue(c.ReminderCurrency);
    data.RecalcBetweenCurrencies.SetValue(true);
    data.ExchangeRate.SetValue(c.Rate);
    data.SerialNo.SetValue(QStringLiteral("FV/1"));
    auto* line = dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(invoice.GetRecordsList()->AddNew());
    ASSERT_NE(line, nullptr);
    Fvmodeltest::SetFvLine(*line, "1000.00", 23, 1, 1);
    invoice.GetPayments()->AddNewTyped()->Amount.SetValue(FvMoney("400.00"));

    TReminder reminder;
    SetUpReminder(reminder, 15, RemDate(2020, 4, 9));
    reminder.GetDocumentData()->BaseCurrency.SetValue(c.ReminderCurrency);
    TReminderRecord* record = reminder.GetRecords()->AddNewTyped();
    record->AssignInvoice(invoice, reminder);
    EXPECT_EQ(record->TotalAmount.GetValue(), FvMoney(c.AmountDue));
    EXPECT_EQ(record->PaidAmount.GetValue(), FvMoney(c.Paid));
    EXPECT_EQ(record->GetPendingAmount(), FvMoney(c.AmountDue) - FvMoney(c.Paid));
}

INSTANTIATE_TEST_SUITE_P(Directions, RemCurrencies, ::testing::ValuesIn(RemCurrencyCases),
                         [](const ::testing::TestParamInfo<RemCurrencyCase>& info) { return info.param.Name; });

TEST_F(ReminderTest, MissingDataNamesPartiesAndRecords)
{
    TReminder reminder;
    // A blank number (1), an incomplete issuer (8) and recipient (0x10).
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0x19u);
    reminder.GetDocumentData()->SerialNo.SetValue(QStringLiteral("W/1/2020"));
    for (Zoreradarod::TCustomer* party : {reminder.GetIssuer(), reminder.GetRecipient()}) {
        party->Name.SetValue(QStringLiteral("Firma"));
        party->Address.SetValue(QStringLiteral("ul. Długa 1"));
    }
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0u);
    reminder.GetRecipient()->Address.SetValue(QStringLiteral("  "));
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0x10u);
    reminder.GetRecipient()->Address.SetValue(QStringLiteral("ul. Krótka 2"));

    TReminderRecord* record = reminder.GetRecords()->AddNewTyped();
    EXPECT_FALSE(reminder.GetRecords()->AreAllRecordsComplete());
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0x80u);
    record->SetDeleted(true);
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0u);
    record->SetDeleted(false);
    record->DocumentSeqNo.SetValue(QStringLiteral("FV/1"));
    EXPECT_EQ(reminder.GetMissingDataFlags(), 0u);
    // A record without an invoice id and type refers to no invoice.
    EXPECT_FALSE(reminder.HasInvoiceRecords());
    record->InvoiceId.SetValue(5);
    EXPECT_FALSE(reminder.HasInvoiceRecords());
    record->InvoiceType.SetValue(1);
    EXPECT_TRUE(reminder.HasInvoiceRecords());
}

} // namespace
