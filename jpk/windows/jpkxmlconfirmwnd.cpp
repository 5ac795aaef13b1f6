#include "jpk/windows/jpkxmlconfirmwnd.h"

#include "foundation/fileutils.h"
#include "foundation/guiglossa.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TJpkXmlConfirmWnd, Vcl::TForm::StaticClass())

namespace {

constexpr const char* kJpkConfirmSection = "JPKXMLCONFIRMWND";

} // namespace

TJpkXmlConfirmWnd::TJpkXmlConfirmWnd(Vcl::TComponent* owner, QWidget* parent) : Vcl::TForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("JpkXmlConfirmWnd"));
    SetBorderIcons(Vcl::biSystemMenu | Vcl::biMaximize);
    SetClientSize(Vcl::ScaleFrom120Ppi(1182), Vcl::ScaleFrom120Ppi(703));
    SetConstraints({Vcl::ScaleFrom120Ppi(900), Vcl::ScaleFrom120Ppi(650), 0, 0});
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    setFont(tahoma);
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = new Vcl::TPanel(this, this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(Vcl::ScaleFrom120Ppi(57));
    // Its lower edge meets the view flat.
    Panel1->SetBevelEdges(Vcl::TPanel::beLeft | Vcl::TPanel::beTop | Vcl::TPanel::beRight);
    auto* top = new QHBoxLayout(Panel1);
    const int margin = Vcl::ScaleFrom120Ppi(8);
    top->setContentsMargins(margin, margin, margin, margin);
    Label1 = new Vcl::TLabel(this, Panel1);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // Filling the panel's height, the text stands at the top as the classic label draws it.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(arial);
    top->addWidget(Label1);
    column->addWidget(Panel1);

    Browser = new Vcl::TXmlView(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    column->addWidget(Browser, 1);

    BottomPanel = new Vcl::TPanel(this, this);
    BottomPanel->SetName(QStringLiteral("BottomPanel"));
    BottomPanel->setFixedHeight(Vcl::ScaleFrom120Ppi(55));
    // Its upper edge meets the view flat.
    BottomPanel->SetBevelEdges(Vcl::TPanel::beLeft | Vcl::TPanel::beRight | Vcl::TPanel::beBottom);
    auto* buttons = new QHBoxLayout(BottomPanel);
    BConfirm = new Vcl::TButton(this, BottomPanel);
    BConfirm->SetName(QStringLiteral("BConfirm"));
    BCancel = new Vcl::TButton(this, BottomPanel);
    BCancel->SetName(QStringLiteral("BCancel"));
    buttons->addStretch();
    for (Vcl::TButton* button : {BConfirm, BCancel}) {
        button->setFixedWidth(Vcl::ScaleFrom120Ppi(113));
        button->setFont(arial);
        // Neither is the default button: Enter in the view confirms nothing.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    column->addWidget(BottomPanel);
    setTabOrder(BConfirm, BCancel);
    SetCancelButton(BCancel);

    SetCaption(QDX_LngStrW(kJpkConfirmSection, "JpkXmlConfirmWnd"));
    ApplyControlTexts(kJpkConfirmSection, {{Label1, "Label1"}, {BConfirm, "BConfirm"}, {BCancel, "BCancel"}});

    connect(BConfirm, &QPushButton::clicked, this, [this] { BConfirmClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

void TJpkXmlConfirmWnd::Navigate(const QString& url)
{
    FUrl = url;
    Browser->Clear();
    const QUrl address(url);
    if (!address.isLocalFile())
        return;
    QFile file(address.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    Browser->SetXml(file.readAll());
}

QString TJpkXmlConfirmWnd::GetLocationUrl()
{
    return FUrl;
}

void TJpkXmlConfirmWnd::LoadXml(const TXsdLines& lines)
{
    LoadXml(lines.Text());
}

void TJpkXmlConfirmWnd::LoadXml(const QByteArray& bytes)
{
    WriteTempFile(bytes);
    // The file holds these very bytes: they are shown as given rather than read back.
    FUrl = QUrl::fromLocalFile(FTempFileName).toString();
    Browser->SetXml(bytes);
}

void TJpkXmlConfirmWnd::WriteTempFile(const QByteArray& bytes)
{
    // A new empty file of its own in the temporary folder (readable by its owner only). A
    // folder where none can be made leaves the name empty, and the writing then fails with
    // its own error, as a file that cannot be written does; the application shows it.
    const QString name = MakeTempFileName(QString(), 0);
    // An earlier file that could not be removed is left behind, as its name is replaced.
    FTempFileName = name;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw Exception(file.errorString());
    file.close();
}

void TJpkXmlConfirmWnd::RemoveTempFile()
{
    Browser->Clear();
    if (!FTempFileName.isEmpty() && Platform::FileExists(FTempFileName) && QFile::remove(FTempFileName))
        FTempFileName.clear();
}

QString TJpkXmlConfirmWnd::ShownText() const
{
    return Browser->ShownText();
}

void TJpkXmlConfirmWnd::BConfirmClick()
{
    SetModalResult(Vcl::mrOk);
}

void TJpkXmlConfirmWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TJpkXmlConfirmWnd::DoClose(Vcl::TCloseAction& action)
{
    Vcl::TForm::DoClose(action);
    RemoveTempFile();
}

TJpkXmlConfirmWnd* JpkXmlConfirmWnd()
{
    return WindowMadeOnFirstUse<TJpkXmlConfirmWnd>();
}
