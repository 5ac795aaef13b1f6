#include "app/appsettingswnd.h"

#include "app/mainwndwindows.h"
#include "app/settingspagebook.h"
#include "app/settingspagecompany.h"
#include "app/settingspagedatabase.h"
#include "app/settingspagedeclarations.h"
#include "app/settingspagedocuments.h"
#include "app/settingspagefv.h"
#include "app/settingspagerecords.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/model/documentservices.h"
#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"

#include <QHeaderView>

VCL_DEFINE_CLASS(TAppSettingsWnd, TAppSettingsWndBase::StaticClass())

TAppSettingsWnd::TAppSettingsWnd(Vcl::TComponent* owner, QWidget* parent) : TAppSettingsWndBase(owner, parent)
{
    SetName(QStringLiteral("AppSettingsWnd"));
    SetCaption(QDX_LngStrW("APPSETTINGSWND", "AppSettingsWnd"));
    SetClientSize(602, 722);
    // The page list and the panels as this dialog lays them out over the base's: the list 174
    // wide with its one column 163, the title bar 24 high over a content panel of 645.
    PagesList->setFixedWidth(174);
    TitlePanel->setFixedHeight(24);
    InitPages();
    PagesList->header()->resizeSection(0, 163);
}

void TAppSettingsWnd::CreatePages()
{
    AddPage(SettingsPageCompany() = new TSettingsPageCompany(ContentPanel), true);
    AddPage(SettingsPageBook() = new TSettingsPageBook(ContentPanel));
    AddPage(SettingsPageDocuments() = new TSettingsPageDocuments(ContentPanel));
    AddPage(SettingsPageDeclarations() = new TSettingsPageDeclarations(ContentPanel));
    AddPage(SettingsPageRecords() = new TSettingsPageRecords(ContentPanel));
    AddPage(SettingsPageDatabase() = new TSettingsPageDatabase(ContentPanel));
    AddPage(SettingsPageFv() = new TSettingsPageFv(ContentPanel));
}

TAppSettingsWnd* AppSettingsWnd()
{
    return WindowMadeOnFirstUse<TAppSettingsWnd>();
}

void UseAppSettingsWnd()
{
    TMainWndWindows& w = MainWndWindows();
    w.ShowSettings = [](QWidget* owner) { return Vcl::ShowModalOver(*AppSettingsWnd(), owner) == Vcl::mrOk; };
    w.SettingsToCompany = [](Qmdataspace::TCompany& company) { SettingsToCompany(Settings(), &company); };
}
