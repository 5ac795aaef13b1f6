#pragma once
// The windows of other parts of the program that the main window's commands open. Each is
// one entry here, empty until its window exists in the program: the part that brings the
// window fills its entry once at start-up (before the main window is made, or followed by
// TQM510MOR18::UpdateCommands), and only then is the command enabled. A command is never
// enabled while it would do nothing.
#include "app/vat7form.h"
#include "foundation/datetime.h"

#include <QString>

#include <functional>

class QWidget;

namespace Qmdataspace {
class TBooksList;
class TCompany;
class TDeclaration;
} // namespace Qmdataspace

// What the VAT-7 creation dialog answers once it is closed.
struct TVat7CreateAnswer {
    bool Ok = false;
    TDateTime PeriodStart;
    TDateTime PeriodEnd;
    // The trimmed text of the tax office.
    QString TaxOffice;
    bool Correction = false;
};

struct TMainWndWindows {
    // List windows, opened through the list-window manager (a new one, or the open one
    // brought forward).
    std::function<void()> OpenBooksList;
    std::function<void()> OpenCustomersList;
    std::function<void()> OpenBookItemTemplatesList;
    std::function<void()> OpenInternalReceiptsList;
    std::function<void()> OpenCostUpdateReceiptsList;
    // Reloads the open receipts list of the advanced view; nothing when none is open.
    std::function<void()> ReloadInternalReceiptsList;
    std::function<void()> ReloadCostUpdateReceiptsList;

    // The VAT register picker (true on OK) and the picked register's view, shown modally
    // over the owner's window, as every modal window below.
    std::function<bool(QWidget* owner)> PickVatRegister;
    std::function<void(QWidget* owner)> ShowVatRegister;
    // The JPK_VAT and JPK_PKPIR workflows with the main window as owner.
    std::function<void(QWidget* owner)> RunJpkVat;
    std::function<void(QWidget* owner)> RunJpkPkpir;
    // The VAT-7 creation dialog, shown modally: it fills the empty list given with the books
    // the user picks (their ids only) and answers the period, tax office and correction.
    std::function<TVat7CreateAnswer(Qmdataspace::TBooksList& books, QWidget* owner)> ShowVat7Create;
    // The declaration window of the edition, shown modally over the declaration itself (it
    // works on that object; storing it is the window's business).
    std::function<void(TVat7Form form, Qmdataspace::TDeclaration& declaration, QWidget* owner)> ShowVat7;
    // The company data of the settings copied into a declaration's taxpayer.
    std::function<void(Qmdataspace::TCompany& company)> SettingsToCompany;
    // The annual report's parameters and report windows, in their loop.
    std::function<void(QWidget* owner)> RunAnnualReport;

    // Record windows, each a fresh working copy shown modally.
    std::function<void(QWidget* owner)> ShowFixedAssetsRecord;
    std::function<void(QWidget* owner)> ShowEquipmentRecord;
    std::function<void(QWidget* owner)> ShowPayroll;
    // A new receipt of the type; the id it was saved under, 0 when none was saved.
    std::function<unsigned(int documentType, QWidget* owner)> NewInternalReceipt;
    std::function<unsigned(int documentType, QWidget* owner)> NewCostUpdateReceipt;

    // The shell's own windows.
    // The settings dialog; true on OK.
    std::function<bool(QWidget* owner)> ShowSettings;
};

// The program's one set.
TMainWndWindows& MainWndWindows();
