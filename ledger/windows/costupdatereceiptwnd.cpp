/*
 * Builds the cost-update editor on top of the common receipt window and carries values between its
 * controls and the receipt. ObjectToControls must run first: it finds the receipt behind Object
 * and keeps it in FReceipt, which saving and printing then use. ControlsToObject writes the
 * controls back and, when asked to validate, checks them afterwards. The chosen kind steers the
 * payment receipt both ways: it decides whether the field is enabled and whether its text is
 * stored.
 */
#include "ledger/windows/costupdatereceiptwnd.h"

#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/costupdatereceipttypeframe.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/seqnoframe.h"
#include "platform/os/clock.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "printing/documents/costupdatereceiptscript.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>

VCL_DEFINE_CLASS(TCostUpdateReceiptWnd, TReceiptWndBase::StaticClass())

namespace {

// These bounds serve both the up-down's range and the clamp on loading, so the two stay in step. A
// stored 1998 loads as 2000 and a stored 2150 as 2100.
constexpr int kCostUpdateFirstYear = 2000;
constexpr int kCostUpdateLastYear = 2100;

} // namespace

// The base takes the kind frame and supplies the shared controls, such as SeqNoFrame, EAmount and
// the buttons. This constructor adds the cost-update fields and lays out both sets in one grid.
TCostUpdateReceiptWnd::TCostUpdateReceiptWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptWndBase(owner, parent, "COSTUPDATERECEIPTWND", new TCostUpdateReceiptTypeFrame(nullptr))
{
    SetName(QStringLiteral("CostUpdateReceiptWnd"));
    ObjectType = 51;
    BaseCaption = Text("BaseCaption");
    SetClientSize(1000, 434);
    LUpdateMonth = MakeLabel("LUpdateMonth");
    CBUpdateMonth = new Vcl::TComboBox(this, this);
    CBUpdateMonth->SetName(QStringLiteral("CBUpdateMonth"));
    // The twelve items stand for the months in order, so item index 0 is month 1 and index 11 is
    // month 12. Loading and saving both rely on this shift by one.
    CBUpdateMonth->addItems(ControlTextItems("COSTUPDATERECEIPTWND", "CBUpdateMonth", 12));
    CBUpdateMonth->setEditable(false);
    EUpdateYear = new Vcl::TEdit(this, this);
    EUpdateYear->SetName(QStringLiteral("EUpdateYear"));
    // The year can't be typed, only stepped with the up-down, whose position is what gets saved.
    // The text merely shows it.
    EUpdateYear->setReadOnly(true);
    EUpdateYear->setAlignment(Qt::AlignCenter);
    EUpdateYear->setFixedWidth(60);
    UDUpdateYear = new Vcl::TUpDown(this, this);
    UDUpdateYear->SetName(QStringLiteral("UDUpdateYear"));
    UDUpdateYear->SetRange(kCostUpdateFirstYear, kCostUpdateLastYear);
    UDUpdateYear->SetAssociate(EUpdateYear);
    EInvoice = new Vcl::TEdit(this, this);
    EInvoice->SetName(QStringLiteral("EInvoice"));
    LPaymentReceipt = MakeLabel("LPaymentReceipt");
    EPaymentReceipt = new Vcl::TEdit(this, this);
    EPaymentReceipt->SetName(QStringLiteral("EPaymentReceipt"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeLabel("LType"), 0, 0);
    grid->addWidget(TypeFrame, 0, 1);
    grid->addWidget(MakeLabel("LSeqNo"), 0, 2);
    grid->addWidget(SeqNoFrame, 0, 3);
    grid->addWidget(MakeLabel("LIssueDate"), 1, 0);
    grid->addWidget(IssueDateFrame, 1, 1);
    grid->addWidget(LUpdateMonth, 1, 2);
    auto* period = new QHBoxLayout;
    period->addWidget(CBUpdateMonth);
    period->addWidget(EUpdateYear);
    grid->addLayout(period, 1, 3);
    grid->addWidget(MakeLabel("LAmount"), 1, 4);
    EAmount->setMinimumWidth(110);
    grid->addWidget(EAmount, 1, 5);
    grid->addWidget(MakeLabel("LInvoice"), 2, 0);
    grid->addWidget(EInvoice, 2, 1);
    grid->addWidget(LPaymentReceipt, 2, 2);
    // The field spans columns 3 to 5, so it ends level with the amount above it.
    grid->addWidget(EPaymentReceipt, 2, 3, 1, 3);
    grid->addWidget(MakeLabel("LRemarks"), 3, 0, Qt::AlignTop);
    grid->addWidget(MRemarks, 3, 1, 1, 5);
    grid->addWidget(CBBooked, 4, 1, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(BPrinter), static_cast<QWidget*>(BPreview),
                       static_cast<QWidget*>(BPrint)})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    grid->addLayout(buttons, 5, 0, 1, 6);
    // Spare height goes to the remarks row and spare width to column 3, while the other rows and
    // columns keep their natural size.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
    SetTabOrder({TypeFrame, SeqNoFrame, IssueDateFrame, CBUpdateMonth, EUpdateYear, UDUpdateYear, EAmount, EInvoice,
                 EPaymentReceipt, MRemarks, CBBooked, BPrinter, BPreview, BPrint, BSave, BCancel});
}

