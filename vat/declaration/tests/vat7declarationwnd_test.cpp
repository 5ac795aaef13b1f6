// The declaration windows of the four editions over declarations computed from books: what
// the pages show, typing into the boxes, the print checks and the signer kept after output.
#include "vat7test.h"

#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "ledger/model/company.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v17.h"
#include "ledger/model/vat7database.h"
#include "gui/framework/tests/dateframeparts.h"
#include "ledger/windows/companyframe.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/scrollbarlook.h"
#include "platform/testing/updownplace.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "vat/declaration/vat7amountsframe.h"
#include "vat/declaration/vat7declarationwnd.h"
#include "vat/declaration/vat7inputtaxframe.h"
#include "vat/declaration/vat7otherdataframe.h"
#include "vat/declaration/vat7othersframe.h"
#include "vat/declaration/vat7outputtaxframe.h"
#include "vat/declaration/vat7payabletaxframe.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <functional>

using namespace Vat7test;
using Qmdataspace::TVat7Edition;

namespace {

class Vat7DeclarationWndTest : public Vat7Fixture {
protected:
    void TearDown() override
    {
        if (FWindow) {
            FWindow->hide();
            FWindow->SuppliedObject = nullptr;
            FWindow->SetMode(2);
        }
        Vat7Fixture::TearDown();
    }

    // The window of the edition over the declaration, shown and active as for the user.
    TVat7DeclarationWnd& Open(TVat7Edition edition, TBasicDataObject& declaration)
    {
        FWindow = Vat7WndOf(edition);
        FWindow->SuppliedObject = &declaration;
        FWindow->SetMode(2);
        FWindow->show();
        // The run's window was shown by an earlier test: its hiding is settled first.
        QApplication::processEvents();
        FWindow->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FWindow));
        if (QApplication::activeWindow() != FWindow)
            QApplication::setActiveWindow(FWindow);
        return *FWindow;
    }

    // The window of the edition over the declaration, its page of other data brought on top
    // by a click on its tab.
    TVat7OtherDataFrame& OpenOthers(TVat7Edition edition, TBasicDataObject& declaration)
    {
        TVat7DeclarationWnd& window = Open(edition, declaration);
        QTabBar* tabs = window.PageControl->tabBar();
        Testing::ClickThroughWindowAt(tabs, tabs->tabRect(window.PageControl->indexOf(window.TSOthers)).center());
        return *window.OthersFrame;
    }

    // An empty declaration of the edition.
    static std::unique_ptr<TBasicDataObject> NewDeclaration(TVat7Edition edition)
    {
        switch (edition) {
        case TVat7Edition::First: return std::make_unique<Qmdataspace::TVat7>();
        case TVat7Edition::V15: return std::make_unique<Qmdataspace::TVat7_v15>();
        case TVat7Edition::V16: return std::make_unique<Qmdataspace::TVat7_v16>();
        case TVat7Edition::V17: break;
        }
        return std::make_unique<Qmdataspace::TVat7_v17>();
    }

    // The output-tax page brought on top by a click on its tab; its scrolling area.
    static QScrollArea* ShowOutputTaxPage(TVat7DeclarationWnd& window)
    {
        QTabBar* tabs = window.PageControl->tabBar();
        int page = 0;
        while (page < window.PageControl->count() && !window.PageControl->widget(page)->isAncestorOf(window.OutputTaxFrame))
            ++page;
        EXPECT_LT(page, window.PageControl->count());
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
        QApplication::processEvents();
        return window.OutputTaxFrame->findChild<QScrollArea*>();
    }

    // Replaces the box's text as the user would, the box having the focus.
    static void Type(TVat7AmountsFrame& frame, unsigned box, const QString& text)
    {
        Vcl::TEdit* edit = frame.BoxEdit(box);
        ASSERT_NE(edit, nullptr) << box;
        QWidget* page = frame.parentWidget();
        auto* pages = qobject_cast<QTabWidget*>(page ? page->parentWidget()->parentWidget() : nullptr);
        if (pages)
            pages->setCurrentWidget(page);
        edit->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(edit->hasFocus()) << box;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static QString Text(TVat7AmountsFrame& frame, unsigned box) { return frame.BoxEdit(box)->text(); }

    // The version-17 month of the fixture book: sales at several rates and qualifications and
    // purchases, computed as the creation command does.
    void ComputeFixtureBook(Qmdataspace::TVat7_v17& declaration)
    {
        using namespace Qmdataspace;
        TBook& book = AddBook(2017);
        const TDateTime day = EncodeDate(2017, 3, 10);
        // Two lines of 100.40 make 201 once summed; rounded one by one they would make 200.
        AddEntry(book, 3, day, vqKraj, {{23, "100.40", "23.09"}, {23, "100.40", "23.09"}});
        AddEntry(book, 3, day, vqKraj, {{8, "50.00", "4.00"}, {5, "10.49", "0.52"}});
        AddEntry(book, 3, day, vqKraj, {{0, "300.00", "0"}}, 1);
        AddEntry(book, 3, day, vqKraj, {{-1, "70.00", "0"}});
        AddEntry(book, 3, day, vqWdt, {{0, "400.00", "0"}});
        AddEntry(book, 3, day, vqWnt, {{23, "1000.00", "230.00"}});
        AddEntry(book, 3, day, vqNabyciePozostale, {{23, "200.00", "46.00"}});
        AddEntry(book, 3, day, vqNabycieSt, {{23, "500.00", "115.00"}});
        // Outside the period: not counted.
        AddEntry(book, 4, EncodeDate(2017, 4, 1), vqKraj, {{23, "999.00", "229.77"}});
        declaration.CalculateFromBooks(EncodeDate(2017, 3, 1), EncodeDate(2017, 3, 31), Books);
    }

    TVat7DeclarationWnd* FWindow = nullptr;
};

