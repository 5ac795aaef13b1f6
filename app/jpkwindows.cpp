#include "app/jpkwindows.h"

#include "app/mainwndwindows.h"
#include "jpk/windows/jpkvatgui.h"

void UseJpkWindows()
{
    TMainWndWindows& w = MainWndWindows();
    // A workflow object lives for one run of its command.
    w.RunJpkVat = [](QWidget* owner) {
        TJpkVatGui gui;
        gui.Execute(owner);
    };
    w.RunJpkPkpir = [](QWidget* owner) {
        TJpkPkpirGui gui;
        gui.Execute(owner);
    };
}
