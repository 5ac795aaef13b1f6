#include "ledger/windows/seqnoframe.h"

#include "foundation/mysettings.h"
#include "foundation/seqnotemplates.h"
#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/documentservices.h"
#include "platform/os/exception.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QPalette>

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
    connect(ESerialNo, &QLineEdit::textEdited, this, [this] { ESerialNoChange(); });
}

QString TSeqNoFrame::GetSeqNo()
{
    return ESerialNo->text().trimmed();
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
    FUpdating = true;
    const unsigned kind = data->Kind.GetValue();
    if (document->GetId() != 0 && (kindFilter == 0 || kindFilter == kind)) {
        ShowNumber(data->Number.GetValue(), false);
    } else {
        // A proposal is only a help: a store that cannot answer leaves the field empty for the
        // user to fill rather than stopping the editing.
        QString proposal;
        bool hint = false;
        try {
            switch (Settings()->SeqNoMode()) {
            case 1:
                proposal = GetLastSeqNo(int(kind));
                hint = true;
                break;
            case 2:
                if (const TSeqNoTemplate* numbering = Settings()->SeqNoTemplates()->FindByType(kind))
                    proposal = GetNextSeqNo(int(kind), data->IssueDate.GetValue(), numbering->Prefix(),
                                            numbering->Suffix(), int(numbering->Padding()));
                // The server's "NULL": a kind without numbering gets no number.
                if (proposal == QStringLiteral("NULL"))
                    proposal.clear();
                break;
            default:
                break;
            }
        } catch (const Exception&) {
            proposal.clear();
        }
        ShowNumber(proposal, hint);
    }
    FUpdating = false;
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
