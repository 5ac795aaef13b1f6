#include "calculators/shell/calcwindows.h"

#include "calculators/shell/aboutform.h"
#include "calculators/shell/licenceform.h"
#include "foundation/windows/calendarwnd.h"

namespace Calcshell {

TCalendarWnd* CalendarWnd = nullptr;

void SetMainWindowBorder(Vcl::TForm& window, Vcl::TFormBorderStyle border)
{
    window.SetBorderStyle(border);
    window.SetBorderIcons(Vcl::biSystemMenu | Vcl::biMinimize);
}

void CreateAboutWnd(TBaseForm* mainWindow)
{
    AboutWnd = new TAboutWnd(nullptr, mainWindow);
    // A program that creates the terms window first still opens it over the about box.
    if (LicenceWnd)
        LicenceWnd->SetPopupParent(AboutWnd);
}

void CreateLicenceWnd(TBaseForm* mainWindow)
{
    LicenceWnd = new TLicenceWnd(nullptr, AboutWnd ? static_cast<QWidget*>(AboutWnd) : mainWindow);
}

void CreateCalendarWnd(TBaseForm* mainWindow)
{
    CalendarWnd = new TCalendarWnd(nullptr, mainWindow);
}

} // namespace Calcshell
