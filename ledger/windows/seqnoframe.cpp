/*
 * Shows a receipt's number or proposes one, and marks by colour which of the two the user sees.
 * LoadSeqNo takes kind, date and stored number from the document's data, so callers must write a
 * changed kind or date there first. Typing makes the text count as a real number, and GetSeqNo
 * hands back whatever stands in the field, a grey hint included.
 */
#include "ledger/windows/seqnoframe.h"

#include "foundation/mysettings.h"
#include "foundation/seqnotemplates.h"
#include "foundation/strutils.h"
#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/documentservices.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QScopedValueRollback>

VCL_DEFINE_CLASS(TSeqNoFrame, Vcl::TFrame::StaticClass())

TSeqNoFrame::TSeqNoFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("SeqNoFrame"));
    ESerialNo = new Vcl::TEdit(this, this);
    ESerialNo->SetName(QStringLiteral("ESerialNo"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ESerialNo);
    setFocusProxy(ESerialNo);
    // Qt sends textEdited for typing only, not for setText, so a number shown by LoadSeqNo keeps
    // its own colour.
    connect(ESerialNo, &QLineEdit::textEdited, this, [this] { ESerialNoChange(); });
}

QString TSeqNoFrame::GetSeqNo()
{
    return Trim(ESerialNo->text());
}

void TSeqNoFrame::ShowNumber(const QString& number, bool hint)
{
    ColourNumber(hint);
    ESerialNo->setText(number);
}

void TSeqNoFrame::ColourNumber(bool hint)
{
    QPalette palette = ESerialNo->palette();
    palette.setColor(QPalette::Text, hint ? Vcl::clGray : Vcl::clNavy);
    ESerialNo->setPalette(palette);
}

void TSeqNoFrame::LoadSeqNo(TBasicDataObject* document, unsigned kindFilter)
{
    auto* basic = dynamic_cast<Qmdataspace::TBasicDocument*>(document);
    Qmdataspace::TBasicDocumentData* data = basic ? basic->GetDocumentData() : nullptr;
    if (!data)
        return;
    // Down again however the loading ends, a failed request included.
    const QScopedValueRollback<bool> updating(FUpdating, true);
    const unsigned kind = data->Kind.GetValue();
    // Example: a stored document of kind 3 shows its own number with filter 0 or 3, while filter 2
    // leads on to a proposal for kind 3. With id 0 the filter does not matter.
    if (document->GetId() != 0 && (kindFilter == 0 || kindFilter == kind)) {
        ShowNumber(data->Number.GetValue(), false);
        return;
    }
    // A request that fails reaches the user as any failed command does; the field must not go
    // on showing the number proposed for another kind or date meanwhile.
    const int mode = Settings()->SeqNoMode();
    if (mode == 1 || mode == 2)
        ESerialNo->clear();
    QString proposal;
    switch (mode) {
    case 1:
        proposal = GetLastSeqNo(int(kind));
        break;
    case 2:
        // A kind without a template leaves the proposal empty, and the field is then shown blank.
        if (const TSeqNoTemplate* numbering = Settings()->SeqNoTemplates()->FindByType(kind))
            proposal = ProposedSeqNo(int(kind), data->IssueDate.GetValue(), numbering->Prefix(), numbering->Suffix(),
                                     int(numbering->Padding()));
        break;
    default:
        break;
    }
    // Only the last used number of mode 1 is a hint; a number made from a template is shown in
    // navy, ready to be used as it stands.
    ShowNumber(proposal, mode == 1);
}

void TSeqNoFrame::ESerialNoChange()
{
    // The typed number is the user's: only its colour changes.
    if (!FUpdating)
        ColourNumber(false);
}

void TSeqNoFrame::FrameEnter()
{
    if (ESerialNo->isEnabled() && ESerialNo->isVisible())
        ESerialNo->setFocus();
}
