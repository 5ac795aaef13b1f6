#pragma once
// A run of the JPK_VAT builder over books made in memory: books, entries with VAT records, the
// taxpayer, the parameters of June 2019 and a built binding collecting its rejections.
#include "jpk/jpkvat_v3_0.h"
#include "jpk/qmjpk.h"
#include "jpktestsupport.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"

#include <memory>

namespace Jpktest {

struct VatLine {
    double Rate;
    const char* Net;
    const char* Vat;
};

class JpkVatTest : public JpkTest {
protected:
    void SetUp() override
    {
        JpkTest::SetUp();
        Books = std::make_unique<Qmdataspace::TBooksList>();
        Company = std::make_unique<Qmdataspace::TCompany>();
        Company->IsPartnership.SetValue(true);
        Company->FullName.SetValue(QStringLiteral("Przedsiębiorstwo \"Łąka\" Sp. z o.o."));
        Company->Nip.SetValue(QStringLiteral("5261040828"));
        Book = NewBook(2019);
        Params.Books = Books.get();
        Params.DateFrom = Day(2019, 6, 1);
        Params.DateTo = Day(2019, 6, 30);
        Params.Company = Company.get();
        Params.SystemName = QStringLiteral("qm 5.1");
        Params.Jpk = &Jpk;
        Jpk.Build();
        Collect(Jpk);
    }

    Qmdataspace::TBook* NewBook(int year)
    {
        Qmdataspace::TBook* book = Books->AddNewTyped();
        book->Year.SetValue(year);
        book->VatTaxable.SetValue(true);
        for (unsigned m = 0; m < book->GetMonths()->GetCount(); ++m)
            book->GetMonths()->GetTypedItem(m)->Status.SetValue(Qmdataspace::msOpen);
        return book;
    }

    // An entry of June 2019 (VAT date, issue and sale date the 10th, received the 12th) with a
    // customer and one VAT record line per rate line.
    Qmdataspace::TBookItem* Entry(unsigned qualification, unsigned special, std::initializer_list<VatLine> lines,
                                  Qmdataspace::TBook* book = nullptr, int month = 6)
    {
        book = book ? book : Book;
        Qmdataspace::TBookItem* item = book->GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
        item->EventDate.SetValue(Day(2019, month, 10));
        item->DocumentNumber.SetValue(QStringLiteral("FV/%1/2019").arg(++FNumber));
        item->GetCustomer()->Name.SetValue(QStringLiteral("Kontrahent %1").arg(FNumber));
        item->GetCustomer()->Address.SetValue(QStringLiteral("ul. Długa 1, 00-001 Warszawa"));
        item->GetCustomer()->VatId.SetValue(QStringLiteral("1234563218"));
        Qmdataspace::TVatRecord* record = item->GetVatRecord();
        record->VatDate.SetValue(Day(2019, month, 10));
        record->IssueDate.SetValue(Day(2019, month, 10));
        record->SaleDate.SetValue(Day(2019, month, 10));
        record->ReceptionDate.SetValue(Day(2019, month, 12));
        record->Qualification.SetValue(qualification);
        record->SpecialQualifications.SetValue(special);
        record->SalesType.SetValue(1);
        for (const VatLine& line : lines) {
            Qmdataspace::TVatItem* vatItem = record->GetItems()->AddNewTyped();
            vatItem->Rate.SetValue(line.Rate);
            vatItem->Net.SetValue(Money(line.Net));
            vatItem->Vat.SetValue(Money(line.Vat));
        }
        return item;
    }

    void Build() { Qmjpk::BuildJpkVat(Params); }
    JpkVat_v3_0::TJpkVat_JPK& Doc() const { return *Jpk.GetJpk(); }
    int SalesCount() const { return Doc().SprzedazWiersz->GetChildCount(); }
    int PurchaseCount() const { return Doc().ZakupWiersz->GetChildCount(); }
    JpkVat_v3_0::TJpkVat_SprzedazWiersz* Sale(int index) const
    {
        return dynamic_cast<JpkVat_v3_0::TJpkVat_SprzedazWiersz*>(Doc().SprzedazWiersz->GetChild(index));
    }
    JpkVat_v3_0::TJpkVat_ZakupWiersz* Purchase(int index) const
    {
        return dynamic_cast<JpkVat_v3_0::TJpkVat_ZakupWiersz*>(Doc().ZakupWiersz->GetChild(index));
    }
    static QString Text(const TXsdElement* element) { return element->FSimpleValue->GetText(); }

    std::unique_ptr<Qmdataspace::TBooksList> Books;
    std::unique_ptr<Qmdataspace::TCompany> Company;
    Qmdataspace::TBook* Book = nullptr;
    Qmdataspace::TJpkVatParams Params;
    JpkVat_v3_0::TJpkVat Jpk;

private:
    int FNumber = 0;
};

} // namespace Jpktest
