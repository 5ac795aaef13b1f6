#include "invoices/import/importedbookitemswnd.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "invoices/import/importedbookitemsframe.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TImportedBookItemsWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kImportedWndSection = "IMPORTEDBOOKITEMSWND";

} // namespace

TImportedBookItemsWnd::TImportedBookItemsWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("ImportedBookItemsWnd"));
    SetCaption(QDX_LngStrW(kImportedWndSection, "ImportedBookItemsWnd"));
    SetBorderIcons(Vcl::biSystemMenu);
    SetConstraints({1000, 400, 0, 0});
    SetClientSize(1000, 400);
    auto* column = new QVBoxLayout(this);
    // The panels lie at the top and the bottom and the list fills all between them.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = new Vcl::TPanel(this, this);
    Panel1->SetName(QStringLiteral("Panel1"));
    auto* top = new QVBoxLayout(Panel1);
    Label1 = new Vcl::TLabel(this, Panel1);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->setText(QDX_LngStrW(kImportedWndSection, "Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    top->addWidget(Label1);
    column->addWidget(Panel1);

    ImportedBookItemsFrame = new TImportedBookItemsFrame(this, this);
    column->addWidget(ImportedBookItemsFrame, 1);

    Panel2 = new Vcl::TPanel(this, this);
    Panel2->SetName(QStringLiteral("Panel2"));
    auto* bottom = new QHBoxLayout(Panel2);
    bottom->addStretch();
    BImport = new Vcl::TButton(this, Panel2);
    BImport->SetName(QStringLiteral("BImport"));
    BImport->SetCaption(QDX_LngStrW(kImportedWndSection, "BImport"));
    BCancel = new Vcl::TButton(this, Panel2);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QDX_LngStrW(kImportedWndSection, "BCancel"));
    bottom->addWidget(BImport);
    bottom->addWidget(BCancel);
    column->addWidget(Panel2);

    ImportedBookItemsFrame->OnItemChecked = [this](TObjectsCheckFrame*, TSmartListItem*) { ItemChecked(); };
    ImportedBookItemsFrame->OnListChanged = [this](TObjectsFrame*) { ListChanged(); };
    connect(BImport, &QPushButton::clicked, this, [this] { BImportClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    UpdateButtons();
}

void TImportedBookItemsWnd::ItemChecked()
{
    UpdateButtons();
}

void TImportedBookItemsWnd::UpdateButtons()
{
    BImport->setEnabled(GetCheckedCount() > 0);
}

void TImportedBookItemsWnd::ListChanged()
{
    UpdateButtons();
}

int TImportedBookItemsWnd::GetCheckedCount()
{
    return ImportedBookItemsFrame->GetCheckedCount();
}

void TImportedBookItemsWnd::LoadItems()
{
    // The sort column and direction stay from the last click, also across imports: a click
    // on the same header turns the order round.
    ImportedBookItemsFrame->SetObjectList(FBookItems);
    ImportedBookItemsFrame->Rebuild();
    UpdateButtons();
}

bool TImportedBookItemsWnd::IsItemChecked(Qmdataspace::TBookItem* item)
{
    return ImportedBookItemsFrame->IsObjectChecked(item);
}

void TImportedBookItemsWnd::DoActivate()
{
    TBaseForm::DoActivate();
    ImportedBookItemsFrame->ArrangeView();
}

void TImportedBookItemsWnd::DoShow()
{
    TBaseForm::DoShow();
    // A window not yet shown has no laid-out frame, so the widths its columns got when they
    // were made are given again at the width the frame now has. Afterwards a column keeps the
    // width it was given: sizing the window does not change it.
    ImportedBookItemsFrame->SetColumnWidths(ImportedBookItemsFrame->ColumnFractions());
}

void TImportedBookItemsWnd::BImportClick()
{
    if (ConfirmMsg(QDX_LngStrW(kImportedWndSection, "ConfirmImport")))
        SetModalResult(Vcl::mrOk);
}

void TImportedBookItemsWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TImportedBookItemsWnd* ImportedBookItemsWnd()
{
    return WindowMadeOnFirstUse<TImportedBookItemsWnd>();
}