TEST_F(Vat7DeclarationWndTest, EachEditionsPagesHoldTheBoxesOfItsForm)
{
    // Box numbers of the form, editable and derived, page by page.
    const struct {
        TVat7Edition Edition;
        unsigned OutputFirst, OutputLast, InputFirst, InputLast, PayableFirst;
        const char* Caption;
        int TypeId;
    } cases[] = {
        {TVat7Edition::First, 20, 46, 47, 55, 56, "Deklaracja VAT-7 / VAT-7K", 31},
        {TVat7Edition::V15, 10, 39, 40, 48, 49, "Deklaracja VAT-7 / VAT-7K", 53},
        {TVat7Edition::V16, 10, 40, 41, 49, 50, "Deklaracja VAT-7 / VAT-7K", 55},
        {TVat7Edition::V17, 10, 41, 42, 51, 52, "Deklaracja VAT-7 / VAT-7K", 57},
    };
    for (const auto& c : cases) {
        TVat7DeclarationWnd* window = Vat7WndOf(c.Edition);
        SCOPED_TRACE(window->Name().toStdString());
        std::vector<unsigned> output, input, payable;
        for (unsigned box = c.OutputFirst; box <= c.OutputLast; ++box)
            output.push_back(box);
        for (unsigned box = c.InputFirst; box <= c.InputLast; ++box)
            input.push_back(box);
        for (unsigned box = c.PayableFirst; box < c.PayableFirst + 10; ++box)
            payable.push_back(box);
        std::vector<unsigned> shownOutput = window->OutputTaxFrame->Boxes();
        std::sort(shownOutput.begin(), shownOutput.end());
        EXPECT_EQ(shownOutput, output);
        std::vector<unsigned> shownInput = window->InputTaxFrame->Boxes();
        std::sort(shownInput.begin(), shownInput.end());
        EXPECT_EQ(shownInput, input);
        EXPECT_EQ(window->PayableTaxFrame->Boxes(), payable);
        EXPECT_EQ(window->BaseCaption, QString::fromUtf8(c.Caption));
        EXPECT_EQ(window->ObjectType, c.TypeId);
        EXPECT_EQ(window->PageControl->count(), 5);
        EXPECT_EQ(window->PageControl->tabText(0), QStringLiteral("Podatnik"));
        EXPECT_EQ(window->PageControl->tabText(3), QStringLiteral("Zobowiązanie podatkowe"));
        EXPECT_EQ(window->BCancel->text(), QStringLiteral("Zamknij"));
        EXPECT_FALSE(window->BSave->isVisibleTo(window));
        EXPECT_EQ(window->CompanyFrame->LZip->text(), QStringLiteral("Kod pocztowy:"));
        EXPECT_EQ(window->CompanyFrame->RBPartnership->text(), QStringLiteral("Podatnik niebędący osobą fizyczną"));
        // The derived boxes cannot be typed in.
        EXPECT_TRUE(window->OutputTaxFrame->BoxEdit(c.OutputLast)->isReadOnly());
        EXPECT_TRUE(window->InputTaxFrame->BoxEdit(c.InputLast)->isReadOnly());
        EXPECT_TRUE(window->PayableTaxFrame->BoxEdit(c.PayableFirst + 2)->isReadOnly());
        EXPECT_FALSE(window->PayableTaxFrame->BoxEdit(c.PayableFirst + 3)->isReadOnly());
    }
    // The captions that differ between the editions.
    auto caption = [](TVat7Edition edition, const char* name) {
        for (QLabel* child : Vat7WndOf(edition)->OutputTaxFrame->findChildren<QLabel*>())
            if (auto* label = dynamic_cast<Vcl::TLabel*>(child); label && label->Name() == QLatin1String(name))
                return label->text();
        return QString();
    };
    EXPECT_TRUE(caption(TVat7Edition::V17, "LRow4").endsWith(QStringLiteral("stawką 5%")));
    EXPECT_TRUE(caption(TVat7Edition::V16, "LRow4").endsWith(QStringLiteral("stawką 5%")));
    EXPECT_TRUE(caption(TVat7Edition::V15, "LRow4").endsWith(QStringLiteral("stawką 3% albo 5%")));
    EXPECT_TRUE(caption(TVat7Edition::First, "LRow4").endsWith(QStringLiteral("odpowiednio 3% albo 5%")));
    EXPECT_EQ(caption(TVat7Edition::First, "LRow11"), QStringLiteral("11. Import usług"));
    EXPECT_TRUE(caption(TVat7Edition::V15, "LRow18").startsWith(QStringLiteral("17. Kwota podatku należnego")));
    EXPECT_TRUE(caption(TVat7Edition::V17, "LRow13").contains(QStringLiteral("nabywca  zgodnie")));
    EXPECT_TRUE(caption(TVat7Edition::V16, "LRow19").isEmpty());
    EXPECT_EQ(Vat7WndOf(TVat7Edition::V17)->OthersFrame->Ticks.size(), 7u);
    EXPECT_EQ(Vat7WndOf(TVat7Edition::V16)->OthersFrame->Ticks.size(), 8u);
    EXPECT_EQ(Vat7WndOf(TVat7Edition::First)->OthersFrame->Tick(70)->text(),
              QStringLiteral("Podatnik w okresie rozliczeniowym dokonał zwiększenia podatku naliczonego na podstawie "
                             "art.89b ust.4 ustawy"));
}

template <class TFrame, class TBase = TVat7AmountsFrame>
bool Vat7FrameIs(const TBase* frame)
{
    return dynamic_cast<const TFrame*>(frame) != nullptr;
}

