// The entry templates reached through qm's main window: added, listed, cloned, and the list's
// two views.
#include "app/entrywindows.h"
#include "shelltest.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/numbers.h"
#include "gui/framework/xdi.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/bookitemtemplateslistwnd.h"
#include "ledger/windows/bookitemtemplatewnd.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

namespace {

// Drives the entry-template list and its editor from the main window's command, with modal windows
// answered by handlers stored under the form's name. SetUp starts the program, registers the entry
// windows and then refreshes the commands, in that order, so that the command is enabled by the
// time a test runs it. A test sets the list's handler and, from within it, the editor's handler
// just before the step that opens the editor. What the list shows is read back column by column.
class EntryWindowsShellTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
        UseEntryWindows();
        wnd->UpdateCommands();
    }
    // The editor of the template fills in a name and an amount and saves.
    void SaveTemplateAs(const QString& name, const QString& amount)
    {
        // Captures by value, since the handler runs after this method has returned and the two
        // strings came in as references.
        dialogs.Handlers[QStringLiteral("BookItemTemplateWnd")] = [=](Vcl::TForm& form) {
            auto& editor = static_cast<TBookItemTemplateWnd&>(form);
            editor.ETemplateName->setText(name);
            // An empty amount leaves the field as the editor opened it; for the clone that is the
            // copied 1500.1234, which the test then reads from both rows.
            if (!amount.isEmpty())
                editor.EAmount->setText(amount);
            ShellTestClick(editor.BSave);
        };
    }
    // The column texts of the list's rows for one column.
    static QStringList Column(TBookItemTemplatesListWnd& list, int column)
    {
        QStringList texts;
        for (int r = 0; r < list.SelectResultFrame->GetRowCount(); ++r)
            texts << list.SelectResultFrame->GetRow(r)->FieldBySymbol(column)->GetValue();
        return texts;
    }
};

TEST_F(EntryWindowsShellTest, TemplatesAreAddedAndClonedThroughTheList)
{
    ASSERT_TRUE(wnd->FindAction(QStringLiteral("ABookItemTemplates"))->Enabled());
    QStringList captions;
    // Starts as true, so the check at the end fails if the handler did not get as far as reading
    // the action's state.
    bool cloneWithTwoSelected = true;
    dialogs.Handlers[QStringLiteral("BookItemTemplatesListWnd")] = [&](Vcl::TForm& form) {
        auto& list = static_cast<TBookItemTemplatesListWnd&>(form);
        captions << list.Caption();
        SaveTemplateAs(QStringLiteral("Czynsz za lokal"), QStringLiteral("1 500,1234"));
        ShellTestClick(list.BAdd);
        captions << list.Caption();
        list.SelectResultFrame->SelectOnlyRowAt(0);
        // An ASSERT that fails here leaves the lambda, not the test: the checks after RunCommand
        // still run.
        ASSERT_TRUE(list.AClone->Enabled());
        SaveTemplateAs(QStringLiteral("Czynsz za garaż"), QString());
        list.AClone->Execute();
        captions << list.Caption();
        EXPECT_EQ(Column(list, 742), (QStringList{QStringLiteral("Czynsz za lokal"), QStringLiteral("Czynsz za garaż")}));
        for (const QString& amount : Column(list, 237))
            EXPECT_EQ(DBStrToFloat(amount), 1500.1234) << "four decimals, the clone's too";
        list.SelectResultFrame->SelectAll();
        list.UpdateActionStates();
        cloneWithTwoSelected = list.AClone->Enabled();
        EXPECT_FALSE(list.SelectResultFrame->HiddenColumns.Contains(237)) << "the simple view shows amounts";
        EXPECT_TRUE(list.PFilters->isVisibleTo(&list));
        Screenshot(&list, "bookitemtemplateslistwnd.png");
        ShellTestClick(list.BClose);
    };
    RunCommand("ABookItemTemplates");
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Szablony wpisów do księgi przychodów i rozchodów (łącznie: 0 / widoczne: 0)"),
                           QStringLiteral("Szablony wpisów do księgi przychodów i rozchodów (łącznie: 1 / widoczne: 1)"),
                           QStringLiteral("Szablony wpisów do księgi przychodów i rozchodów (łącznie: 2 / widoczne: 2)")}));
    EXPECT_FALSE(cloneWithTwoSelected);
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'|').toStdString();
}

TEST_F(EntryWindowsShellTest, TheAdvancedViewShowsNoAmountsAndNoFiltersPanel)
{
    // In the advanced view the list is a form held by the XDI and stays open when the command
    // returns, so it is looked up there and not met in a dialog handler.
    GetXDI()->SetMode(1);
    RunCommand("ABookItemTemplates");
    ASSERT_EQ(GetXDI()->FormCount(), 1u);
    auto* list = dynamic_cast<TBookItemTemplatesListWnd*>(GetXDI()->Forms(0)->Form);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->SelectResultFrame->HiddenColumns.Contains(237));
    EXPECT_FALSE(list->PFilters->isVisibleTo(list));
    EXPECT_TRUE(GetXDI()->CloseAll());
    // The XDI is reached through a global call and not made by the fixture, so the simple view is
    // put back once the list is closed.
    GetXDI()->SetMode(0);
}

} // namespace
