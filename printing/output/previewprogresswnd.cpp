#include "printing/output/previewprogresswnd.h"

#include "foundation/guiglossa.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TPreviewProgressWnd, TBaseForm::StaticClass())

TPreviewProgressWnd::TPreviewProgressWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    // A tool window without border icons, always on top: nothing but its button ends the run.
    SetBorderStyle(Vcl::bsToolWindow);
    SetBorderIcons(0);
    SetFormStyle(Vcl::fsStayOnTop);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setFixedSize(343, 78);

    LMessage = new Vcl::TLabel(this);
    LMessage->SetName(QStringLiteral("LMessage"));
    LMessage->setTextFormat(Qt::PlainText);
    // Centred across and at the top, as a label lays out its text (the toolkit's label would
    // centre it down the label's height too).
    LMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    LMessage->setFont(arial);
    // As designed, 2 pixels wider than the client: the text is centred in the label, whose
    // right end the window clips.
    LMessage->setGeometry(0, 8, 345, 26);
    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(240, 40, 89, 25);
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    FStatus = true;
}

void TPreviewProgressWnd::SetTexts(const char* captionKey, const char* messageKey)
{
    SetCaption(QDX_LngStrW("PREVIEWPROGRESSWND", captionKey));
    LMessage->SetCaption(QDX_LngStrW("PREVIEWPROGRESSWND", messageKey));
    BCancel->SetCaption(QDX_LngStrW("PREVIEWPROGRESSWND", "BCancel"));
}

void TPreviewProgressWnd::SetForPrinting()
{
    SetTexts("PrintCaption", "PrintMessage");
}

void TPreviewProgressWnd::SetForPreview()
{
    SetTexts("PreviewCaption", "PreviewMessage");
}

void TPreviewProgressWnd::SetForPDF()
{
    SetTexts("PDFCaption", "PDFMessage");
}

void TPreviewProgressWnd::DoShow()
{
    FStatus = true;
    BCancel->setFocus();
}

void TPreviewProgressWnd::BCancelClick()
{
    FStatus = false;
    hide();
}

TPreviewProgressWnd* PreviewProgressWnd()
{
    return WindowMadeOnce<TPreviewProgressWnd>();
}
