// The demo company as qm reads it back: written through the model and store, then opened by
// the program's real start-up, figure for figure; a second write leaves it alone.
#include "shelltest.h"
#include "tools/demodata/demodata.h"

#include "calculators/verifiers/digits.h"
#include "datacore/dataserverlink.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/fixedassetsrecord.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/payroll.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"

namespace {

class DemoCompany : public TShellTest {
protected:
    static Currency DemoZl(const char* amount) { return Currency::FromRaw(int64_t(QByteArray(amount).toDouble() * 100 + 0.5) * 100); }
    static uint32_t WriteDemo(uint32_t entries)
    {
        Demodata::TDemoOptions options;
        options.Entries = entries;
        options.Year = 2019;
        return Demodata::WriteDemoCompany(options).BookId;
    }
};

TEST_F(DemoCompany, TheProgramReadsItsBookVatRecordsAssetAndEmployee)
{
    const uint32_t bookId = WriteDemo(30);
    ASSERT_NE(bookId, 0u);
    Start();
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    EXPECT_EQ(Settings()->CompanyFullName(), Demodata::DemoCompanyName());
    EXPECT_TRUE(Settings()->CompanyDataFilled());

    Qmdataspace::TBook book;
    book.SetId(bookId);
    Datacore::RequireDataServerLink().LoadObject(book, 0);
    EXPECT_EQ(book.Year.GetValue(), 2019);
    EXPECT_TRUE(book.VatTaxable.GetValue());
    EXPECT_EQ(book.GetCompany()->FullName.GetValue(), Demodata::DemoCompanyName());
    // Thirty entries: three in each of the first six months, two in the rest, numbered
    // through the book.
    int position = 0;
    for (int m = 1; m <= 12; ++m) {
        Qmdataspace::TBookMonth* month = book.GetMonths()->FindByMonth(m);
        EXPECT_EQ(month->Status.GetValue(), unsigned(Qmdataspace::msOpen));
        ASSERT_EQ(month->GetItems()->GetCount(), m <= 6 ? 3u : 2u) << m;
        for (unsigned i = 0; i < month->GetItems()->GetCount(); ++i)
            EXPECT_EQ(month->GetItems()->GetTypedItem(i)->Position.GetValue(), ++position);
    }

    // The first entry, a sale with its VAT record; the second, a purchase.
    Qmdataspace::TBookItemsList* january = book.GetMonths()->FindByMonth(1)->GetItems();
    Qmdataspace::TBookItem* sale = january->GetTypedItem(0);
    EXPECT_EQ(sale->DocumentNumber.GetValue(), QStringLiteral("FV/1/01/2019"));
    EXPECT_EQ(sale->Account.GetValue(), unsigned(Qmdataspace::akSales));
    EXPECT_EQ(sale->Amount.GetValue(), DemoZl("50.00"));
    EXPECT_EQ(sale->GetCustomer()->Name.GetValue(), QStringLiteral("Piekarnia „Złoty Kłos” Sp. z o.o."));
    EXPECT_EQ(sale->GetCustomer()->VatId.GetValue().size(), 10);
    Qmdataspace::TVatRecord* record = sale->GetVatRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Qualification.GetValue(), Settings()->BookItemSalesVatQualification());
    ASSERT_EQ(record->GetItems()->GetCount(), 1u);
    Qmdataspace::TVatItem* line = record->GetItems()->GetTypedItem(0);
    EXPECT_EQ(line->Rate.GetValue(), 23.0);
    EXPECT_EQ(line->Net.GetValue(), DemoZl("50.00"));
    EXPECT_EQ(line->Vat.GetValue(), DemoZl("11.50"));
    EXPECT_EQ(line->Gross.GetValue(), DemoZl("61.50"));
    Qmdataspace::TBookItem* purchase = january->GetTypedItem(1);
    EXPECT_EQ(purchase->Account.GetValue(), unsigned(Qmdataspace::akGoodsPurchases));
    EXPECT_EQ(purchase->GetVatRecord()->Qualification.GetValue(), Settings()->BookItemPurchaseVatQualification());
    EXPECT_EQ(book.GetMonths()->FindByMonth(1)->GetSales(),
              january->GetTypedItem(0)->Amount.GetValue() + january->GetTypedItem(2)->Amount.GetValue());

