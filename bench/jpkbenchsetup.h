#pragma once
// The books of the audit-file benchmarks: a VAT book of 100,000 sales and purchases in June 2019,
// and a revenue-and-expense book of 100,000 entries over 2019, with the parameters that build a
// file of each.
#include "datacore/dataobjectfactory.h"
#include "jpk/jpkpkpir_v2_0.h"
#include "jpk/jpkvat_v3_0.h"
#include "jpk/qmjpk.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"

inline constexpr int kJpkBenchEntries = 100000;

inline void JpkBenchFactory()
{
    Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
}

inline void JpkBenchFillEntry(Qmdataspace::TBookItem& item, int month, int n)
{
    item.Position.SetValue(n + 1);
    item.EventDate.SetValue(EncodeDate(2019, month, 1 + n % 28));
    item.DocumentNumber.SetValue(QStringLiteral("FV/%1/2019").arg(n));
    item.Description.SetValue(QStringLiteral("Sprzedaż towarów"));
    item.Account.SetValue(1 + n % 6);
    item.Amount.SetValue(Currency::FromRaw(1234567 + n));
    item.GetCustomer()->Name.SetValue(QStringLiteral("Hurtownia Łódź %1").arg(n % 997));
    item.GetCustomer()->Address.SetValue(QStringLiteral("ul. Piotrkowska %1\r\n90-001 Łódź").arg(n % 300));
    item.GetCustomer()->VatId.SetValue(QStringLiteral("PL 725-18-01-126"));
}

// The VAT book and its company: one in ten rows a purchase.
struct TJpkBenchVatBooks {
    Qmdataspace::TBooksList Books;
    Qmdataspace::TCompany Company;

    TJpkBenchVatBooks()
    {
        using namespace Qmdataspace;
        TBook* book = Books.AddNewTyped();
        book->Year.SetValue(2019);
        TBookItemsList* items = book->GetMonths()->FindByMonth(6)->GetItems();
        for (int n = 0; n < kJpkBenchEntries; ++n) {
            TBookItem* item = items->AddNewTyped();
            JpkBenchFillEntry(*item, 6, n);
            TVatRecord* record = item->GetVatRecord();
            record->VatDate.SetValue(EncodeDate(2019, 6, 1 + n % 28));
            record->IssueDate.SetValue(EncodeDate(2019, 6, 1 + n % 28));
            record->SaleDate.SetValue(EncodeDate(2019, 5, 28));
            record->Qualification.SetValue(n % 10 == 9 ? 1024 : 1);
            TVatItem* line = record->GetItems()->AddNewTyped();
            line->Rate.SetValue(23);
            line->Net.SetValue(Currency::FromRaw(1000000 + n));
            line->Vat.SetValue(Currency::FromRaw(230000 + n));
        }
        Company.IsPartnership.SetValue(true);
        Company.FullName.SetValue(QStringLiteral("Hurtownia Sp. z o.o."));
        Company.Nip.SetValue(QStringLiteral("5261040828"));
    }

    void Build(JpkVat_v3_0::TJpkVat& jpk)
    {
        Qmdataspace::TJpkVatParams params;
        params.Books = &Books;
        params.DateFrom = EncodeDate(2019, 6, 1);
        params.DateTo = EncodeDate(2019, 6, 30);
        params.Company = &Company;
        params.SystemName = QStringLiteral("qm");
        params.Jpk = &jpk;
        Qmjpk::BuildJpkVat(params);
    }
};

// The book of the year: one in ten entries with remarks.
struct TJpkBenchPkpirBook {
    Qmdataspace::TBook Book;

    TJpkBenchPkpirBook()
    {
        Book.Year.SetValue(2019);
        for (int n = 0; n < kJpkBenchEntries; ++n) {
            const int month = 1 + n % 12;
            Qmdataspace::TBookItem* item = Book.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
            JpkBenchFillEntry(*item, month, n);
            if (n % 10 == 9)
                item->Remarks.SetValue(QStringLiteral("uwagi"));
        }
    }

    void Build(JpkPkpir_v2_0::TJpkPkpir& jpk)
    {
        Qmdataspace::TJpkPkpirParams params;
        params.Book = &Book;
        params.DateFrom = EncodeDate(2019, 1, 1);
        params.DateTo = EncodeDate(2019, 12, 31);
        params.TaxOfficeCode = QStringLiteral("1471");
        params.FullName = QStringLiteral("Hurtownia Sp. z o.o.");
        params.Nip = QStringLiteral("5261040828");
        params.City = QStringLiteral("Łódź");
        params.Jpk = &jpk;
        Qmjpk::BuildJpkPkpir(params);
    }
};
