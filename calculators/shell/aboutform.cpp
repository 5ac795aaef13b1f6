/*
 * Builds the calculators' about box in code and fills it from the application object. The
 * constructor lays out the picture beside a column of labels, then a line and the buttons, and
 * connects the clicks to the three handlers below. The handlers open the web page, show the
 * licence terms and close the window. The product name has to be set before the first about box is
 * built, because the constructor calls MyApp().
 */
#include "calculators/shell/aboutform.h"

#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/licenceform.h"
#include "foundation/windows/openurl.h"
#include "platform/os/resources.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/image.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Calcshell {

VCL_DEFINE_CLASS(TAboutWnd, TBaseForm::StaticClass())

TAboutWnd* AboutWnd = nullptr;

namespace {

Vcl::TLabel* AboutLabel(TAboutWnd* owner, const char* name, QBoxLayout* layout)
{
    auto* label = new Vcl::TLabel(owner, owner);
    label->SetName(QString::fromLatin1(name));
    // Plain text keeps Qt from treating a caption that looks like markup, for example one with
    // angle brackets, as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

} // namespace

TAboutWnd::TAboutWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("AboutWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QStringLiteral("O programie..."));
    // Child widgets inherit this font unless they are given their own, as the title is below.
    SetCalcFont(this, "Arial", 13);
    auto* outer = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    outer->addLayout(upper, 1);
    Image1 = new Vcl::TImage(this, this);
    Image1->SetName(QStringLiteral("Image1"));
    Image1->setFixedSize(64, 64);
    Image1->setScaledContents(true);
    // The logo is looked up in the resource module named "calcs", not in the running program's own
    // resources.
    Image1->SetPicture(
        Vcl::ResourcePicture(Platform::FindResourceModule(QStringLiteral("calcs")), QStringLiteral("IDB_CALCS_LOGO")));
    upper->addWidget(Image1, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    upper->addLayout(texts, 1);
    LTitle = AboutLabel(this, "LTitle", texts);
    SetCalcFont(LTitle, "Arial", 20, true);
    LVersion = AboutLabel(this, "LVersion", texts);
    LCopyright = AboutLabel(this, "LCopyright", texts);
    LCopyright->setWordWrap(false);
    LWebsite = AboutLabel(this, "LWebsite", texts);
    LWebsite->SetCaption(CalcWebSite());
    MakeCalcLink(LWebsite);
    LWebsite->OnClick = [this](Vcl::TComponent*) { LWebsiteClick(); };
    texts->addStretch();
    Bevel1 = CalcBevelLine(this, this);
    outer->addWidget(Bevel1);
    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addStretch();
    BLicence = CalcButton(this, this, "BLicence", QStringLiteral("Licencja..."));
    BLicence->setVisible(false);
    buttons->addWidget(BLicence);
    BClose = CalcButton(this, this, "BClose", QStringLiteral("Zamknij"));
    buttons->addWidget(BClose);
    // As a VCL cancel button, it is also triggered by Esc.
    SetCancelButton(BClose);
    connect(BLicence, &QPushButton::clicked, this, [this] { BLicenceClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    TMyApplication* app = MyApp();
    LVersion->SetCaption(app->GetProductName() + u' ' + app->GetFileVersion());
    LCopyright->SetCaption(app->GetCopyright());
    BLicence->setVisible(true);
    LTitle->SetCaption(QStringLiteral("Morvane Kalkulatory 2018"));
    resize(400, 240);
}

void TAboutWnd::LWebsiteClick()
{
    // A browser that does not open passes silently; the link is marked visited all the same.
    OpenLinkOutside(MyApp()->MyWWW());
    SetCalcTextColour(LWebsite, Vcl::clPurple);
}

void TAboutWnd::BLicenceClick()
{
    // Uses the program-wide terms window when there is one. Otherwise a temporary is made with
    // this box as its parent; it lives until ShowModal returns, at the end of the statement.
    if (LicenceWnd)
        LicenceWnd->ShowModal();
    else
        TLicenceWnd(nullptr, this).ShowModal();
}

void TAboutWnd::BCloseClick()
{
    close();
}

} // namespace Calcshell