    // The oven, 48,600.00 zł at 14 % a year, written off from February: 567.00 a month.
    Qmdataspace::TFixedAssetsRecord assets;
    assets.SetId(1);
    Datacore::RequireDataServerLink().LoadObject(assets, 0);
    ASSERT_EQ(assets.Assets()->GetCount(), 1u);
    EXPECT_EQ(assets.Assets()->GetTypedItem(0)->Name.GetValue(), QStringLiteral("Piec piekarniczy konwekcyjno-parowy"));
    EXPECT_EQ(assets.GetMonthDepreciation(2019, 1), Currency());
    EXPECT_EQ(assets.GetMonthDepreciation(2019, 2), DemoZl("567.00"));
    EXPECT_EQ(assets.GetMonthDepreciation(2019, 12), DemoZl("567.00"));

    Qmdataspace::TPayroll payroll;
    payroll.SetId(1);
    Datacore::RequireDataServerLink().LoadObject(payroll, 0);
    ASSERT_EQ(payroll.GetEmployees()->GetCount(), 1u);
    EXPECT_EQ(payroll.GetEmployees()->GetTypedItem(0)->LastName.GetValue(), QStringLiteral("Gęsiarz"));
    EXPECT_EQ(payroll.GetTotalSalaries(2019, 3), DemoZl("5200.00"));
    EXPECT_GT(payroll.GetTotalEmployerContributions(2019, 3), Currency());

    Screenshot(wnd, "demo_mainwnd.png");
}

// A bookkeeper who checks the demo's numbers finds each valid, by the same check digits as
// the Verifiers program's.
template <class TDigits>
bool DemoNumberIsValid(const QString& text, bool (*isValid)(const TDigits&))
{
    TDigits digits;
    try {
        digits.Parse(text);
    } catch (const Exception&) {
        return false;
    }
    return digits.ToText() == text && isValid(digits);
}

TEST_F(DemoCompany, EveryNipRegonAndPeselItWritesPassesItsCheckDigits)
{
    const uint32_t bookId = WriteDemo(60);
    ASSERT_NE(bookId, 0u);
    Start();
    const auto expectNip = [](const QString& nip) { EXPECT_TRUE(DemoNumberIsValid(nip, IsValidNIP)) << nip.toStdString(); };
    const auto expectRegon = [](const QString& regon) {
        EXPECT_TRUE(DemoNumberIsValid(regon, IsValidREGON)) << regon.toStdString();
    };
    const auto expectPesel = [](const QString& pesel) {
        EXPECT_TRUE(DemoNumberIsValid(pesel, IsValidPESEL)) << pesel.toStdString();
    };
    // The company's and its owner's, in the settings and in the book's copy of the company.
    expectNip(Settings()->CompanyVatid());
    expectRegon(Settings()->CompanyRegon());
    expectPesel(Settings()->CompanyPesel());
    Qmdataspace::TBook book;
    book.SetId(bookId);
    Datacore::RequireDataServerLink().LoadObject(book, 0);
    expectNip(book.GetCompany()->Nip.GetValue());
    expectRegon(book.GetCompany()->Regon.GetValue());
    expectPesel(book.GetCompany()->Pesel.GetValue());

    // Every contractor of the entries: all ten of them appear in sixty entries.
    QSet<QString> contractors;
    for (int m = 1; m <= 12; ++m) {
        Qmdataspace::TBookItemsList* items = book.GetMonths()->FindByMonth(m)->GetItems();
        for (unsigned i = 0; i < items->GetCount(); ++i)
            contractors.insert(items->GetTypedItem(i)->GetCustomer()->VatId.GetValue());
    }
    EXPECT_EQ(contractors.size(), 10);
    for (const QString& nip : contractors)
        expectNip(nip);

    Qmdataspace::TPayroll payroll;
    payroll.SetId(1);
    Datacore::RequireDataServerLink().LoadObject(payroll, 0);
    ASSERT_EQ(payroll.GetEmployees()->GetCount(), 1u);
    const Qmdataspace::TEmployee* employee = payroll.GetEmployees()->GetTypedItem(0);
    expectPesel(employee->Pesel.GetValue());
    if (!employee->Nip.GetValue().isEmpty())
        expectNip(employee->Nip.GetValue());
}

