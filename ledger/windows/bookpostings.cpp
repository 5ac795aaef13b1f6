#include "ledger/windows/bookpostings.h"

#include "datacore/dataserverlink.h"
#include "foundation/datetime.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/seqnotemplates.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/commanderrors.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/documentservices.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/fixedassetsrecord.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/payroll.h"
#include "ledger/model/salary.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookdepreciationwnd.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookpayrollwnd.h"
#include "ledger/windows/bookwindows.h"
#include "platform/os/clock.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/popupparent.h"

namespace {

using Qmdataspace::TBookItem;

// The postings' receipts are internal purchase receipts.
constexpr unsigned kBookPostingsReceiptKind = Qmdataspace::dkInternalPurchase;
// The booked marker of a receipt booked by a posting: all bits set, no entry of its own.
constexpr uint32_t kBookPostingsBooked = 4294967295u;
// Payroll modes of the booking dialog.
constexpr int kBookPostingsEmployeeSalaries = 1;
constexpr int kBookPostingsEmployerContributions = 2;

// The object loaded locked for the posting is let go in the store however the posting ends.
class TBookPostingsRelease {
public:
    explicit TBookPostingsRelease(TBasicDataObject& object) : FObject(object) {}
    ~TBookPostingsRelease()
    {
        RunReportingErrors([this] { Datacore::RequireDataServerLink().ReleaseObject(FObject); });
    }
    TBookPostingsRelease(const TBookPostingsRelease&) = delete;
    TBookPostingsRelease& operator=(const TBookPostingsRelease&) = delete;

private:
    TBasicDataObject& FObject;
};

// The company's one record of its kind, made in the store when missing, loaded for editing.
void BookPostingsLoad(TBasicDataObject& record, void (*createIfMissing)(Qmdataspace::TObjectRequests&))
{
    createIfMissing(Qmdataspace::DataServerObjectRequests());
    Datacore::RequireDataServerLink().LoadObject(record, 2);
}

// The next number of an internal receipt issued on the day, under the type-1 template; none
// when the store has none to give.
QString BookPostingsNextNumber(TDateTime issued)
{
    const TSeqNoTemplate* numbering = Settings()->SeqNoTemplates()->FindByType(kBookPostingsReceiptKind);
    return numbering ? ProposedSeqNo(int(kBookPostingsReceiptKind), issued, numbering->Prefix(), numbering->Suffix(),
                                     int(numbering->Padding()))
                     : ProposedSeqNo(int(kBookPostingsReceiptKind), issued, QString(), QString(), 0);
}

// Inserts an internal receipt that counts as booked already; its number.
QString BookPostingsInsertReceipt(TDateTime issued, const QString& title, Currency amount)
{
    Qmdataspace::TInternalReceipt receipt;
    Qmdataspace::TBasicDocumentData* data = receipt.GetDocumentData();
    Qmdataspace::TInternalReceiptData* own = receipt.GetReceiptData();
    const QString number = BookPostingsNextNumber(issued);
    data->Kind.SetValue(kBookPostingsReceiptKind);
    data->Number.SetValue(number);
    data->IssueDate.SetValue(issued);
    data->BookItemId.SetValue(kBookPostingsBooked);
    own->Title.SetValue(title);
    own->Amount.SetValue(amount);
    Datacore::RequireDataServerLink().InsertObject(receipt, nullptr, nullptr);
    return number;
}

// What a posting gives its entry; the VAT dates stay today's unless given.
struct TBookPostingsEntry {
    TDateTime EventDate;
    QString Description;
    Currency Amount;
    unsigned Account = Qmdataspace::akOtherExpenses;
    TDateTime VatDates = 0;
};

// The receipt (when asked) and then the entry, appended to the month's list with the
// posting's values; it has no row yet. Null when the list makes no entry.
TBookItem* BookPostingsNewEntry(TBookItemsFrame& frame, const TBookPostingsEntry& entry, bool withReceipt)
{
    const QString number =
        withReceipt ? BookPostingsInsertReceipt(entry.EventDate, entry.Description, entry.Amount) : QString();
    TBookItem* item = frame.Items()->AddNewTyped();
    if (!item)
        return nullptr;
    item->SetInserted(true);
    const TDateTime today = QDateToDateTime(Platform::CurrentDate());
    const TDateTime vatDate = double(entry.VatDates) != 0 ? entry.VatDates : today;
    item->EventDate.SetValue(entry.EventDate);
    item->Description.SetValue(entry.Description);
    item->DocumentNumber.SetValue(number);
    item->Amount.SetValue(entry.Amount);
    item->Account.SetValue(entry.Account);
    item->UndefinedCustomer.SetValue(true);
    if (Qmdataspace::TVatRecord* vat = item->GetVatRecord()) {
        vat->OutsideVat.SetValue(true);
        vat->VatDate.SetValue(vatDate);
        vat->IssueDate.SetValue(vatDate);
        vat->SaleDate.SetValue(vatDate);
        vat->ReceptionDate.SetValue(vatDate);
    }
    return item;
}

// The receipt (when asked) and the entry, in the month's list and at once in its rows.
void BookPostingsAdd(TBookItemsFrame& frame, const TBookPostingsEntry& entry, bool withReceipt)
{
    // Its row, and the whole book renumbered.
    if (TBookItem* item = BookPostingsNewEntry(frame, entry, withReceipt))
        frame.AppendObject(item);
}

// The open month of the frame with its book; false when the frame shows none.
bool BookPostingsOpenMonth(TBookItemsFrame& frame, unsigned& year, unsigned& month)
{
    const Qmdataspace::TBookMonth* shown = frame.Month();
    const Qmdataspace::TBook* book = frame.Book();
    if (!frame.Items() || !shown || !book || frame.MonthStatus() != Qmdataspace::msOpen)
        return false;
    year = unsigned(book->Year.GetValue());
    month = unsigned(shown->MonthNumber.GetValue());
    return year != 0 && month >= 1 && month <= 12;
}

// The month's salary total of the employee in the source period; 0 without that year or
// month.
Currency BookPostingsEmployeeSalary(const Qmdataspace::TEmployee& employee, unsigned year, unsigned month)
{
    const Qmdataspace::TSalary* salary = employee.GetSalary();
    const Qmdataspace::TEmployeeContributionYearsList* years = salary ? salary->GetYears() : nullptr;
    const Qmdataspace::TEmployeeContributionYear* found = years ? years->FindYear(year) : nullptr;
    if (!found || !found->GetMonths())
        return Currency();
    const Qmdataspace::TEmployeeContributionMonth* sheet = Qmdataspace::FindContributionMonth(*found->GetMonths(), month);
    return sheet ? sheet->GetTotalSalary() : Currency();
}

} // namespace

