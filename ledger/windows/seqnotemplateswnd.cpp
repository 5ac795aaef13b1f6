/*
 * Edits the number templates of the document kinds, one kind at a time, with a live example of the
 * next number. SetTemplates copies the caller's set into a working set, and showing the dialog
 * backs that up. Each edit goes into the working set at once, so OK has little left to do, while
 * Cancel copies the backup over it; GetTemplates then hands out the result. The list items hold
 * raw pointers into the working set, so they must be attached again after every copy into it.
 * FUpdating keeps the handlers quiet while the controls are being filled.
 */
#include "ledger/windows/seqnotemplateswnd.h"

#include "foundation/guiglossa.h"
#include "foundation/seqnotemplates.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/model/documentservices.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/clock.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSeqNoTemplatesWnd, TBaseForm::StaticClass())

namespace {

// The number of list items, set apart from the number of templates; AttachTemplates copes with
// fewer templates than items.
constexpr int kSeqNoTemplateKinds = 5;
constexpr int kSeqNoTemplateRole = Qt::UserRole + 1;

} // namespace

TSeqNoTemplatesWnd::TSeqNoTemplatesWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent), FTemplates(std::make_unique<TSeqNoTemplates>()),
      FBackup(std::make_unique<TSeqNoTemplates>())
{
    SetName(QStringLiteral("SeqNoTemplatesWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(420, 470);
    auto* outer = new QVBoxLayout(this);

    GBDocumentType = new Vcl::TGroupBox(this, this);
    GBDocumentType->SetName(QStringLiteral("GBDocumentType"));
    CBDocumentType = new Vcl::TComboBox(this, GBDocumentType);
    CBDocumentType->SetName(QStringLiteral("CBDocumentType"));
    CBDocumentType->addItems(ControlTextItems("SEQNOTEMPLATESWND", "CBDocumentType", kSeqNoTemplateKinds));
    CBDocumentType->SetItemIndex(-1);
    (new QVBoxLayout(GBDocumentType))->addWidget(CBDocumentType);
    outer->addWidget(GBDocumentType);

    GBTemplate = new Vcl::TGroupBox(this, this);
    GBTemplate->SetName(QStringLiteral("GBTemplate"));
    auto* grid = new QGridLayout(GBTemplate);
    LPrefix = new Vcl::TLabel(this, GBTemplate);
    LPrefix->SetName(QStringLiteral("LPrefix"));
    EPrefix = new Vcl::TEdit(this, GBTemplate);
    EPrefix->SetName(QStringLiteral("EPrefix"));
    LSuffix = new Vcl::TLabel(this, GBTemplate);
    LSuffix->SetName(QStringLiteral("LSuffix"));
    ESuffix = new Vcl::TEdit(this, GBTemplate);
    ESuffix->SetName(QStringLiteral("ESuffix"));
    LFixedRemark = new Vcl::TLabel(this, GBTemplate);
    LFixedRemark->SetName(QStringLiteral("LFixedRemark"));
    LFixedRemark->setWordWrap(true);
    CBLPadding = new Vcl::TCheckBox(this, GBTemplate);
    CBLPadding->SetName(QStringLiteral("CBLPadding"));
    LLPadding = new Vcl::TLabel(this, GBTemplate);
    LLPadding->SetName(QStringLiteral("LLPadding"));
    ELPadding = new Vcl::TEdit(this, GBTemplate);
    ELPadding->SetName(QStringLiteral("ELPadding"));
    ELPadding->setAlignment(Qt::AlignCenter);
    ELPadding->setFixedWidth(60);
    UDLPadding = new Vcl::TUpDown(this, GBTemplate);
    UDLPadding->SetName(QStringLiteral("UDLPadding"));
    UDLPadding->SetRange(0, 100);
    UDLPadding->SetAssociate(ELPadding);
    UDLPadding->SetPosition(0);
    ELPadding->setText(QStringLiteral("0"));
    grid->addWidget(LPrefix, 0, 0);
    grid->addWidget(EPrefix, 0, 1, 1, 3);
    grid->addWidget(LSuffix, 1, 0);
    grid->addWidget(ESuffix, 1, 1, 1, 3);
    grid->addWidget(LFixedRemark, 2, 0, 1, 4);
    grid->addWidget(CBLPadding, 3, 0, 1, 4);
    grid->addWidget(LLPadding, 4, 0);
    grid->addWidget(ELPadding, 4, 1, 1, 3, Qt::AlignLeft);
    outer->addWidget(GBTemplate);

    GBExample = new Vcl::TGroupBox(this, this);
    GBExample->SetName(QStringLiteral("GBExample"));
    EExample = new Vcl::TEdit(this, GBExample);
    EExample->SetName(QStringLiteral("EExample"));
    EExample->setReadOnly(true);
    (new QVBoxLayout(GBExample))->addWidget(EExample);
    outer->addWidget(GBExample);
    outer->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BOK = new Vcl::TButton(this, this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    outer->addLayout(buttons);
    // The dialog's design names no Cancel button: Esc does nothing here, and only a click on
    // "Anuluj" takes the edits back.

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    connect(CBDocumentType, &QComboBox::activated, this, [this](int) { CBDocumentTypeSelect(); });
    // Unlike textEdited, textChanged is also sent for setText, which is why ShowTemplate has to
    // raise FUpdating while it fills the fields.
    connect(EPrefix, &QLineEdit::textChanged, this, [this] { EPrefixChange(); });
    connect(ESuffix, &QLineEdit::textChanged, this, [this] { EPrefixChange(); });
    // Qt sends clicked for the user's click and not when code sets the box, so filling the
    // controls does not come through here.
    connect(CBLPadding, &QCheckBox::clicked, this, [this] { CBLPaddingClick(); });
    UDLPadding->OnChangingEx = [this](bool& allow, int newValue, int) { UDLPaddingChangingEx(allow, newValue); };
}

TSeqNoTemplatesWnd::~TSeqNoTemplatesWnd() = default;

void TSeqNoTemplatesWnd::Backup()
{
    // Copies the contents into a set of its own, so later edits of the working set do not reach
    // the backup.
    FBackup->Copy(*FTemplates);
}

void TSeqNoTemplatesWnd::Restore()
{
    FTemplates->Copy(*FBackup);
}

TSeqNoTemplate* TSeqNoTemplatesWnd::SelectedTemplate() const
{
    const int index = CBDocumentType->ItemIndex();
    // Null also comes back for an item that has no template, so callers need the one check for
    // both cases.
    if (index < 0)
        return nullptr;
    return static_cast<TSeqNoTemplate*>(CBDocumentType->itemData(index, kSeqNoTemplateRole).value<void*>());
}

void TSeqNoTemplatesWnd::AttachTemplates()
{
    for (int i = 0; i < CBDocumentType->ItemCount(); ++i) {
        // Item i gets template i. With five items and four templates, item 4 gets null, and
        // choosing it changes nothing in the fields.
        TSeqNoTemplate* item = i < FTemplates->Count() ? FTemplates->getPointer(i) : nullptr;
        CBDocumentType->setItemData(i, QVariant::fromValue(static_cast<void*>(item)), kSeqNoTemplateRole);
    }
}

void TSeqNoTemplatesWnd::ShowTemplate()
{
    TSeqNoTemplate* item = SelectedTemplate();
    if (!item)
        return;
    // Without the flag, setting the prefix would run StoreTemplate, which would write the previous
    // kind's suffix and padding, still in the controls, into the template just chosen.
    FUpdating = true;
    EPrefix->setText(item->Prefix());
    ESuffix->setText(item->Suffix());
    UDLPadding->SetPosition(int(item->Padding()));
    // Read back from the up-down, so that the edit and the up-down show the same number.
    ELPadding->setText(QString::number(UDLPadding->Position()));
    // There is no separate setting for the box: a padding of 0 means it is off.
    CBLPadding->SetChecked(item->Padding() != 0);
    // Lowered before UpdateExample, which can throw; a flag left up would make the handlers ignore
    // later edits.
    FUpdating = false;
    UpdateExample();
    UpdatePaddingControls();
}

void TSeqNoTemplatesWnd::StoreTemplate()
{
    TSeqNoTemplate* item = SelectedTemplate();
    if (!item)
        return;
    item->SetPrefix(EPrefix->text());
    item->SetSuffix(ESuffix->text());
    // Example: position 5 with the box checked stores 5, and unchecking it stores 0. The up-down
    // still stands at 5, so checking the box again stores 5 once more.
    item->SetPadding(CBLPadding->Checked() ? quint32(UDLPadding->Position()) : 0);
    UpdateExample();
}

void TSeqNoTemplatesWnd::UpdateExample()
{
    TSeqNoTemplate* item = SelectedTemplate();
    if (!item)
        return;
    TWaitCursor wait;
    // A store that cannot answer fails as any command does; the field then shows no number
    // rather than one made from an earlier template. Where the store has no number to give it
    // answers "NULL", which no document would be numbered: shown as the example it would be a
    // wrong number, so the example is empty, as the receipt's own number field is.
    try {
        // Built from the template and not from the controls, so edits must be stored first.
        // Today's date stands in for the issue date of a receipt.
        EExample->setText(ProposedSeqNo(int(item->DocumentType()), QDateToDateTime(Platform::CurrentDate()),
                                        item->Prefix(), item->Suffix(), int(item->Padding())));
    } catch (...) {
        EExample->clear();
        throw;
    }
}

void TSeqNoTemplatesWnd::UpdatePaddingControls()
{
    ELPadding->setEnabled(CBLPadding->Checked());
    UDLPadding->setEnabled(CBLPadding->Checked());
}

void TSeqNoTemplatesWnd::SetTemplates(const TSeqNoTemplates& templates)
{
    // The caller keeps its own set; only the copy here is edited. Call this before the dialog is
    // shown, as the backup taken on showing is what Cancel returns to.
    FTemplates->Copy(templates);
    AttachTemplates();
}

void TSeqNoTemplatesWnd::GetTemplates(TSeqNoTemplates& templates) const
{
    // Gives the working set as it stands: the edits after OK, the restored templates after Cancel.
    templates.Copy(*FTemplates);
}

void TSeqNoTemplatesWnd::DoShow()
{
    // Taken at each showing, before any edit can be made, so Cancel undoes the edits of this
    // showing only.
    Backup();
    AttachTemplates();
    // The first kind is chosen only when none is; a kind left chosen from an earlier showing
    // stays.
    if (CBDocumentType->ItemIndex() < 0 && CBDocumentType->ItemCount() > 0)
        CBDocumentType->SetItemIndex(0);
    ShowTemplate();
}

void TSeqNoTemplatesWnd::BOKClick()
{
    // The handlers have stored the edits already; this takes the controls' state once more before
    // closing. With no template chosen it does nothing, and the dialog still closes with OK.
    StoreTemplate();
    SetModalResult(Vcl::mrOk);
}

void TSeqNoTemplatesWnd::BCancelClick()
{
    Restore();
    // The kinds' entries point at the working templates, which the backup has just replaced.
    AttachTemplates();
    SetModalResult(Vcl::mrCancel);
}

void TSeqNoTemplatesWnd::CBDocumentTypeSelect()
{
    if (!FUpdating)
        ShowTemplate();
}

void TSeqNoTemplatesWnd::EPrefixChange()
{
    if (!FUpdating)
        StoreTemplate();
}

void TSeqNoTemplatesWnd::CBLPaddingClick()
{
    if (FUpdating)
        return;
    // Checking or unchecking changes the stored padding, and with it the example, before the
    // padding fields are switched on or off.
    StoreTemplate();
    UpdatePaddingControls();
}

void TSeqNoTemplatesWnd::UDLPaddingChangingEx(bool& allow, int newValue)
{
    if (FUpdating)
        return;
    // A negative number must be refused before the conversion below: as quint32, -1 would become
    // 4294967295.
    if (newValue < 0) {
        allow = false;
        return;
    }
    // Stores newValue directly, because the up-down still holds the old position while it asks.
    // Going from 3 to 4, StoreTemplate would read 3 and the example would lag one step behind.
    if (TSeqNoTemplate* item = SelectedTemplate()) {
        item->SetPadding(quint32(newValue));
        UpdateExample();
    }
}

TSeqNoTemplatesWnd* SeqNoTemplatesWnd()
{
    return WindowMadeOnFirstUse<TSeqNoTemplatesWnd>();
}