// Each edition's window holds the output-tax, input-tax and payable-tax frames of its own form.
// A digit typed into a box through the window system is stored into that box's column of the
// edition's data (the first and last box each page stores, around the totals the columns skip)
// and tells the window of the change once.
TEST_F(Vat7DeclarationWndTest, EachEditionsTaxPagesAreItsOwnFramesAndStoreIntoTheirColumns)
{
    using TPage = TVat7AmountsFrame* TVat7DeclarationWnd::*;
    struct TBoxColumn {
        TPage Page;
        unsigned Box, Column;
    };
    const TPage output = &TVat7DeclarationWnd::OutputTaxFrame;
    const TPage input = &TVat7DeclarationWnd::InputTaxFrame;
    const TPage payable = &TVat7DeclarationWnd::PayableTaxFrame;
    const struct {
        TVat7Edition Edition;
        const char* OutputClass;
        bool (*OutputIsOwn)(const TVat7AmountsFrame*);
        const char* InputClass;
        bool (*InputIsOwn)(const TVat7AmountsFrame*);
        const char* PayableClass;
        bool (*PayableIsOwn)(const TVat7AmountsFrame*);
        std::vector<TBoxColumn> Typed;
    } cases[] = {
        {TVat7Edition::First, "TVat7OutputTaxFrame", &Vat7FrameIs<TVat7OutputTaxFrame>, "TVat7InputTaxFrame",
         &Vat7FrameIs<TVat7InputTaxFrame>, "TVat7PayableTaxFrame", &Vat7FrameIs<TVat7PayableTaxFrame>,
         {{output, 20, 569}, {output, 44, 593}, {input, 47, 594}, {input, 54, 601}, {payable, 56, 602},
          {payable, 64, 607}}},
        {TVat7Edition::V15, "TVat7_v15OutputTaxFrame", &Vat7FrameIs<TVat7_v15OutputTaxFrame>,
         "TVat7_v15InputTaxFrame", &Vat7FrameIs<TVat7_v15InputTaxFrame>, "TVat7_v15PayableTaxFrame",
         &Vat7FrameIs<TVat7_v15PayableTaxFrame>,
         {{output, 10, 1109}, {output, 37, 1136}, {input, 40, 1137}, {input, 47, 1144}, {payable, 49, 1145},
          {payable, 57, 1150}}},
        {TVat7Edition::V16, "TVat7_v16OutputTaxFrame", &Vat7FrameIs<TVat7_v16OutputTaxFrame>,
         "TVat7_v16InputTaxFrame", &Vat7FrameIs<TVat7_v16InputTaxFrame>, "TVat7_v16PayableTaxFrame",
         &Vat7FrameIs<TVat7_v16PayableTaxFrame>,
         {{output, 10, 1209}, {output, 38, 1237}, {input, 41, 1238}, {input, 48, 1245}, {payable, 50, 1246},
          {payable, 58, 1251}}},
        {TVat7Edition::V17, "TVat7_v17OutputTaxFrame", &Vat7FrameIs<TVat7_v17OutputTaxFrame>,
         "TVat7_v17InputTaxFrame", &Vat7FrameIs<TVat7_v17InputTaxFrame>, "TVat7_v17PayableTaxFrame",
         &Vat7FrameIs<TVat7_v17PayableTaxFrame>,
         {{output, 10, 1309}, {output, 39, 1338}, {input, 42, 1339}, {input, 50, 1347}, {payable, 52, 1348},
          {payable, 60, 1353}}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TBasicDataObject> declaration = NewDeclaration(c.Edition);
        TVat7DeclarationWnd& window = Open(c.Edition, *declaration);
        SCOPED_TRACE(window.Name().toStdString());
        EXPECT_EQ(window.OutputTaxFrame->ClassName(), QLatin1String(c.OutputClass));
        EXPECT_TRUE(c.OutputIsOwn(window.OutputTaxFrame));
        EXPECT_EQ(window.InputTaxFrame->ClassName(), QLatin1String(c.InputClass));
        EXPECT_TRUE(c.InputIsOwn(window.InputTaxFrame));
        EXPECT_EQ(window.PayableTaxFrame->ClassName(), QLatin1String(c.PayableClass));
        EXPECT_TRUE(c.PayableIsOwn(window.PayableTaxFrame));
        ASSERT_NE(window.Declaration(), nullptr);
        for (const TBoxColumn& typed : c.Typed) {
            TVat7AmountsFrame* frame = window.*typed.Page;
            Vcl::TEdit* edit = frame->BoxEdit(typed.Box);
            ASSERT_NE(edit, nullptr) << typed.Box;
            auto* amount = dynamic_cast<TCurrencyProperty*>(window.Declaration()->GetPropertyByColumn(typed.Column));
            ASSERT_NE(amount, nullptr) << typed.Column;
            EXPECT_EQ(amount->GetValue(), Zl(0)) << typed.Box;
            const auto bound = frame->OnChange;
            int told = 0;
            frame->OnChange = [&](TVat7AmountsFrame* sender) {
                ++told;
                EXPECT_EQ(sender, frame);
                bound(sender);
            };
            QTabBar* tabs = window.PageControl->tabBar();
            Testing::ClickThroughWindowAt(tabs, tabs->tabRect(window.PageControl->indexOf(frame->parentWidget())).center());
            // The run's window keeps its scrolling for the tests after this one: put back below.
            QScrollBar* scroll = frame->findChild<QScrollArea*>()->verticalScrollBar();
            const int scrolled = scroll->value();
            frame->findChild<QScrollArea*>()->ensureWidgetVisible(edit);
            QApplication::processEvents();
            Testing::ClickThroughWindow(edit);
            ASSERT_TRUE(edit->hasFocus()) << typed.Box;
            Testing::KeyThroughWindow(&window, Qt::Key_A, Qt::ControlModifier);
            Testing::TypeThroughWindow(&window, QStringLiteral("7"));
            frame->OnChange = bound;
            scroll->setValue(scrolled);
            EXPECT_EQ(amount->GetValue(), Zl(7)) << typed.Box;
            EXPECT_EQ(edit->text(), QStringLiteral("7")) << typed.Box;
            EXPECT_EQ(told, 1) << typed.Box;
        }
        window.hide();
        window.SuppliedObject = nullptr;
        window.SetMode(2);
    }
}

// Each edition's window holds the other-data frame of its own form. Ticking "VAT-ZD" and then
// stepping the attachment count with the arrow key, through the window system, store into the
// columns of the edition's data and tell the window once each.
TEST_F(Vat7DeclarationWndTest, EachEditionsOtherDataPageIsItsOwnFrameAndStoresIntoItsColumns)
{
    const struct {
        TVat7Edition Edition;
        const char* Class;
        bool (*IsOwn)(const TVat7OtherDataFrame*);
        unsigned VatZdBox, VatZdColumn, CountBox, CountColumn;
    } cases[] = {
        {TVat7Edition::First, "TVat7OthersFrame", &Vat7FrameIs<TVat7OthersFrame, TVat7OtherDataFrame>, 73, 615, 74,
         616},
        {TVat7Edition::V15, "TVat7_v15OthersFrame", &Vat7FrameIs<TVat7_v15OthersFrame, TVat7OtherDataFrame>, 66, 1158,
         67, 1159},
        {TVat7Edition::V16, "TVat7_v16OthersFrame", &Vat7FrameIs<TVat7_v16OthersFrame, TVat7OtherDataFrame>, 67, 1259,
         68, 1260},
        {TVat7Edition::V17, "TVat7_v17OthersFrame", &Vat7FrameIs<TVat7_v17OthersFrame, TVat7OtherDataFrame>, 68, 1360,
         69, 1361},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TBasicDataObject> declaration = NewDeclaration(c.Edition);
        TVat7DeclarationWnd& window = Open(c.Edition, *declaration);
        SCOPED_TRACE(window.Name().toStdString());
        TVat7OtherDataFrame* others = window.OthersFrame;
        EXPECT_EQ(others->ClassName(), QLatin1String(c.Class));
        EXPECT_TRUE(c.IsOwn(others));
        ASSERT_NE(window.Declaration(), nullptr);
        ASSERT_EQ(others->Tick(c.VatZdBox), others->CBVatZd);
        EXPECT_EQ(others->EVatZdCount->Name(), QStringLiteral("EFld%1").arg(c.CountBox));
        auto* vatZd = dynamic_cast<TBooleanProperty*>(window.Declaration()->GetPropertyByColumn(c.VatZdColumn));
        ASSERT_NE(vatZd, nullptr) << c.VatZdColumn;
        auto* count = dynamic_cast<TUnsignedIntegerProperty*>(window.Declaration()->GetPropertyByColumn(c.CountColumn));
        ASSERT_NE(count, nullptr) << c.CountColumn;
        EXPECT_FALSE(vatZd->GetValue());
        const auto bound = others->OnChange;
        int told = 0;
        others->OnChange = [&](TVat7OtherDataFrame* sender) {
            ++told;
            EXPECT_EQ(sender, others);
            bound(sender);
        };
        QTabBar* tabs = window.PageControl->tabBar();
        Testing::ClickThroughWindowAt(tabs, tabs->tabRect(window.PageControl->indexOf(window.TSOthers)).center());
        // The run's window keeps its scrolling for the tests after this one: put back below.
        auto* area = others->findChild<QScrollArea*>();
        const int scrolled = area->verticalScrollBar()->value();
        area->ensureWidgetVisible(others->CBVatZd);
        QApplication::processEvents();
        Testing::ClickThroughWindowAt(others->CBVatZd, QPoint(4, others->CBVatZd->height() / 2));
        EXPECT_TRUE(vatZd->GetValue());
        EXPECT_EQ(told, 1);
        ASSERT_TRUE(others->EVatZdCount->isEnabled());
        const unsigned shown = others->EVatZdCount->text().toUInt();
        Testing::ClickThroughWindow(others->EVatZdCount);
        ASSERT_TRUE(others->EVatZdCount->hasFocus());
        Testing::KeyThroughWindow(&window, Qt::Key_Up);
        EXPECT_EQ(count->GetValue(), shown + 1);
        EXPECT_EQ(others->EVatZdCount->text(), QString::number(shown + 1));
        EXPECT_EQ(told, 2);
        // The run's window keeps the count open or closed as the last change left it: closed
        // again for the tests after this one.
        Testing::ClickThroughWindowAt(others->CBVatZd, QPoint(4, others->CBVatZd->height() / 2));
        EXPECT_FALSE(others->EVatZdCount->isEnabled());
        others->OnChange = bound;
        area->verticalScrollBar()->setValue(scrolled);
        window.hide();
        window.SuppliedObject = nullptr;
        window.SetMode(2);
    }
}

// The filling date's field is 137 x 24, lower than its calendar button.
TEST_F(Vat7DeclarationWndTest, TheFillingDatesFieldKeepsItsButtonWholeWidthAndCutsItAtItsLowerEdge)
{
    std::unique_ptr<TBasicDataObject> declaration = NewDeclaration(TVat7Edition::V17);
    TVat7OtherDataFrame* others = &OpenOthers(TVat7Edition::V17, *declaration);
    auto* area = others->findChild<QScrollArea*>();
    const int scrolled = area->verticalScrollBar()->value();
    area->ensureWidgetVisible(others->FillDateFrame);
    QApplication::processEvents();
    ExpectDateFrameLaidOut(others->FillDateFrame, QSize(137, 24));
    // The run's window keeps its scrolling for the tests after this one.
    area->verticalScrollBar()->setValue(scrolled);
}

// The attachments' count has its up-down on the field's right edge, as high as the field, the
// two within the 48 pixels the page gives the count, the label "szt." after them.
TEST_F(Vat7DeclarationWndTest, TheAttachmentCountsUpDownStandsOnTheFieldsRightEdge)
{
    std::unique_ptr<TBasicDataObject> declaration = NewDeclaration(TVat7Edition::V17);
    TVat7OtherDataFrame& others = OpenOthers(TVat7Edition::V17, *declaration);
    QApplication::processEvents();
    EXPECT_TRUE(Testing::UpDownOnItsField(others.UDVatZdCount, 48));
    EXPECT_LT(others.UDVatZdCount->geometry().right(), others.LPieces->x());
}

TEST_F(Vat7DeclarationWndTest, OnlyHeadingsAndTheOutputTotalHaveBoldCaptionsWhileBothTotalBoxesAreBold)
{
    auto label = [](TVat7AmountsFrame* frame, const char* name) -> QLabel* {
        for (QLabel* child : frame->findChildren<QLabel*>())
            if (auto* made = dynamic_cast<Vcl::TLabel*>(child); made && made->Name() == QLatin1String(name))
                return made;
        return nullptr;
    };
    const struct {
        TVat7Edition Edition;
        unsigned OutputTotal, InputTotal;
    } cases[] = {{TVat7Edition::First, 46, 55}, {TVat7Edition::V15, 39, 48}, {TVat7Edition::V16, 40, 49},
                 {TVat7Edition::V17, 41, 51}};
    for (const auto& c : cases) {
        TVat7DeclarationWnd* window = Vat7WndOf(c.Edition);
        SCOPED_TRACE(window->Name().toStdString());
        const std::pair<const char*, bool> inputCaptions[] = {
            {"LCarried", true},     {"LAcquisitions", true},      {"LDeductible", true},
            {"LSurplus", false},    {"LFixedAssets", false},       {"LTotal", false}};
        for (const auto& [name, bold] : inputCaptions) {
            QLabel* caption = label(window->InputTaxFrame, name);
            ASSERT_NE(caption, nullptr) << name;
            EXPECT_EQ(caption->font().bold(), bold) << name;
        }
        ASSERT_NE(label(window->OutputTaxFrame, "LTotal"), nullptr);
        EXPECT_TRUE(label(window->OutputTaxFrame, "LTotal")->font().bold());
        EXPECT_TRUE(window->InputTaxFrame->BoxEdit(c.InputTotal)->font().bold());
        EXPECT_TRUE(window->OutputTaxFrame->BoxEdit(c.OutputTotal)->font().bold());
        EXPECT_FALSE(window->InputTaxFrame->BoxEdit(c.InputTotal - 1)->font().bold());
    }
}

TEST_F(Vat7DeclarationWndTest, AFixtureBookFillsTheBoxesAndTotalsOfForm17)
{
    Qmdataspace::TVat7_v17 declaration;
    ComputeFixtureBook(declaration);
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    EXPECT_EQ(window.PageControl->currentWidget(), window.TSTaxpayer);
    const struct {
        unsigned Box;
        int64_t Zloty;
    } shown[] = {{10, 70}, {13, 300}, {14, 300}, {15, 10}, {16, 1}, {17, 50}, {18, 4}, {19, 201}, {20, 46},
                 {21, 400}, {23, 1000}, {24, 230}, {31, 0}, {40, 2031}, {41, 281}};
    for (const auto& s : shown)
        EXPECT_EQ(Text(*window.OutputTaxFrame, s.Box), Shown(s.Zloty)) << s.Box;
    const struct {
        unsigned Box;
        int64_t Zloty;
    } input[] = {{43, 500}, {44, 115}, {45, 1200}, {46, 276}, {51, 391}};
    for (const auto& s : input)
        EXPECT_EQ(Text(*window.InputTaxFrame, s.Box), Shown(s.Zloty)) << s.Box;
    // Input above output: nothing to pay, the excess carried forward.
    EXPECT_EQ(Text(*window.PayableTaxFrame, 54), Shown(0));
    EXPECT_EQ(Text(*window.PayableTaxFrame, 56), Shown(110));
    EXPECT_EQ(Text(*window.PayableTaxFrame, 57), Shown(0));
    EXPECT_EQ(Text(*window.PayableTaxFrame, 61), Shown(110));

    for (int page = 0; page < window.PageControl->count(); ++page) {
        window.PageControl->setCurrentIndex(page);
        QApplication::processEvents();
        Testing::SaveScreenshot(&window, QStringLiteral("vat7_v17wnd_page%1.png").arg(page + 1));
    }
}

// The declaration window keeps the dialog frame of the edit windows: the user cannot size it, and
// it offers neither a minimise nor a maximise box.
TEST_F(Vat7DeclarationWndTest, EachEditionsWindowHasADialogBorder)
{
    for (TVat7Edition edition : {TVat7Edition::First, TVat7Edition::V15, TVat7Edition::V16, TVat7Edition::V17}) {
        Qmdataspace::TVat7_v17 declaration;
        TVat7DeclarationWnd& window = Open(edition, declaration);
        EXPECT_EQ(window.BorderStyle(), Vcl::bsDialog) << int(edition);
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << int(edition);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << int(edition);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << int(edition);
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << int(edition);
        EXPECT_EQ(window.maximumSize(), window.size()) << int(edition);
        window.hide();
        window.SuppliedObject = nullptr;
        window.SetMode(2);
    }
}

TEST_F(Vat7DeclarationWndTest, APageShowingItsFirstRowsShowsItsScrollThumbAtTheTop)
{
    Qmdataspace::TVat7_v17 declaration;
    ComputeFixtureBook(declaration);
    QScrollBar* bar = ShowOutputTaxPage(Open(TVat7Edition::V17, declaration))->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0); // the page's rows do not fit
    ASSERT_EQ(bar->value(), 0);
    Testing::TDrawnThumb thumb = Testing::DrawnThumb(bar);
    EXPECT_LT(thumb.Start, 0.05);
    EXPECT_LT(thumb.End, 0.95);
}

