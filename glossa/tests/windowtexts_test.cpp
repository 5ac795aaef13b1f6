#include "foundation/windows/baseform.h"
#include "foundation/windows/editmenu.h"
#include "glossa/languageshell.h"
#include "glossa/shellloader.h"
#include "glossa/shelltable.h"
#include "glossa/windowtexts.h"
#include "platform/os/resources.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Guiglossa;

namespace {

const QByteArray kWindowTextsData = QByteArray(QM_TEST_DATA_DIR);

// A window of the program as the company editor builds it.
class TEditCompanyWnd : public TBaseForm {
    VCL_CLASS(TEditCompanyWnd)
public:
    explicit TEditCompanyWnd(Vcl::TComponent* owner) : TBaseForm(owner)
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{LName, EName, CBKind, LVPartners, LPercent, BOK, BCancel, Frame})
            layout->addWidget(w);
        LName->SetName("LName");
        EName->SetName("EName");
        CBKind->SetName("CBKind");
        CBKind->addItems({"one", "two", "three"});
        CBKind->SetItemIndex(2);
        LVPartners->SetName("LVPartners");
        LVPartners->SetColumns({"c1", "c2"});
        LPercent->SetName("LPercent");
        BOK->SetName("BOK");
        BCancel->SetName("BCancel");
        Frame->SetName("CompanyFrame");
        FrameLabel->SetName("LFrameLabel");
        MICopy->SetName("MICopy");
        MIDelete->SetName("MIDelete");
        MIDelete->SetCaption("Usuń");
    }
    void OnBeforeShellLoad() override { calls.push_back("before:" + BOK->text().toStdString()); }
    void OnShellLoaded() override { calls.push_back("after:" + BOK->text().toStdString()); }

    Vcl::TLabel* LName = new Vcl::TLabel(this);
    Vcl::TEdit* EName = new Vcl::TEdit(this);
    Vcl::TComboBox* CBKind = new Vcl::TComboBox(this);
    Vcl::TListView* LVPartners = new Vcl::TListView(this);
    Vcl::TLabel* LPercent = new Vcl::TLabel(this);
    Vcl::TButton* BOK = new Vcl::TButton(this);
    Vcl::TButton* BCancel = new Vcl::TButton(this);
    Vcl::TFrame* Frame = new Vcl::TFrame(this);
    Vcl::TLabel* FrameLabel = new Vcl::TLabel(Frame); // owned by the frame, not the window
    Vcl::TPopupMenu* Menu = new Vcl::TPopupMenu(this);
    Vcl::TMenuItem* MICopy = new Vcl::TMenuItem(this, Menu);
    Vcl::TMenuItem* MIDelete = new Vcl::TMenuItem(this, Menu);
    std::vector<std::string> calls;
};
VCL_DEFINE_CLASS(TEditCompanyWnd, TBaseForm::StaticClass())

// A window that does not descend from the base window.
class TPlainWnd : public Vcl::TForm {
    VCL_CLASS(TPlainWnd)
public:
    explicit TPlainWnd(Vcl::TComponent* owner) : Vcl::TForm(owner) {}
};
VCL_DEFINE_CLASS(TPlainWnd, Vcl::TForm::StaticClass())

struct WindowTextsTest : ::testing::Test {
    void SetUp() override
    {
        FreeAllShells();
        const AfterLoadStep step = SetAfterLoadStep(nullptr);
        ASSERT_TRUE(LoadShellFromFile(ActiveShell(), kWindowTextsData + "/windows.lng"));
        SetAfterLoadStep(step);
    }
    void TearDown() override { FreeAllShells(); }
};

} // namespace

TEST_F(WindowTextsTest, FormTakesItsTextsFromItsSection)
{
    TEditCompanyWnd wnd(nullptr);
    wnd.show();
    ASSERT_EQ(wnd.Name(), "EditCompanyWnd");
    EXPECT_TRUE(UpdateForm(ActiveShell(), &wnd));
    EXPECT_EQ(wnd.windowTitle(), "Firma");
    EXPECT_EQ(wnd.LName->text(), "Nazwa firmy (lub inny jej opis):"); // own line beats the included one
    EXPECT_EQ(wnd.BOK->text(), "OK");
    EXPECT_EQ(wnd.BCancel->text(), "Anuluj");
    EXPECT_EQ(wnd.EName->toolTip(), QString::fromUtf8("Wpisz nazwę firmy"));
    EXPECT_EQ(wnd.EName->text(), "");
    EXPECT_EQ(wnd.LPercent->text(), "Stawka 50% i 100%");
    EXPECT_EQ(wnd.FrameLabel->text(), "Z ramki"); // through "$include"
    EXPECT_EQ(wnd.MICopy->Caption(), "&Kopiuj");
    EXPECT_EQ(wnd.MIDelete->Caption(), QString::fromUtf8("Usuń")); // '@' has no effect on a menu item
    // A combo box of three items with a two-item list keeps its third item and its selection.
    EXPECT_EQ(wnd.CBKind->itemText(0), "Osoba fizyczna");
    EXPECT_EQ(wnd.CBKind->itemText(1), QString::fromUtf8("Spółka"));
    EXPECT_EQ(wnd.CBKind->itemText(2), "three");
    EXPECT_EQ(wnd.CBKind->currentIndex(), 2);
    // A list view of two columns takes two of three captions.
    EXPECT_EQ(wnd.LVPartners->ColumnCount(), 2);
    EXPECT_EQ(wnd.LVPartners->ColumnCaption(0), "Nazwa");
    EXPECT_EQ(wnd.LVPartners->ColumnCaption(1), "NIP");
    // The hooks ran once each, around the work.
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"before:", "after:OK"}));
}

