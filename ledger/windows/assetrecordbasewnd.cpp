#include "ledger/windows/assetrecordbasewnd.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/databasesaving.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TAssetRecordBaseWnd, TObjectBaseWndEx::StaticClass())

TAssetRecordBaseWnd::TAssetRecordBaseWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectBaseWndEx(owner, parent)
{
    // A sizeable frame with the system menu only.
    SetBorderStyle(Vcl::bsSizeable);
    SetBorderIcons(Vcl::biSystemMenu);
    SetClientSize(900, 600);
    ObjectId = 1;

    auto* outer = new QVBoxLayout(this);
    BottomPanel = new Vcl::TPanel(this, this);
    BottomPanel->SetName(QStringLiteral("BottomPanel"));
    auto* row = new QHBoxLayout(BottomPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto button = [this, row](const char* name) {
        auto* made = new Vcl::TButton(this, BottomPanel);
        made->SetName(QString::fromLatin1(name));
        row->addWidget(made);
        return made;
    };
    BPrinter = button("BPrinter");
    BPreview = button("BPreview");
    BPrint = button("BPrint");
    BPdf = button("BPdf");
    // The base's own two buttons end the row.
    BSave->setParent(BottomPanel);
    BCancel->setParent(BottomPanel);
    row->addWidget(BSave);
    row->addWidget(BCancel);
    outer->addStretch();
    outer->addWidget(BottomPanel);

    connect(BPrinter, &QPushButton::clicked, this, [this] { BPrinterClick(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { BPreviewClick(); });
    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    connect(BPdf, &QPushButton::clicked, this, [this] { BPdfClick(); });
    OnCloseQuery = [this](Vcl::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TAssetRecordBaseWnd::SetContent(QWidget* content)
{
    auto* outer = static_cast<QVBoxLayout*>(layout());
    // In place of the stretch that holds the room until the list comes.
    delete outer->takeAt(0);
    outer->insertWidget(0, content, 1);
    FContent = content;
    // Tab goes along the button row left to right; the base made its two buttons first.
    QWidget* row[] = {BPrinter, BPreview, BPrint, BPdf, BSave, BCancel};
    for (size_t i = 1; i < std::size(row); ++i)
        setTabOrder(row[i - 1], row[i]);
}

void TAssetRecordBaseWnd::DoShow()
{
    TObjectBaseWndEx::DoShow();
    if (FContent && FContent->isEnabled() && FContent->isVisible())
        FContent->setFocus();
}

void TAssetRecordBaseWnd::SetMode(int8_t mode)
{
    CreateRecordIfMissing();
    TObjectBaseWndEx::SetMode(mode);
}

void TAssetRecordBaseWnd::BPrinterClick()
{
    PrinterSetup();
}

void TAssetRecordBaseWnd::BPreviewClick()
{
    if (PrintSettingsAccepted())
        Preview(true, false);
}

void TAssetRecordBaseWnd::BPrintClick()
{
    if (PrintSettingsAccepted())
        PrintObject(true, false);
}

void TAssetRecordBaseWnd::BPdfClick()
{
    if (PrintSettingsAccepted())
        SaveToPdf(true, false, true, false, false);
}

void TAssetRecordBaseWnd::FormCloseQuery(Vcl::TComponent* sender, bool& canClose)
{
    const bool saving = ModalResult() == Vcl::mrOk;
    // Asked whether or not anything was changed: the window does not track changes.
    if (!saving && !ConfirmMsg(QDX_LngStrW(TextSection(), "DiscardChanges"))) {
        canClose = false;
        return;
    }
    TObjectBaseWndEx::FormCloseQuery(sender, canClose);
    if (saving && canClose)
        SaveDatabaseAfterEdit(false);
}