TEST_F(Vat7DeclarationWndTest, TheOutputTaxPageScrollsATenthOfItsViewPerArrowClick)
{
    Qmdataspace::TVat7_v17 declaration;
    ComputeFixtureBook(declaration);
    QScrollArea* scroll = ShowOutputTaxPage(Open(TVat7Edition::V17, declaration));
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, Testing::AddLineArrow(bar));
    EXPECT_EQ(bar->value(), scroll->viewport()->height() / 10);
}

TEST_F(Vat7DeclarationWndTest, TheBoxesStandWhereTheFormsPagesPutThem)
{
    Qmdataspace::TVat7_v17 declaration;
    ComputeFixtureBook(declaration);
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    const struct {
        TVat7AmountsFrame* Frame;
        unsigned BaseBox, TaxBox;
        int BaseX, TaxX;
        const char* TaxOnlyCaption;
    } pages[] = {{window.OutputTaxFrame, 19, 20, 420, 586, "LRow16"},
                 {window.InputTaxFrame, 43, 44, 420, 594, "LSurplus"}};
    // The boxes do not follow the window's width: a wider window leaves them where they stand.
    const QSize designed = window.size();
    for (int width : {designed.width(), designed.width() + 300}) {
        window.SetClientSize(width, designed.height());
        ASSERT_EQ(window.width(), width);
        for (const auto& page : pages) {
            for (int i = 0; i < window.PageControl->count(); ++i)
                if (window.PageControl->widget(i)->isAncestorOf(page.Frame))
                    window.PageControl->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_EQ(page.Frame->BoxEdit(page.BaseBox)->x(), page.BaseX) << page.BaseBox << " at " << width;
            EXPECT_EQ(page.Frame->BoxEdit(page.TaxBox)->x(), page.TaxX) << page.TaxBox << " at " << width;
            EXPECT_EQ(page.Frame->BoxEdit(page.TaxBox)->width(), 137);
            QWidget* caption = nullptr;
            for (int i = 0; i < page.Frame->ComponentCount(); ++i)
                if (page.Frame->Components(i)->Name() == QLatin1String(page.TaxOnlyCaption))
                    caption = dynamic_cast<QWidget*>(page.Frame->Components(i));
            ASSERT_TRUE(caption);
            EXPECT_EQ(caption->x(), 0);
            EXPECT_EQ(caption->width(), 557) << "a row with a tax box only";
        }
    }
    window.SetClientSize(designed.width(), designed.height());
}

TEST_F(Vat7DeclarationWndTest, TypingStoresWholeZlotyAndTheTotalsFollow)
{
    Qmdataspace::TVat7_v17 declaration;
    ComputeFixtureBook(declaration);
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    const Qmdataspace::TVat7Boxes& boxes = window.Declaration()->Boxes();
    TVat7AmountsFrame& output = *window.OutputTaxFrame;

    // 1234,50 rounds half away from zero; the box keeps what was typed while it has the focus.
    Type(output, 19, QStringLiteral("1234,50"));
    EXPECT_EQ(boxes.Box(19), Zl(1235));
    EXPECT_EQ(Text(output, 19), QStringLiteral("1234,50"));
    EXPECT_EQ(Text(output, 40), Shown(2031 - 201 + 1235));
    // The other pages follow at once.
    Type(output, 18, QStringLiteral("104"));
    EXPECT_EQ(Text(output, 41), Shown(381));
    EXPECT_EQ(Text(*window.PayableTaxFrame, 56), Shown(10));
    Type(output, 38, QStringLiteral("-100"));
    EXPECT_EQ(boxes.Box(38), Zl(-100));
    EXPECT_EQ(Text(output, 41), Shown(481));
    EXPECT_EQ(Text(*window.PayableTaxFrame, 54), Shown(90));
    EXPECT_EQ(Text(*window.PayableTaxFrame, 61), Shown(0));
    // Letters are dropped; a cleared box holds 0.
    Type(output, 22, QStringLiteral("12a3"));
    EXPECT_EQ(boxes.Box(22), Zl(123));
    Type(output, 22, QString());
    EXPECT_EQ(boxes.Box(22), Zl(0));
    // "W tym" rows are not part of the base total; box 31 is.
    const QString before = Text(output, 40);
    Type(output, 12, QStringLiteral("500"));
    Type(output, 14, QStringLiteral("500"));
    EXPECT_EQ(Text(output, 40), before);
    Type(output, 31, QStringLiteral("5"));
    EXPECT_EQ(Text(output, 40), Shown(2031 - 201 + 1235 + 5));

    TVat7AmountsFrame& input = *window.InputTaxFrame;
    Type(input, 44, QStringLiteral("99,5"));
    EXPECT_EQ(boxes.Box(44), Zl(100));
    EXPECT_EQ(Text(input, 51), Shown(276 + 100));
    Type(input, 47, QStringLiteral("-250"));
    EXPECT_EQ(Text(input, 51), Shown(276 + 100 - 250));
    Type(input, 43, QStringLiteral("7000"));
    EXPECT_EQ(Text(input, 51), Shown(276 + 100 - 250));
    // Output 481 against input 126: 355 payable; the cash-register deduction lowers it.
    TVat7AmountsFrame& payable = *window.PayableTaxFrame;
    EXPECT_EQ(Text(payable, 54), Shown(355));
    Type(payable, 52, QStringLiteral("1234,5"));
    EXPECT_EQ(boxes.Box(52), Zl(1235));
    EXPECT_EQ(Text(payable, 52), QStringLiteral("1234,5"));
    EXPECT_EQ(Text(payable, 54), Shown(355 - 1235));
    // The refund total is the sum of its three boxes and may exceed the excess.
    Type(payable, 58, QStringLiteral("10"));
    Type(payable, 60, QStringLiteral("5"));
    EXPECT_EQ(Text(payable, 57), Shown(15));
    EXPECT_EQ(Text(payable, 61), Shown(-15));
    // A page loaded afresh shows what was stored.
    window.SetMode(2);
    EXPECT_EQ(Text(output, 19), Shown(1235));
}