void PostMonthDepreciation(TBookItemsFrame& frame)
{
    unsigned year = 0;
    unsigned month = 0;
    if (!BookPostingsOpenMonth(frame, year, month))
        return;
    Qmdataspace::TFixedAssetsRecord record;
    BookPostingsLoad(record, Qmdataspace::CreateFixedAssetsRecordIfMissing);
    TBookPostingsRelease release(record);
    const Currency amount = record.GetMonthDepreciation(year, month);

    TBookDepreciationWnd* dialog = BookDepreciationWnd();
    dialog->Month = uint16_t(month);
    dialog->Year = uint16_t(year);
    dialog->Amount = amount;
    dialog->Prepare();
    if (Vcl::ShowModalOver(*dialog, frame.FindOwnerForm()) != Vcl::mrOk)
        return;

    TWaitCursor wait;
    TBookPostingsEntry entry;
    entry.EventDate = EncodeDate(int(year), int(month), DaysInMonth(int(year), int(month)));
    entry.Description = dialog->GetTitle();
    // What was computed before the dialog, not what its read-only field shows.
    entry.Amount = amount;
    entry.Account = Qmdataspace::akOtherExpenses;
    const bool withReceipt = dialog->GetGenerateReceipt();
    // A receipt the store refuses leaves no entry behind; the record is marked booked only
    // once the entry stands in the month's list and the book is renumbered.
    TBookItem* item = BookPostingsNewEntry(frame, entry, withReceipt);
    if (Qmdataspace::TBook* book = frame.Book())
        if (Qmdataspace::TBookMonthsList* months = book->GetMonths())
            months->RenumberAllPositions();
    record.MarkMonthDepreciationBooked(year, month);
    TSmartColsRange all;
    all.Include(0);
    record.SetSendColumns(all);
    Datacore::RequireDataServerLink().UpdateObject(record, false, nullptr);
    // The entry gets its row once the record is stored; an update the store refuses ends the
    // posting with its error, the entry in the month's list without a row.
    if (item)
        frame.AppendObject(item);
}

