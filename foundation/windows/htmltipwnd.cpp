#include "foundation/windows/htmltipwnd.h"

#include "foundation/myapplication.h"
#include "foundation/windows/openurl.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/webbrowser.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(THTMLTipWnd, TBaseForm::StaticClass())

namespace {

// The same page: same scheme, host and path, whatever the fragment. The system browser never
// announced a jump to an anchor of the page shown; this one does, and such a jump stays inside.
bool SameDocument(const QUrl& a, const QUrl& b)
{
    const auto form = QUrl::RemoveFragment | QUrl::NormalizePathSegments | QUrl::StripTrailingSlash;
    return a.isValid() && b.isValid() && a.adjusted(form) == b.adjusted(form);
}

} // namespace

THTMLTipWnd::THTMLTipWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Browser = new Vcl::TWebBrowser(this);
    Browser->SetName(QStringLiteral("Browser"));
    Browser->SetBeforeNavigate([this](const QString& url) { return BeforeNavigate(url); });
    layout->addWidget(Browser, 1);

    BottomPanel = new Vcl::TPanel(this);
    BottomPanel->SetName(QStringLiteral("BottomPanel"));
    BottomPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    layout->addWidget(BottomPanel);
    auto* bottom = new QHBoxLayout(BottomPanel);
    CBDontShow = new Vcl::TCheckBox(this, BottomPanel);
    CBDontShow->SetName(QStringLiteral("CBDontShow"));
    CBDontShow->setText(QStringLiteral("Nie pokazuj więcej tej porady"));
    bottom->addWidget(CBDontShow);
    bottom->addStretch();
    BClose = new Vcl::TButton(this, BottomPanel);
    BClose->SetName(QStringLiteral("BClose"));
    BClose->SetCaption(QStringLiteral("OK"));
    bottom->addWidget(BClose);
    connect(BClose, &QPushButton::clicked, this, [this] { SetModalResult(ResultByBox()); });
    resize(917, 620);
}

int THTMLTipWnd::ResultByBox() const
{
    return CBDontShow->Checked() ? Vcl::mrCancel : Vcl::mrOk;
}

void THTMLTipWnd::SetURL(const QString& url)
{
    FURL = url;
    Browser->Navigate(url);
}

QString THTMLTipWnd::GetURL()
{
    return Browser->LocationURL();
}

bool THTMLTipWnd::DoBeforeNavigate(const QString&)
{
    return true;
}

void THTMLTipWnd::DoProcessClickedURL(const QString&) {}

void THTMLTipWnd::ScaleWidthToScreen()
{
    // Computed at start-up with integer division, not scaled as a design size: 733 at 96.
    resize(Vcl::ScaleFrom120PpiTruncated(917), height());
}

bool THTMLTipWnd::BeforeNavigate(const QString& url)
{
    if (Browser->Busy())
        return false;
    // An address that is a part of the page's own address is followed inside the window.
    if (FURL.toLower().contains(url.toLower()) || SameDocument(QUrl(url), QUrl(FURL)))
        return false;
    DoProcessClickedURL(url);
    if (DoBeforeNavigate(url))
        OpenLinkOutside(url);
    return true;
}

void THTMLTipWnd::DoShow()
{
    SetCaption(MyApp()->GetShortName());
    BClose->setFocus();
    raise();
    activateWindow();
}

void THTMLTipWnd::closeEvent(QCloseEvent* event)
{
    // The title-bar close box follows the box just as the OK button does.
    if (ModalResult() == Vcl::mrNone)
        SetModalResult(ResultByBox());
    TBaseForm::closeEvent(event);
}
