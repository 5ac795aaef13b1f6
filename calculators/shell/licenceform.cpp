#include "calculators/shell/licenceform.h"

#include "calculators/shell/calcfonts.h"
#include "platform/os/ansicodec.h"
#include "platform/os/resources.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Calcshell {

VCL_DEFINE_CLASS(TLicenceWnd, TBaseForm::StaticClass())

TLicenceWnd* LicenceWnd = nullptr;

TLicenceWnd::TLicenceWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("LicenceWnd"));
    // A window of its own over the about box, sizeable, with a maximise box and no minimise box.
    SetBorderStyle(Vcl::bsSizeable);
    SetBorderIcons(Vcl::biSystemMenu | Vcl::biMaximize);
    SetCaption(QStringLiteral("Licencja"));
    SetCalcFont(this, "Arial", 13);
    auto* layout = new QVBoxLayout(this);
    Memo = new Vcl::TMemo(this, this);
    Memo->SetName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetCalcTextColour(Memo, Vcl::clNavy);
    layout->addWidget(Memo, 1);
    Panel1 = new Vcl::TPanel(this, this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetBevelOuter(Vcl::TPanel::bvNone);
    layout->addWidget(Panel1);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->addStretch();
    BOK = new Vcl::TButton(this, Panel1);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    buttons->addWidget(BOK);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    SetConstraints({400, 320, 0, 0});
    resize(560, 420);
}

void TLicenceWnd::DoShow()
{
    FormShow();
}

void TLicenceWnd::FormShow()
{
    const QByteArray text = Platform::RcData(Platform::FindResourceModule(QStringLiteral("calcs")), QStringLiteral("11000"));
    Memo->SetLines(Platform::AnsiToString(text).split(QStringLiteral("\r\n")));
    Memo->moveCursor(QTextCursor::Start);
}

void TLicenceWnd::BOKClick()
{
    SetModalResult(Vcl::mrOk);
}

} // namespace Calcshell
