/*
 * Builds a made-up Polish company with a year of bookkeeping and writes it through the
 * application's own settings, model and data server link, so the result passes through the same
 * objects the program uses. WriteDemoCompany drives everything: settings come first because the
 * book copies its company data from them, then the book, one fixed asset and one employee are
 * stored, and the settings and data files are saved last. Nothing is random: texts, amounts and
 * dates follow from the options and a running entry number, so equal options and year give equal
 * entries. TDemoTold is shared by the fill functions and decides whether values stay short or are
 * stretched.
 */
#include "tools/demodata/demodata.h"

#include "app/closing.h"
#include "app/startup.h"
#include "datacore/dataserverlink.h"
#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/mysettings.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/documentservices.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonth.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/fixedassetsrecord.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "ledger/model/payroll.h"
#include "ledger/model/salary.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"

#include <QFileInfo>

#include <array>

namespace Demodata {

namespace {

using namespace Qmdataspace;

// The strings are UTF-8 and go through QString::fromUtf8 by way of TDemoTold::Text; NipBase is
// plain ASCII digits and is read character by character.
struct TDemoPartner {
    const char* Name;
    const char* Address;
    const char* NipBase; // nine digits; the check digit is computed
};

// Customers of the sales and suppliers of the purchases.
constexpr std::array<TDemoPartner, 6> kDemoBuyers = {{
    {"Piekarnia „Złoty Kłos” Sp. z o.o.", "ul. Żeromskiego 12, 90-001 Łódź", "725100287"},
    {"Kawiarnia Różana Halina Wójcik", "ul. Piotrkowska 104, 90-926 Łódź", "727101456"},
    {"Przedszkole Niepubliczne „Słoneczko”", "ul. Źródłowa 3, 91-735 Łódź", "726205113"},
    {"Bar Mleczny „Pod Jabłonią” Jan Gęsiński", "ul. Kościuszki 8, 95-100 Zgierz", "732108845"},
    {"Hotel „Łąkowy” Sp. j.", "ul. Łąkowa 29, 90-554 Łódź", "727280019"},
    {"Restauracja Świętojańska Ewa Mączyńska", "pl. Wolności 5, 91-415 Łódź", "725174326"},
}};
// FillEntry indexes this table and the buyers by serial modulo size(), so rows can be added
// without touching it; a row added or moved changes which partner a given entry gets.
constexpr std::array<TDemoPartner, 4> kDemoSuppliers = {{
    {"Hurtownia Spożywcza „Ziarenko” S.A.", "ul. Przemysłowa 44, 95-200 Pabianice", "731100052"},
    {"Młyn Zbożowy Kłosów Sp. z o.o.", "Kłosów 17, 97-300 Piotrków Trybunalski", "771103986"},
    {"PGE Obrót S.A.", "ul. 8-go Marca 6, 35-959 Rzeszów", "813026662"},
    {"Orange Polska S.A.", "Al. Jerozolimskie 160, 02-326 Warszawa", "526025099"},
}};
constexpr std::array<const char*, 4> kDemoSales = {
    "Sprzedaż pieczywa", "Sprzedaż ciast i wypieków", "Sprzedaż mąki i kasz", "Dostawa wyrobów cukierniczych"};

// The company's NIP without its check digit.
constexpr const char* kDemoCompanyNipBase = "727012346";

// The remainder that gives a NIP's check digit: the weighted sum of its first nine digits
// modulo 11. A remainder of 10 has no digit, so no valid NIP begins with such a base.
constexpr int NipRemainder(const char* base)
{
    // For base 727012346 the products are 42+10+49+0+3+8+15+24+42 = 193, and 193 % 11 = 6, so the
    // full NIP is 7270123466. The base must hold nine decimal digits; neither its length nor its
    // characters are checked here.
    constexpr int weights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (base[i] - '0') * weights[i];
    return sum % 11;
}

// Templated on the array size so that one check serves both partner tables, and constexpr so that
// static_assert can run it.
template <size_t N>
constexpr bool EveryNipBaseHasACheckDigit(const std::array<TDemoPartner, N>& partners)
{
    for (const TDemoPartner& partner : partners)
        if (NipRemainder(partner.NipBase) == 10)
            return false;
    return true;
}

// A base without a check digit would write an invalid NIP: it is refused when the tool is built.
static_assert(NipRemainder(kDemoCompanyNipBase) != 10);
static_assert(EveryNipBaseHasACheckDigit(kDemoBuyers));
static_assert(EveryNipBaseHasACheckDigit(kDemoSuppliers));

// Appends the remainder as the tenth digit. The tables are already checked at build time; the
// throw covers a base that no static_assert names, such as the literal for the second partner in
// AddPartners.
QString Nip(const char* base)
{
    const int remainder = NipRemainder(base);
    if (remainder == 10)
        throw Exception(QStringLiteral("the NIP base %1 has no check digit").arg(QString::fromLatin1(base)));
    return QString::fromLatin1(base) + QString::number(remainder);
}

// Currency's raw unit is a hundredth of a grosz: 5000 grosze become raw 500000, which is 50.00 zł.
// Amounts stay whole grosze in int64_t until this call, so no floating point rounding enters them.
Currency Grosze(int64_t grosze)
{
    return Currency::FromRaw(grosze * 100);
}

// The texts and amounts of the company as its options tell them: as they are, or at the
// greatest length the user's data reaches.
class TDemoTold {
public:
    explicit TDemoTold(bool longTexts) : FLong(longTexts) {}
    // The text, or the text carried on to 100 characters with Polish letters.
    QString Text(const QString& text) const
    {
        // Short mode returns the text untouched, whatever its length; only long mode enforces the
        // 100 characters.
        if (!FLong)
            return text;
        static const QString kTail = QStringLiteral(" Zażółć gęślą jaźń");
        QString told = text;
        // The tail is 18 characters, so the loop overshoots and the cut below makes the length
        // exact: "Łódź" grows from 4 to 112 and is cut to 100. The original text stays at the
        // front, which keeps long values distinguishable.
        while (told.size() < 100)
            told += kTail;
        return told.left(100);
    }
    // Takes string literals directly and decodes them as UTF-8, which the Polish letters need.
    QString Text(const char* text) const { return Text(QString::fromUtf8(text)); }
    // An amount in grosze, or a billion złoty more.
    int64_t InGrosze(int64_t grosze) const { return FLong ? grosze + kBillionGrosze : grosze; }
    Currency Amount(int64_t grosze) const { return Grosze(InGrosze(grosze)); }

private:
    // The cast comes before the multiplication because 10^11 doesn't fit in a 32-bit int.
    static constexpr int64_t kBillionGrosze = int64_t(1000000000) * 100;
    bool FLong;
};

// Changes only the settings object in memory; WriteDemoCompany saves it later. Names and places go
// through told and can be stretched, while values with a fixed form, such as the NIP, REGON,
// PESEL, postcode and house number, keep their normal length in long mode too.
void FillCompanySettings(TMySettings& settings, const TDemoOptions& options)
{
    const TDemoTold told(options.LongTexts);
    settings.SetCompanyPartnership(options.Partnership);
    settings.SetCompanyFirstName(told.Text("Żaneta"));
    settings.SetCompanyLastName(told.Text("Wiśniewska-Kłos"));
    settings.SetCompanyFullName(told.Text(DemoCompanyName()));
    settings.SetCompanyVatid(Nip(kDemoCompanyNipBase));
    settings.SetCompanyRegon(QStringLiteral("472836106"));
    // A PESEL starts with the birth date as YYMMDD, here 820512, so it has to change together with
    // the date set below.
    settings.SetCompanyPesel(QStringLiteral("82051204565"));
    settings.SetCompanyBirthDate(EncodeDate(1982, 5, 12));
    settings.SetCompanyState(QStringLiteral("Polska"));
    settings.SetCompanyVoivodship(QStringLiteral("łódzkie"));
    settings.SetCompanyCounty(told.Text("Łódź"));
    settings.SetCompanyCommune(told.Text("Łódź-Bałuty"));
    settings.SetCompanyStreet(told.Text("Źródłowa"));
    settings.SetCompanyHouse(QStringLiteral("41"));
    settings.SetCompanyFlat(QStringLiteral("2"));
    settings.SetCompanyCity(told.Text("Łódź"));
    settings.SetCompanyZip(QStringLiteral("91-735"));
    settings.SetCompanyPost(told.Text("Łódź"));
    settings.SetVat7FirstName(told.Text("Żaneta"));
    settings.SetVat7LastName(told.Text("Wiśniewska-Kłos"));
    settings.SetVat7Phone(QStringLiteral("42 630 12 45"));
}

// The partners of the partnership, the owner first.
void AddPartners(TCompany& company, const TDemoTold& told)
{
    const struct {
        const char* FirstName;
        const char* LastName;
        const char* NipBase;
        double Share;
    } partners[] = {{"Żaneta", "Wiśniewska-Kłos", kDemoCompanyNipBase, 0.6}, {"Jan", "Gęsiński", "732108845", 0.4}};
    // The shares are fractions of one, 0.6 and 0.4, and add up to the whole. The first row reuses
    // the company's own NIP base, so the owner and the company carry the same number.
    for (const auto& each : partners) {
        TPartner* partner = company.GetPartners()->AddNewTyped();
        partner->SetInserted(true);
        partner->FirstName.SetValue(QString::fromUtf8(each.FirstName));
        partner->LastName.SetValue(told.Text(each.LastName));
        partner->Nip.SetValue(Nip(each.NipBase));
        partner->Share.SetValue(each.Share);
        partner->Town.SetValue(told.Text("Łódź"));
        partner->Street.SetValue(told.Text("Źródłowa"));
    }
}

// Entry `n` (from 0) of month `month`, which holds `count`: sales and purchases take turns,
// dated in the order of their numbers.
void FillEntry(TBookItem& entry, int year, int month, uint32_t n, uint32_t count, uint32_t serial,
               const TDemoTold& told)
{
    // Since n < count, the day runs from 1 to at most 28 and exists in every month, February
    // included. With count = 10, n = 0 gives day 1 and n = 9 gives 1 + 252 / 10 = 26. The 64-bit
    // product keeps a large n from overflowing, and count is never zero because the caller's loop
    // then doesn't run.
    const int day = 1 + int(uint64_t(n) * 28 / count);
    const TDateTime date = EncodeDate(year, month, day);
    const bool sale = n % 2 == 0;
    // The partner follows serial, which runs through the whole year, while sale or purchase
    // follows n, which restarts each month; every month therefore opens with a sale.
    const TDemoPartner& partner = sale ? kDemoBuyers[serial % kDemoBuyers.size()]
                                       : kDemoSuppliers[serial % kDemoSuppliers.size()];
    // Multiplying by 7919 scatters the amounts while keeping them repeatable: serial 6 gives 47514
    // + 5000 = 52514 grosze, or 525.14 zł. The arithmetic is unsigned, so a very large serial
    // wraps instead of overflowing.
    const int64_t net = told.InGrosze(5000 + int64_t(serial * 7919u % 400000u)); // 50.00 to 4,050.00 zł
    const double rate = sale && serial % 5 == 1 ? 8.0 : 23.0;
    // Adding 50 before dividing rounds to the nearest grosz: 52514 at 8% is 420112, plus 50 and
    // divided by 100 gives 4201, or 42.01 zł. The cast of rate drops any fraction, so this works
    // for whole percentages only.
    const int64_t vat = (net * int64_t(rate) + 50) / 100;
    entry.SetInserted(true);
    entry.EventDate.SetValue(date);
    // The entry itself carries the net amount; VAT and gross are kept on the VAT line added below.
    entry.Amount.SetValue(Grosze(net));
    if (sale) {
        // Sales sit at even n, so n / 2 + 1 numbers them 1, 2, 3 without gaps within the month, as
        // in FV/1/01 followed by the year.
        entry.DocumentNumber.SetValue(told.Text(
            QStringLiteral("FV/%1/%2/%3").arg(n / 2 + 1).arg(month, 2, 10, QLatin1Char('0')).arg(year)));
        entry.Description.SetValue(told.Text(kDemoSales[serial % kDemoSales.size()]));
        entry.Account.SetValue(akSales);
    } else {
        const bool goods = serial % 4 != 3;
        // Purchases carry a number from 100 to 999 taken from serial, as if each supplier had its
        // own numbering; it repeats after 900 serials.
        entry.DocumentNumber.SetValue(told.Text(QStringLiteral("%1/%2/%3").arg(serial % 900 + 100).arg(month).arg(year)));
        entry.Description.SetValue(told.Text(goods ? "Zakup towarów handlowych" : "Energia i łączność"));
        entry.Account.SetValue(goods ? akGoodsPurchases : akOtherExpenses);
    }
    TCustomer* who = entry.GetCustomer();
    who->Name.SetValue(told.Text(partner.Name));
    who->Address.SetValue(told.Text(partner.Address));
    who->VatId.SetValue(Nip(partner.NipBase));

    TVatRecord& record = *entry.GetVatRecord();
    record.VatDate.SetValue(date);
    record.IssueDate.SetValue(date);
    record.SaleDate.SetValue(date);
    record.ReceptionDate.SetValue(date);
    // The qualifications and sales type are read from the settings, so these must be loaded before
    // any entry is filled.
    record.Qualification.SetValue(sale ? Settings()->BookItemSalesVatQualification()
                                       : Settings()->BookItemPurchaseVatQualification());
    record.SalesType.SetValue(Settings()->BookItemVatSalesType());
    TVatItem* line = record.GetItems()->AddNewTyped();
    line->SetInserted(true);
    line->Rate.SetValue(rate);
    line->Net.SetValue(Grosze(net));
    line->Vat.SetValue(Grosze(vat));
    line->Gross.SetValue(Grosze(net + vat));
}

// Builds the whole book in memory, inserts it in a single call and returns the id that the server
// gives it.
uint32_t StoreBook(int year, const TDemoOptions& options)
{
    const TDemoTold told(options.LongTexts);
    const uint32_t entries = options.Entries;
    TBook book;
    book.Year.SetValue(year);
    book.VatTaxable.SetValue(true);
    // Copies the company from the global settings, which is why FillCompanySettings has to run
    // before this function.
    SettingsToCompany(Settings(), book.GetCompany());
    if (options.Partnership)
        AddPartners(*book.GetCompany(), told);
    uint32_t serial = 0;
    for (int month = 1; month <= 12; ++month) {
        // The month is looked up, not added: the code counts on a new book already holding all
        // twelve, since the result is used without a null check.
        TBookMonth* bookMonth = book.GetMonths()->FindByMonth(month);
        bookMonth->Status.SetValue(msOpen);
        // Spreads the entries evenly and gives the remainder to the earliest months: 50 entries
        // make 5 in January and February and 4 in each later month. Fewer than 12 leave the last
        // months empty, and the counts always add up to the requested number.
        const uint32_t count = entries / 12 + (uint32_t(month) <= entries % 12 ? 1 : 0);
        for (uint32_t n = 0; n < count; ++n, ++serial) {
            TBookItem* entry = bookMonth->GetItems()->AddNewTyped();
            FillEntry(*entry, year, month, n, count, serial, told);
        }
    }
    // Runs once all months are filled, so positions are assigned over the complete book.
    book.GetMonths()->RenumberAllPositions();
    return Datacore::RequireDataServerLink().InsertObject(book, nullptr, nullptr);
}

// The stored record (id 1) loaded for editing, changed, and written back as a window does.
template <class TRecord, class TChange>
void UpdateRecord(TChange change)
{
    // The record with id 1 must already exist, so both callers create it if missing first. The
    // change runs between loading and updating, inside this call.
    Datacore::TDataServerLink& server = Datacore::RequireDataServerLink();
    TRecord record;
    record.SetId(1);
    server.LoadObject(record, 2);
    change(record);
    TSmartColsRange columns = record.GetSendColumns();
    columns.Include(0);
    record.SetSendColumns(columns);
    server.UpdateObject(record, true, nullptr);
}

void StoreFixedAsset(int year, const TDemoTold& told)
{
    CreateFixedAssetsRecordIfMissing(DataServerObjectRequests());
    // Capturing told by reference is fine because UpdateRecord calls the lambda before it returns;
    // it must not be kept for later.
    UpdateRecord<TFixedAssetsRecord>([year, &told](TFixedAssetsRecord& record) {
        TFixedAsset* asset = record.Assets()->AddNewTyped();
        asset->SetInserted(true);
        asset->Name.SetValue(told.Text("Piec piekarniczy konwekcyjno-parowy"));
        asset->Symbol.SetValue(QStringLiteral("504"));
        asset->AcquisitionDocument.SetValue(told.Text(QStringLiteral("FV/118/01/%1").arg(year)));
        asset->AcquisitionDate.SetValue(EncodeDate(year, 1, 14));
        asset->UseDate.SetValue(EncodeDate(year, 1, 20));
        asset->RegisterDate.SetValue(EncodeDate(year, 1, 20));
        asset->InitialValue.SetValue(told.Amount(4860000));
        // A fraction, unlike the VAT rates, which are percentages: 0.14 of 48,600.00 zł is
        // 6,804.00 zł a year, or 567.00 zł a month.
        asset->Rate.SetValue(0.14);
        asset->Method.SetValue(dmLinear);
        asset->Multiplier.SetValue(1.0);
        // Depreciation starts on the first day of the month after the asset is taken into use on
        // 20 January.
        asset->StartDate.SetValue(EncodeDate(year, 2, 1));
        asset->Frequency.SetValue(dfMonthly);
        TDepreciationYear* plan = asset->Years()->AddNewTyped();
        plan->SetInserted(true);
        plan->Year.SetValue(unsigned(year));
        // Called last, when the asset's value, rate, method and start date and the plan's year are
        // all in place.
        plan->CalculateMonths(false, 0);
    });
}

// Follows the same path as the fixed asset: make sure the payroll record exists, then load, extend
// and write it back with one employee and one contribution year.
void StoreEmployee(int year, const TDemoTold& told)
{
    CreatePayrollIfMissing(DataServerObjectRequests());
    UpdateRecord<TPayroll>([year, &told](TPayroll& payroll) {
        TEmployee* employee = payroll.GetEmployees()->AddNewTyped();
        employee->SetInserted(true);
        employee->FirstName.SetValue(QStringLiteral("Łukasz"));
        employee->LastName.SetValue(told.Text("Gęsiarz"));
        // Begins with 900215, matching the birth date below; change the two together.
        employee->Pesel.SetValue(QStringLiteral("90021507813"));
        employee->BirthDate.SetValue(EncodeDate(1990, 2, 15));
        employee->Country.SetValue(QStringLiteral("Polska"));
        employee->Voivodship.SetValue(QStringLiteral("łódzkie"));
        employee->County.SetValue(told.Text("zgierski"));
        employee->Commune.SetValue(told.Text("Zgierz"));
        employee->Street.SetValue(told.Text("Długa"));
        employee->HouseNumber.SetValue(QStringLiteral("7"));
        employee->Town.SetValue(told.Text("Zgierz"));
        employee->Postcode.SetValue(QStringLiteral("95-100"));
        employee->PostOffice.SetValue(told.Text("Zgierz"));
        TSalary* salary = employee->GetSalary();
        // 5,200.00 zł, or a billion more in long mode.
        salary->BasicSalary.SetValue(told.Amount(520000));
        TEmployeeContributionYear* months = salary->GetYears()->AddNewTyped();
        months->SetInserted(true);
        months->Year.SetValue(unsigned(year));
        for (unsigned m = 1; m <= 12; ++m) {
            // A month that the new year doesn't hold is skipped, so the loop adds none of its own.
            TEmployeeContributionMonth* month = FindContributionMonth(*months->GetMonths(), m);
            if (!month)
                continue;
            // The amount is set before Calculate, which works on the month as it stands at that
            // moment.
            month->Amount.SetValue(salary->BasicSalary.GetValue());
            month->Calculate();
        }
    });
}

} // namespace

QString DemoCompanyName()
{
    return QStringLiteral("Piekarnia Źródłowa Żaneta Wiśniewska-Kłos");
}

// Never overwrites an existing company: if the data file is already there it returns a default
// summary, so the caller must tell that from a written one. Other failures arrive as exceptions.
TDemoSummary WriteDemoCompany(const TDemoOptions& options)
{
    RecreateSettings();
    PrepareDataFolders();
    const QString dataFile = DataFileName();
    // QFileInfo::exists follows links and is false for one whose target is gone, so the link
    // itself is tested too; otherwise a dangling link would count as a free place.
    if (QFileInfo::exists(dataFile) || QFileInfo(dataFile).isSymLink())
        return {};
    LoadSettings();
    if (!LoadDatabase())
        throw Exception(QStringLiteral("the data file could not be read"));
    TDemoSummary summary;
    // Year 0 means the current year. The resolved year is kept in the summary and passed on, so
    // the book, asset and payroll all share it even if the clock passes New Year during the run.
    summary.Year = options.Year ? options.Year : Platform::CurrentDate().year();
    summary.Entries = options.Entries;
    // Must come after LoadSettings, which would otherwise load over these values, and before
    // StoreBook, which copies them into the book.
    FillCompanySettings(*Settings(), options);
    summary.BookId = StoreBook(summary.Year, options);
    const TDemoTold told(options.LongTexts);
    StoreFixedAsset(summary.Year, told);
    StoreEmployee(summary.Year, told);
    // The settings file directly: a quiet SaveSettings lets a failure go, and a demo company
    // without its settings must not pass for a whole one.
    Settings()->SaveToFile(SettingsFileName());
    // The data file is saved after the settings, so an exception from the settings write ends the
    // run before this step. A false result is turned into an exception, and a summary is returned
    // only when both saves went through.
    if (!SaveDatabase(true))
        throw Exception(QStringLiteral("the company could not be written to %1").arg(dataFile));
    return summary;
}

} // namespace Demodata
