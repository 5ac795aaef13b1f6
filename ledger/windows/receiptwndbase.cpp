/*
 * Runs the part of a receipt editor that its derived windows share. Values travel from the edited
 * object's document data into the controls on loading and back on reading, while a changed kind or
 * date is written to the data at once because the number field works from the data and not from
 * the controls. Saving reads the controls, settles a number clash with the user, stores the
 * receipt, and only then removes the other documents with that number. Every path through the data
 * goes by DocumentData, which may be null.
 */
#include "ledger/windows/receiptwndbase.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataserverlink.h"
#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/documentservices.h"
#include "ledger/windows/databasesaving.h"
#include "ledger/windows/documentwindows.h"
#include "ledger/windows/receipttypecomboframe.h"
#include "ledger/windows/seqnoframe.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <utility>

VCL_DEFINE_CLASS(TReceiptWndBase, TObjectBaseWndEx::StaticClass())

TReceiptWndBase::TReceiptWndBase(Vcl::TComponent* owner, QWidget* parent, const char* section,
                                 TReceiptTypeComboFrame* typeFrame)
    : TObjectBaseWndEx(owner, parent), TypeFrame(typeFrame), FSection(section)
{
    // The frame is made by the derived window and handed in, so it must exist already; here it
    // gets this window as its parent and its callback further down.
    TypeFrame->setParent(this);
    TypeFrame->SetName(QStringLiteral("TypeFrame"));
    SeqNoFrame = new TSeqNoFrame(this, this);
    IssueDateFrame = new TTDateFrame(this, this);
    IssueDateFrame->SetName(QStringLiteral("IssueDateFrame"));
    FitDateFrame(IssueDateFrame);
    EAmount = new Vcl::TEdit(this, this);
    EAmount->SetName(QStringLiteral("EAmount"));
    EAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MRemarks = new Vcl::TMemo(this, this);
    MRemarks->SetName(QStringLiteral("MRemarks"));
    CBBooked = new Vcl::TCheckBox(this, this);
    CBBooked->SetName(QStringLiteral("CBBooked"));
    CBBooked->setText(QStringLiteral("Zaksięgowany"));
    auto button = [this](const char* name, const char* caption) {
        auto* made = new Vcl::TButton(this, this);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(QString::fromUtf8(caption));
        return made;
    };
    BPrint = button("BPrint", "Drukuj");
    BPreview = button("BPreview", "Podgląd...");
    BPrinter = button("BPrinter", "Drukarka...");

    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { BPreviewClick(); });
    connect(BPrinter, &QPushButton::clicked, this, [this] { BPrinterClick(); });
    // "Anuluj" of this window closes with OK after printing.
    disconnect(BCancel, &QPushButton::clicked, this, nullptr);
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    IssueDateFrame->OnChange = [this](TTDateFrame*) { IssueDateChanged(); };
    TypeFrame->OnTypeChange = [this](TReceiptTypeComboFrame*) { TypeChanged(); };
}

void TReceiptWndBase::FitDateFrame(TTDateFrame* frame)
{
    frame->setFixedHeight(24);
    frame->setMinimumWidth(130);
}

Vcl::TLabel* TReceiptWndBase::MakeLabel(const char* name)
{
    auto* label = new Vcl::TLabel(this, this);
    label->SetName(QString::fromLatin1(name));
    label->SetCaption(Text(name));
    return label;
}

void TReceiptWndBase::SetTabOrder(std::initializer_list<QWidget*> order)
{
    // A frame takes part with the controls inside it, in their own order. A frame that hands
    // its focus to a control inside is a stop of its own to Tab; it is moved with the rest,
    // its hand-over switched off meanwhile, as the reordering would move only the receiver.
    QList<QWidget*> stops;
    // Collects each control followed by its Tab stops inside. The inner walk ends when the focus
    // chain leaves the control, or comes round to it again when the chain holds nothing else.
    for (QWidget* control : order) {
        stops << control;
        for (QWidget* next = control->nextInFocusChain(); next != control && control->isAncestorOf(next);
             next = next->nextInFocusChain())
            if (next->focusPolicy() & Qt::TabFocus)
                stops << next;
    }
    QList<std::pair<QWidget*, QWidget*>> proxies;
    for (QWidget* stop : stops)
        if (QWidget* proxy = stop->focusProxy()) {
            proxies.append(std::make_pair(stop, proxy));
            stop->setFocusProxy(nullptr);
        }
    // Links neighbours in pairs: stops A, B, C give A to B and B to C, and the step after the loop
    // closes the ring with C to A.
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    // From the last control Tab comes back to the first.
    if (stops.size() > 1)
        setTabOrder(stops.last(), stops.first());
    // The proxies go back only after the whole chain is linked, since setTabOrder would follow a
    // proxy put back earlier.
    for (const auto& [stop, proxy] : proxies)
        stop->setFocusProxy(proxy);
    FFirstTabStop = stops.isEmpty() ? nullptr : stops.first();
}

void TReceiptWndBase::DoShow()
{
    TObjectBaseWndEx::DoShow();
    // The focus chain starts with the buttons the base window made first; the user starts
    // at the top row.
    if (FFirstTabStop && FFirstTabStop->isEnabled() && FFirstTabStop->isVisible())
        FFirstTabStop->setFocus();
}

QString TReceiptWndBase::Text(const char* key) const
{
    return QDX_LngStrW(FSection, key);
}

