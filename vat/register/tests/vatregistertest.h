#pragma once
// What the register tests share: the book windows' store fixture with a VAT book of 2026 whose
// entries carry VAT data, and printing that records instead of printing.
#include "foundation/mysettings.h"
#include "gui/framework/tests/fakeprintingservices.h"
#include "ledger/model/customer.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/tests/booktestfixture.h"
#include "printing/markup/tests/markuptestenv.h"

#include <memory>
#include <vector>

namespace Vatregtest {

struct TVatLine {
    double Rate;
    int64_t NetGrosze;
    int64_t VatGrosze;
};

inline Currency Grosze(int64_t grosze)
{
    return Currency::FromRaw(grosze * 100);
}

class VatRegisterFixture : public BookWindowsFixture {
protected:
    void SetUp() override
    {
        BookWindowsFixture::SetUp();
        Markuptest::BindTextmorph();
        FPrinter = Markuptest::A4At600();
        FCompany = {Settings()->CompanyFullName(), Settings()->CompanyVatid()};
    }
    void TearDown() override
    {
        Settings()->SetCompanyFullName(FCompany[0]);
        Settings()->SetCompanyVatid(FCompany[1]);
        FPrinter.reset();
        BookWindowsFixture::TearDown();
    }

    // A VAT book of the year kept in memory until StoreVatBook.
    Qmdataspace::TBook& NewVatBook(int year)
    {
        FBooks.push_back(std::make_unique<Qmdataspace::TBook>());
        Qmdataspace::TBook& book = *FBooks.back();
        book.Year.SetValue(year);
        book.VatTaxable.SetValue(true);
        return book;
    }
    static void AddVatEntry(Qmdataspace::TBook& book, int month, int day, unsigned qualification,
                            const QString& number, const QString& customer, std::vector<TVatLine> lines,
                            unsigned salesType = 1)
    {
        const int year = book.Year.GetValue();
        Qmdataspace::TBookItem* entry = Month(book, month)->GetItems()->AddNewTyped();
        entry->DocumentNumber.SetValue(number);
        entry->Position.SetValue(int(Month(book, month)->GetItems()->GetCount()));
        entry->EventDate.SetValue(EncodeDate(year, month, day));
        if (Qmdataspace::TCustomer* who = entry->GetCustomer()) {
            who->Name.SetValue(customer);
            who->Address.SetValue(QStringLiteral("ul. Źródlana 5, 00-001 Łódź"));
            who->VatId.SetValue(QStringLiteral("5260001246"));
        }
        Qmdataspace::TVatRecord& record = *entry->GetVatRecord();
        record.VatDate.SetValue(EncodeDate(year, month, day));
        record.IssueDate.SetValue(EncodeDate(year, month, day));
        record.SaleDate.SetValue(EncodeDate(year, month, day));
        record.ReceptionDate.SetValue(EncodeDate(year, month, day));
        record.Qualification.SetValue(qualification);
        record.SalesType.SetValue(salesType);
        for (const TVatLine& line : lines) {
            Qmdataspace::TVatItem* item = record.GetItems()->AddNewTyped();
            item->Rate.SetValue(line.Rate);
            item->Net.SetValue(Grosze(line.NetGrosze));
            item->Vat.SetValue(Grosze(line.VatGrosze));
            item->Gross.SetValue(Grosze(line.NetGrosze + line.VatGrosze));
        }
    }
    // The whole tree: months, entries, their customers and VAT data.
    uint32_t StoreVatBook(Qmdataspace::TBook& book)
    {
        store.InsertObjectTree(book);
        return book.GetId();
    }

    TFakePrintingServices Printing;

private:
    std::vector<std::unique_ptr<Qmdataspace::TBook>> FBooks;
    std::unique_ptr<Markuptest::ScopedPrinter> FPrinter;
    std::vector<QString> FCompany;
};

} // namespace Vatregtest