// Two boxes whose sum leaves the money range: the total is refused with the program's
// out-of-range error, as a typed amount beyond it is, and never shown wrapped to a negative.
TEST_F(Vat7DeclarationWndTest, ATotalBeyondTheMoneyRangeIsTheOutOfRangeError)
{
    Qmdataspace::TVat7_v17 declaration;
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    TVat7AmountsFrame& output = *window.OutputTaxFrame;
    Type(output, 19, QStringLiteral("500 000 000 000 000"));
    EXPECT_EQ(Text(output, 40), Shown(500000000000000));
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    Type(output, 22, QStringLiteral("500 000 000 000 000"));
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Kwota jest poza zakresem, który program może zapisać."));
    EXPECT_FALSE(Text(output, 40).startsWith(u'-')) << Text(output, 40).toStdString();
}

// The totals are read-only edits as on the classic form: the user may click into one (to copy
// the amount) but cannot type there, and a total follows the other boxes even while it holds
// the focus.
TEST_F(Vat7DeclarationWndTest, ATotalTakesTheFocusButNotTypingAndFollowsTheBoxesWhileFocused)
{
    Qmdataspace::TVat7_v17 declaration;
    ComputeFixtureBook(declaration);
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    TVat7AmountsFrame& output = *window.OutputTaxFrame;
    window.PageControl->setCurrentWidget(window.TSOutputTax);
    QApplication::processEvents();
    const struct {
        unsigned Total;
        int64_t Shown;
    } totals[] = {{40, 2031}, {41, 281}};
    for (const auto& t : totals) {
        Vcl::TEdit* total = output.BoxEdit(t.Total);
        output.findChild<QScrollArea*>()->ensureWidgetVisible(total);
        QTest::mouseClick(total, Qt::LeftButton);
        EXPECT_TRUE(total->hasFocus()) << t.Total;
        QTest::keyClicks(total, QStringLiteral("999"));
        EXPECT_EQ(Text(output, t.Total), Shown(t.Shown)) << t.Total;
    }
    // Box 41 has the focus: a box stored by program and the frame shown again without all.
    window.Declaration()->Boxes().GetAmount(20)->SetValue(Zl(146));
    output.ObjectToControls(false);
    EXPECT_TRUE(output.BoxEdit(41)->hasFocus());
    EXPECT_EQ(Text(output, 41), Shown(381));
}

// The pages scroll, but their scrolling areas are no Tab stops: Tab from the page tabs goes to
// the page's first control, on the taxpayer's page and on a page of boxes alike.
TEST_F(Vat7DeclarationWndTest, TabFromThePageTabsGoesToThePagesFirstControl)
{
    Qmdataspace::TVat7_v17 declaration;
    ComputeFixtureBook(declaration);
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    QTabBar* tabs = window.PageControl->tabBar();
    // From "Zamknij", the last control, Tab comes round to the tabs.
    window.BCancel->setFocus(Qt::OtherFocusReason);
    Testing::KeyThroughWindow(&window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tabs);
    ASSERT_EQ(window.PageControl->currentWidget(), window.TSTaxpayer);
    Testing::KeyThroughWindow(&window, Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(window.CompanyFrame->isAncestorOf(focus)) << focus->metaObject()->className();
    // Back to the tabs, on to each next page with the arrow key, and into its first control.
    const struct {
        Vcl::TTabSheet* Page;
        QWidget* First;
    } pages[] = {{window.TSOutputTax, window.OutputTaxFrame->BoxEdit(10)},
                 {window.TSInputTax, window.InputTaxFrame->BoxEdit(42)},
                 {window.TSPayableTax, window.PayableTaxFrame->BoxEdit(52)},
                 {window.TSOthers, window.OthersFrame->Tick(62)}};
    for (const auto& page : pages) {
        Testing::KeyThroughWindow(&window, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), tabs);
        Testing::KeyThroughWindow(&window, Qt::Key_Right);
        ASSERT_EQ(window.PageControl->currentWidget(), page.Page);
        Testing::KeyThroughWindow(&window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), page.First) << page.Page->Caption().toStdString();
    }
}

// Disabling the window's controls walks the page control's sheets and the taxpayer's scroll box
// as it walks a panel: the containers stay enabled, the controls on them take the state, and a
// click on a tab still brings its page up.
TEST_F(Vat7DeclarationWndTest, DisablingTheControlsReachesThoseOnThePagesAndInTheScrollBox)
{
    Qmdataspace::TVat7_v17 declaration;
    // A window of its own: the run's window is left with its controls as its declaration sets them.
    TVat7_v17Wnd window;
    window.SuppliedObject = &declaration;
    window.SetMode(2);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* taxpayerScroll = window.TSTaxpayer->findChild<Vcl::TScrollBox*>();
    ASSERT_NE(taxpayerScroll, nullptr);
    ASSERT_TRUE(taxpayerScroll->isAncestorOf(window.CompanyFrame));
    QWidget* const containers[] = {window.PageControl, window.TSTaxpayer, taxpayerScroll, window.CompanyFrame,
                                   window.TSOutputTax, window.OutputTaxFrame};
    QWidget* const controls[] = {window.CompanyFrame->EFullName, window.CompanyFrame->EVatid,
                                 window.OutputTaxFrame->BoxEdit(10), window.OthersFrame->Tick(62), window.BCancel};
    window.SetControlsEnabled(&window, false);
    for (QWidget* container : containers)
        EXPECT_TRUE(container->isEnabled()) << container->metaObject()->className();
    for (QWidget* control : controls)
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    QTabBar* tabs = window.PageControl->tabBar();
    Testing::ClickThroughWindowAt(tabs, tabs->tabRect(window.PageControl->indexOf(window.TSOutputTax)).center());
    EXPECT_EQ(window.PageControl->currentWidget(), window.TSOutputTax);
    window.SetControlsEnabled(&window, true);
    for (QWidget* control : controls)
        EXPECT_TRUE(control->isEnabled()) << control->metaObject()->className();
}

// What the user types stays in the box while it has the focus, until the page is shown in full:
// after a change on another page, or when a declaration is loaded.
TEST_F(Vat7DeclarationWndTest, TheFocusedBoxKeepsTheTypedTextUntilThePageIsShownInFull)
{
    Qmdataspace::TVat7_v17 declaration;
    ComputeFixtureBook(declaration);
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    TVat7AmountsFrame& output = *window.OutputTaxFrame;
    const struct {
        const char* Name;
        std::function<void()> Show;
    } cases[] = {
        {"another page changed", [&window] { window.InputTaxFrame->OnChange(window.InputTaxFrame); }},
        {"the declaration loaded", [&window] { window.SetMode(2); }},
    };
    for (const auto& c : cases) {
        Type(output, 19, QStringLiteral("1234,5"));
        EXPECT_EQ(Text(output, 19), QStringLiteral("1234,5")) << c.Name;
        c.Show();
        EXPECT_TRUE(output.BoxEdit(19)->hasFocus()) << c.Name;
        EXPECT_EQ(Text(output, 19), Shown(1235)) << c.Name;
        EXPECT_EQ(Text(output, 40), Shown(2031 - 201 + 1235)) << c.Name;
    }
}

