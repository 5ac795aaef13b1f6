#include "ledger/windows/equipmentrecorditemwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/equipmentrecorditem.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TEquipmentRecordItemWnd, TBaseForm::StaticClass())

using Qmdataspace::TEquipmentRecordItem;

namespace {

constexpr const char* kEquipmentItemSection = "EQUIPMENTRECORDITEMWND";

// A question about incomplete data: only Yes lets the editing end.
bool EquipmentItemGoOn(const char* key)
{
    return MsgBox(QDX_LngStrW(kEquipmentItemSection, key), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) == Vcl::IDYES;
}

// A book position as typed: a plain number, anything else (letters among the digits too) is
// no position and reads as 0.
uint32_t EquipmentItemPosition(const QString& typed)
{
    const QString text = Trim(typed);
    if (text.isEmpty())
        return 0;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return 0;
    const int value = TextToInt(text);
    return value > 0 ? uint32_t(value) : 0;
}

} // namespace

TEquipmentRecordItemWnd::TEquipmentRecordItemWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("EquipmentRecordItemWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(440, 330);

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    auto edit = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    LAcquisitionDate = label("LAcquisitionDate");
    AcquisitionDateFrame = new TTDateFrame(this, this);
    AcquisitionDateFrame->SetName(QStringLiteral("AcquisitionDateFrame"));
    LDocumentSeqNo = label("LDocumentSeqNo");
    EDocumentSeqNo = edit("EDocumentSeqNo");
    LBookItemPos = label("LBookItemPos");
    EBookItemPos = edit("EBookItemPos");
    EBookItemPos->setAlignment(Qt::AlignCenter);
    EBookItemPos->setFixedWidth(80);
    LName = label("LName");
    EName = edit("EName");
    LPrice = label("LPrice");
    EPrice = edit("EPrice");
    EPrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EPrice->setFixedWidth(140);
    CBLiquidated = new Vcl::TCheckBox(this, this);
    CBLiquidated->SetName(QStringLiteral("CBLiquidated"));
    LLiquidationDate = label("LLiquidationDate");
    LiquidationDateFrame = new TTDateFrame(this, this);
    LiquidationDateFrame->SetName(QStringLiteral("LiquidationDateFrame"));
    LLiquidationReason = label("LLiquidationReason");
    ELiquidationReason = edit("ELiquidationReason");

    int row = 0;
    grid->addWidget(LAcquisitionDate, row, 0);
    grid->addWidget(AcquisitionDateFrame, row++, 1);
    grid->addWidget(LDocumentSeqNo, row, 0);
    grid->addWidget(EDocumentSeqNo, row++, 1);
    grid->addWidget(LBookItemPos, row, 0);
    grid->addWidget(EBookItemPos, row++, 1, Qt::AlignLeft);
    grid->addWidget(LName, row, 0);
    grid->addWidget(EName, row++, 1);
    grid->addWidget(LPrice, row, 0);
    grid->addWidget(EPrice, row++, 1, Qt::AlignLeft);
    grid->addWidget(CBLiquidated, row++, 0, 1, 2);
    grid->addWidget(LLiquidationDate, row, 0);
    grid->addWidget(LiquidationDateFrame, row++, 1);
    grid->addWidget(LLiquidationReason, row, 0);
    grid->addWidget(ELiquidationReason, row++, 1);
    outer->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BOK = new Vcl::TButton(this, this);
    BOK->SetName(QStringLiteral("BOK"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    outer->addLayout(buttons);
    SetCancelButton(BCancel);

    setTabOrder(AcquisitionDateFrame, EDocumentSeqNo);
    setTabOrder(EDocumentSeqNo, EBookItemPos);
    setTabOrder(EBookItemPos, EName);
    setTabOrder(EName, EPrice);
    setTabOrder(EPrice, CBLiquidated);
    setTabOrder(CBLiquidated, LiquidationDateFrame);
    setTabOrder(LiquidationDateFrame, ELiquidationReason);
    setTabOrder(ELiquidationReason, BOK);
    setTabOrder(BOK, BCancel);

    // The text fields do not select their text on entry.
    for (Vcl::TEdit* field : {EDocumentSeqNo, EBookItemPos, EName, EPrice, ELiquidationReason})
        field->SetAutoSelect(false);

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    connect(CBLiquidated, &QCheckBox::clicked, this, [this] { CBLiquidatedClick(); });
    OnCloseQuery = [this](Vcl::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

TEquipmentRecordItemWnd::~TEquipmentRecordItemWnd()
{
    FreeBackup();
}

void TEquipmentRecordItemWnd::FreeBackup()
{
    delete Backup;
    Backup = nullptr;
}

void TEquipmentRecordItemWnd::LoadItem()
{
    FreeBackup();
    if (!Item)
        return;
    Backup = new TEquipmentRecordItem;
    Backup->Assign(*Item, false);
    AcquisitionDateFrame->SetDate(Item->AcquisitionDate.GetValue());
    EDocumentSeqNo->setText(Item->DocumentNumber.GetValue());
    EBookItemPos->setText(QString::number(Item->BookPosition.GetValue()));
    EName->setText(Item->Name.GetValue());
    EPrice->setText(CurrToDisplayStr(Item->Cost.GetValue(), 2, true, false));
    CBLiquidated->SetChecked(Item->Liquidated.GetValue());
    LiquidationDateFrame->SetDate(Item->LiquidationDate.GetValue());
    ELiquidationReason->setText(Item->LiquidationReason.GetValue());
    UpdateControls();
}

void TEquipmentRecordItemWnd::UpdateControls()
{
    const bool liquidated = CBLiquidated->Checked();
    LLiquidationDate->setEnabled(liquidated);
    LiquidationDateFrame->SetEnabled(liquidated);
    LLiquidationReason->setEnabled(liquidated);
    ELiquidationReason->setEnabled(liquidated);
    // The position of an item made from a book entry follows the book; typing over it would
    // be undone by the next reconciliation anyway.
    const bool own = !Item || Item->BookItemId.GetValue() == 0;
    EBookItemPos->setEnabled(own);
}

bool TEquipmentRecordItemWnd::ControlsToItem()
{
    if (!Item)
        return true;
    Item->AcquisitionDate.SetValue(AcquisitionDateFrame->GetDate());
    Item->DocumentNumber.SetValue(Trim(EDocumentSeqNo->text()));
    Item->BookPosition.SetValue(EquipmentItemPosition(EBookItemPos->text()));
    Item->Name.SetValue(Trim(EName->text()));
    Item->Cost.SetValue(RoundMoney(TextToCurr(EPrice->text()), 2));
    Item->Liquidated.SetValue(CBLiquidated->Checked());
    // Unticking keeps what was stored: ticking again shows it.
    if (CBLiquidated->Checked()) {
        Item->LiquidationDate.SetValue(LiquidationDateFrame->GetDate());
        Item->LiquidationReason.SetValue(Trim(ELiquidationReason->text()));
    }
    if (Item->DocumentNumber.GetValue().isEmpty() && !EquipmentItemGoOn("WarningNoDocumentSeqNo"))
        return false;
    if (Item->Name.GetValue().isEmpty() && !EquipmentItemGoOn("WarningNoName"))
        return false;
    if (Item->Liquidated.GetValue() &&
        (Item->LiquidationDate.GetValue() == EmptyDate || Item->LiquidationReason.GetValue().isEmpty()) &&
        !EquipmentItemGoOn("WarningNoLiquidationData"))
        return false;
    return true;
}

void TEquipmentRecordItemWnd::DoShow()
{
    if (EDocumentSeqNo->isEnabled())
        EDocumentSeqNo->setFocus();
}

void TEquipmentRecordItemWnd::BOKClick()
{
    SetModalResult(Vcl::mrOk);
}

void TEquipmentRecordItemWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TEquipmentRecordItemWnd::CBLiquidatedClick()
{
    UpdateControls();
}

void TEquipmentRecordItemWnd::FormCloseQuery(Vcl::TComponent*, bool& canClose)
{
    if (ModalResult() == Vcl::mrOk) {
        canClose = ControlsToItem();
        return;
    }
    if (Backup && Item) {
        Item->Assign(*Backup, false);
        FreeBackup();
    }
    canClose = true;
}

TEquipmentRecordItemWnd* EquipmentRecordItemWnd()
{
    return WindowMadeOnFirstUse<TEquipmentRecordItemWnd>();
}
