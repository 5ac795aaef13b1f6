#include "ledger/windows/internalreceiptwnd.h"

#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/windows/internalreceipttypeframe.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/seqnoframe.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"
#include "printing/documents/internalreceiptscript.h"

#include <QGridLayout>
#include <QHBoxLayout>

VCL_DEFINE_CLASS(TInternalReceiptWnd, TReceiptWndBase::StaticClass())

TInternalReceiptWnd::TInternalReceiptWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptWndBase(owner, parent, "INTERNALRECEIPTWND", new TInternalReceiptTypeFrame(nullptr))
{
    SetName(QStringLiteral("InternalReceiptWnd"));
    ObjectType = 35;
    BaseCaption = Text("BaseCaption");
    SetClientSize(527, 434);
    TransactionDateFrame = new TTDateFrame(this, this);
    TransactionDateFrame->SetName(QStringLiteral("TransactionDateFrame"));
    FitDateFrame(TransactionDateFrame);
    ETitle = new Vcl::TEdit(this, this);
    ETitle->SetName(QStringLiteral("ETitle"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeLabel("LSeqNo"), 0, 0);
    grid->addWidget(SeqNoFrame, 0, 1, 1, 3);
    grid->addWidget(MakeLabel("LIssueDate"), 1, 0);
    grid->addWidget(IssueDateFrame, 1, 1);
    grid->addWidget(MakeLabel("LType"), 1, 2);
    grid->addWidget(TypeFrame, 1, 3);
    grid->addWidget(MakeLabel("LTransactionDate"), 2, 0);
    grid->addWidget(TransactionDateFrame, 2, 1);
    grid->addWidget(MakeLabel("LAmount"), 3, 0);
    grid->addWidget(EAmount, 3, 1);
    grid->addWidget(MakeLabel("LTitle"), 4, 0);
    grid->addWidget(ETitle, 4, 1, 1, 3);
    grid->addWidget(MakeLabel("LRemarks"), 5, 0, Qt::AlignTop);
    grid->addWidget(MRemarks, 5, 1, 1, 3);
    grid->addWidget(CBBooked, 6, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(BPrint), static_cast<QWidget*>(BPreview),
                       static_cast<QWidget*>(BPrinter)})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    grid->addLayout(buttons, 7, 0, 1, 4);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1);
    SetTabOrder({SeqNoFrame, IssueDateFrame, TypeFrame, TransactionDateFrame, EAmount, ETitle, MRemarks, CBBooked,
                 BPrint, BPreview, BPrinter, BSave, BCancel});
}

TInternalReceiptTypeFrame* TInternalReceiptWnd::InternalTypeFrame() const
{
    return static_cast<TInternalReceiptTypeFrame*>(TypeFrame);
}

void TInternalReceiptWnd::ObjectToControls()
{
    FReceipt = dynamic_cast<Qmdataspace::TInternalReceipt*>(Object);
    if (!FReceipt || !FReceipt->GetReceiptData()) {
        FLoadedType = 0;
        return;
    }
    LoadDocumentControls();
    const Qmdataspace::TInternalReceiptData& own = *FReceipt->GetReceiptData();
    TransactionDateFrame->SetDate(own.TransactionDate.GetValue());
    EAmount->setText(CurrToDisplayStr(own.Amount.GetValue(), 2, true, false));
    ETitle->setText(own.Title.GetValue());
    UpdateControlStates();
}

bool TInternalReceiptWnd::ControlsToObject(bool validate)
{
    if (!FReceipt || !FReceipt->GetReceiptData())
        return false;
    ReadDocumentControls();
    Qmdataspace::TInternalReceiptData& own = *FReceipt->GetReceiptData();
    own.TransactionDate.SetValue(TransactionDateFrame->GetDate());
    own.Amount.SetValue(TextToCurr(EAmount->text()));
    own.Title.SetValue(Trim(ETitle->text()));
    if (!validate)
        return true;
    if (!CheckSeqNo())
        return false;
    if (own.Title.GetValue().isEmpty()) {
        ErrorMsg(Text("ErrorNoTitle"));
        return false;
    }
    return true;
}

void TInternalReceiptWnd::BuildPrintScript(QStringList& script)
{
    TInternalReceiptScript printout;
    printout.SetInternalReceipt(FReceipt);
    printout.LoadPageLayout(*Settings());
    printout.Make(script);
}

TInternalReceiptWnd* InternalReceiptWnd()
{
    return WindowMadeOnFirstUse<TInternalReceiptWnd>();
}
