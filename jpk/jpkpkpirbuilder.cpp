#include "jpk/jpkpkpir_v2_0.h"
#include "jpk/jpktextcache.h"
#include "jpk/jpkxsd.h"
#include "jpk/qmjpk.h"

#include "foundation/strutils.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/booksummary.h"
#include "ledger/model/customer.h"
#include "ledger/model/jpkpkpirfiller.h"
#include "ledger/model/stocktakingtable.h"
#include "platform/os/clock.h"
#include "xml/xsdtext.h"
#include "xml/xsdvalue.h"

#include <cmath>

namespace Qmjpk {

using namespace JpkPkpir_v2_0;
using Qmdataspace::TJpkPkpirParams;

namespace {

// A text is blank as the store judges its texts: nothing left once blanks and control
// characters are trimmed. A no-break space is a character of the text, as it is in the book;
// a text of control characters alone says nothing.
bool JpkPkpirIsBlank(const QString& text)
{
    return TrimControls(text).isEmpty();
}

// An optional text: left out when blank, otherwise stored as it stands, blanks included.
void JpkPkpirSetOptional(TXsdElement* element, const QString& text)
{
    if (JpkPkpirIsBlank(text))
        element->FAbsent = true;
    else
        element->FSimpleValue->SetValue(text);
}

void JpkPkpirSetOptional(TXsdFieldRow& row, int field, const QString& text)
{
    if (JpkPkpirIsBlank(text))
        row.SetFieldAbsent(field, true);
    else
        row.SetFieldValue(field, text);
}

// A required text of a row: "BRAK" when blank, otherwise as stored.
void JpkPkpirSetTextOrBrak(TXsdFieldRow& row, int field, const QString& text)
{
    row.SetFieldValue(field, JpkPkpirIsBlank(text) ? QStringLiteral("BRAK") : text);
}

QString JpkPkpirStoredText(const QString& stored)
{
    return stored;
}

// An address on one line, as a text value that corrects its white space makes it: made once
// for the rows that share it, not again by each row's value.
QString JpkPkpirOneLineText(const QString& stored)
{
    return Xsd::ReplaceLineBreaks(stored, QStringLiteral(" "));
}

// The texts of the rows that repeat from entry to entry, each distinct one made once.
struct TJpkPkpirTexts {
    Qmjpk::TJpkTextCache Names{JpkPkpirStoredText};
    Qmjpk::TJpkTextCache OneLineAddresses{JpkPkpirOneLineText};
    Qmjpk::TJpkTextCache Descriptions{JpkPkpirStoredText};
};

QString JpkPkpirAddress(const Qmdataspace::TCustomer* customer, const TXsdValue& value, TJpkPkpirTexts& texts)
{
    if (!customer)
        return QString();
    // A value that does not correct its white space reports the line breaks: it gets them.
    return value.FAutoCorrect ? texts.OneLineAddresses.Text(customer->Address) : customer->Address.GetValue();
}

void JpkPkpirWriteRow(const Qmdataspace::TBookItem& item, TJpkPkpir_PKPIRWiersz& row, Currency& revenues,
                      TJpkPkpirTexts& texts)
{
    using namespace Qmdataspace;
    using TRow = TJpkPkpir_PKPIRWiersz;
    SetJpkNumber(row, TRow::fK_1, item.Position.GetValue());
    SetJpkDate(row, TRow::fK_2, item.EventDate.GetValue());
    const TCustomer* customer = item.GetCustomer();
    JpkPkpirSetTextOrBrak(row, TRow::fK_3, item.DocumentNumber.GetValue());
    JpkPkpirSetTextOrBrak(row, TRow::fK_4, customer ? texts.Names.Text(customer->Name) : QString());
    JpkPkpirSetTextOrBrak(row, TRow::fK_5, JpkPkpirAddress(customer, row.FieldType(TRow::fK_5), texts));
    JpkPkpirSetTextOrBrak(row, TRow::fK_6, texts.Descriptions.Text(item.Description));
    for (int k = 7; k <= 14; ++k)
        SetJpkAmount(row, TRow::KField(k), Currency());
    SetJpkAmount(row, TRow::fK_15, item.FreeColumn.GetValue());
    row.SetFieldAbsent(TRow::fK_16A, true);
    row.SetFieldAbsent(TRow::fK_16B, true);
    // A stock-taking is a row of the book but counts in no column sum and no revenue. Its
    // account (1, sales, unless the user picks another) would otherwise put the value of the
    // stock into the file as sales or purchases and into SumaPrzychodow: wrong figures in a
    // statutory file, which the book's own sums, the yearly summary (P_3, P_4) and the tax
    // leave the stock out of.
    if (item.IsCounted()) {
        const Currency amount = item.Amount.GetValue();
        switch (item.Account.GetValue()) {
        case akSales:
            SetJpkAmount(row, TRow::fK_7, amount);
            SetJpkAmount(row, TRow::fK_9, amount);
            revenues += amount;
            break;
        case akOtherRevenues:
            SetJpkAmount(row, TRow::fK_8, amount);
            SetJpkAmount(row, TRow::fK_9, amount);
            revenues += amount;
            break;
        case akGoodsPurchases: SetJpkAmount(row, TRow::fK_10, amount); break;
        case akSideCosts: SetJpkAmount(row, TRow::fK_11, amount); break;
        case akWages:
            SetJpkAmount(row, TRow::fK_12, amount);
            SetJpkAmount(row, TRow::fK_14, amount);
            break;
        case akOtherExpenses:
            SetJpkAmount(row, TRow::fK_13, amount);
            SetJpkAmount(row, TRow::fK_14, amount);
            break;
        case akResearchCosts:
            row.SetFieldAbsent(TRow::fK_16A, false);
            row.SetFieldAbsent(TRow::fK_16B, false);
            SetJpkValue(row, TRow::fK_16A, item.ResearchDescription.GetValue());
            SetJpkAmount(row, TRow::fK_16B, amount);
            break;
        default: break;
        }
    }
    JpkPkpirSetOptional(row, TRow::fK_17, item.Remarks.GetValue());
}

void JpkPkpirSetControl(TJpkPkpir_JPK& jpk, unsigned rows, Currency revenues)
{
    SetJpkNumber(jpk.PKPIRCtrl->LiczbaWierszy, rows);
    SetJpkAmount(jpk.PKPIRCtrl->SumaPrzychodow, revenues);
}

// The book's part of the file, which the book hands to the binding's side (TBook::FillJpkPkpir).
class TJpkPkpirBookFiller : public Qmdataspace::TJpkPkpirFiller {
public:
    TJpkPkpirBookFiller() { Qmdataspace::SetJpkPkpirFiller(this); }
    ~TJpkPkpirBookFiller() override
    {
        if (Qmdataspace::JpkPkpirFiller() == this)
            Qmdataspace::SetJpkPkpirFiller(nullptr);
    }
    void FillJpkPkpir(const Qmdataspace::TBook& book, const TJpkPkpirParams& params) override;
};

void TJpkPkpirBookFiller::FillJpkPkpir(const Qmdataspace::TBook& book, const TJpkPkpirParams& params)
{
    using namespace Qmdataspace;
    TJpkPkpir_JPK* jpk = params.Jpk ? params.Jpk->GetJpk() : nullptr;
    if (!jpk)
        return;
    // No part of this book belongs to a range of another year: nothing is added, not even the
    // control values, whose absence the file's check then reports.
    if (YearOf(params.DateFrom) != book.Year.GetValue() || YearOf(params.DateTo) != book.Year.GetValue())
        return;
    TStockTakingTable table;
    table.BuildFromBook(book);
    TBookSummary summary;
    summary.Calculate(book, table);

    const double from = std::floor(double(params.DateFrom));
    const double to = std::floor(double(params.DateTo));
    const QString spisName = jpk->PKPIRSpis->FName;
    const QString rowName = jpk->PKPIRWiersz->FName;
    unsigned rows = 0;
    Currency revenues;
    TJpkPkpirTexts texts;
    const TBookMonthsList* months = book.GetMonths();
    for (unsigned m = 0; months && m < months->GetCount(); ++m) {
        const TBookMonth* month = months->GetTypedItem(m);
        // Every month of the year, not only those of the range. A month marked deleted has
        // been replaced by a new one and its entries are no longer the book's: reading them
        // would file entries twice, or entries the user has removed.
        if (!month || month->IsDeleted() || !month->GetItems())
            continue;
        const TBookItemsList& items = *month->GetItems();
        for (unsigned i = 0; i < items.GetCount(); ++i) {
            const TBookItem* item = items.GetTypedItem(i);
            if (!item || item->IsDeleted())
                continue;
            // Stock-takings during the year belong to the file whatever the range.
            if (item->StockTaking.GetValue() && item->StockTakingType.GetValue() == 2) {
                auto* spis = new TJpkPkpir_PKPIRSpis(jpk->PKPIRSpis, spisName);
                SetJpkDate(spis->P_5A, item->EventDate.GetValue());
                SetJpkAmount(spis->P_5B, item->Amount.GetValue() + item->FreeColumn.GetValue());
            }
            const double day = std::floor(double(item->EventDate.GetValue()));
            if (!item->IsNumbered() || day < from || day > to)
                continue;
            auto* row = new TJpkPkpir_PKPIRWiersz(jpk->PKPIRWiersz, rowName);
            ++rows;
            JpkPkpirWriteRow(*item, *row, revenues, texts);
            jpk->PKPIRWiersz->AddItem(row);
        }
    }
    JpkPkpirSetControl(*jpk, rows, revenues);
    SetJpkAmount(jpk->PKPIRInfo->P_1, table.OpeningStock.GetValue());
    SetJpkAmount(jpk->PKPIRInfo->P_2, table.ClosingStock.GetValue());
    SetJpkAmount(jpk->PKPIRInfo->P_3, summary.TotalCosts.GetValue());
    SetJpkAmount(jpk->PKPIRInfo->P_4, summary.Income.GetValue());
}

// Installed as the program starts, in every program that holds the builder.
TJpkPkpirBookFiller JpkPkpirBookFiller;

} // namespace

void BuildJpkPkpir(const TJpkPkpirParams& params)
{
    TJpkPkpir_JPK* jpk = params.Jpk ? params.Jpk->GetJpk() : nullptr;
    if (!jpk)
        return;
    TJpkPkpir_Naglowek& header = *jpk->Naglowek;
    SetJpkValue(header.KodFormularza, QStringLiteral("JPK_PKPIR"));
    SetJpkValue(header.WariantFormularza, 2);
    SetJpkValue(header.CelZlozenia, 1);
    SetJpkDate(header.DataWytworzeniaJPK, QDateTimeToDateTime(Platform::CurrentDateTime()));
    SetJpkDate(header.DataOd, params.DateFrom);
    SetJpkDate(header.DataDo, params.DateTo);
    SetJpkValue(header.KodUrzedu, params.TaxOfficeCode);
    SetJpkValue(header.DomyslnyKodWaluty, QStringLiteral("PLN"));

    eDStruct_v4_0E::TeDIdentyfikatorOsobyNiefizycznej& id = *jpk->Podmiot1->IdentyfikatorPodmiotu;
    SetJpkValue(id.PelnaNazwa, params.FullName);
    SetJpkValue(id.NIP, params.Nip);
    JpkPkpirSetOptional(id.REGON, params.Regon);

    TJpkPkpir_AdresJPK& address = *jpk->Podmiot1->AdresPodmiotu;
    SetJpkValue(address.KodKraju, QStringLiteral("PL"));
    JpkPkpirSetOptional(address.Wojewodztwo, params.Voivodship);
    JpkPkpirSetOptional(address.Powiat, params.County);
    JpkPkpirSetOptional(address.Gmina, params.Commune);
    JpkPkpirSetOptional(address.Ulica, params.Street);
    JpkPkpirSetOptional(address.NrDomu, params.HouseNo);
    JpkPkpirSetOptional(address.NrLokalu, params.FlatNo);
    SetJpkValue(address.Miejscowosc, params.City);
    JpkPkpirSetOptional(address.KodPocztowy, params.PostalCode);
    JpkPkpirSetOptional(address.Poczta, params.PostOffice);

    if (params.Book)
        params.Book->FillJpkPkpir(params);
}

} // namespace Qmjpk