TEST_F(DemoCompany, APartnershipToldAtLengthHasTheSameRecordsWithLongTextsAndABillionMore)
{
    Demodata::TDemoOptions options;
    options.Entries = 24;
    options.Year = 2019;
    options.Partnership = true;
    options.LongTexts = true;
    const uint32_t bookId = Demodata::WriteDemoCompany(options).BookId;
    ASSERT_NE(bookId, 0u);
    Start();
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    // A text of 100 characters that begins as the short one does.
    const auto expectLong = [](const QString& text, const QString& start) {
        EXPECT_EQ(text.size(), 100) << text.toStdString();
        EXPECT_TRUE(text.startsWith(start + QStringLiteral(" Zażółć gęślą jaźń"))) << text.toStdString();
    };
    EXPECT_TRUE(Settings()->CompanyPartnership());
    expectLong(Settings()->CompanyFullName(), Demodata::DemoCompanyName());

    Qmdataspace::TBook book;
    book.SetId(bookId);
    Datacore::RequireDataServerLink().LoadObject(book, 0);
    EXPECT_TRUE(book.GetCompany()->IsPartnership.GetValue());
    Qmdataspace::TPartnersList* partners = book.GetCompany()->GetPartners();
    ASSERT_EQ(partners->GetCount(), 2u);
    expectLong(partners->GetTypedItem(0)->LastName.GetValue(), QStringLiteral("Wiśniewska-Kłos"));
    expectLong(partners->GetTypedItem(1)->LastName.GetValue(), QStringLiteral("Gęsiński"));
    EXPECT_DOUBLE_EQ(partners->GetTypedItem(0)->Share.GetValue() + partners->GetTypedItem(1)->Share.GetValue(), 1.0);

    Qmdataspace::TBookItem* sale = book.GetMonths()->FindByMonth(1)->GetItems()->GetTypedItem(0);
    expectLong(sale->DocumentNumber.GetValue(), QStringLiteral("FV/1/01/2019"));
    expectLong(sale->GetCustomer()->Name.GetValue(), QStringLiteral("Piekarnia „Złoty Kłos” Sp. z o.o."));
    EXPECT_EQ(sale->Amount.GetValue(), DemoZl("1000000050.00"));
    Qmdataspace::TVatItem* line = sale->GetVatRecord()->GetItems()->GetTypedItem(0);
    EXPECT_EQ(line->Vat.GetValue(), DemoZl("230000011.50"));
    EXPECT_EQ(line->Gross.GetValue(), DemoZl("1230000061.50"));

    Qmdataspace::TPayroll payroll;
    payroll.SetId(1);
    Datacore::RequireDataServerLink().LoadObject(payroll, 0);
    expectLong(payroll.GetEmployees()->GetTypedItem(0)->LastName.GetValue(), QStringLiteral("Gęsiarz"));
    EXPECT_EQ(payroll.GetTotalSalaries(2019, 3), DemoZl("1000005200.00"));
}

TEST_F(DemoCompany, ASecondWriteLeavesTheCompanyAsItWas)
{
    ASSERT_NE(WriteDemo(12), 0u);
    const QByteArray data = ShellTestFileBytes(DataFileName());
    const QByteArray settings = ShellTestFileBytes(SettingsFileName());
    ASSERT_TRUE(data.startsWith("QM120MOR13_BCK"));
    EXPECT_EQ(WriteDemo(24), 0u);
    EXPECT_EQ(ShellTestFileBytes(DataFileName()), data);
    EXPECT_EQ(ShellTestFileBytes(SettingsFileName()), settings);
}

} // namespace
