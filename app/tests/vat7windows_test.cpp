// The main window's VAT-7 command over the real creation dialog and declaration windows, with
// books stored in the company's data.
#include "app/appsettingswnd.h"
#include "app/vat7windows.h"
#include "shelltest.h"

#include "datacore/dataserverlink.h"
#include "foundation/mysettings.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vat7database.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/booksframe.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "vat/declaration/taxationperiodframe.h"
#include "vat/declaration/vat7createwnd.h"
#include "vat/declaration/vat7declarationwnd.h"

#include <QLineEdit>

namespace {

// One period chosen in the dialog and what the command must make of it.
struct TVat7WindowsCase {
    bool Quarterly;
    int Year, Number; // the month or the quarter
    const char* Window;
    int EndYear, EndMonth, EndDay;
    int Sales; // zloty of 23% sales net in the period: 100 a month
};

class Vat7WindowsTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
        // As the program does: the taxpayer comes from the settings.
        UseAppSettingsWnd();
        UseVat7Windows();
        wnd->UpdateCommands();
    }

    // A VAT book of the year with a 23% sale of 100 zloty in the middle of every month.
    uint32_t StoreBook(int year, bool vat = true)
    {
        Qmdataspace::TBook book;
        book.Year.SetValue(year);
        book.VatTaxable.SetValue(vat);
        book.GetCompany()->FullName.SetValue(QStringLiteral("Zakład Szewski"));
        for (int month = 1; month <= 12; ++month) {
            Qmdataspace::TBookItem* entry = book.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
            entry->EventDate.SetValue(EncodeDate(year, month, 15));
            Qmdataspace::TVatRecord& record = *entry->GetVatRecord();
            record.VatDate.SetValue(EncodeDate(year, month, 15));
            record.Qualification.SetValue(Qmdataspace::vqKraj);
            Qmdataspace::TVatItem* line = record.GetItems()->AddNewTyped();
            line->Rate.SetValue(23);
            line->Net.SetValue(Currency::FromRaw(100 * 10000));
            line->Vat.SetValue(Currency::FromRaw(23 * 10000));
        }
        // The whole tree into the company's store, as a book with its entries stands there.
        Dbstorage::GetDBStorage()->InsertObjectTree(book);
        return book.GetId();
    }

    // Moves the year as the user does, one click of the arrows at a time.
    static void StepYear(Vcl::TUpDown* upDown, int year)
    {
        while (upDown->Position() < year)
            upDown->UpButton()->click();
        while (upDown->Position() > year)
            upDown->DownButton()->click();
    }
};

