// The entry template editor and the templates pick window over qm's store.
#include "ledgerwindowstore.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectfield.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/bookitemtemplatespickwnd.h"
#include "ledger/windows/bookitemtemplatewnd.h"
#include "ledger/windows/customerframe.h"
#include "ledger/windows/vatqualificationframe.h"
#include "ledger/windows/vatsalestypeframe.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/virtuallistview.h"
#include "vat/entry/vatitemsframe.h"

#include <QTabBar>

#include <memory>

namespace {

class BookItemTemplates : public LedgerWindowStoreTest {
protected:
    void SetUp() override
    {
        LedgerWindowStoreTest::SetUp();
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
    }
    void TearDown() override
    {
        Platform::ResetRegionalSettings();
        LedgerWindowStoreTest::TearDown();
    }
    uint32_t StoreTemplate(const QString& name, bool skipVat)
    {
        Qmdataspace::TBookItemTemplate stored;
        stored.Name.SetValue(name);
        stored.GetBookItem()->Description.SetValue(name + QStringLiteral(" - opis"));
        stored.GetBookItem()->GetVatRecord()->OutsideVat.SetValue(skipVat);
        return Datacore::RequireDataServerLink().InsertObject(stored, nullptr, nullptr);
    }
};

TEST_F(BookItemTemplates, TheEditorEnablesItsControlsByTheChoicesAndNeedsAName)
{
    TBookItemTemplateWnd editor;
    Qmdataspace::TBookItemTemplate edited;
    edited.GetBookItem()->GetVatRecord()->Qualification.SetValue(1);
    editor.SuppliedObject = &edited;
    editor.ObjectId = 0;
    editor.SetMode(3);
    editor.resize(560, 480);
    EXPECT_EQ(editor.Caption(), QStringLiteral("Szablon wpisu do księgi przychodów i rozchodów"));
    EXPECT_EQ(editor.PageControl->tabBar()->tabText(3), QStringLiteral("VAT"));
    EXPECT_FALSE(editor.VatSalesTypeFrame->isEnabled()) << "domestic sales have no related sales";
    EXPECT_FALSE(editor.EResearchAndDevelopmentDescription->isEnabled());
    editor.VatQualificationFrame->SetQualification(256);
    editor.OnVatQualificationChanged(editor.VatQualificationFrame);
    EXPECT_TRUE(editor.VatSalesTypeFrame->isEnabled());
    editor.BookAccountFrame->SetAccount(9);
    editor.OnAccountChanged(editor.BookAccountFrame);
    EXPECT_TRUE(editor.EResearchAndDevelopmentDescription->isEnabled());
    editor.CBSkipVatAccounting->click();
    EXPECT_FALSE(editor.VatQualificationFrame->isEnabled());
    EXPECT_FALSE(editor.BSpecialVatQualifications->isEnabled());
    EXPECT_FALSE(editor.VatItemsFrame->isEnabled());
    EXPECT_FALSE(editor.VatSalesTypeFrame->isEnabled());
    editor.CBUndefinedCustomer->click();
    EXPECT_FALSE(editor.CustomerFrame->EName->isEnabled());

    editor.PageControl->setCurrentWidget(editor.TSVat);
    EXPECT_FALSE(editor.ControlsToObject(true));
    EXPECT_EQ(editor.PageControl->currentWidget(), editor.TSTemplate);
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Należy podać nazwę/opis szablonu."));
    editor.ETemplateName->setText(QStringLiteral("  Paliwo  "));
    editor.EAmount->setText(QStringLiteral("-3,0051"));
    editor.EResearchAndDevelopmentDescription->setText(QStringLiteral("prace B+R"));
    EXPECT_TRUE(editor.SaveObject());
    EXPECT_NE(editor.ObjectId, 0u);
    EXPECT_EQ(edited.Name.GetValue(), QStringLiteral("Paliwo"));
    EXPECT_EQ(edited.GetBookItem()->Amount.GetValue(), Currency::FromReal(-3.0051));
    EXPECT_EQ(edited.GetBookItem()->ResearchDescription.GetValue(), QStringLiteral("prace B+R"));
    EXPECT_TRUE(edited.GetBookItem()->GetVatRecord()->OutsideVat.GetValue());
    EXPECT_TRUE(edited.GetBookItem()->UndefinedCustomer.GetValue());
    EXPECT_TRUE(Saves.isEmpty()) << "a template is stored without writing the data file";
}

TEST_F(BookItemTemplates, ThePickWindowShowsFourColumnsAndAnswersThePickedId)
{
    StoreTemplate(QStringLiteral("Czynsz"), false);
    const uint32_t fuel = StoreTemplate(QStringLiteral("Paliwo"), true);
    TBookItemTemplatesPickWnd* pick = BookItemTemplatesPickWnd();
    int pickRow = -1;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        ASSERT_EQ(&form, pick);
        EXPECT_EQ(pick->Caption(), QStringLiteral("Szablony wpisów do księgi przychodów i rozchodów"));
        EXPECT_EQ(pick->SelectResultFrame->GetVisibleColumnCount(), 4);
        EXPECT_FALSE(pick->SelectResultFrame->GetMultiSelect());
        if (pickRow < 0) {
            QTest::mouseClick(pick->BCancel, Qt::LeftButton);
            return;
        }
        pick->SelectResultFrame->SelectOnlyRowAt(pickRow);
        pick->SelectResultFrame->DoSelectionChanged();
        QTest::mouseClick(pick->BPick, Qt::LeftButton);
    };
    EXPECT_EQ(PickBookItemTemplate(nullptr), 0u);
    pickRow = 1;
    EXPECT_EQ(PickBookItemTemplate(nullptr), fuel);
    // The templates skipping VAT show "n/d" as their qualification in the lists.
    TSelectRecord* row = pick->SelectResultFrame->GetRow(1);
    EXPECT_EQ(row->FieldBySymbol(895)->GetValue(), QStringLiteral("n/d"));
}

