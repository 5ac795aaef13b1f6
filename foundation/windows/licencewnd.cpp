/*
 * Builds a read-only window around the licence text. The constructor does nearly all the work: it
 * lays out the memo above a fixed-height button strip, decodes the embedded resource into memo
 * lines, and last sets the opening size, which CanResize then uses as the lower limit.
 */
#include "foundation/windows/licencewnd.h"

#include "platform/os/ansicodec.h"
#include "platform/os/resources.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TLicenceWnd, TBaseForm::StaticClass())

TLicenceWnd::TLicenceWnd(Vcl::TComponent* owner, QWidget* parent, const Platform::ResourceModule* resources)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    // Sizeable, with the close box only.
    SetBorderStyle(Vcl::bsSizeable);
    SetBorderIcons(Vcl::biSystemMenu);
    SetCaption(QStringLiteral("Umowa licencyjna"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Memo = new Vcl::TMemo(this);
    Memo->SetName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    Memo->setFont(font);
    QPalette navy = Memo->palette();
    navy.setColor(QPalette::Text, Vcl::clNavy);
    Memo->setPalette(navy);
    layout->addWidget(Memo, 1);

    Panel1 = new Vcl::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetBevelOuter(Vcl::TPanel::bvNone);
    Panel1->setFixedHeight(63);
    layout->addWidget(Panel1);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->addStretch();
    BClose = new Vcl::TButton(this, Panel1);
    BClose->SetName(QStringLiteral("BClose"));
    BClose->SetCaption(QStringLiteral("Zamknij"));
    buttons->addWidget(BClose);
    SetCancelButton(BClose);
    connect(BClose, &QPushButton::clicked, this, [this] { close(); });

    // The text is 8-bit Windows-1250 with CR LF line ends; each line becomes a memo line.
    const QByteArray text = Platform::RcData(
        resources ? resources : Platform::FindResourceModule(QStringLiteral("qm")), QStringLiteral("1001"));
    // Text ending in a line end leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and
    // "". Just that one piece is dropped, so a blank line before it stays. Empty text splits into
    // a single empty piece and leaves no lines.
    QStringList lines = Platform::AnsiToString(text).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    Memo->SetLines(lines);

    SetClientSize(800, 600);
    // Read after SetClientSize, since these become the minimum; read earlier, they would hold
    // whatever size the window had before.
    FMinWidth = width();
    FMinHeight = height();
}

bool TLicenceWnd::CanResize(int newWidth, int newHeight)
{
    return newWidth >= FMinWidth && newHeight >= FMinHeight;
}

void TLicenceWnd::OnBeforeShellLoad() {}

void TLicenceWnd::OnShellLoaded() {}

void TLicenceWnd::DoShow()
{
    // Focus starts in the text, not on the button, so the keyboard can scroll the agreement at
    // once.
    Memo->setFocus();
}