void TCostUpdateReceiptWnd::ObjectToControls()
{
    FReceipt = dynamic_cast<Qmdataspace::TCostUpdateReceipt*>(Object);
    // The cast gives null for an object of another class as well as for no object. The controls
    // then keep their earlier content, and ControlsToObject refuses to save because FReceipt is
    // null.
    if (!FReceipt || !FReceipt->GetReceiptData()) {
        FLoadedType = 0;
        return;
    }
    LoadDocumentControls();
    const Qmdataspace::TCostUpdateReceiptData& own = *FReceipt->GetReceiptData();
    EAmount->setText(CurrToDisplayStr(own.Amount.GetValue(), 2, true, false));
    // The up-down keeps the year within its range: a year stored outside it is shown, and
    // stored again, clamped.
    UDUpdateYear->SetPosition(int(std::clamp<uint32_t>(own.UpdateYear.GetValue(), kCostUpdateFirstYear,
                                                       kCostUpdateLastYear)));
    EUpdateYear->setText(QString::number(UDUpdateYear->Position()));
    const uint32_t month = own.UpdateMonth.GetValue();
    // A month above 12 falls back to the current month. Month 0 passes this test and becomes index
    // -1, no selection, which is saved as 0 again; month 7 becomes index 6.
    if (month > uint32_t(CBUpdateMonth->ItemCount()))
        CBUpdateMonth->SetItemIndex(Platform::CurrentDate().month() - 1);
    else
        CBUpdateMonth->SetItemIndex(int(month) - 1);
    EInvoice->setText(own.Invoice.GetValue());
    EPaymentReceipt->setText(own.PaymentReceipt.GetValue());
    // The states come last because they depend on the kind shown in TypeFrame, not on the
    // receipt's data.
    UpdateControlStates();
}

// FPeriodFixed is only read here, so a change to it shows in the controls at the next call, which
// loading a receipt or changing the kind brings about.
void TCostUpdateReceiptWnd::UpdateControlStates()
{
    const bool increase = TypeFrame->GetType() == Qmdataspace::dkCostIncrease24d;
    LPaymentReceipt->setEnabled(increase);
    EPaymentReceipt->setEnabled(increase);
    CBUpdateMonth->setEnabled(!FPeriodFixed);
    EUpdateYear->setEnabled(!FPeriodFixed);
    UDUpdateYear->setEnabled(!FPeriodFixed);
}

void TCostUpdateReceiptWnd::TypeChanged()
{
    TReceiptWndBase::TypeChanged();
    UpdateControlStates();
}

// Writes the controls into the receipt first and validates the stored values afterwards. A refusal
// therefore leaves the new values in the object, and a false result means only that the caller
// must not go on.
bool TCostUpdateReceiptWnd::ControlsToObject(bool validate)
{
    if (!FReceipt || !FReceipt->GetReceiptData())
        return false;
    ReadDocumentControls();
    Qmdataspace::TCostUpdateReceiptData& own = *FReceipt->GetReceiptData();
    own.Amount.SetValue(TextToCurr(EAmount->text()));
    own.Invoice.SetValue(Trim(EInvoice->text()));
    // The index goes back to a month number: the first item, index 0, is stored as 1, and no
    // selection, index -1, as 0.
    own.UpdateMonth.SetValue(uint32_t(CBUpdateMonth->ItemIndex() + 1));
    own.UpdateYear.SetValue(uint32_t(UDUpdateYear->Position()));
    const bool increase = TypeFrame->GetType() == Qmdataspace::dkCostIncrease24d;
    // For the two decreases the payment receipt is stored empty, even if text typed under the
    // increase kind is still in the disabled field.
    own.PaymentReceipt.SetValue(increase ? Trim(EPaymentReceipt->text()) : QString());
    // Without validation nothing is asked or reported, so incomplete input can be taken over
    // silently.
    if (!validate)
        return true;
    if (!CheckSeqNo()) {
        // This editor takes the user to the number field; the internal receipt's leaves the
        // focus where it was.
        SeqNoFrame->FrameEnter();
        return false;
    }
    // Reports the problem, moves the focus to the field at fault if it can take it, and returns
    // false so that a check can end with a single return statement.
    auto stop = [this](const char* key, Vcl::TEdit* control) {
        ErrorMsg(Text(key));
        if (control->isEnabled() && control->isVisible())
            control->setFocus();
        return false;
    };
    // The stored invoice was trimmed above, so a field holding only spaces counts as empty.
    if (own.Invoice.GetValue().isEmpty())
        return stop("ErrorNoInvoice", EInvoice);
    if (increase && own.PaymentReceipt.GetValue().isEmpty())
        return stop("ErrorNoPaymentReceipt", EPaymentReceipt);
    // A negative amount is allowed once the user confirms it: -0.01 brings up the question, while
    // 0 passes without one. It stands after the required fields, so nobody confirms an amount only
    // to be stopped by a missing invoice.
    if (own.Amount.GetValue() < Currency() && !ConfirmMsg(Text("NegativeAmountPrompt")))
        return false;
    return true;
}

// The printout is made from FReceipt, not from the controls, so typed changes appear in it only
// after ControlsToObject has stored them. The page layout is loaded from the settings before the
// script is made.
void TCostUpdateReceiptWnd::BuildPrintScript(QStringList& script)
{
    TCostUpdateReceiptScript printout;
    printout.SetCostUpdateReceipt(FReceipt);
    printout.LoadPageLayout(*Settings());
    printout.Make(script);
}

TCostUpdateReceiptWnd* CostUpdateReceiptWnd()
{
    return WindowMadeOnFirstUse<TCostUpdateReceiptWnd>();
}
