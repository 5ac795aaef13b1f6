#include "foundation/windows/aboutwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/licencewnd.h"
#include "foundation/myapplication.h"
#include "foundation/windows/openurl.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/image.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TAboutWnd, TBaseForm::StaticClass())

namespace {

Vcl::TLabel* MakeLabel(TAboutWnd* owner, const char* name, QBoxLayout* layout, int pixelSize, bool bold = false)
{
    auto* label = new Vcl::TLabel(owner);
    label->SetName(QString::fromLatin1(name));
    // Plain text keeps Qt from reading a caption with angle brackets as rich text.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    layout->addWidget(label);
    return label;
}

void MakeLink(Vcl::TLabel* label)
{
    // The palette is a copy, so the change reaches the label only through setPalette.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Vcl::clBlue);
    label->setPalette(colours);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
}

// Changes the colour alone; the underline and the hand cursor set by MakeLink stay, since a
// visited link can still be clicked.
void MarkVisited(Vcl::TLabel* label)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Vcl::clPurple);
    label->setPalette(colours);
}

} // namespace

// The module is held by plain pointer and not deleted here, so it must outlive its use by the
// window. It is set in the initialiser list because the body already loads the logo from it.
TAboutWnd::TAboutWnd(Vcl::TComponent* owner, QWidget* parent, const Platform::ResourceModule* resources)
    : TBaseForm(owner, parent),
      FResources(resources ? resources : Platform::FindResourceModule(QStringLiteral("qm")))
{
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QStringLiteral("Informacje"));

    auto* outer = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    // The stretch of 1 gives spare height to this upper part, so the button panel added later
    // stays at the bottom.
    outer->addLayout(upper, 1);
    Image1 = new Vcl::TImage(this);
    Image1->SetName(QStringLiteral("Image1"));
    Image1->setFixedSize(64, 64);
    // With the fixed size, this makes the logo fill 64 by 64 pixels whatever the size of its
    // picture.
    Image1->setScaledContents(true);
    Image1->SetPicture(Vcl::ResourcePicture(FResources, QStringLiteral("IDB_ABOUT_LOGO")));
    upper->addWidget(Image1, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    upper->addLayout(texts, 1);
    LTitle = MakeLabel(this, "LTitle", texts, 20, true);
    LVersion = MakeLabel(this, "LVersion", texts, 13);
    LAuthor = MakeLabel(this, "LAuthor", texts, 13);
    texts->addSpacing(12);
    LInfo = MakeLabel(this, "LInfo", texts, 13);
    // The address shown is the language texts' (the window's section, key LWWW); a click opens
    // the application's own.
    LWWW = MakeLabel(this, "LWWW", texts, 13);
    MakeLink(LWWW);
    // A click is the label's: a press and its release over it, so a double click opens the
    // page once and a press dragged off opens nothing.
    LWWW->OnClick = [this](Vcl::TComponent*) { LWWWClick(); };
    LMail = MakeLabel(this, "LMail", texts, 13);
    LMail->SetCaption(MyApp()->MyMail());
    MakeLink(LMail);
    LMail->OnClick = [this](Vcl::TComponent*) { LMailClick(); };
    // Takes up the spare height below the labels, which would otherwise spread apart.
    texts->addStretch();

    Panel1 = new Vcl::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetBevelOuter(Vcl::TPanel::bvNone);
    outer->addWidget(Panel1);
    auto* buttons = new QHBoxLayout(Panel1);
    // The window is the owner and the panel the parent, so the button is placed by the panel's
    // layout.
    BHelp = new Vcl::TButton(this, Panel1);
    BHelp->SetName(QStringLiteral("BHelp"));
    BHelp->SetCaption(QStringLiteral("Pomoc..."));
    buttons->addWidget(BHelp);
    // The stretch keeps help at the left edge and pushes the licence and close buttons to the
    // right.
    buttons->addStretch();
    BLicence = new Vcl::TButton(this, Panel1);
    BLicence->SetName(QStringLiteral("BLicence"));
    BLicence->SetCaption(QStringLiteral("Licencja..."));
    buttons->addWidget(BLicence);
    BClose = new Vcl::TButton(this, Panel1);
    BClose->SetName(QStringLiteral("BClose"));
    BClose->SetCaption(QStringLiteral("Zamknij"));
    // No Cancel button here (the licence window has one): Esc leaves the window open.
    buttons->addWidget(BClose);

    // Passing this as the context ends the connection with the window, so the lambda cannot run on
    // a destroyed one.
    connect(BHelp, &QPushButton::clicked, this, [this] { BHelpClick(); });
    connect(BLicence, &QPushButton::clicked, this, [this] { BLicenceClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { close(); });
    resize(480, 280);
}

void TAboutWnd::DoShow()
{
    // Read here and not in the constructor, so a custom title set after construction still
    // appears; an empty one means the product name.
    LTitle->SetCaption(FCustomTitle.isEmpty() ? MyApp()->GetProductName() : FCustomTitle);
    LVersion->SetCaption(QDX_LngStrW("ABOUTWND", "LVersion", MyApp()->GetFileVersion()));
    LAuthor->SetCaption(MyApp()->GetCopyright());
    BClose->setFocus();
}

void TAboutWnd::LWWWClick()
{
    OpenLinkOutside(MyApp()->MyWWW());
    // The label turns purple once the call returns, whether or not a page appeared.
    MarkVisited(LWWW);
}

void TAboutWnd::LMailClick()
{
    QUrl mail(QStringLiteral("mailto:") + MyApp()->MyMail());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), MyApp()->Title());
    mail.setQuery(query);
    // Full encoding keeps the link valid when the title has spaces or accented letters: a subject
    // "A B" is sent as "A%20B".
    OpenLinkOutside(mail.toString(QUrl::FullyEncoded));
    MarkVisited(LMail);
}

void TAboutWnd::BHelpClick()
{
    // The two parts are joined with no separator between them, so one of them has to supply it.
    OpenFileOutside(MyApp()->GetDirectory() + MyApp()->HelpFile());
}

void TAboutWnd::BLicenceClick()
{
    // The run's one licence window, which the program makes with its other windows at
    // start-up and the application owns: the same window, at its size and with its texts, as
    // the program shows from elsewhere.
    Vcl::TApplication* application = Vcl::Application();
    for (int i = 0; i < application->ComponentCount(); ++i) {
        if (auto* licence = dynamic_cast<TLicenceWnd*>(application->Components(i))) {
            // The first match ends the search, so a single licence window is shown. If the
            // application owns none, the loop runs out and the click does nothing.
            Vcl::ShowModalOver(*licence, this);
            return;
        }
    }
}
