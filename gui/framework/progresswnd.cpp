#include "gui/framework/progresswnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/progressbar.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TProgressWnd, TBaseForm::StaticClass())

TProgressWnd::TProgressWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    // In the middle of the desktop (the window's own SetPosition moves the bar).
    Vcl::TForm::SetPosition(Vcl::poDesktopCenter);
    // A tool window whose icons ask for minimise and maximise only: without the system menu
    // its title bar shows no box at all, so the window is never closed from there.
    SetBorderStyle(Vcl::bsToolWindow);
    SetBorderIcons(Vcl::biMinimize | Vcl::biMaximize);
    SetCaption(QStringLiteral("Postęp operacji"));
    setFixedSize(419, 111);

    LStatus = new Vcl::TLabel(this);
    LStatus->SetName(QStringLiteral("LStatus"));
    LStatus->setTextFormat(Qt::PlainText);
    // The status line keeps its place whatever the message: a long one is cut at its edge.
    LStatus->SetAutoSize(false);
    LStatus->setGeometry(8, 12, 401, 26);
    PBProgress = new Vcl::TProgressBar(this);
    PBProgress->SetName(QStringLiteral("PBProgress"));
    PBProgress->setGeometry(8, 40, 401, 17);
    BAbort = new Vcl::TButton(this);
    BAbort->SetName(QStringLiteral("BAbort"));
    BAbort->SetCaption(QStringLiteral("Anuluj"));
    BAbort->setGeometry(312, 72, 97, 25);
    connect(BAbort, &QPushButton::clicked, this, [this] { BAbortClick(); });
}

void TProgressWnd::SetMessage(const QString& message)
{
    LStatus->SetCaption(message);
    repaint();
}

void TProgressWnd::SetPosition(int position)
{
    PBProgress->SetPosition(position);
    repaint();
}

int TProgressWnd::GetPosition()
{
    return PBProgress->Position();
}

QString TProgressWnd::GetMessage()
{
    return LStatus->Caption();
}

void TProgressWnd::Reset()
{
    FAborted = false;
    SetPosition(0);
    SetMessage(QString());
}

void TProgressWnd::DoShow()
{
    PBProgress->SetPosition(0);
}

void TProgressWnd::BAbortClick()
{
    FAborted = true;
}

TProgressWnd* ProgressWnd()
{
    return WindowMadeOnce<TProgressWnd>();
}
