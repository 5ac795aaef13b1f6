// The main window's payroll command over the real start-up: enabled once the payroll window
// is in the program, opening it; Save writes the data file, Cancel asks and writes nothing.
#include "app/payrollcommands.h"
#include "shelltest.h"

#include "ledger/windows/payrollwnd.h"
#include "platform/vcl/stdctrls.h"

#include <QFileInfo>

namespace {

class PayrollCommands : public TShellTest {};

TEST_F(PayrollCommands, ThePayrollCommandOpensItsWindowAndSaveWritesTheDataFile)
{
    Start();
    EXPECT_FALSE(wnd->FindAction(QStringLiteral("APayroll"))->Enabled());
    UsePayrollCommands();
    wnd->UpdateCommands();
    ASSERT_TRUE(wnd->FindAction(QStringLiteral("APayroll"))->Enabled());
    QFile::remove(DataFileName());
    dialogs.Handlers[QStringLiteral("PayrollWnd")] = [](Vcl::TForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Lista płac"));
        static_cast<TPayrollWnd&>(form).BSave->click();
    };
    RunCommand("APayroll");
    EXPECT_TRUE(QFileInfo::exists(DataFileName()));
    QFile::remove(DataFileName());
    dialogs.Handlers[QStringLiteral("PayrollWnd")] = [](Vcl::TForm& form) {
        static_cast<TPayrollWnd&>(form).BCancel->click();
    };
    RunCommand("APayroll");
    // Nothing was changed: asked all the same.
    EXPECT_EQ(dialogs.Texts, QStringList({QStringLiteral("Na pewno odrzucić zmiany?")}));
    EXPECT_FALSE(QFileInfo::exists(DataFileName()));
}

} // namespace