void PostMonthPayroll(TBookItemsFrame& frame)
{
    unsigned year = 0;
    unsigned month = 0;
    if (!BookPostingsOpenMonth(frame, year, month))
        return;
    Qmdataspace::TPayroll payroll;
    BookPostingsLoad(payroll, Qmdataspace::CreatePayrollIfMissing);
    TBookPostingsRelease release(payroll);

    TBookPayrollWnd* dialog = BookPayrollWnd();
    dialog->SetSourceYear(uint16_t(year));
    dialog->SetSourceMonth(uint16_t(month));
    dialog->BookingMonth = uint16_t(month);
    dialog->BookingYear = uint16_t(year);
    dialog->Payroll = &payroll;
    dialog->Refresh();
    const int result = Vcl::ShowModalOver(*dialog, frame.FindOwnerForm());
    dialog->Payroll = nullptr;
    if (result != Vcl::mrOk)
        return;

    // The dialog checked that the day lies in the booking month.
    TDateTime booked;
    if (!TryEncodeDate(int(year), int(month), dialog->GetBookingDay(), booked))
        return;
    const int mode = dialog->GetMode();
    const auto sourceMonth = unsigned(dialog->GetSourceMonth());
    const auto sourceYear = unsigned(dialog->GetSourceYear());
    const bool withReceipt = dialog->GetGenerateReceipt();

    TWaitCursor wait;
    TBookPostingsEntry entry;
    entry.EventDate = booked;
    entry.VatDates = booked;
    if (mode == kBookPostingsEmployeeSalaries) {
        entry.Account = Qmdataspace::akWages;
        const QString titleWord = QDX_LngStrW("BOOKPOSTINGS", "EmployeeSalaryTitle");
        const QString period = BookingPeriodText(sourceMonth, sourceYear);
        Qmdataspace::TEmployeesList* employees = payroll.GetEmployees();
        for (unsigned i = 0; employees && i < employees->GetCount(); ++i) {
            const Qmdataspace::TEmployee* employee = employees->GetTypedItem(i);
            if (!employee || employee->IsDeleted())
                continue;
            entry.Amount = BookPostingsEmployeeSalary(*employee, sourceYear, sourceMonth);
            if (entry.Amount == Currency())
                continue;
            entry.Description = titleWord + u' ' + employee->GetDisplayName() + u' ' + period;
            BookPostingsAdd(frame, entry, withReceipt);
        }
    } else {
        const bool contributions = mode == kBookPostingsEmployerContributions;
        entry.Account = contributions ? Qmdataspace::akOtherExpenses : Qmdataspace::akWages;
        entry.Amount = contributions
                           ? payroll.GetTotalEmployerContributions(uint16_t(sourceYear), uint16_t(sourceMonth))
                           : payroll.GetTotalSalaries(uint16_t(sourceYear), uint16_t(sourceMonth));
        entry.Description = dialog->GetTitle();
        BookPostingsAdd(frame, entry, withReceipt);
    }
}
