/*
 * Fills the element tree of one JPK_VAT file from the ledger. A walk over books, months and
 * entries picks the VAT records of the period, and each record's rate lines are added up into
 * numbered K_ amounts of at most one sales row and one purchase row. One collector carries the row
 * numbers, the two tax totals and the waiting purchase rows through the whole walk. Header and
 * taxpayer are set before the walk, sales rows during it, and the control sums and purchase rows
 * after it, because the totals are complete only then.
 */
#include "jpk/jpktextcache.h"
#include "jpk/jpkvat_v3_0.h"
#include "jpk/jpkxsd.h"
#include "jpk/qmjpk.h"

#include "foundation/strutils.h"
#include "foundation/vatcalc.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/clock.h"
#include "xml/xsdvalue.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <deque>

namespace Qmjpk {

using namespace JpkVat_v3_0;
using Qmdataspace::TJpkVatParams;

namespace {

// A row as the walk makes it from one entry.
struct TJpkRegisterSales {
    // Stays 0 until the entry proves to need a sales row; numbers given out start at 1.
    uint32_t LpSprzedazy = 0;
    QString NrKontrahenta;
    QString NazwaKontrahenta;
    QString AdresKontrahenta;
    QString DowodSprzedazy;
    TDateTime DataWystawienia;
    TDateTime DataSprzedazy;
    // Thirty amounts, K_10 to K_39, with K_10 at index 0. They must start at zero because the
    // classification only adds to them.
    std::array<Currency, TJpkVat_SprzedazWiersz::KLast - TJpkVat_SprzedazWiersz::KFirst + 1> K{};
    // Takes the number of the form, not the index: record[19] is K[9]. The range is not checked,
    // so callers pass 10 to 39 only.
    Currency& operator[](int number) { return K[number - TJpkVat_SprzedazWiersz::KFirst]; }
};

// Holds its own values and no pointer to the ledger entry, as it is kept until the walk is over.
struct TJpkRegisterPurchase {
    uint32_t LpZakupu = 0;
    QString NrDostawcy;
    QString NazwaDostawcy;
    QString AdresDostawcy;
    QString DowodZakupu;
    TDateTime DataZakupu;
    TDateTime DataWplywu;
    // Eight amounts, K_43 to K_50: purchase[45] is K[2].
    std::array<Currency, TJpkVat_ZakupWiersz::KLast - TJpkVat_ZakupWiersz::KFirst + 1> K{};
    Currency& operator[](int number) { return K[number - TJpkVat_ZakupWiersz::KFirst]; }
};

// The contractor's texts as both lists show them.
struct TJpkVatContractor {
    // The first three texts stay empty for an entry without a customer; the replacement for an
    // empty text is put in only when the row is written.
    QString Nr;
    QString Nazwa;
    QString Adres;
    QString Dowod;
};

// A required text of the file never goes out empty.
void JpkVatSetTextOrBrak(TXsdFieldRow& row, int field, const QString& text)
{
    // Only a text of no characters is replaced, so texts must come here already cleaned. A number
    // stored as "--" has lost both characters by then and goes out as BRAK.
    row.SetFieldValue(field, text.isEmpty() ? QStringLiteral("BRAK") : text);
}

// Drops the time of day, so that dates compare as whole days: 45000.75 becomes 45000.
double JpkVatDay(TDateTime value)
{
    return std::floor(double(value));
}

// Only letters and digits stay: a country prefix is kept, glued to the number.
QString JpkVatContractorNumber(const QString& stored)
{
    return AlphanumericOnly(stored);
}

// Trimmed as the platform trims: blanks and control characters go, a no-break space stays.
QString JpkVatContractorName(const QString& stored)
{
    return TrimControls(stored).toString();
}

// The address keeps every character; only its line breaks become blanks.
QString JpkVatContractorAddress(const QString& stored)
{
    // A break at either end turns into a blank first and then goes with the trimming; one inside
    // the address stays as a blank.
    return TrimControls(ReplaceLineBreaks(stored, QStringLiteral(" "))).toString();
}

// The contractor's texts of the entries, each distinct one made once.
class TJpkVatContractors {
public:
    TJpkVatContractor Of(const Qmdataspace::TBookItem& item)
    {
        TJpkVatContractor contractor;
        if (const Qmdataspace::TCustomer* customer = item.GetCustomer()) {
            contractor.Nr = FNumbers.Text(customer->VatId);
            contractor.Nazwa = FNames.Text(customer->Name);
            contractor.Adres = FAddresses.Text(customer->Address);
        }
        // Belongs to the entry, not to the customer, so it is set even when there is no customer,
        // and it goes past the caches.
        contractor.Dowod = TrimControls(item.DocumentNumber.GetValue()).toString();
        return contractor;
    }

private:
    // One cache for each kind of text, since the same stored text is cleaned differently as a
    // number, a name or an address.
    TJpkTextCache FNumbers{JpkVatContractorNumber};
    TJpkTextCache FNames{JpkVatContractorName};
    TJpkTextCache FAddresses{JpkVatContractorAddress};
};

// Declared ahead because AddEntry, defined before it, writes each sales row at once.
void JpkVatWriteSalesRow(const TJpkRegisterSales& record, TJpkVat_JPK& jpk);

// Running state of one file: the rows and the two tax totals, exact in Currency. A sales row
// goes into the file as the walk finds it; the purchase rows wait for the walk to end, so that
// the file is filled (and a rejected value reported) in the file's order.
class TJpkVatCollector {
public:
    // Keeps only a reference, so the tree must outlive the collector.
    explicit TJpkVatCollector(TJpkVat_JPK& jpk) : Jpk(jpk) {}
    // inputTax false: the record's purchases serve exempt sales only, so it gives no purchase
    // row; the tax an acquisition owes as output tax still goes into its sales row.
    void AddEntry(const Qmdataspace::TBookItem& item, const Qmdataspace::TVatRecord& record, bool inputTax);