TEST_F(Vat7DeclarationWndTest, OtherDataAndTheSigner)
{
    Qmdataspace::TVat7_v17 declaration;
    declaration.GetVat7Data()->Boxes().VatZdCount().SetValue(3);
    declaration.GetVat7Data()->Boxes().FirstName().SetValue(QStringLiteral("Jan"));
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    TVat7OtherDataFrame& others = *window.OthersFrame;
    window.PageControl->setCurrentWidget(window.TSOthers);
    EXPECT_EQ(others.EFirstName->text(), QStringLiteral("Jan"));
    EXPECT_FALSE(others.EVatZdCount->isEnabled());
    QTest::mouseClick(others.CBVatZd, Qt::LeftButton, {}, QPoint(4, others.CBVatZd->height() / 2));
    EXPECT_TRUE(declaration.GetVat7Data()->Boxes().GetTick(68)->GetValue());
    EXPECT_TRUE(others.EVatZdCount->isEnabled());
    EXPECT_EQ(others.EVatZdCount->text(), QStringLiteral("3"));
    others.UDVatZdCount->UpButton()->click();
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().VatZdCount().GetValue(), 4u);
    EXPECT_EQ(others.EVatZdCount->text(), QStringLiteral("4"));
    // The arrow keys in the field step the count as the arrows do, and it is stored at once.
    others.EVatZdCount->setFocus();
    QTest::keyClick(others.EVatZdCount, Qt::Key_Up);
    EXPECT_EQ(others.EVatZdCount->text(), QStringLiteral("5"));
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().VatZdCount().GetValue(), 5u);
    QTest::keyClick(others.EVatZdCount, Qt::Key_Down);
    QTest::keyClick(others.EVatZdCount, Qt::Key_Down);
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().VatZdCount().GetValue(), 3u);
    others.UDVatZdCount->DownButton()->click();
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().VatZdCount().GetValue(), 2u);
    // Typed with blanks, stored and shown trimmed after the next change in the page.
    others.EFirstName->setText(QStringLiteral("  Anna  "));
    QTest::mouseClick(others.Tick(62), Qt::LeftButton, {}, QPoint(4, others.Tick(62)->height() / 2));
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().FirstName().AsString(), QStringLiteral("Anna"));
    EXPECT_EQ(others.EFirstName->text(), QStringLiteral("Anna"));
    // Unticking VAT-ZD closes the count and keeps it.
    QTest::mouseClick(others.CBVatZd, Qt::LeftButton, {}, QPoint(4, others.CBVatZd->height() / 2));
    EXPECT_FALSE(others.EVatZdCount->isEnabled());
    EXPECT_FALSE(others.LPieces->isEnabled());
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().VatZdCount().GetValue(), 2u);
}

// The count has no top of the window's own: the up-down stops at its classic 100, by its arrow
// and by the arrow key alike, and 100 is what is stored.
TEST_F(Vat7DeclarationWndTest, TheAttachmentCountStopsAtTheUpDownsOwnTop)
{
    Qmdataspace::TVat7_v17 declaration;
    declaration.GetVat7Data()->Boxes().VatZdCount().SetValue(99);
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    TVat7OtherDataFrame& others = *window.OthersFrame;
    window.PageControl->setCurrentWidget(window.TSOthers);
    Testing::ClickThroughWindowAt(others.CBVatZd, QPoint(4, others.CBVatZd->height() / 2));
    ASSERT_TRUE(others.EVatZdCount->isEnabled());
    EXPECT_EQ(others.EVatZdCount->text(), QStringLiteral("99"));
    Testing::ClickThroughWindow(others.UDVatZdCount->UpButton());
    Testing::ClickThroughWindow(others.UDVatZdCount->UpButton());
    EXPECT_EQ(others.EVatZdCount->text(), QStringLiteral("100"));
    Testing::ClickThroughWindow(others.EVatZdCount);
    Testing::KeyThroughWindow(&window, Qt::Key_Up);
    EXPECT_EQ(others.EVatZdCount->text(), QStringLiteral("100"));
    EXPECT_EQ(declaration.GetVat7Data()->Boxes().VatZdCount().GetValue(), 100u);
}

// The window is reused for every declaration of its edition. Showing a declaration sets its
// VAT-ZD tick without opening or closing the count: only a change made in the page does that,
// so the count stays as the last change left it.
TEST_F(Vat7DeclarationWndTest, ShowingAnotherDeclarationLeavesTheAttachmentCountAsTheLastChangeLeftIt)
{
    for (bool ticked : {true, false}) {
        Qmdataspace::TVat7_v17 first;
        first.GetVat7Data()->Boxes().GetTick(68)->SetValue(!ticked);
        TVat7DeclarationWnd& window = Open(TVat7Edition::V17, first);
        TVat7OtherDataFrame& others = *window.OthersFrame;
        window.PageControl->setCurrentWidget(window.TSOthers);
        Testing::ClickThroughWindowAt(others.CBVatZd, QPoint(4, others.CBVatZd->height() / 2));
        ASSERT_EQ(first.GetVat7Data()->Boxes().GetTick(68)->GetValue(), ticked);
        EXPECT_EQ(others.EVatZdCount->isEnabled(), ticked);
        window.hide();
        window.SuppliedObject = nullptr;
        window.SetMode(2);

        Qmdataspace::TVat7_v17 second;
        second.GetVat7Data()->Boxes().GetTick(68)->SetValue(!ticked);
        Open(TVat7Edition::V17, second);
        EXPECT_EQ(others.CBVatZd->isChecked(), !ticked);
        EXPECT_EQ(others.EVatZdCount->isEnabled(), ticked);
        EXPECT_EQ(others.UDVatZdCount->isEnabled(), ticked);
        EXPECT_EQ(others.LPieces->isEnabled(), ticked);
        window.hide();
        window.SuppliedObject = nullptr;
        window.SetMode(2);
    }
}

TEST_F(Vat7DeclarationWndTest, ASignerTypedInIsKeptWhenAnotherPageChanges)
{
    const struct {
        const char* Page;
        TVat7AmountsFrame* TVat7DeclarationWnd::*Frame;
        unsigned Box;
    } changes[] = {{"output", &TVat7DeclarationWnd::OutputTaxFrame, 19},
                   {"input", &TVat7DeclarationWnd::InputTaxFrame, 44},
                   {"payable", &TVat7DeclarationWnd::PayableTaxFrame, 52}};
    for (const auto& change : changes) {
        Qmdataspace::TVat7_v17 declaration;
        Qmdataspace::TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
        boxes.FirstName().SetValue(QStringLiteral("Jan"));
        boxes.LastName().SetValue(QStringLiteral("Kowalski"));
        boxes.Phone().SetValue(QStringLiteral("111"));
        TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
        TVat7OtherDataFrame& others = *window.OthersFrame;
        window.PageControl->setCurrentWidget(window.TSOthers);
        const struct {
            Vcl::TEdit* Edit;
            QString Typed;
        } typed[] = {{others.EFirstName, QStringLiteral("Anna")},
                     {others.ELastName, QStringLiteral("Nowak")},
                     {others.EPhone, QStringLiteral("222")}};
        for (const auto& field : typed) {
            field.Edit->setFocus();
            field.Edit->selectAll();
            QTest::keyClick(field.Edit, Qt::Key_Delete);
            QTest::keyClicks(field.Edit, field.Typed);
        }

        Type(*(window.*change.Frame), change.Box, QStringLiteral("100"));
        for (const auto& field : typed)
            EXPECT_EQ(field.Edit->text(), field.Typed) << change.Page;
        EXPECT_EQ(boxes.FirstName().AsString(), QStringLiteral("Anna")) << change.Page;
        EXPECT_EQ(boxes.LastName().AsString(), QStringLiteral("Nowak")) << change.Page;
        EXPECT_EQ(boxes.Phone().AsString(), QStringLiteral("222")) << change.Page;
        // The declaration of this pass goes: the window lets go of it first.
        window.hide();
        window.SuppliedObject = nullptr;
        window.SetMode(2);
    }
}

