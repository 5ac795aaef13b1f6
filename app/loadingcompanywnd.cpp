/*
 * Builds a window that holds a single fixed message; showing and closing it is left to the callers
 * of LoadingCompanyWnd.
 */
#include "app/loadingcompanywnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TLoadingCompanyWnd, TBaseForm::StaticClass())

TLoadingCompanyWnd::TLoadingCompanyWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Otwieranie firmy"));
    // No close button: the window goes when the load is over.
    SetBorderIcons(0);
    SetBorderStyle(Vcl::bsDialog);
    LMessage = new Vcl::TLabel(this, this);
    LMessage->SetName(QStringLiteral("LMessage"));
    LMessage->SetCaption(QStringLiteral("Trwa wczytywanie danych i ustawień firmy. Proszę czekać..."));
    LMessage->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    // In a window of 400 by 90 these margins leave the label 352 by 42, within which it centres
    // its text; a longer message needs a larger size below.
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(LMessage);
    resize(400, 90);
}

TLoadingCompanyWnd* LoadingCompanyWnd()
{
    return WindowMadeOnce<TLoadingCompanyWnd>();
}