    TJpkVat_JPK& Jpk;
    // Both the number last given to a sales row and, after the walk, the row count of the sales
    // control.
    uint32_t SalesCount = 0;
    // Records never move as more come: a file may hold a hundred thousand.
    std::deque<TJpkRegisterPurchase> Purchases;
    // Due is the output tax of the sales rows, with K_38 and K_39 taken off; Input is the sum of
    // K_44 and K_46 to K_50. Each changes in the same step as its amount, so the control sums
    // agree with the rows.
    Currency Due;
    Currency Input;

private:
    // Lives as long as the walk, so a contractor's texts are reused from one entry to the next.
    TJpkVatContractors Contractors;
    // Step of the classification for one rate line; sets the wanted marks.
    void Classify(const Qmdataspace::TVatRecord& record, const Qmdataspace::TVatItem& vatItem, bool inputTax,
                  TJpkRegisterSales& sales, TJpkRegisterPurchase& purchase, bool& wantSales, bool& wantPurchase);
};

// Adds one rate line to the entry's two records. Lines of the same kind sum up: two domestic lines
// at 23 with net 100 and 50 and VAT 23 and 11.50 give K_19 = 150 and K_20 = 34.50 in a single row.
// The marks are only ever raised here, so one line cannot cancel a row another line asked for.
void TJpkVatCollector::Classify(const Qmdataspace::TVatRecord& record, const Qmdataspace::TVatItem& vatItem,
                                bool inputTax, TJpkRegisterSales& sales, TJpkRegisterPurchase& purchase,
                                bool& wantSales, bool& wantPurchase)
{
    using namespace Qmdataspace;
    const Currency n = vatItem.Net.GetValue();
    const Currency v = vatItem.Vat.GetValue();
    // Compared with whole numbers below, which a double holds exactly, so plain equality is
    // enough.
    const double r = vatItem.Rate.GetValue();
    const unsigned special = record.SpecialQualifications.GetValue();
    // Acquisitions taxed by the buyer appear in both lists: VAT due and VAT to deduct (the
    // latter only when it is deductible).
    auto reverseCharge = [&](int netK, int vatK) {
        // A WNT line of net 1000 and VAT 230 puts 1000 in K_23 and 230 in K_24 and raises Due by
        // 230. With inputTax it also puts 1000 in K_45 and 230 in K_46 and raises Input by 230, so
        // the two totals offset each other.
        sales[netK] += n;
        sales[vatK] += v;
        Due += v;
        wantSales = true;
        if (!inputTax)
            return;
        purchase[45] += n;
        purchase[46] += v;
        Input += v;
        wantPurchase = true;
    };
    switch (record.Qualification.GetValue()) {
    case vqKraj:
        if (r == -1) {
            // Net only: a line at rate -1 adds nothing to Due, whatever its VAT field holds.
            sales[10] += n;
        } else if (r == 0) {
            // K_14 is a part of K_13, not an alternative to it: net 200 with bit 1 set appears as
            // 200 in both.
            sales[13] += n;
            if (special & 1)
                sales[14] += n;
        } else if (r == 5) {
            sales[15] += n;
            sales[16] += v;
            Due += v;
        } else if (r == 7 || r == 8) {
            // Two rates share one pair of amounts, here and for 22 and 23 below, so a row does not
            // tell them apart.
            sales[17] += n;
            sales[18] += v;
            Due += v;
        } else if (r == 22 || r == 23) {
            sales[19] += n;
            sales[20] += v;
            Due += v;
        }
        wantSales = true;
        break;
    case vqZagranica:
        // K_12 repeats the part of K_11 that has bit 2 set; the net is never moved from one to the
        // other.
        sales[11] += n;
        if (special & 2)
            sales[12] += n;
        wantSales = true;
        break;
    case vqWdt:
        // Only the net is taken, here and for exports, so Due stays as it is.
        sales[21] += n;
        wantSales = true;
        break;
    case vqEksport:
        sales[22] += n;
        wantSales = true;
        break;
    case vqWnt: reverseCharge(23, 24); break;
    case vqImportTowarow: reverseCharge(25, 26); break;
    case vqImportUslug:
        // Bit 4 chooses the pair of sales amounts; the purchase side is K_45 and K_46 either way.
        if (special & 4)
            reverseCharge(29, 30);
        else
            reverseCharge(27, 28);
        break;
    case vqSprzedazPodatnikNabywca:
        sales[31] += n;
        wantSales = true;
        break;
    case vqNabycieSt:
        // Has its own pair, K_43 and K_44, while other purchases share K_45 and K_46 with the
        // acquisitions taxed by the buyer.
        purchase[43] += n;
        purchase[44] += v;
        Input += v;
        wantPurchase = true;
        break;
    case vqNabyciePodatnikNabywca:
        if (special & 8)
            reverseCharge(32, 33);
        else
            reverseCharge(34, 35);
        break;
    case vqNabyciePozostale:
        purchase[45] += n;
        purchase[46] += v;
        Input += v;
        wantPurchase = true;
        break;
    // Only the VAT of the line is used; its net goes nowhere. Qualifications 32 and 64 together
    // (96) fill K_36 alone, and a line with none of these bits asks for no row.
    case vqInne:
        // Only the first set bit counts, in this order.
        if (special & 32) {
            sales[36] += v;
            Due += v;
            wantSales = true;
        } else if (special & 64) {
            sales[37] += v;
            Due += v;
            wantSales = true;
        } else if (special & 128) {
            // The amount is shown as a plus but lowers the tax due: VAT of 50 gives K_38 = 50 and
            // takes 50 off Due. K_39 works the same way.
            sales[38] += v;
            Due -= v;
            wantSales = true;
        } else if (special & 256) {
            sales[39] += v;
            Due -= v;
            wantSales = true;
        } else if (special & 512) {
            // K_47 to K_50 all add to Input with the sign the line has; none is subtracted as K_38
            // and K_39 are.
            purchase[47] += v;
            Input += v;
            wantPurchase = true;
        } else if (special & 1024) {
            purchase[48] += v;
            Input += v;
            wantPurchase = true;
        } else if (special & 2048) {
            purchase[49] += v;
            Input += v;
            wantPurchase = true;
        } else if (special & 4096) {
            purchase[50] += v;
            Input += v;
            wantPurchase = true;
        }
        break;
    default: break;
    }
}

// Sums all rate lines of one entry before anything is written, so an entry gives at most one row
// in each list, however many rates it has.
void TJpkVatCollector::AddEntry(const Qmdataspace::TBookItem& item, const Qmdataspace::TVatRecord& record,
                                bool inputTax)
{
    TJpkRegisterSales sales;
    TJpkRegisterPurchase purchase;
    bool wantSales = false;
    bool wantPurchase = false;
    if (const Qmdataspace::TVatItemsList* vatItems = record.GetItems()) {
        for (unsigned i = 0; i < vatItems->GetCount(); ++i) {
            const Qmdataspace::TVatItem* vatItem = vatItems->GetTypedItem(i);
            if (vatItem && !vatItem->IsDeleted())
                Classify(record, *vatItem, inputTax, sales, purchase, wantSales, wantPurchase);
        }
    }
    // Leaving before a number is taken keeps the row numbers without gaps, and no contractor texts
    // are made for an entry that is not shown.
    if (!wantSales && !wantPurchase)
        return;
    const TJpkVatContractor contractor = Contractors.Of(item);
    if (wantSales) {
        sales.LpSprzedazy = ++SalesCount;
        sales.NrKontrahenta = contractor.Nr;
        sales.NazwaKontrahenta = contractor.Nazwa;
        sales.AdresKontrahenta = contractor.Adres;
        sales.DowodSprzedazy = contractor.Dowod;
        sales.DataWystawienia = record.IssueDate.GetValue();
        sales.DataSprzedazy = record.SaleDate.GetValue();
        JpkVatWriteSalesRow(sales, Jpk);
    }
    if (wantPurchase) {
        // Counted before the record is added: with four waiting, this one becomes number 5.
        purchase.LpZakupu = uint32_t(Purchases.size() + 1);
        purchase.NrDostawcy = contractor.Nr;
        purchase.NazwaDostawcy = contractor.Nazwa;
        purchase.AdresDostawcy = contractor.Adres;
        purchase.DowodZakupu = contractor.Dowod;
        purchase.DataZakupu = record.IssueDate.GetValue();
        purchase.DataWplywu = record.ReceptionDate.GetValue();
        // The last use of the record; its texts move into the queue.
        Purchases.push_back(std::move(purchase));
    }
}

// The order of the walk is the order of the file: rows are numbered by book, then month, then
// entry. A deleted item is passed over at each level together with all it holds.
void JpkVatWalkBooks(const TJpkVatParams& params, TJpkVatCollector& collector)
{
    using namespace Qmdataspace;
    if (!params.Books)
        return;
    // Both ends belong to the period, as whole days, so an entry dated in the afternoon of the
    // last day is still taken.
    const double from = JpkVatDay(params.DateFrom);
    const double to = JpkVatDay(params.DateTo);
    for (unsigned b = 0; b < params.Books->GetCount(); ++b) {
        const TBook* book = params.Books->GetTypedItem(b);
        if (!book || book->IsDeleted() || !book->VatTaxable.GetValue() || !book->GetMonths())
            continue;
        const TBookMonthsList& months = *book->GetMonths();
        for (unsigned m = 0; m < months.GetCount(); ++m) {
            const TBookMonth* month = months.GetTypedItem(m);
            if (!month || month->IsDeleted() || month->Status.GetValue() == msNotApplicable || !month->GetItems())
                continue;
            const TBookItemsList& items = *month->GetItems();
            for (unsigned i = 0; i < items.GetCount(); ++i) {
                const TBookItem* item = items.GetTypedItem(i);
                if (!item || item->IsDeleted())
                    continue;
                const TVatRecord* record = item->GetVatRecord();
                if (!record || record->OutsideVat.GetValue())
                    continue;
                // Has three outcomes here: Nothing skips the record, Whole lets it give purchase
                // rows for tax the buyer owes, and anything else leaves only the sales side of
                // such tax.
                const TDeclaredVat declared = DeclaredVat(record->Qualification.GetValue(), record->SalesType.GetValue());
                if (declared == TDeclaredVat::Nothing)
                    continue;
                // The VAT date decides, not the month the entry is booked in. That is why every
                // applicable month is walked, even one outside the period.
                const double vatDay = JpkVatDay(record->VatDate.GetValue());
                if (vatDay < from || vatDay > to)
                    continue;
                collector.AddEntry(*item, *record, declared == TDeclaredVat::Whole);
            }
        }
    }
}

void JpkVatWriteHeader(const TJpkVatParams& params, TJpkVat_JPK& jpk)
{
    TJpkVat_Naglowek& header = *jpk.Naglowek;
    SetJpkValue(header.KodFormularza, QStringLiteral("JPK_VAT"));
    SetJpkValue(header.WariantFormularza, 3);
    // A first filing carries 0, a correction its number: CorrectionNo 2 is written as 2.
    if (params.IsCorrection)
        SetJpkValue(header.CelZlozenia, QString::number(params.CorrectionNo));
    else
        SetJpkValue(header.CelZlozenia, 0);
    // Read from the clock at each build, so two files built from the same data differ here.
    SetJpkDate(header.DataWytworzeniaJPK, QDateTimeToDateTime(Platform::CurrentDateTime()));
    SetJpkDate(header.DataOd, params.DateFrom);
    SetJpkDate(header.DataDo, params.DateTo);
    SetJpkValue(header.NazwaSystemu, params.SystemName);
}

void JpkVatWriteTaxpayer(const TJpkVatParams& params, TJpkVat_JPK& jpk)
{
    TJpkVat_Podmiot& taxpayer = *jpk.Podmiot1;
    // Without a company the taxpayer's elements are left unset, and the rest of the file is still
    // filled.
    const Qmdataspace::TCompany* company = params.Company;
    if (!company)
        return;
    // The NIP goes as stored: a malformed one is for the user to see, not to be mended here.
    SetJpkValue(taxpayer.NIP, company->Nip.GetValue());
    QString fullName;
    // A partnership goes by its full name alone. For others the filled parts are joined, and blank
    // ones are skipped so that no double blanks appear.
    if (company->IsPartnership.GetValue()) {
        fullName = company->FullName.AsTrimmed();
    } else {
        QStringList parts;
        for (const TVarcharProperty* part : {&company->FullName, &company->FirstName, &company->LastName})
            if (!part->IsBlank())
                parts << part->AsTrimmed();
        fullName = parts.join(u' ');
    }
    SetJpkValue(taxpayer.PelnaNazwa, fullName);
    // A blank address drops the whole element instead of setting an empty value.
    if (company->Email.IsBlank())
        taxpayer.Email->FAbsent = true;
    else
        SetJpkValue(taxpayer.Email, company->Email.AsTrimmed());
}

void JpkVatWriteSalesRow(const TJpkRegisterSales& record, TJpkVat_JPK& jpk)
{
    using TRow = TJpkVat_SprzedazWiersz;
    // The constructor hangs the row at the end of the list, so rows must be made in the order they
    // are to be written. The list element's own name serves as the name of its rows.
    auto* row = new TRow(jpk.SprzedazWiersz, jpk.SprzedazWiersz->FName);
    SetJpkNumber(*row, TRow::fLpSprzedazy, record.LpSprzedazy);
    JpkVatSetTextOrBrak(*row, TRow::fNrKontrahenta, record.NrKontrahenta);
    JpkVatSetTextOrBrak(*row, TRow::fNazwaKontrahenta, record.NazwaKontrahenta);
    JpkVatSetTextOrBrak(*row, TRow::fAdresKontrahenta, record.AdresKontrahenta);
    JpkVatSetTextOrBrak(*row, TRow::fDowodSprzedazy, record.DowodSprzedazy);
    SetJpkDate(*row, TRow::fDataWystawienia, record.DataWystawienia);
    // The sale date is given only when it says something new: a zero (empty) date, or one equal to
    // the issue date, leaves the field out.
    if (double(record.DataSprzedazy) == 0 || double(record.DataSprzedazy) == double(record.DataWystawienia))
        row->SetFieldAbsent(TRow::fDataSprzedazy, true);
    else
        SetJpkDate(*row, TRow::fDataSprzedazy, record.DataSprzedazy);
    // An amount left at zero is not made: it writes "0.00" as a zero set would.
    for (int k = TJpkVat_SprzedazWiersz::KFirst; k <= TJpkVat_SprzedazWiersz::KLast; ++k)
        if (const Currency amount = record.K[k - TJpkVat_SprzedazWiersz::KFirst]; amount.Val != 0)
            row->SetAmount(k, Xsd::TMultiVar::FromCurrencyRaw(amount.Val));
}

// Needs the finished walk, as the count and the tax due are final only then. With no sales rows
// the control element is left out as a whole.
void JpkVatWriteSalesControl(const TJpkVatCollector& collector, TJpkVat_JPK& jpk)
{
    if (collector.SalesCount == 0) {
        jpk.SprzedazCtrl->FAbsent = true;
        return;
    }
    SetJpkNumber(jpk.SprzedazCtrl->LiczbaWierszySprzedazy, collector.SalesCount);
    SetJpkAmount(jpk.SprzedazCtrl->PodatekNalezny, collector.Due);
}

void JpkVatWritePurchases(const TJpkVatCollector& collector, TJpkVat_JPK& jpk)
{
    const QString rowName = jpk.ZakupWiersz->FName;
    // The queue is in the order the numbers were given, so the rows come out numbered 1, 2, 3 and
    // on.
    for (const TJpkRegisterPurchase& record : collector.Purchases) {
        using TRow = TJpkVat_ZakupWiersz;
        auto* row = new TRow(jpk.ZakupWiersz, rowName);
        SetJpkNumber(*row, TRow::fLpZakupu, record.LpZakupu);
        JpkVatSetTextOrBrak(*row, TRow::fNrDostawcy, record.NrDostawcy);
        JpkVatSetTextOrBrak(*row, TRow::fNazwaDostawcy, record.NazwaDostawcy);
        JpkVatSetTextOrBrak(*row, TRow::fAdresDostawcy, record.AdresDostawcy);
        JpkVatSetTextOrBrak(*row, TRow::fDowodZakupu, record.DowodZakupu);
        SetJpkDate(*row, TRow::fDataZakupu, record.DataZakupu);
        // Always set: an empty reception date fails its type and is listed for the user to mend.
        SetJpkDate(*row, TRow::fDataWplywu, record.DataWplywu);
        // Zero amounts are skipped as in the sales rows; the others pass their raw value on
        // without a detour through a double.
        for (int k = TJpkVat_ZakupWiersz::KFirst; k <= TJpkVat_ZakupWiersz::KLast; ++k)
            if (const Currency amount = record.K[k - TJpkVat_ZakupWiersz::KFirst]; amount.Val != 0)
                row->SetAmount(k, Xsd::TMultiVar::FromCurrencyRaw(amount.Val));
    }
    if (collector.Purchases.empty()) {
        jpk.ZakupCtrl->FAbsent = true;
        return;
    }
    SetJpkNumber(jpk.ZakupCtrl->LiczbaWierszyZakupow, uint32_t(collector.Purchases.size()));
    SetJpkAmount(jpk.ZakupCtrl->PodatekNaliczony, collector.Input);
}

} // namespace

// Expects a structure already built and not yet filled: before Build there is no root element and
// nothing happens. A second call on the same tree would append the rows again, numbered from 1.
void BuildJpkVat(const TJpkVatParams& params)
{
    TJpkVat_JPK* jpk = params.Jpk ? params.Jpk->GetJpk() : nullptr;
    if (!jpk)
        return;
    JpkVatWriteHeader(params, *jpk);
    JpkVatWriteTaxpayer(params, *jpk);
    // One collector for the whole file: numbering and totals start afresh with it, and the two
    // steps after the walk read their results from it.
    TJpkVatCollector collector(*jpk);
    JpkVatWalkBooks(params, collector);
    JpkVatWriteSalesControl(collector, *jpk);
    JpkVatWritePurchases(collector, *jpk);
}

} // namespace Qmjpk