// "Zamknij", Esc and the close box close the declaration as it stands: no check warns, nothing
// is printed and the signer typed in does not reach the settings. (Shown here without a modal
// run, the buttons' Cancel is the result a modal run would end with.)
TEST_F(Vat7DeclarationWndTest, ZamknijEscAndTheCloseBoxCloseWithoutChecksOrStoring)
{
    const struct {
        const char* Road;
        std::function<void(TVat7DeclarationWnd&)> Close;
    } roads[] = {
        {"Zamknij", [](TVat7DeclarationWnd& window) { Testing::ClickThroughWindow(window.BCancel); }},
        {"Esc", [](TVat7DeclarationWnd& window) { Testing::KeyThroughWindow(&window, Qt::Key_Escape); }},
        {"close box", [](TVat7DeclarationWnd& window) { Testing::CloseBoxThroughWindow(&window); }},
    };
    Settings()->SetVat7FirstName(QStringLiteral("before"));
    for (const auto& road : roads) {
        Qmdataspace::TVat7_v17 declaration;
        Qmdataspace::TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
        // Box 52 above the output tax: the first print check would warn.
        boxes.GetAmount(20)->SetValue(Zl(1000));
        boxes.GetAmount(52)->SetValue(Zl(1001));
        TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
        window.PageControl->setCurrentWidget(window.TSOthers);
        window.OthersFrame->EFirstName->setFocus(Qt::TabFocusReason);
        Testing::TypeThroughWindow(&window, QStringLiteral("Anna"));
        window.SetModalResult(Vcl::mrNone);
        road.Close(window);
        if (qstrcmp(road.Road, "close box") == 0)
            EXPECT_FALSE(window.isVisible());
        else
            EXPECT_EQ(window.ModalResult(), Vcl::mrCancel) << road.Road;
        EXPECT_TRUE(dialogs.Boxes.isEmpty()) << road.Road;
        EXPECT_TRUE(Printing.Printed.isEmpty() && Printing.Previewed.isEmpty() && Printing.PdfWritten.isEmpty())
            << road.Road;
        EXPECT_EQ(Settings()->Vat7FirstName(), QStringLiteral("before")) << road.Road;
        window.SuppliedObject = nullptr;
        window.SetMode(2);
    }
}

TEST_F(Vat7DeclarationWndTest, ASettlementBoxOneZlotyAboveTheDifferenceWarns)
{
    Qmdataspace::TVat7_v17 declaration;
    Qmdataspace::TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
    boxes.GetAmount(20)->SetValue(Zl(1000));
    boxes.GetAmount(46)->SetValue(Zl(400));
    boxes.GetAmount(52)->SetValue(Zl(600));
    boxes.FirstName().SetValue(QStringLiteral("Ewa"));
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    Settings()->SetVat7FirstName(QStringLiteral("before"));
    Printing.ChosenPath = QDir::temp().filePath(QStringLiteral("vat7wnd_test.pdf"));
    QFile::remove(Printing.ChosenPath);

    // Exactly the difference: no warning, the PDF is written.
    window.BPDF->click();
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    EXPECT_EQ(Printing.PdfWritten.size(), 1);
    EXPECT_EQ(Settings()->Vat7FirstName(), QStringLiteral("Ewa"));
    QFile::remove(Printing.ChosenPath);

    // One zloty more warns; No writes nothing and keeps the settings as they were.
    Settings()->SetVat7FirstName(QStringLiteral("before"));
    window.PageControl->setCurrentWidget(window.TSPayableTax);
    Type(*window.PayableTaxFrame, 52, QStringLiteral("601"));
    dialogs.BoxAnswer = Vcl::IDNO;
    window.BPDF->click();
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral(
        "Kwota wydatkowana na zakup kas rejestrujących do odliczenia (poz. 52) nie powinna być większa niż różnica "
        "podatku należnego (poz. 41) i podatku naliczonego do odliczenia (poz. 51). Mimo to kontynuować?"));
    EXPECT_EQ(dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONWARNING | Vcl::MB_YESNO));
    EXPECT_EQ(Printing.PdfWritten.size(), 1);
    EXPECT_FALSE(QFile::exists(Printing.ChosenPath));
    EXPECT_EQ(Settings()->Vat7FirstName(), QStringLiteral("before"));
    EXPECT_EQ(window.PageControl->currentWidget(), window.TSPayableTax);

    // Yes to the warning writes the PDF with a padded signer name, kept trimmed.
    window.PageControl->setCurrentWidget(window.TSOthers);
    window.OthersFrame->EFirstName->setText(QStringLiteral("  Ewa Maria "));
    window.OthersFrame->ELastName->setText(QStringLiteral(" Nowak"));
    window.OthersFrame->EPhone->setText(QStringLiteral("600 100 200 "));
    dialogs.BoxAnswer = Vcl::IDYES;
    window.BPDF->click();
    EXPECT_EQ(dialogs.Boxes.size(), 2);
    EXPECT_EQ(Printing.PdfWritten.size(), 2);
    EXPECT_TRUE(QFile::exists(Printing.ChosenPath));
    EXPECT_EQ(Settings()->Vat7FirstName(), QStringLiteral("Ewa Maria"));
    EXPECT_EQ(Settings()->Vat7LastName(), QStringLiteral("Nowak"));
    EXPECT_EQ(Settings()->Vat7Phone(), QStringLiteral("600 100 200"));
    QFile::remove(Printing.ChosenPath);
}

// Printing that shows a preview window of the program over the declaration; the user closes
// it and the window system gives the activation back to the declaration.
class TPreviewWindowPrinting : public TFakePrintingServices {
public:
    explicit TPreviewWindowPrinting(QWidget& opener) : FOpener(opener) {}
    int PreviewDocument(const QStringList& markup, bool progress, TPrintPreviewWnd* wnd, bool precise) override
    {
        const int answer = TFakePrintingServices::PreviewDocument(markup, progress, wnd, precise);
        Vcl::TForm preview;
        preview.ShowModal();
        FOpener.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&FOpener));
        return answer;
    }

private:
    QWidget& FOpener;
};

// Message boxes that stand on the screen as the system's do: the box takes the activation
// and gives it back to the window it stood over.
class TBoxWindowDialogs : public TRecordingDialogService {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        QWidget* opener = QApplication::activeWindow();
        QWidget box;
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.hide();
        if (opener) {
            opener->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(opener));
        }
        return TRecordingDialogService::MessageBox(text, caption, flags);
    }
};

// The taxpayer page comes to the front whenever the window becomes the program's active form
// again, as when the preview closes; a warning's box gives the activation back without that,
// and answered No leaves the user on the page they were on.
TEST_F(Vat7DeclarationWndTest, ThePreviewClosingBringsTheTaxpayerPageToTheFrontAndAWarningDoesNot)
{
    Qmdataspace::TVat7_v17 declaration;
    Qmdataspace::TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
    boxes.GetAmount(20)->SetValue(Zl(1000));
    boxes.GetAmount(46)->SetValue(Zl(400));
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    TBoxWindowDialogs boxDialogs;
    int previews = 0;
    boxDialogs.OnModal = [&](Vcl::TForm& preview) {
        ++previews;
        preview.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&preview));
    };
    TPreviewWindowPrinting printing(window);

    ShowOutputTaxPage(window);
    ASSERT_EQ(window.PageControl->currentWidget(), window.TSOutputTax);
    Testing::ClickThroughWindow(window.BPreview);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printing.Previewed.size(), 1);
    EXPECT_EQ(window.PageControl->currentWidget(), window.TSTaxpayer);

    Type(*window.PayableTaxFrame, 52, QStringLiteral("601"));
    ASSERT_EQ(window.PageControl->currentWidget(), window.TSPayableTax);
    boxDialogs.BoxAnswer = Vcl::IDNO;
    Testing::ClickThroughWindow(window.BPrint);
    ASSERT_EQ(boxDialogs.Boxes.size(), 1);
    EXPECT_TRUE(printing.Printed.isEmpty());
    EXPECT_EQ(window.PageControl->currentWidget(), window.TSPayableTax);
}

