#include "foundation/windows/splashwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/myapplication.h"
#include "platform/os/resources.h"
#include "platform/vcl/image.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>

VCL_DEFINE_CLASS(TSplashWnd, Vcl::TForm::StaticClass())

namespace {

// The size the picture is drawn for; the window takes the picture's own size.
constexpr QSize kSplashSize(480, 300);

} // namespace

TSplashWnd::TSplashWnd(Vcl::TComponent* owner, QWidget* parent, const Platform::ResourceModule* resources)
    : Vcl::TForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsNone);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setCursor(Qt::WaitCursor);

    // The picture fills the window; the two lines lie on it, over its white lower band.
    const QPixmap picture = Vcl::ResourcePicture(
        resources ? resources : Platform::FindResourceModule(QStringLiteral("qm")), QStringLiteral("IDB_SPLASH"));
    // Without a picture the window still gets a usable size, 480 by 300.
    const QSize size = picture.isNull() ? kSplashSize : picture.size();
    setFixedSize(size);
    Image = new Vcl::TImage(this);
    Image->SetName(QStringLiteral("Image"));
    Image->setGeometry(0, 0, size.width(), size.height());
    Image->SetPicture(picture);
    // The label's parent is the picture, so it draws above it and its coordinates count from the
    // picture's corner. At 480 by 300 the lines are 408 wide, with tops at 226 and 256.
    Label1 = new Vcl::TLabel(this, Image);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(36, size.height() - 74, size.width() - 72, 22);
    Label2 = new Vcl::TLabel(this, Image);
    Label2->SetName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(36, size.height() - 44, size.width() - 72, 22);

    Label1->SetCaption(QString());
    Label2->SetCaption(QDX_LngStrW("SPLASHWND", "VersionInfo",
                                   Guiglossa::QDX_StrArgsW(MyApp()->GetCopyright(), MyApp()->GetFileVersion()), 2));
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
    // Handlers of other pending events can run inside this call, before SetLabel returns.
    QApplication::processEvents();
}