TEST_F(WindowTextsTest, OtherWindowsAreLeftAlone)
{
    TPlainWnd plain(nullptr);
    plain.setWindowTitle("unchanged");
    EXPECT_FALSE(UpdateForm(ActiveShell(), &plain));
    EXPECT_EQ(plain.windowTitle(), "unchanged");

    TEditCompanyWnd renamed(nullptr);
    renamed.SetName("NoSuchWnd");
    EXPECT_FALSE(UpdateForm(ActiveShell(), &renamed));
    EXPECT_TRUE(renamed.calls.empty());
}

TEST_F(WindowTextsTest, LoadsUpdateTheApplicationsWindows)
{
    auto* wnd = new TEditCompanyWnd(Vcl::Application());
    auto* plain = new TPlainWnd(Vcl::Application());
    auto* menu = new TEditMenu(Vcl::Application());
    ASSERT_TRUE(LoadShellFromFile(ActiveShell(), kWindowTextsData + "/windows.lng"));
    EXPECT_EQ(wnd->windowTitle(), "Firma");
    EXPECT_EQ(wnd->calls.size(), 2u);
    EXPECT_EQ(plain->windowTitle(), "");
    EXPECT_EQ(UpdateAllForms(ActiveShell()), Vcl::Application()->ComponentCount());
    EXPECT_EQ(wnd->calls.size(), 4u);
    delete menu;
    delete plain;
    delete wnd;
}

TEST_F(WindowTextsTest, TagTextsComeFromStringResources)
{
    SetResourceModule(Platform::FindResourceModule(QStringLiteral("glossatest")));
    TEditCompanyWnd wnd(nullptr);
    wnd.LName->setText("label");
    wnd.BOK->SetTag(31001);
    wnd.FrameLabel->SetTag(31001);
    ApplyTagTexts(&wnd);
    EXPECT_EQ(wnd.LName->text(), "label");
    EXPECT_EQ(wnd.BOK->text(), "Przycisk z zasobu");
    EXPECT_EQ(wnd.FrameLabel->text(), "Przycisk z zasobu");
    EXPECT_TRUE(wnd.calls.empty());
}

TEST(IsOfType, ExactNamesAlongTheChain)
{
    TEditCompanyWnd wnd(nullptr);
    Vcl::TSaveDialog save;
    Vcl::TToolButton tool;
    const struct {
        const Vcl::TComponent* object;
        const char* cls;
        bool result;
    } cases[] = {
        {&wnd, "TEditCompanyWnd", true}, {&wnd, "TBaseForm", true},   {&wnd, "TForm", true},
        {&wnd, "TWinControl", true},     {&wnd, "TComponent", true},  {&wnd, "TObject", true},
        {&wnd, "tbaseform", false},      {&wnd, "TEditMenu", false},  {&save, "TOpenDialog", true},
        {&save, "TControl", false},      {&tool, "TControl", true},   {&tool, "TWinControl", false},
        {wnd.CBKind, "TCustomComboBox", true}, {wnd.LName, "TGraphicControl", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        EXPECT_EQ(IsOfType(c.object, c.cls), c.result);
    }
    EXPECT_TRUE(IsOfType(&wnd, TBaseForm::StaticClass()));
}

TEST(ApplyText, TableCases)
{
    Vcl::TToolButton tool;
    tool.setText("keep");
    ApplyText(&tool, "plain");
    EXPECT_EQ(tool.text(), "keep");
    ApplyText(&tool, "@hint");
    EXPECT_EQ(tool.toolTip(), "hint");

    Vcl::TLabel label;
    label.setText("x");
    ApplyText(&label, "");
    EXPECT_EQ(label.text(), "");
    ApplyText(&label, "@");
    EXPECT_EQ(label.toolTip(), "");
    ApplyText(&label, "%%%%");
    EXPECT_EQ(label.text(), "%");

    Vcl::TComboBox combo;
    combo.addItems({"1", "2", "3"});
    combo.SetItemIndex(1);
    ApplyText(&combo, "A;B;C");
    EXPECT_EQ(combo.itemText(1), "B");
    EXPECT_EQ(combo.itemText(2), "3");
    ApplyText(&combo, "no list");
    EXPECT_EQ(combo.itemText(0), "A");
    EXPECT_EQ(combo.currentIndex(), 1);

    Vcl::TOpenDialog open;
    ApplyText(&open, "Otwórz");
    EXPECT_EQ(open.Title(), QString::fromUtf8("Otwórz"));

    Vcl::TPageControl pages;
    Vcl::TTabSheet sheet(nullptr, &pages);
    ApplyText(&sheet, "Strona");
    EXPECT_EQ(pages.tabText(0), "Strona");
}

// Any other windowed control takes the value as its window text; a component outside the
// table (an action) takes nothing, not even a hint.
TEST(ApplyText, WindowTextsAndComponentsOutsideTheTable)
{
    Vcl::TEdit edit;
    Vcl::TMemo memo;
    Vcl::TCheckBox check;
    Vcl::TPanel panel;
    const struct {
        Vcl::TWinControl* control;
        QString value;
    } cases[] = {
        {&edit, QString::fromUtf8("Nazwa firmy")},
        {&memo, QStringLiteral("pierwsza\r\ndruga")},
        {&check, QString::fromUtf8("Płatnik VAT")},
        {&panel, QStringLiteral("Suma")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        ApplyText(c.control, c.value);
        EXPECT_EQ(c.control->WindowText(), c.value);
    }
    EXPECT_EQ(memo.Lines(), (QStringList{"pierwsza", "druga"}));

    Vcl::TAction action;
    action.SetCaption(QStringLiteral("Kopiuj"));
    ApplyText(&action, QStringLiteral("Wklej"));
    ApplyText(&action, QStringLiteral("@Wklej"));
    EXPECT_EQ(action.Caption(), "Kopiuj");
}