// Equal output and input tax with a cash-register refund typed in: the first edition has no
// excess of input tax then, so nothing is carried forward; the later ones carry the refund.
TEST_F(Vat7DeclarationWndTest, WithEqualTotalsOnlyTheLaterEditionsCarryTheCashRegisterRefund)
{
    // Per edition, in the form's numbering: a 23% tax box, the other-acquisitions input tax
    // box, the cash-register refund, the excess, the first refund box and the amount carried
    // forward; what the excess shows, and what is carried forward after a refund of 30.
    const struct {
        TVat7Edition Edition;
        unsigned OutputTax, InputTax, CashRefund, Excess, Refund, CarryForward;
        int64_t Shown, CarriedAfterRefund;
        const char* Warning;
    } cases[] = {
        {TVat7Edition::First, 30, 52, 59, 60, 62, 65, 0, -30, "(poz. 61)"},
        {TVat7Edition::V15, 20, 44, 52, 53, 55, 58, 70, 40, nullptr},
        {TVat7Edition::V16, 20, 45, 53, 54, 56, 59, 70, 40, nullptr},
        {TVat7Edition::V17, 20, 46, 55, 56, 58, 61, 70, 40, nullptr},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TBasicDataObject> declaration = NewDeclaration(c.Edition);
        TVat7DeclarationWnd& window = Open(c.Edition, *declaration);
        SCOPED_TRACE(window.Name().toStdString());
        const unsigned offset = window.Table().ModelBoxOffset;
        Qmdataspace::TVat7Boxes& boxes = window.Declaration()->Boxes();
        boxes.GetAmount(c.OutputTax - offset)->SetValue(Zl(500));
        boxes.GetAmount(c.InputTax - offset)->SetValue(Zl(500));
        window.SetMode(2);
        TVat7AmountsFrame& payable = *window.PayableTaxFrame;
        Type(payable, c.CashRefund, QStringLiteral("70"));
        EXPECT_EQ(boxes.Box(c.CashRefund - offset), Zl(70));
        EXPECT_EQ(Text(payable, c.Excess), Shown(c.Shown));
        EXPECT_EQ(Text(payable, c.CarryForward), Shown(c.Shown));
        // A refund typed then: the first edition's window carries it forward as a debt and
        // passes its refund check only after a warning.
        Type(payable, c.Refund, QStringLiteral("30"));
        EXPECT_EQ(Text(payable, c.CarryForward), Shown(c.CarriedAfterRefund));

        // Printing compares the refund with the excess the window shows.
        dialogs.Boxes.clear();
        dialogs.BoxAnswer = Vcl::IDNO;
        Printing.Printed.clear();
        QTest::mouseClick(window.BPrint, Qt::LeftButton);
        if (c.Warning) {
            ASSERT_EQ(dialogs.Boxes.size(), 1);
            EXPECT_TRUE(dialogs.Boxes[0].Text.contains(QString::fromLatin1(c.Warning)));
            EXPECT_TRUE(Printing.Printed.isEmpty());
        } else {
            EXPECT_TRUE(dialogs.Boxes.isEmpty());
            EXPECT_EQ(Printing.Printed.size(), 1);
        }
        window.SuppliedObject = nullptr;
        window.SetMode(2);
        window.hide();
    }
}

TEST_F(Vat7DeclarationWndTest, TheThreeChecksInOrderAndPerEdition)
{
    // Per edition: a 23% tax box, the other-acquisitions input tax box, then the cash-register,
    // abandonment and first refund boxes; and the three warnings' box numbers.
    const struct {
        TVat7Edition Edition;
        unsigned OutputTax, InputTax, CashRegisters, Abandoned, Refund;
        const char* First;
        const char* Third;
    } cases[] = {
        {TVat7Edition::First, 30, 52, 56, 57, 62, "(poz. 56)", "(poz. 61)"},
        {TVat7Edition::V15, 20, 44, 49, 50, 55, "(poz. 49)", "(poz. 54)"},
        {TVat7Edition::V16, 20, 45, 50, 51, 56, "(poz. 50)", "(poz. 55)"},
        {TVat7Edition::V17, 20, 46, 52, 53, 58, "(poz. 52)", "(poz. 57)"},
    };
    auto set = [](TVat7DeclarationWnd& window, unsigned box, int64_t zloty) {
        window.Declaration()->Boxes().GetAmount(box - window.Table().ModelBoxOffset)->SetValue(Zl(zloty));
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TBasicDataObject> declaration = NewDeclaration(c.Edition);
        TVat7DeclarationWnd& window = Open(c.Edition, *declaration);
        SCOPED_TRACE(window.Name().toStdString());
        // Output below input: a positive cash-register box warns; so does the abandonment;
        // a refund above an excess of 0 warns as well.
        set(window, c.OutputTax, 100);
        set(window, c.InputTax, 100);
        set(window, c.CashRegisters, 1);
        set(window, c.Abandoned, 1);
        set(window, c.Refund, 1);
        window.SetMode(2);
        dialogs.Boxes.clear();
        dialogs.BoxAnswer = Vcl::IDYES;
        EXPECT_TRUE(window.ControlsToObject(true));
        ASSERT_EQ(dialogs.Boxes.size(), 3);
        EXPECT_TRUE(dialogs.Boxes[0].Text.contains(QString::fromLatin1(c.First)));
        EXPECT_TRUE(dialogs.Boxes[1].Text.contains(c.Edition == TVat7Edition::V17
                                                        ? QStringLiteral("pomiędzy podatkiem należnym")
                                                        : QStringLiteral("pomiędzy podatku należnym")));
        EXPECT_TRUE(dialogs.Boxes[2].Text.contains(QString::fromLatin1(c.Third)));
        // No at the first stops there.
        dialogs.Boxes.clear();
        dialogs.BoxAnswer = Vcl::IDNO;
        EXPECT_FALSE(window.ControlsToObject(true));
        EXPECT_EQ(dialogs.Boxes.size(), 1);
        // Zero and negative amounts never warn; the checks are skipped without validation.
        set(window, c.CashRegisters, 0);
        set(window, c.Abandoned, -5);
        set(window, c.Refund, 0);
        window.SetMode(2);
        dialogs.Boxes.clear();
        EXPECT_TRUE(window.ControlsToObject(true));
        EXPECT_TRUE(dialogs.Boxes.isEmpty());
        window.hide();
    }
}

TEST_F(Vat7DeclarationWndTest, PrintingNeedsA4AndKeepsTheSignerOnlyAfterOutput)
{
    Qmdataspace::TVat7_v17 declaration;
    Qmdataspace::TVat7Boxes& boxes = declaration.GetVat7Data()->Boxes();
    boxes.TaxOffice().SetValue(QStringLiteral("Urzad Skarbowy Leczna"));
    boxes.Correction().SetValue(true);
    boxes.FirstName().SetValue(QStringLiteral("Olga"));
    TVat7DeclarationWnd& window = Open(TVat7Edition::V17, declaration);
    Settings()->SetVat7FirstName(QStringLiteral("before"));
    {
        // An A5 sheet: the error box (the application shows the window's refusal), nothing
        // printed.
        const Markuptest::ScopedPrinter a5(1748, 2480, 300, 300);
        QTest::mouseClick(window.BPrint, Qt::LeftButton);
        ASSERT_EQ(dialogs.Boxes.size(), 1);
        EXPECT_EQ(dialogs.Boxes[0].Text,
                  QStringLiteral("Aby wydrukować lub zapisać do PDF deklarację podatkową, należy wybrać w ustawieniach "
                                 "drukarki papier o rozmiarze co najmniej A4."));
        EXPECT_TRUE(Printing.Printed.isEmpty());
        EXPECT_EQ(Settings()->Vat7FirstName(), QStringLiteral("before"));
    }
    // A preview alone stores nothing in the settings.
    window.BPreview->click();
    ASSERT_EQ(Printing.Previewed.size(), 1);
    EXPECT_TRUE(Printing.PreviewPrecise);
    EXPECT_EQ(Settings()->Vat7FirstName(), QStringLiteral("before"));
    // Printing fills the form of the edition with the tax office; the signer is kept.
    window.BPrint->click();
    ASSERT_EQ(Printing.Printed.size(), 1);
    const QString printed = Printing.Printed[0].join(u'\n');
    EXPECT_TRUE(printed.contains(QStringLiteral("Deklaracja VAT-7")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Urzad Skarbowy Leczna")));
    EXPECT_EQ(Settings()->Vat7FirstName(), QStringLiteral("Olga"));
    window.BPrinter->click();
    EXPECT_EQ(Printing.PrinterSetups, 1);
}

} // namespace
