#include "foundation/windows/splashwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/myapplication.h"
#include "platform/vcl/image.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSplashWnd, Vcl::TForm::StaticClass())

TSplashWnd::TSplashWnd(Vcl::TComponent* owner, QWidget* parent) : Vcl::TForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setCursor(Qt::WaitCursor);

    auto* layout = new QVBoxLayout(this);
    Image = new Vcl::TImage(this);
    Image->SetName(QStringLiteral("Image"));
    Image->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image, 1);
    Label1 = new Vcl::TLabel(this);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    layout->addWidget(Label1);
    Label2 = new Vcl::TLabel(this);
    Label2->SetName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    layout->addWidget(Label2);

    Label1->SetCaption(QString());
    Label2->SetCaption(QDX_LngStrW("SPLASHWND", "VersionInfo",
                                   Guiglossa::QDX_StrArgsW(MyApp()->GetCopyright(), MyApp()->GetFileVersion()), 2));
    resize(400, 260);
}

TSplashWnd::~TSplashWnd() = default;

QString TSplashWnd::GetLabel() const
{
    return Label1->Caption();
}

void TSplashWnd::SetLabel(const QString& status)
{
    Label1->SetCaption(status);
    repaint();
    QApplication::processEvents();
}
