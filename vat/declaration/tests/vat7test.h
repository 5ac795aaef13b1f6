#pragma once
// What the declaration tests share: the book windows' store fixture, printing that records
// instead of printing on an A4 printer, the settings' signer put back after each test, and
// declarations computed from books built in memory.
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/windows/openurl.h"
#include "gui/framework/tests/fakeprintingservices.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/tests/booktestfixture.h"
#include "printing/markup/tests/markuptestenv.h"

#include <QUrl>

#include <memory>
#include <vector>

namespace Vat7test {

struct TLine {
    double Rate;
    const char* Net;
    const char* Vat;
};

inline Currency Zl(int64_t zloty)
{
    return Currency::FromRaw(zloty * 10000);
}

inline Currency Amount(const char* text)
{
    return Currency::FromRaw(int64_t(QString::fromLatin1(text).toDouble() * 10000 + (text[0] == '-' ? -0.5 : 0.5)));
}

// The amount as the declaration's pages show it: whole zloty, the locale's grouping.
inline QString Shown(int64_t zloty)
{
    return CurrToDisplayStr(Zl(zloty), 0, true, false);
}

inline bool Vat7TestOpenerRecord(const QUrl&)
{
    return true;
}

class Vat7Fixture : public BookWindowsFixture {
protected:
    void SetUp() override
    {
        BookWindowsFixture::SetUp();
        Markuptest::BindTextmorph();
        FPrinter = Markuptest::A4At600();
        FOpener = SetUrlOpener(&Vat7TestOpenerRecord);
        FSigner = {Settings()->Vat7FirstName(), Settings()->Vat7LastName(), Settings()->Vat7Phone(),
                   Settings()->Vat7TaxOffice()};
    }
    void TearDown() override
    {
        Settings()->SetVat7FirstName(FSigner[0]);
        Settings()->SetVat7LastName(FSigner[1]);
        Settings()->SetVat7Phone(FSigner[2]);
        Settings()->SetVat7TaxOffice(FSigner[3]);
        SetUrlOpener(FOpener);
        FPrinter.reset();
        BookWindowsFixture::TearDown();
    }

    // A VAT book of the year in memory, listed in Books.
    Qmdataspace::TBook& AddBook(int year)
    {
        Qmdataspace::TBook* book = Books.AddNewTyped();
        book->Year.SetValue(year);
        book->VatTaxable.SetValue(true);
        return *book;
    }
    static void AddEntry(Qmdataspace::TBook& book, int month, TDateTime vatDate, unsigned qualification,
                         std::vector<TLine> lines, unsigned special = 0, unsigned salesType = 1)
    {
        Qmdataspace::TBookItem* entry = Month(book, month)->GetItems()->AddNewTyped();
        Qmdataspace::TVatRecord& record = *entry->GetVatRecord();
        record.VatDate.SetValue(vatDate);
        record.Qualification.SetValue(qualification);
        record.SpecialQualifications.SetValue(special);
        record.SalesType.SetValue(salesType);
        for (const TLine& line : lines) {
            Qmdataspace::TVatItem* item = record.GetItems()->AddNewTyped();
            item->Rate.SetValue(line.Rate);
            item->Net.SetValue(Amount(line.Net));
            item->Vat.SetValue(Amount(line.Vat));
        }
    }

    TFakePrintingServices Printing;
    Qmdataspace::TBooksList Books;

private:
    std::unique_ptr<Markuptest::ScopedPrinter> FPrinter;
    TUrlOpener FOpener = nullptr;
    std::vector<QString> FSigner;
};

} // namespace Vat7test
