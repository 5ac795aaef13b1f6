// The entries frame's payroll posting in mode 1 with receipts: 200 employees with a March
// sheet each, booked into June of the book while 50,000 internal and cost-update receipts
// are stored, so every one of the 200 receipts asks the store for the next number of the
// template. Measured: the posting after "Zaksięguj" (payroll loaded, entries made, receipts
// numbered and inserted, rows added). The store is built once; the entries and receipts a
// round added are taken away again outside the measurement.
#include "bench/ledgerbenchsetup.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/mysettings.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/payroll.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/salary.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookpayrollwnd.h"
#include "ledger/windows/bookpostings.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPostingsBenchEmployees = 200;
constexpr int kPostingsBenchReceipts = 50000;

// "Zaksięguj" in mode 1 with the receipt box ticked; every question answered yes.
class TPostingsBenchDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString&, const QString&, unsigned) override { return Vcl::IDYES; }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        auto* payroll = dynamic_cast<TBookPayrollWnd*>(&form);
        if (!payroll)
            return Vcl::mrCancel;
        payroll->SetModalResult(Vcl::mrNone);
        payroll->RBEmployeeSalaries->SetChecked(true);
        // March's sheets are booked in June.
        payroll->CBSrcMonth->SetItemIndex(2);
        payroll->Refresh();
        payroll->CBGenerateReceipt->SetChecked(true);
        payroll->BBookClick();
        return payroll->ModalResult();
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
};

struct TPostingsBench : TLedgerBenchStore {
    TPostingsBench()
    {
        Vcl::SetDialogService(&Dialogs);
        Settings()->SetSeqNoMode(2);
        Datacore::TDataServerLink& link = Datacore::RequireDataServerLink();
        Qmdataspace::CreateEquipmentRecordIfMissing();

        // The receipts of a year, numbered by the default templates month by month.
        for (int i = 0; i < kPostingsBenchReceipts; ++i) {
            const int month = 1 + i % 12;
            Qmdataspace::TInternalReceipt receipt;
            Qmdataspace::TBasicDocumentData* data = receipt.GetDocumentData();
            data->Kind.SetValue(unsigned(1 + i % 5));
            data->Number.SetValue(QStringLiteral("%1/%2/%3/2024")
                                      .arg(i % 5 < 2 ? QStringLiteral("DW") : QStringLiteral("KZM"))
                                      .arg(i / 12 + 1)
                                      .arg(month, 2, 10, QLatin1Char('0')));
            data->IssueDate.SetValue(EncodeDate(2024, month, 1 + i % 28));
            receipt.GetReceiptData()->Title.SetValue(QStringLiteral("Dowód wewnętrzny %1").arg(i + 1));
            receipt.GetReceiptData()->Amount.SetValue(Currency::FromRaw(int64_t(1000 + i) * 10000));
            link.InsertObject(receipt, nullptr, nullptr);
        }
        ReceiptsTable = Store.FindContainer(Qmdataspace::TInternalReceipt().GetTypeId());
        StoredReceipts = ReceiptsTable->Count();

        Qmdataspace::CreatePayrollIfMissing(Qmdataspace::DataServerObjectRequests());
        Qmdataspace::TPayroll payroll;
        link.LoadObject(payroll, 0);
        for (int e = 0; e < kPostingsBenchEmployees; ++e) {
            Qmdataspace::TEmployee* employee = payroll.GetEmployees()->AddNewTyped();
            employee->SetInserted(true);
            employee->LastName.SetValue(QStringLiteral("Pracownik %1").arg(e + 1));
            employee->FirstName.SetValue(QStringLiteral("Łucja"));
            Qmdataspace::TEmployeeContributionYear* year = employee->GetSalary()->GetYears()->AddNewTyped();
            year->SetInserted(true);
            year->Year.SetValue(2024);
            Qmdataspace::FindContributionMonth(*year->GetMonths(), 3)
                ->Amount.SetValue(Currency::FromRaw(int64_t(4000 + e) * 10000));
        }
        TSmartColsRange all;
        all.Include(0);
        payroll.SetSendColumns(all);
        link.UpdateObject(payroll, true, nullptr);

        Book.Year.SetValue(2024);
        link.InsertObject(Book, nullptr, nullptr);
        June = Book.GetMonths()->FindByMonth(6);
        June->Status.SetValue(Qmdataspace::msOpen);
        Frame = std::make_unique<TBookItemsFrame>();
        Frame->resize(1200, 500);
        Frame->SetObjectList(June->GetItems());
        Frame->Rebuild();
    }
    ~TPostingsBench()
    {
        Frame.reset();
        Vcl::SetDialogService(nullptr);
        Network::RegisterDBServer(nullptr);
    }
    // The entries and receipts of the round taken away again.
    void Undo()
    {
        Qmdataspace::TBookItemsList* items = June->GetItems();
        while (items->GetCount() > 0)
            items->Remove(items->GetItem(items->GetCount() - 1));
        Frame->Rebuild();
        Datacore::TDataServerLink& link = Datacore::RequireDataServerLink();
        while (ReceiptsTable->Count() > StoredReceipts) {
            Qmdataspace::TInternalReceipt receipt;
            receipt.SetId(ReceiptsTable->GetObject(ReceiptsTable->Count() - 1)->GetId());
            link.LoadObject(receipt, 0);
            link.DeleteObject(receipt);
        }
    }

    TPostingsBenchDialogs Dialogs;
    Qmdataspace::TBook Book;
    Qmdataspace::TBookMonth* June = nullptr;
    std::unique_ptr<TBookItemsFrame> Frame;
    Dbstorage::TGlobalContainer* ReceiptsTable = nullptr;
    unsigned StoredReceipts = 0;
};

void BM_PayrollPerEmployeeWithReceipts200Over50000Receipts(benchmark::State& state)
{
    static TPostingsBench bench;
    int entries = 0;
    QString lastNumber;
    for (auto _ : state) {
        PostMonthPayroll(*bench.Frame);
        state.PauseTiming();
        entries = bench.Frame->ListView->Items()->Count();
        lastNumber = bench.June->GetItems()->GetTypedItem(bench.June->GetItems()->GetCount() - 1)->DocumentNumber.GetValue();
        bench.Undo();
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
    state.counters["receipts_stored"] = bench.StoredReceipts;
    state.SetLabel(lastNumber.toStdString());
}
BENCHMARK(BM_PayrollPerEmployeeWithReceipts200Over50000Receipts)->Unit(benchmark::kMillisecond);

} // namespace