Qmdataspace::TBasicDocumentData* TReceiptWndBase::DocumentData() const
{
    // Null both when no object is being edited and when it is of another class; callers then leave
    // data and controls alone.
    auto* document = dynamic_cast<Qmdataspace::TBasicDocument*>(Object);
    return document ? document->GetDocumentData() : nullptr;
}

void TReceiptWndBase::LoadDocumentControls()
{
    // The print commands need the printing services, which may come after the window.
    const bool canPrint = CanPrint();
    // Set before the data is looked at, so the buttons are right even in a window without a
    // receipt.
    for (Vcl::TButton* b : {BPrint, BPreview, BPrinter})
        b->setEnabled(canPrint);
    Qmdataspace::TBasicDocumentData* data = DocumentData();
    if (!data)
        return;
    // Kept for TypeChanged, which compares later choices with it to know when the user is back at
    // the stored kind.
    FLoadedType = data->Kind.GetValue();
    TypeFrame->SetType(FLoadedType);
    // Filter 0 shows a stored receipt's own number; a receipt with id 0 gets a proposal instead.
    SeqNoFrame->LoadSeqNo(Object, 0);
    IssueDateFrame->SetDate(data->IssueDate.GetValue());
    MRemarks->SetText(data->Remarks.GetValue());
    CBBooked->SetChecked(data->BookItemId.GetValue() != 0);
}

void TReceiptWndBase::ReadDocumentControls()
{
    Qmdataspace::TBasicDocumentData* data = DocumentData();
    if (!data)
        return;
    // The whole set is written without checks; a blank number is found by CheckSeqNo and not here.
    data->Kind.SetValue(TypeFrame->GetType());
    data->Number.SetValue(SeqNoFrame->GetSeqNo());
    data->IssueDate.SetValue(IssueDateFrame->GetDate());
    data->Remarks.SetValue(Trim(MRemarks->Text()));
    data->BookItemId.SetValue(CBBooked->Checked() ? BookedFlag : 0u);
}

bool TReceiptWndBase::CheckSeqNo()
{
    // GetSeqNo trims the text, so a number of spaces alone counts as missing.
    if (!SeqNoFrame->GetSeqNo().isEmpty())
        return true;
    ErrorMsg(Text("ErrorNoSeqNo"));
    return false;
}

void TReceiptWndBase::TypeChanged()
{
    Qmdataspace::TBasicDocumentData* data = DocumentData();
    if (!data)
        return;
    // Taken before the new kind overwrites it, as it serves as the filter below. Example: a stored
    // receipt of kind 2 changed to 3 passes filter 2, which differs from 3, so a number is
    // proposed. Changed back to 2 it passes 0, and its own number returns.
    const unsigned previous = data->Kind.GetValue();
    data->Kind.SetValue(TypeFrame->GetType());
    SeqNoFrame->LoadSeqNo(Object, data->Kind.GetValue() == FLoadedType ? 0 : previous);
}

void TReceiptWndBase::IssueDateChanged()
{
    Qmdataspace::TBasicDocumentData* data = DocumentData();
    if (!data)
        return;
    // The date has to be in the data before LoadSeqNo, which takes it from there for the proposal.
    // With filter 0 a stored receipt keeps its own number whatever the date.
    data->IssueDate.SetValue(IssueDateFrame->GetDate());
    SeqNoFrame->LoadSeqNo(Object, 0);
}

bool TReceiptWndBase::SaveObject()
{
    TWaitCursor wait;
    // Brings the controls into the object and checks them; the clash test below needs the number
    // already in the data.
    if (!ControlsToObject(true))
        return false;
    Qmdataspace::TBasicDocumentData* data = DocumentData();
    if (!data || !Object)
        return false;
    // Asked once, before anything is stored, and the same answer decides on the deletion after the
    // save.
    const bool used = IsSeqNoUsed(Object);
    // The prompt comes from one fixed section and not from FSection, so every derived window asks
    // with the same text. A refusal ends the save before the server is called.
    if (used && !ConfirmMsg(QDX_LngStrW("INTERNALRECEIPTWND", "OverwritePrompt", data->Number.GetValue())))
        return false;
    Datacore::TDataServerLink& server = Datacore::RequireDataServerLink();
    // Id 0 marks a receipt not yet stored, which is inserted; any other id is updated in place.
    if (Object->GetId() != 0) {
        // Works on a copy of the column range, which must be set back on the object before the
        // update. Column 0 is added to the columns already chosen.
        TSmartColsRange columns = Object->GetSendColumns();
        columns.Include(0);
        Object->SetSendColumns(columns);
        server.UpdateObject(*Object, true, nullptr);
    } else {
        ObjectId = server.InsertObject(*Object, nullptr, nullptr);
    }
    // Comes after the insert or update on purpose: if that throws, this line is not reached and
    // the other documents stay.
    if (used)
        DeleteDocumentsWithSeqNo(Object);
    SaveDatabaseAfterEdit(false);
    return true;
}

void TReceiptWndBase::BPrinterClick()
{
    PrinterSetup();
}

void TReceiptWndBase::BPreviewClick()
{
    Preview(true, false);
}

void TReceiptWndBase::BPrintClick()
{
    PrintObject(true, false);
}

void TReceiptWndBase::BCancelClick()
{
    SetModalResult(OutputDone ? Vcl::mrOk : Vcl::mrCancel);
}
