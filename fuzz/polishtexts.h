#pragma once
// What the harnesses of windows and typed text stand on, once per process: an offscreen
// application, the deliverables folder as the program folder (the libraries a window binds
// are loaded from there), and the [NUMBERS] texts of qm's Polish language file with the
// Polish regional settings: the texts that number, rate and date readers and writers use,
// answered by the number tests' stand-in for the text library.
#include "foundation/tests/numberstexts.h"
#include "platform/os/programfolder.h"

#include <QApplication>

#include <cstdlib>

namespace FuzzTexts {

inline void StartPolishApplication()
{
    static QApplication* const app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        auto* made = new QApplication(argc, argv);
        Platform::SetProgramFolder(QStringLiteral(QM_FUZZ_BIN_DIR));
        static NumbersTexts::Scope texts;
        return made;
    }();
    (void)app;
}

} // namespace FuzzTexts