// "Wybierz" is the base pick action's button: grey while no template is selected, so a click on
// it picks nothing; a click on a row enables it, and then it picks that row's template.
TEST_F(BookItemTemplates, ThePickButtonIsGreyUntilATemplateIsSelected)
{
    StoreTemplate(QStringLiteral("Czynsz"), false);
    const uint32_t fuel = StoreTemplate(QStringLiteral("Paliwo"), false);
    TBookItemTemplatesPickWnd* pick = BookItemTemplatesPickWnd();
    dialogs.OnModal = [pick](Vcl::TForm&) {
        pick->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pick));
        EXPECT_EQ(pick->BPick->text(), QStringLiteral("Wybierz"));
        EXPECT_EQ(pick->SelectResultFrame->GetSelectedCount(), 0);
        EXPECT_FALSE(pick->BPick->isEnabled());
        Testing::ClickThroughWindow(pick->BPick);
        EXPECT_EQ(pick->ModalResult(), Vcl::mrNone);
        Vcl::TVirtualListView* rows = pick->SelectResultFrame->List;
        Testing::ClickThroughWindowAt(rows->viewport(), rows->ItemRect(1).center());
        ASSERT_EQ(pick->SelectResultFrame->GetSelectedCount(), 1);
        EXPECT_TRUE(pick->BPick->isEnabled());
        Testing::ClickThroughWindow(pick->BPick);
    };
    EXPECT_EQ(PickBookItemTemplate(nullptr), fuel);
}

TEST_F(BookItemTemplates, ThePickWindowShowsTheAmountWithTwoDecimals)
{
    Qmdataspace::TBookItemTemplate stored;
    stored.Name.SetValue(QStringLiteral("Czynsz"));
    stored.GetBookItem()->Amount.SetValue(Currency::FromRaw(12345000));
    Datacore::RequireDataServerLink().InsertObject(stored, nullptr, nullptr);
    TBookItemTemplatesPickWnd* pick = BookItemTemplatesPickWnd();
    QString shown;
    dialogs.OnModal = [&](Vcl::TForm&) {
        shown = pick->SelectResultFrame->GetRow(0)->FieldBySymbol(237)->DisplayText;
        QTest::mouseClick(pick->BCancel, Qt::LeftButton);
    };
    PickBookItemTemplate(nullptr);
    const Platform::RegionalSettings& regional = Platform::Regional();
    EXPECT_EQ(shown, QStringLiteral("1") + regional.ThousandSeparator + QStringLiteral("234") + regional.DecimalSeparator +
                         QStringLiteral("50"));
}

} // namespace