TEST_F(Vat7WindowsTest, ThePeriodsFirstDayOpensTheWindowOfItsEdition)
{
    StoreBook(2015);
    StoreBook(2016);
    StoreBook(2017);
    StoreBook(2016, false);
    Settings()->SetVat7TaxOffice(QStringLiteral("Urząd Skarbowy w Zamościu"));
    ASSERT_TRUE(wnd->FindAction(QStringLiteral("AVat7"))->Enabled());
    const TVat7WindowsCase cases[] = {
        {false, 2015, 12, "Vat7Wnd", 2015, 12, 31, 100},
        {false, 2016, 1, "Vat7_v15Wnd", 2016, 1, 31, 100},
        {false, 2016, 2, "Vat7_v15Wnd", 2016, 2, 29, 100},
        {true, 2016, 1, "Vat7_v15Wnd", 2016, 3, 31, 300},
        {true, 2016, 3, "Vat7_v16Wnd", 2016, 9, 30, 300},
        {true, 2016, 4, "Vat7_v16Wnd", 2016, 12, 31, 300},
        {false, 2017, 1, "Vat7_v17Wnd", 2017, 1, 31, 100},
    };
    for (const TVat7WindowsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << (c.Quarterly ? " quarter " : " month ") << c.Number);
        dialogs.Modal.clear();
        TDateTime end;
        int listed = -1, checked = -1;
        dialogs.Handlers[QStringLiteral("Vat7CreateWnd")] = [&](Vcl::TForm& form) {
            auto& dialog = dynamic_cast<TVat7CreateWnd&>(form);
            EXPECT_EQ(dialog.ETaxOffice->text(), QStringLiteral("Urząd Skarbowy w Zamościu"));
            TTaxationPeriodFrame& period = *dialog.PeriodFrame;
            ShellTestClick(c.Quarterly ? period.RBQuarter : period.RBMonth);
            EXPECT_EQ(period.CBQuarter->isEnabled(), c.Quarterly);
            EXPECT_EQ(period.CBMonth->isEnabled(), !c.Quarterly);
            (c.Quarterly ? period.CBQuarter : period.CBMonth)->setCurrentIndex(c.Number - 1);
            StepYear(c.Quarterly ? period.UDYearQ : period.UDYearM, c.Year);
            EXPECT_EQ(period.GetYear(), c.Year);
            EXPECT_EQ(period.GetPeriodNumber(), c.Number);
            listed = dialog.BooksFrame->ListView->Items()->Count();
            checked = dialog.BooksFrame->GetCheckedCount();
            ShellTestClick(dialog.RBCorrection);
            end = dialog.GetPeriodEnd();
            ShellTestClick(dialog.BCreate);
        };
        QString shownWindow;
        Qmdataspace::TVat7DataBase* shown = nullptr;
        unsigned year = 0, number = 0;
        bool quarterly = false, correction = false;
        Currency sales;
        QString office;
        for (const char* name : {"Vat7Wnd", "Vat7_v15Wnd", "Vat7_v16Wnd", "Vat7_v17Wnd"}) {
            dialogs.Handlers[QString::fromLatin1(name)] = [&](Vcl::TForm& form) {
                auto& window = dynamic_cast<TVat7DeclarationWnd&>(form);
                shownWindow = window.Name();
                shown = window.Declaration();
                ASSERT_NE(shown, nullptr);
                const Qmdataspace::TVat7Boxes& boxes = shown->Boxes();
                quarterly = boxes.Quarterly().GetValue();
                number = quarterly ? boxes.Quarter().GetValue() : boxes.Month().GetValue();
                year = boxes.Year().GetValue();
                correction = boxes.Correction().GetValue();
                office = boxes.TaxOffice().AsString();
                // The model numbers the boxes of every edition alike here: domestic 23% net.
                sales = boxes.Box(19);
                EXPECT_EQ(window.PageControl->currentWidget(), window.TSTaxpayer);
            };
        }
        RunCommand("AVat7");
        EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("Vat7CreateWnd"), QString::fromLatin1(c.Window)}));
        EXPECT_EQ(shownWindow, QString::fromLatin1(c.Window));
        EXPECT_EQ(end, EncodeDate(c.EndYear, c.EndMonth, c.EndDay));
        // The book without VAT is not listed; only the books of the period's year are checked.
        EXPECT_EQ(listed, 3);
        EXPECT_EQ(checked, 1);
        EXPECT_EQ(quarterly, c.Quarterly);
        EXPECT_EQ(number, unsigned(c.Number));
        EXPECT_EQ(year, unsigned(c.Year));
        EXPECT_TRUE(correction);
        EXPECT_EQ(office, QStringLiteral("Urząd Skarbowy w Zamościu"));
        EXPECT_EQ(sales, Currency::FromRaw(int64_t(c.Sales) * 10000));
        // The window has let go of the declaration the command freed.
        EXPECT_EQ(Vat7WndOf(Qmdataspace::TVat7Edition::V17)->Declaration(), nullptr);
    }
}

TEST_F(Vat7WindowsTest, CancelOrNoCheckedBookCreatesNothing)
{
    StoreBook(2014);
    bool createEnabled = true;
    dialogs.Handlers[QStringLiteral("Vat7CreateWnd")] = [&](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TVat7CreateWnd&>(form);
        // The clock's year has no book: none is checked, so nothing can be created.
        createEnabled = dialog.BCreate->isEnabled();
        ShellTestClick(dialog.BCancel);
    };
    RunCommand("AVat7");
    EXPECT_FALSE(createEnabled);
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("Vat7CreateWnd")}));
}

} // namespace
