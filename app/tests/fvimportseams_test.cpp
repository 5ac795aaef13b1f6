// The shell joins the invoice import to the book: the entries frame's import command and the
// shell's own Ordwell page in the import's settings dialog.
#include "app/bookcommands.h"
#include "app/mainwndwindows.h"
#include "app/settingspagefv.h"
#include "foundation/mysettings.h"
#include "invoices/import/fvimportwindows.h"
#include "ledger/windows/bookwindows.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <memory>

TEST(FvImportSeams, TheBookWindowsGetTheImportAndItsSettingsPage)
{
    UseBookWindows();
    EXPECT_TRUE(bool(BookWindows().ImportInvoices));
    ASSERT_TRUE(bool(FvImportWindows().MakeSettingsPage));
    std::unique_ptr<TAppSettingsFrame> page(FvImportWindows().MakeSettingsPage(nullptr, nullptr));
    auto* fv = dynamic_cast<TSettingsPageFv*>(page.get());
    ASSERT_NE(fv, nullptr);
    const QString saved = Settings()->FvDirectory();
    Settings()->SetFvDirectory(QStringLiteral("/opt/ordwell"));
    fv->LoadSettings();
    EXPECT_EQ(fv->EFvDirectory->text(), QStringLiteral("/opt/ordwell"));
    Settings()->SetFvDirectory(saved);
    BookWindows() = TBookWindows();
    FvImportWindows() = TFvImportWindows();
    MainWndWindows() = TMainWndWindows();
}
