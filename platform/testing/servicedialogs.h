#pragma once
// The dialog service's own boxes and choosers, each opened as the program opens one: the call
// returns once the user has answered it.
#include "platform/vcl/dialogservice.h"

#include <QPrinter>
#include <QString>

#include <functional>
#include <vector>

namespace Testing {

struct TServiceDialog {
    const char* Name;
    std::function<void()> Open;
};

// A box with "OK", a question box with "Tak", "Nie" and "Anuluj", the save and the open chooser,
// and the printer set-up.
inline std::vector<TServiceDialog> ServiceDialogs()
{
    return {
        {"OK box", [] { Vcl::DialogService().MessageBox(QStringLiteral("Zapisano."), QStringLiteral("qm"), Vcl::MB_OK); }},
        {"question box",
         [] {
             Vcl::DialogService().MessageBox(QStringLiteral("Zapisać zmiany?"), QStringLiteral("qm"),
                                             Vcl::MB_YESNOCANCEL | Vcl::MB_ICONQUESTION);
         }},
        {"save chooser",
         [] {
             Vcl::TFileChoice choice;
             choice.Filter = QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
             Vcl::DialogService().ChooseSaveFile(choice);
         }},
        {"open chooser",
         [] {
             Vcl::TFileChoice choice;
             choice.Filter = QStringLiteral("Pliki CSV (*.csv)|*.csv");
             Vcl::DialogService().ChooseOpenFile(choice);
         }},
        {"printer set-up",
         [] {
             QPrinter printer;
             Vcl::DialogService().PrinterSetup(printer, nullptr);
         }},
    };
}

} // namespace Testing
