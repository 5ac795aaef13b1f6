// The book entry editor and the entry templates, driven as the user does over qm's store.
#include "ledgerwindowstore.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/datetime.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tdateframe.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/company.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/partner.h"
#include "ledger/model/partnerslist.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/bookitemtemplateslistwnd.h"
#include "ledger/windows/bookitemtemplatespickwnd.h"
#include "ledger/windows/bookitemtemplatewnd.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/partnerslistframe.h"
#include "ledger/windows/customerframe.h"
#include "ledger/windows/customerslistwnd.h"
#include "ledger/windows/equipmentrecorditemwnd.h"
#include "ledger/windows/stocktakingtypeframe.h"
#include "ledger/windows/vatqualificationframe.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "vat/entry/specialvatqualifications_v17frame.h"
#include "vat/entry/specialvatqualifications_v17wnd.h"
#include "vat/entry/vatitemsframe.h"

#include <QApplication>
#include <QDate>

#include <memory>

namespace {

using Qmdataspace::TBook;
using Qmdataspace::TBookItem;
using Qmdataspace::TBookMonth;

// A click on a check box's box, where the user clicks.
void ShellLikeClick(QAbstractButton* box)
{
    // qMin keeps the point inside a narrow box: a width of 200 gives x = 8, a width of 10 gives x
    // = 5, both halfway down.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(qMin(8, box->width() / 2), box->height() / 2));
}

// The whole entry as one byte array, so that a test compares it before and after an edit in a
// single expectation. A difference in a field the test does not name shows up too, as long as
// WriteXml writes that field.
QByteArray EntryEditorXml(const TBasicDataObject& object)
{
    QList<QByteArray> lines;
    object.WriteXml(lines, true, true);
    return lines.join('\n');
}

// One book of March 2026 with one acquisition entry, and one editor window that the tests run
// modally through Edit. A test's actions run inside ShowModal, while windows opened on top of the
// editor are passed to onNested. Values are checked in the window during the callback and in the
// entry after Edit has returned.
class BookItemEditor : public LedgerWindowStoreTest {
protected:
    // The base set-up comes first, and the Polish regional settings are in force before the window
    // is built, because the tests expect amounts with a decimal comma, as in 250,00.
    void SetUp() override
    {
        LedgerWindowStoreTest::SetUp();
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        book = std::make_unique<TBook>();
        book->Year.SetValue(2026);
        book->VatTaxable.SetValue(true);
        month = static_cast<TBookMonth*>(book->GetMonths()->AddNew());
        month->MonthNumber.SetValue(3);
        // With status 3 the editor lets the entry be changed and saved; the closed-month test sets
        // 4 and gets a read-only window.
        month->Status.SetValue(3);
        entry = static_cast<TBookItem*>(month->GetItems()->AddNew());
        entry->EventDate.SetValue(EncodeDate(2026, 3, 10));
        entry->DocumentNumber.SetValue(QStringLiteral("FV 7/03/2026"));
        entry->Description.SetValue(QStringLiteral("Zakup wiertarki udarowej"));
        entry->Amount.SetValue(Currency::FromReal(250));
        entry->Account.SetValue(6);
        entry->GetCustomer()->Name.SetValue(QStringLiteral("Hurtownia Żółw Sp. z o.o."));
        entry->GetCustomer()->Address.SetValue(QStringLiteral("ul. Długa 5, Łódź"));
        entry->GetCustomer()->VatId.SetValue(QStringLiteral("7251234567"));
        // With this qualification the reception date is open and the sale date is disabled.
        // TheDateFieldsTakeNoTypedText sets 16 instead, to have both open.
        entry->GetVatRecord()->Qualification.SetValue(1024);
        wnd = std::make_unique<TBookItemWnd>();
        // The old value is read before the setting is switched off, so that TearDown can put it
        // back. Switched off, saving an entry leaves the customers dictionary alone; the tests
        // about that dictionary switch it on themselves.
        savedAutoSave = Settings()->CustomersAutoSave();
        Settings()->SetCustomersAutoSave(false);
    }
    void TearDown() override
    {
        // Undone in an order that matters: the window goes before the book, because its Item
        // points at an entry inside that book, and the base class, which was set up first, is torn
        // down last.
        Settings()->SetCustomersAutoSave(savedAutoSave);
        wnd.reset();
        book.reset();
        Platform::ResetRegionalSettings();
        LedgerWindowStoreTest::TearDown();
    }
    // Opens the editor on the entry as the entries frame does, lets the test act as the user
    // and answers how the window ended.
    int Edit(const std::function<void()>& act)
    {
        // The entry is handed over before LoadItem, which takes it from the window. Tests that
        // point the entry member at another object, or build a new wnd, need nothing more, since
        // both are read here on each call.
        wnd->Item = entry;
        wnd->LoadItem(true);
        // Set anew for each call, because it refers to this call's act. The forms are told apart
        // by address: the editor itself runs act, another form goes to onNested, and with no
        // onNested set nothing is done with it.
        dialogs.OnModal = [&](Vcl::TForm& form) {
            if (&form == wnd.get())
                act();
            else if (onNested)
                onNested(form);
        };
        return wnd->ShowModal();
    }
    // A click on the button and nothing more: whether the window closes depends on the editor's
    // checks, so tests look at the result of Edit or at isVisible.
    void Save() { QTest::mouseClick(wnd->BSave, Qt::LeftButton); }
    // The day chosen in the date field's calendar, the one way the field's date changes.
    void PickDate(TTDateFrame* frame, const QDate& day)
    {
        // The test's own handler is kept aside and still gets the forms that are not the calendar.
        // It is put back after the click, which returns once the calendar's modal run has ended,
        // so the handler is in place for windows opened later.
        const std::function<void(Vcl::TForm&)> previous = onNested;
        onNested = [&](Vcl::TForm& form) {
            if (auto* calendar = dynamic_cast<TCalendarWnd*>(&form)) {
                calendar->Calendar->setSelectedDate(day);
                QTest::mouseClick(calendar->BOK, Qt::LeftButton);
            } else if (previous) {
                previous(form);
            }
        };
        QTest::mouseClick(frame->BChange, Qt::LeftButton);
        onNested = previous;
    }
    // The text goes in through TypeText rather than setText, so that the field handles it as
    // typing. The old content is removed first, leaving the new text alone in the field wherever
    // the caret stood.
    static void Retype(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        edit->del();
        edit->setFocus();
        TypeText(edit, text);
    }

    // Declared before wnd, so that it is destroyed after it when the fixture's members go.
    std::unique_ptr<TBook> book;
    // Points into the book, as entry does, and owns nothing. A test that replaces the book must
    // set both again before calling Edit, as the equipment test does.
    TBookMonth* month = nullptr;
    TBookItem* entry = nullptr;
    std::unique_ptr<TBookItemWnd> wnd;
    // Handler for the windows opened over the editor. PickDate wraps it for the time of one click
    // and then restores it.
    std::function<void(Vcl::TForm&)> onNested;
    bool savedAutoSave = true;
};

TEST_F(BookItemEditor, ShowsTheEntryWithItsVatGroup)
{
    Edit([&] {
        EXPECT_EQ(wnd->Caption(), QStringLiteral("Wpis do księgi przychodów i rozchodów"));
        EXPECT_EQ(wnd->EDocumentSeqno->text(), QStringLiteral("FV 7/03/2026"));
        EXPECT_EQ(wnd->EAmount->text(), QStringLiteral("250,00"));
        EXPECT_EQ(wnd->CustomerFrame->EName->text(), QStringLiteral("Hurtownia Żółw Sp. z o.o."));
        EXPECT_TRUE(wnd->GBVat->isVisible());
        EXPECT_EQ(wnd->GBVat->title(), QStringLiteral("VAT:"));
        EXPECT_TRUE(wnd->ReceptionDateFrame->isEnabled()) << "an acquisition";
        EXPECT_FALSE(wnd->DateOfSaleFrame->isEnabled());
        EXPECT_TRUE(wnd->BSpecialVatQualifications->isEnabled());
        EXPECT_FALSE(wnd->CBSelectedPartnerOnly->isVisible()) << "not a partnership";
        // Fills the VAT lines from the entry's amount, so that the screenshot shows the group with
        // a line in it.
        QTest::mouseClick(wnd->VatItemsFrame->BAsInBook, Qt::LeftButton);
        Screenshot(wnd.get(), "bookitemwnd.png");
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    });
}

TEST_F(BookItemEditor, OpensAsADialogTheUserCannotSizeWithTheFocusOnTheDocumentNumber)
{
    Edit([&] {
        EXPECT_EQ(wnd->BorderStyle(), Vcl::bsDialog);
        // Qt lets a window be resized between its minimum and maximum size, so equal values leave
        // no room for sizing.
        EXPECT_EQ(wnd->minimumSize(), wnd->maximumSize());
        // The window's own focusWidget answers even while the window is not active, so this test
        // does not wait for activation. Tests that ask QApplication for the focus have to.
        EXPECT_EQ(wnd->focusWidget(), wnd->EDocumentSeqno);
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    });
}

// The customer frame is no stop of Tab itself: Shift+Tab leaves it from the name, and the focus
// coming into it from either side goes to the name.
TEST_F(BookItemEditor, ShiftTabLeavesTheCustomerFrameAndEnteringItFocusesTheName)
{
    Edit([&] {
        // QApplication::focusWidget is null until one of the program's windows is active, so
        // without the wait the checks below could fail for want of activation.
        wnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wnd.get()));
        TCustomerFrame* frame = wnd->CustomerFrame;
        // The frame itself counts as inside, not just its fields, so a frame that took the focus
        // as a stop of its own would be noticed.
        auto inFrame = [frame] {
            QWidget* focused = QApplication::focusWidget();
            return focused == frame || frame->isAncestorOf(focused);
        };
        // Starts from a control behind the frame in the tab order, so that the first Shift+Tab
        // enters the frame backwards. The focus must land on the name and not on the frame's last
        // field.
        wnd->CBUndefinedCustomer->setFocus();
        QTest::keyClick(wnd->CBUndefinedCustomer, Qt::Key_Backtab);
        EXPECT_TRUE(frame->EName->hasFocus());
        QTest::keyClick(frame->EName, Qt::Key_Backtab);
        // If the frame were a tab stop, Shift+Tab would move from the name to the frame, and the
        // focus would still be inside.
        EXPECT_FALSE(inFrame());
        // The control before the frame is taken as found, not named, so the check of the way back
        // does not depend on what stands there.
        QWidget* before = QApplication::focusWidget();
        ASSERT_NE(before, nullptr);
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_TRUE(frame->EName->hasFocus());
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    });
}

// A click from outside the customer frame into its address or NIP puts the caret there: what the
// user types goes into that field and the customer's name stays as it was.
TEST_F(BookItemEditor, AClickIntoTheCustomersAddressOrNipTakesWhatIsTyped)
{
    // The widgets are fetched through functions, so they are looked up while the editor is open.
    // The text has its own function because the address is a memo, read with toPlainText, and the
    // NIP a line edit, read with text.
    const struct {
        const char* name;
        std::function<QWidget*()> field;
        std::function<QString()> text;
    } cases[] = {
        {"Adres", [this] { return wnd->CustomerFrame->MAddress; },
         [this] { return wnd->CustomerFrame->MAddress->toPlainText(); }},
        {"NIP", [this] { return wnd->CustomerFrame->ENIP; }, [this] { return wnd->CustomerFrame->ENIP->text(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString shown;
        QString name;
        Edit([&] {
            wnd->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(wnd.get()));
            // The click counts as coming from outside the customer frame only if the focus starts
            // elsewhere.
            ASSERT_EQ(QApplication::focusWidget(), wnd->EDocumentSeqno);
            Testing::ClickThroughWindow(c.field());
            EXPECT_EQ(QApplication::focusWidget(), c.field());
            // Where the click put the caret depends on the text under it; Ctrl+End moves it to the
            // end, so the typed " 12" can be looked for there. The keys are sent to the window and
            // not to the field, so a focus left in the wrong place would send them to another
            // field.
            Testing::KeyThroughWindow(wnd.get(), Qt::Key_End, Qt::ControlModifier);
            Testing::TypeThroughWindow(wnd.get(), QStringLiteral(" 12"));
            // Copied while the editor is open, because Cancel gives the entry its old values back.
            // That is also what lets the second case start from the same entry.
            shown = c.text();
            name = wnd->CustomerFrame->EName->text();
            Testing::ClickThroughWindow(wnd->BCancel);
        });
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" 12"))) << shown.toStdString();
        EXPECT_EQ(name, QStringLiteral("Hurtownia Żółw Sp. z o.o."));
    }
}

TEST_F(BookItemEditor, SavesTheTypedValuesRoundedToTwoDecimals)
{
    const int result = Edit([&] {
        // Saved as 12.35: the digits after the second decimal, 56, round 12.34 up.
        Retype(wnd->EAmount, QStringLiteral("12,3456"));
        // Text that is no number is saved as zero, with no question asked: the list of message
        // boxes is expected to be empty below.
        Retype(wnd->EFreeColumn, QStringLiteral("abc"));
        // The spaces at both ends are dropped on saving.
        Retype(wnd->EEventDescription, QStringLiteral("  Usługa serwisowa  "));
        Retype(wnd->EResearchAndDevelopmentDescription, QStringLiteral("nie do zapisu"));
        Save();
    });
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_EQ(entry->Amount.GetValue(), Currency::FromReal(12.35));
    EXPECT_EQ(entry->FreeColumn.GetValue(), Currency());
    EXPECT_EQ(entry->Description.GetValue(), QStringLiteral("Usługa serwisowa"));
    EXPECT_EQ(entry->ResearchDescription.GetValue(), QString()) << "kept only for column 16";
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

// "Jak do księgi" on an input-VAT entry: the VAT is the typed amount times the default rate,
// half a grosz going up (2.50 × 23 % = 0.575 gives 0.58, no longer 0.57), and a typed amount of
// three decimals is rounded on its digits too (1,005 gives 1,01).
TEST_F(BookItemEditor, AsInBookTakesHalfAGroszOfVatUp)
{
    // The rate belongs to the program's settings and not to the fixture, so it is kept here and
    // set back after the loop.
    const double savedRate = Settings()->BookItemVatRate();
    // Gross is the net plus the VAT already rounded: 2,50 + 0,58 = 3,08. The rows without a half
    // check the ordinary rounding: 2.49 × 23 % = 0.5727 gives 0,57, and 12.35 × 8 % = 0.988 gives
    // 0,99. In the 1,005 row the rounded net is what gets taxed: 1.01 × 23 % = 0.2323 gives 0,23.
    const struct {
        const char* Typed;
        double Rate;
        const char* Net;
        const char* Vat;
        const char* Gross;
    } cases[] = {
        {"2,50", 23, "2,50", "0,58", "3,08"},  // 0.575: the double's road gave 0,57 and 3,07
        {"4,50", 23, "4,50", "1,04", "5,54"},  // 1.035: was 1,03
        {"35,50", 23, "35,50", "8,17", "43,67"}, // 8.165: was 8,16
        {"2,90", 5, "2,90", "0,15", "3,05"},   // 0.145: was 0,14
        {"1,005", 23, "1,01", "0,23", "1,24"}, // typed: was 1,00, 0,23, 1,23
        {"100,00", 23, "100,00", "23,00", "123,00"}, // no half: as before
        {"2,49", 23, "2,49", "0,57", "3,06"},
        {"12,35", 8, "12,35", "0,99", "13,34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Settings()->SetBookItemVatRate(c.Rate);
        // The case before this one saved its line into the same entry. Without clearing, the new
        // case would not start from an empty list, and the counts of one below would not hold.
        entry->GetVatRecord()->GetItems()->Clear();
        wnd = std::make_unique<TBookItemWnd>();
        QStringList shown;
        const int result = Edit([&] {
            Retype(wnd->EAmount, QString::fromUtf8(c.Typed));
            QTest::mouseClick(wnd->VatItemsFrame->BAsInBook, Qt::LeftButton);
            TSmartListItems* lines = wnd->VatItemsFrame->ListView->Items();
            // A failed ASSERT inside the callback leaves just the callback. The expectations after
            // Edit still run, and with shown left empty they fail too.
            ASSERT_EQ(lines->Count(), 1);
            // Net, VAT and gross as the list displays them; column 1 is not compared.
            for (int column : {0, 2, 3})
                shown << lines->Items(0)->Values(column).AsString();
            Save();
        });
        EXPECT_EQ(result, Vcl::mrOk);
        EXPECT_EQ(shown, QStringList({QString::fromUtf8(c.Net), QString::fromUtf8(c.Vat), QString::fromUtf8(c.Gross)}));
        // The saved line is checked apart from the displayed one, so correct text over wrongly
        // stored amounts would be caught.
        const Qmdataspace::TVatItemsList* stored = entry->GetVatRecord()->GetItems();
        ASSERT_EQ(stored->GetActiveCount(), 1u);
        const auto* line = static_cast<const Qmdataspace::TVatItem*>(stored->GetActiveItem(0));
        EXPECT_EQ(CurrToDisplayStr(line->Vat.GetValue(), 2, true, false), QString::fromUtf8(c.Vat));
        EXPECT_EQ(CurrToDisplayStr(line->Gross.GetValue(), 2, true, false), QString::fromUtf8(c.Gross));
        // Compared exactly although it is a double, because the rate from the settings is expected
        // to be stored without any arithmetic.
        EXPECT_EQ(line->Rate.GetValue(), c.Rate);
    }
    Settings()->SetBookItemVatRate(savedRate);
}

TEST_F(BookItemEditor, EachCheckAnsweredNoKeepsTheWindowOpenAndCancelRestoresTheEntry)
{
    // Taken once for the loop: each case is cancelled and must bring the entry back to this state,
    // which is also the starting point of the next case.
    const QByteArray before = EntryEditorXml(*entry);
    // Each case spoils one thing in the open editor. 10 April lies outside the entry's month of
    // March, and a description of blanks counts as none.
    const struct {
        const char* Name;
        std::function<void()> Spoil;
        const char* Text;
    } cases[] = {
        {"date outside the month", [&] { PickDate(wnd->EventDateFrame, QDate(2026, 4, 10)); },
         "Data zdarzenia gospodarczego najwyraźniej nie mieści się w zakresie miesiąca, do którego należy ten "
         "wpis. Na pewno kontynuować z taką datą?"},
        {"no document number", [&] { wnd->EDocumentSeqno->clear(); },
         "Nie podano numeru dowodu księgowego. Na pewno kontynuować z niekompletnymi danymi?"},
        {"no description", [&] { wnd->EEventDescription->setText(QStringLiteral("   ")); },
         "Nie podano opisu zdarzenia gospodarczego. Na pewno kontynuować z niekompletnymi danymi?"},
        {"customer without name or NIP", [&] {
             // Both fields are emptied, because the NIP alone would satisfy the check, as the
             // question's text says.
             wnd->CustomerFrame->EName->clear();
             wnd->CustomerFrame->ENIP->clear();
         },
         "Powinny zostać podane albo nazwa i adres, albo co najmniej NIP kontrahenta. Na pewno kontynuować z "
         "niekompletnymi danymi?"},
    };
    for (const auto& c : cases) {
        dialogs.Boxes.clear();
        dialogs.BoxAnswer = Vcl::IDNO;
        bool stayedOpen = false;
        const int result = Edit([&] {
            c.Spoil();
            Save();
            // Noted before the click on Cancel, after which the window is closed whatever the
            // check did.
            stayedOpen = wnd->isVisible();
            QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
        });
        EXPECT_TRUE(stayedOpen) << c.Name;
        EXPECT_EQ(result, Vcl::mrCancel) << c.Name;
        // One box, not at least one: the answer No must stop the saving at the first question, and
        // the untouched fields must raise none.
        ASSERT_EQ(dialogs.Boxes.size(), 1) << c.Name;
        EXPECT_EQ(dialogs.Boxes[0].Text, QString::fromUtf8(c.Text)) << c.Name;
        EXPECT_EQ(EntryEditorXml(*entry), before) << c.Name;
    }
    // Answered Yes, the same entry is saved.
    dialogs.Boxes.clear();
    // The question is a warning the user may override: with Yes the window closes with mrOk and
    // the empty document number is stored.
    dialogs.BoxAnswer = Vcl::IDYES;
    EXPECT_EQ(Edit([&] {
                  wnd->EDocumentSeqno->clear();
                  Save();
              }),
              Vcl::mrOk);
    EXPECT_EQ(entry->DocumentNumber.GetValue(), QString());
}

TEST_F(BookItemEditor, LeavingWithoutSavingAsksNothingAndRestoresTheEntry)
{
    const QByteArray before = EntryEditorXml(*entry);
    // Three ways out that must act alike. Escape is sent to the list of VAT lines and not to the
    // window, to check that it closes the editor from inside that frame as well.
    const std::function<void()> leaves[] = {
        [&] { QTest::mouseClick(wnd->BCancel, Qt::LeftButton); },
        [&] { QTest::keyClick(wnd->VatItemsFrame->ListView, Qt::Key_Escape); },
        [&] { wnd->close(); },
    };
    const char* names[] = {"Anuluj", "Esc in the VAT lines", "close box"};
    for (int i = 0; i < 3; ++i) {
        dialogs.Boxes.clear();
        // Refused, if anything were asked.
        dialogs.BoxAnswer = Vcl::IDNO;
        // Changes of several kinds, namely text, amount, check box and date, so that the restoring
        // is not tested on one sort of field. Moving the event date also moves the VAT dates, as
        // another test here shows, and those have to come back too.
        const int result = Edit([&] {
            Retype(wnd->EEventDescription, QStringLiteral("Zakup wiertarki i wkrętarki"));
            Retype(wnd->EAmount, QStringLiteral("999,99"));
            ShellLikeClick(wnd->CBInvestment);
            PickDate(wnd->EventDateFrame, QDate(2026, 3, 20));
            leaves[i]();
        });
        EXPECT_EQ(result, Vcl::mrCancel) << names[i];
        EXPECT_TRUE(dialogs.Boxes.isEmpty()) << names[i];
        // Compared on each pass, since the next way of leaving starts from the same entry and
        // would otherwise inherit leftovers.
        EXPECT_EQ(EntryEditorXml(*entry), before) << names[i];
    }
}

TEST_F(BookItemEditor, AnInvestmentOutsideVatNeedsNoDocumentNumberAndKeepsItsVatDates)
{
    entry->Investment.SetValue(true);
    entry->GetVatRecord()->OutsideVat.SetValue(true);
    // Differs from the event date of 10 March, so a VAT date that followed the change made below
    // could be told from one that stayed.
    entry->GetVatRecord()->VatDate.SetValue(EncodeDate(2026, 3, 1));
    const int result = Edit([&] {
        // In an ordinary entry this would carry the VAT dates along to 12 March; here the VAT date
        // must remain 1 March.
        PickDate(wnd->EventDateFrame, QDate(2026, 3, 12));
        // For the fixture's plain entry this raises a question. Here the saving must go through
        // with no box, which is checked after Edit.
        wnd->EDocumentSeqno->clear();
        EXPECT_FALSE(wnd->VatItemsFrame->isEnabled());
        EXPECT_FALSE(wnd->BSpecialVatQualifications->isEnabled());
        Save();
    });
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    EXPECT_EQ(entry->GetVatRecord()->VatDate.GetValue(), EncodeDate(2026, 3, 1));
    EXPECT_EQ(entry->EventDate.GetValue(), EncodeDate(2026, 3, 12));
}

// "Nie rozliczaj VAT-u" ticked disables the settlement and invoice dates, and they are drawn so:
// the date grey, the calendar button as a disabled one, which opens nothing; unticked, both are
// drawn and work as before.
TEST_F(BookItemEditor, TheVatDatesOfAnEntryOutsideVatAreDrawnDisabled)
{
    Edit([&] {
        wnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wnd.get()));
        // How a date field is drawn: the points where its text is black, and a picture of its
        // calendar button.
        struct TLook {
            QList<QPoint> Ink;
            QImage Button;
        };
        auto look = [](TTDateFrame* frame) {
            return TLook{Testing::InkPixels(frame->EDate, Qt::black), frame->BChange->grab().toImage()};
        };
        // The answer comes from the nested-window handler: it is called if the calendar opens and
        // closes it with Cancel, so the date does not change. The handler refers to the local flag
        // and is therefore removed before returning.
        auto calendarOpens = [this](TTDateFrame* frame) {
            bool opened = false;
            onNested = [&opened](Vcl::TForm& form) {
                if (auto* calendar = dynamic_cast<TCalendarWnd*>(&form)) {
                    opened = true;
                    Testing::ClickThroughWindow(calendar->BCancel);
                }
            };
            // The click goes to the window at the button's place, so a disabled button gets no
            // chance to react that a real click would not give it.
            Testing::ClickThroughWindow(frame->BChange);
            onNested = nullptr;
            return opened;
        };
        auto tickSkip = [this] {
            Testing::ClickThroughWindowAt(wnd->CBSkipVatAccounting,
                                          QPoint(8, wnd->CBSkipVatAccounting->height() / 2));
        };
        for (TTDateFrame* frame : {wnd->VatDateFrame, wnd->InvoiceDateFrame}) {
            SCOPED_TRACE(frame->Name().toStdString());
            // The enabled look is the reference for the rest of the pass. It must contain some
            // black ink, or the check for grey at those points would have nothing to compare.
            const TLook enabled = look(frame);
            ASSERT_FALSE(enabled.Ink.isEmpty());
            tickSkip();
            ASSERT_TRUE(wnd->CBSkipVatAccounting->isChecked());
            const TLook disabled = look(frame);
            // No black left and grey at the very points that were black: the date is still drawn,
            // in another colour. Missing black alone would also fit a field that had gone blank.
            EXPECT_TRUE(disabled.Ink.isEmpty());
            EXPECT_TRUE(Testing::GreyAt(frame->EDate, enabled.Ink));
            EXPECT_NE(disabled.Button, enabled.Button);
            EXPECT_FALSE(calendarOpens(frame));
            // Unticked again within the pass, so that the second date frame starts enabled like
            // the first.
            tickSkip();
            ASSERT_FALSE(wnd->CBSkipVatAccounting->isChecked());
            const TLook again = look(frame);
            EXPECT_EQ(again.Ink, enabled.Ink);
            EXPECT_EQ(again.Button, enabled.Button);
            EXPECT_TRUE(calendarOpens(frame));
        }
        Testing::ClickThroughWindow(wnd->BCancel);
    });
}

TEST_F(BookItemEditor, ChangingTheEventDateMovesTheVatDates)
{
    Edit([&] {
        PickDate(wnd->EventDateFrame, QDate(2026, 3, 15));
        Save();
    });
    // All four dates are expected to follow from 10 to 15 March, the sale date included, although
    // its field is disabled for this qualification.
    const Qmdataspace::TVatRecord* record = entry->GetVatRecord();
    for (TDateTime date : {record->VatDate.GetValue(), record->IssueDate.GetValue(), record->SaleDate.GetValue(),
                           record->ReceptionDate.GetValue()})
        EXPECT_EQ(date, EncodeDate(2026, 3, 15));
}

TEST_F(BookItemEditor, TheDateFieldsTakeNoTypedText)
{
    // Both an acquisition and a sale: all five dates are open.
    Qmdataspace::TVatRecord* record = entry->GetVatRecord();
    record->Qualification.SetValue(16);
    // Four dates that differ from one another and from the event date, 10 March. If editing or
    // saving copied one into another, the comparison of the whole entry would show it.
    record->VatDate.SetValue(EncodeDate(2026, 3, 11));
    record->IssueDate.SetValue(EncodeDate(2026, 3, 9));
    record->ReceptionDate.SetValue(EncodeDate(2026, 3, 12));
    record->SaleDate.SetValue(EncodeDate(2026, 3, 8));
    const QByteArray before = EntryEditorXml(*entry);
    QStringList typedInto;
    const int result = Edit([&] {
        wnd->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(wnd.get(), 2000));
        // Each field gets a click, Backspace at the end, a digit and Ctrl+Delete, so deleting is
        // tried as well as typing. The names of fields whose text changed are collected, and a
        // failure then lists them together.
        for (TTDateFrame* frame : {wnd->EventDateFrame, wnd->VatDateFrame, wnd->InvoiceDateFrame,
                                   wnd->ReceptionDateFrame, wnd->DateOfSaleFrame}) {
            QLineEdit* field = frame->EDate;
            EXPECT_TRUE(field->isEnabled()) << frame->Name().toStdString();
            const QString shown = field->text();
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_Backspace);
            TypeText(field, QStringLiteral("7"));
            QTest::keyClick(field, Qt::Key_Delete, Qt::ControlModifier);
            if (field->text() != shown)
                typedInto << frame->Name();
        }
        Save();
    });
    EXPECT_TRUE(typedInto.isEmpty()) << typedInto.join(u',').toStdString();
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    // Opening and saving without a real change must also leave the entry identical, not just the
    // texts in the five fields.
    EXPECT_EQ(EntryEditorXml(*entry), before);
}

TEST_F(BookItemEditor, AVatAmountTypedInItsLineIsCorrectedWithBackspaceAndDelete)
{
    QString typed;
    const int result = Edit([&] {
        wnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wnd.get(), 2000));
        QTest::mouseClick(wnd->VatItemsFrame->BAdd, Qt::LeftButton);
        TSmartListItems* lines = wnd->VatItemsFrame->ListView->Items();
        ASSERT_EQ(lines->Count(), 1);
        // "Dodaj" puts the caret into the new line's net amount, its text selected.
        auto* net = qobject_cast<QLineEdit*>(lines->Items(0)->GetCell(0)->Control());
        ASSERT_NE(net, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), net);
        // Step by step: 1250,55 becomes 1250,5 by Backspace and 1250,50 by the typed 0; then Home
        // and Delete take off the leading 1, leaving 250,50.
        TypeText(net, QStringLiteral("1250,55"));
        QTest::keyClick(net, Qt::Key_Backspace);
        TypeText(net, QStringLiteral("0"));
        QTest::keyClick(net, Qt::Key_Home);
        QTest::keyClick(net, Qt::Key_Delete);
        // Read before saving, so the text in the cell and the net amount stored in the entry are
        // checked separately.
        typed = net->text();
        Save();
    });
    EXPECT_EQ(typed, QStringLiteral("250,50"));
    EXPECT_EQ(result, Vcl::mrOk);
    const Qmdataspace::TVatItemsList* stored = entry->GetVatRecord()->GetItems();
    ASSERT_EQ(stored->GetCount(), 1u);
    EXPECT_EQ(static_cast<const Qmdataspace::TVatItem*>(stored->GetItem(0))->Net.GetValue(), Currency::FromReal(250.50));
}

TEST_F(BookItemEditor, AClosedMonthIsReadOnlyAndClosingLeavesTheEntryAsItWas)
{
    // The status is set before Edit, because the editor is loaded there and takes its read-only
    // state on while loading.
    month->Status.SetValue(4);
    const QByteArray before = EntryEditorXml(*entry);
    const int result = Edit([&] {
        EXPECT_EQ(wnd->Caption(), QStringLiteral("Wpis do księgi przychodów i rozchodów [TYLKO ODCZYT]"));
        EXPECT_FALSE(wnd->BSave->isEnabled());
        EXPECT_FALSE(wnd->BSaveAsTemplate->isEnabled());
        // The field may show the new text; what counts is that closing the window does not carry
        // it into the entry.
        Retype(wnd->EEventDescription, QStringLiteral("zmiana"));
        // Called directly, so that it runs whatever state the button is in. It must open nothing:
        // the list of modal windows is expected to hold the editor alone.
        wnd->BAddToEquipmentClick();
        wnd->close();
    });
    EXPECT_EQ(result, Vcl::mrCancel);
    EXPECT_EQ(EntryEditorXml(*entry), before);
    EXPECT_TRUE(dialogs.Modal.size() == 1);
}

TEST_F(BookItemEditor, NoVatGroupForABookWithoutVatAndNoMarkersBefore2017)
{
    book->VatTaxable.SetValue(false);
    book->Year.SetValue(2016);
    month->MonthNumber.SetValue(3);
    entry->EventDate.SetValue(EncodeDate(2016, 3, 10));
    // A value the user cannot reach here, since the VAT group is hidden and the markers button
    // disabled. Saving must keep it, and likewise the qualification set by the fixture.
    entry->GetVatRecord()->SalesType.SetValue(2);
    Edit([&] {
        EXPECT_FALSE(wnd->GBVat->isVisible());
        EXPECT_FALSE(wnd->BSpecialVatQualifications->isEnabled());
        Save();
    });
    EXPECT_EQ(entry->GetVatRecord()->SalesType.GetValue(), 2u);
    EXPECT_EQ(entry->GetVatRecord()->Qualification.GetValue(), 1024u);
}

TEST_F(BookItemEditor, TheMarkersWindowWritesColumn896OnlyOnOk)
{
    // The markers window is obtained from a function and is the same object at both openings, so
    // the handler can recognise it by address.
    TSpecialVatQualifications_v17Wnd* markers = SpecialVatQualifications_v17Wnd();
    // The handler refers to this variable, so changing it between the two clicks is enough to end
    // the first run with Cancel and the second with OK.
    QAbstractButton* closeWith = nullptr;
    onNested = [&](Vcl::TForm& form) {
        ASSERT_EQ(&form, markers);
        // Clicked at both openings. If the cancelled run had left its mark behind, the second
        // click would start from a set marker instead of a clear one, and the sum expected below
        // would not come out.
        QTest::mouseClick(markers->Frame->GroupB[4], Qt::LeftButton); // input-tax correction of fixed assets
        QTest::mouseClick(closeWith, Qt::LeftButton);
    };
    closeWith = markers->BCancel;
    Edit([&] {
        QTest::mouseClick(wnd->BSpecialVatQualifications, Qt::LeftButton);
        closeWith = markers->BOK;
        QTest::mouseClick(wnd->BSpecialVatQualifications, Qt::LeftButton);
        Save();
    });
    EXPECT_EQ(entry->GetVatRecord()->SpecialQualifications.GetValue(), 16u + 512);
    // The names stand in the order of opening, which proves that the markers window really opened
    // twice.
    EXPECT_EQ(dialogs.Modal, (QStringList{wnd->Name(), markers->Name(), markers->Name()}));
}

TEST_F(BookItemEditor, CustomersAreCopiedIntoTheDictionaryWhenTheSettingsAskForIt)
{
    Settings()->SetCustomersAutoSave(true);
    // The container of the store in which the saved customers are counted and read.
    Dbstorage::TGlobalContainer* customers = store.FindContainer(16);
    Edit([&] { Save(); });
    ASSERT_EQ(customers->Count(), 1u);
    EXPECT_EQ(static_cast<Qmdataspace::TCustomer*>(customers->GetObject(0))->VatId.GetValue(),
              QStringLiteral("7251234567"));
    // The second save runs with the setting still on, so it is the undefined customer that keeps
    // the count at one.
    entry->UndefinedCustomer.SetValue(true);
    Edit([&] { Save(); });
    EXPECT_EQ(customers->Count(), 1u);
    EXPECT_EQ(entry->GetCustomer()->Name.GetValue(), QString()) << "an undefined customer is cleared";
}

TEST_F(BookItemEditor, TypedCustomersAreListedInTheCustomersDictionaryOnce)
{
    Settings()->SetCustomersAutoSave(true);
    // Four entries for three customers. The second has no NIP and the third no address, so both
    // incomplete forms must get a row as well.
    const struct {
        const char* Name;
        const char* Address;
        const char* Nip;
    } typed[] = {{"Piekarnia Kłos", "ul. Łąkowa 3, Łódź", "7251234567"},
                 {"Młyn Żuraw", "Zgierz, ul. Polna 1", ""},
                 {"Hurtownia Ćma", "", "5272523080"},
                 // The same NIP again: the listed customer takes the new name, no second row.
                 {"Piekarnia Kłos s.c.", "ul. Łąkowa 3, Łódź", "7251234567"}};
    for (const auto& customer : typed) {
        // The same ledger entry is used each time: its customer is overwritten in all three
        // fields, and the dictionary is what grows from save to save.
        Edit([&] {
            wnd->CustomerFrame->EName->selectAll();
            wnd->CustomerFrame->EName->del();
            TypeText(wnd->CustomerFrame->EName, QString::fromUtf8(customer.Name));
            wnd->CustomerFrame->MAddress->clear();
            TypeText(wnd->CustomerFrame->MAddress, QString::fromUtf8(customer.Address));
            Retype(wnd->CustomerFrame->ENIP, QString::fromUtf8(customer.Nip));
            Save();
        });
    }
    TCustomersListWnd list;
    Translate(&list);
    // The list window is not shown: the query is run and its result filled in by hand, in that
    // order, and the rows are then read from the result frame.
    list.RunQuery();
    list.FillResult();
    QStringList rows;
    for (int row = 0; row < list.SelectResultFrame->GetRowCount(); ++row)
        rows << list.SelectResultFrame->ListData(row, 0) + QStringLiteral(" | ") +
                    list.SelectResultFrame->ListData(row, 2);
    // Columns 0 and 2 joined, giving name and NIP. The renamed bakery stays in the first row, so
    // its record was changed in place and not removed and added again.
    EXPECT_EQ(rows, QStringList({"Piekarnia Kłos s.c. | 7251234567", "Młyn Żuraw | ", "Hurtownia Ćma | 5272523080"}));
}

// A full address takes no more keystrokes and stays as it was; a text longer than its field (a
// document number of an imported invoice) is shown and saved whole.
TEST_F(BookItemEditor, LimitedFieldsRefuseWhatDoesNotFitAndKeepLongerStoredTextsWhole)
{
    // The length is 4 + 116 + 2 + 133 = 255, the line break counting as two characters. That is a
    // full field, so one more character must be refused.
    const QString address = QStringLiteral("ul. ") + QString(116, u'a') + QStringLiteral("\r\n") + QString(133, u'b');
    ASSERT_EQ(address.size(), 255);
    // 153 characters, set on the entry directly and so not held back by the limit of the field
    // that shows it.
    const QString number = QStringLiteral("FV ") + QString(150, u'7');
    entry->GetCustomer()->Address.SetValue(address);
    entry->DocumentNumber.SetValue(number);
    Edit([&] {
        Vcl::TMemo* field = wnd->CustomerFrame->MAddress;
        field->setFocus();
        // Moves the caret behind "ul. ", into the middle of the text. A field that made room by
        // dropping characters at the end would accept the X there, and the comparison would fail.
        QTest::keySequence(field, QKeySequence::MoveToStartOfDocument);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(field, Qt::Key_Right);
        TypeText(field, QStringLiteral("X"));
        EXPECT_EQ(field->Text(), address);
        QTest::keySequence(field, QKeySequence::MoveToEndOfDocument);
        // Return is tried separately, since a line break is inserted by another key than text and
        // would lengthen the address by two characters.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->Text(), address);
        EXPECT_EQ(wnd->EDocumentSeqno->text(), number);
        Save();
    });
    EXPECT_EQ(entry->GetCustomer()->Address.GetValue(), address);
    EXPECT_EQ(entry->DocumentNumber.GetValue(), number);
}

TEST_F(BookItemEditor, SaveAsTemplateStoresANewTemplateWithTheEntrysLines)
{
    // Two lines with different nets, so that their number and their order in the template can both
    // be checked.
    for (double net : {100.0, 50.0}) {
        auto* line = static_cast<Qmdataspace::TVatItem*>(entry->GetVatRecord()->GetItems()->AddNew());
        line->Net.SetValue(Currency::FromReal(net));
    }
    TBookItemTemplateWnd* editor = BookItemTemplateWnd();
    // Runs when the template editor opens over the entry editor. The first save, without a name,
    // must be refused and leave the window open; the second, with a name, closes it.
    onNested = [&](Vcl::TForm& form) {
        ASSERT_EQ(&form, editor);
        EXPECT_EQ(editor->Caption(), QStringLiteral("Szablon wpisu do księgi przychodów i rozchodów"));
        // The template editor opens already filled from the entry: its description and both of its
        // VAT lines.
        EXPECT_EQ(editor->EEventDescription->text(), QStringLiteral("Zakup wiertarki udarowej"));
        EXPECT_EQ(editor->VatItemsFrame->ListView->Items()->Count(), 2);
        QTest::mouseClick(editor->BSave, Qt::LeftButton);
        EXPECT_TRUE(editor->isVisible()) << "a template needs a name";
        editor->ETemplateName->setText(QStringLiteral("Wiertarki"));
        // The template keeps 12.3456 as typed, whereas the entry editor rounds the same text to
        // 12.35 when saving.
        editor->EAmount->setText(QStringLiteral("12,3456"));
        QTest::mouseClick(editor->BSave, Qt::LeftButton);
    };
    Edit([&] {
        QTest::mouseClick(wnd->BSaveAsTemplate, Qt::LeftButton);
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    });
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Należy podać nazwę/opis szablonu."));
    EXPECT_TRUE(Saves.isEmpty()) << "a saved template does not write the data file";
    Dbstorage::TGlobalContainer* templates = store.FindContainer(36);
    ASSERT_EQ(templates->Count(), 1u);
    // Just the id is taken from the container; the template is then loaded into a fresh object
    // through the data link, so what is checked is what was stored.
    Qmdataspace::TBookItemTemplate stored;
    stored.SetId(templates->GetObject(0)->GetId());
    Datacore::RequireDataServerLink().LoadObject(stored, 0);
    EXPECT_EQ(stored.Name.GetValue(), QStringLiteral("Wiertarki"));
    EXPECT_EQ(stored.GetBookItem()->Amount.GetValue(), Currency::FromReal(12.3456));
    const Qmdataspace::TVatItemsList* lines = stored.GetBookItem()->GetVatRecord()->GetItems();
    ASSERT_EQ(lines->GetCount(), 2u);
    EXPECT_EQ(static_cast<Qmdataspace::TVatItem*>(lines->GetItem(1))->Net.GetValue(), Currency::FromReal(50));
    EXPECT_EQ(entry->GetVatRecord()->GetItems()->GetCount(), 2u) << "the entry keeps its own lines";
    EXPECT_NE(lines->GetItem(0)->GetId(), 0u);
}

TEST_F(BookItemEditor, AddToEquipmentStoresTheBookFirstAndLinksTheItemToTheEntry)
{
    // Done first, because the new item is looked for in the program-wide equipment record at the
    // end of the test.
    Qmdataspace::CreateEquipmentRecordIfMissing();
    const uint32_t bookId = Datacore::RequireDataServerLink().InsertObject(*book, nullptr, nullptr);
    ASSERT_NE(bookId, 0u);
    // The book window works on the stored book as it loads it.
    book = std::make_unique<TBook>();
    book->SetId(bookId);
    Datacore::RequireDataServerLink().LoadObject(*book, 0);
    month = nullptr;
    // Looks for March in the loaded book; the test on month keeps the first match if there were
    // several.
    for (unsigned i = 0; i < book->GetMonths()->GetCount(); ++i) {
        auto* stored = static_cast<TBookMonth*>(book->GetMonths()->GetItem(i));
        if (stored->MonthNumber.GetValue() == 3 && !month)
            month = stored;
    }
    ASSERT_NE(month, nullptr);
    month->Status.SetValue(3);
    // Added after the book was loaded, so the store does not know this entry yet. That is the
    // situation in which the editor has to ask about saving first.
    auto* fresh = static_cast<TBookItem*>(month->GetItems()->AddNew());
    fresh->EventDate.SetValue(EncodeDate(2026, 3, 20));
    fresh->Description.SetValue(QStringLiteral("Biurko"));
    fresh->DocumentNumber.SetValue(QStringLiteral("FV 9/03"));
    fresh->Amount.SetValue(Currency::FromReal(900));
    fresh->Account.SetValue(6);
    // Edit loads whatever entry points at, so the new one is put there.
    entry = fresh;
    dialogs.BoxAnswer = Vcl::IDYES;
    onNested = [&](Vcl::TForm& form) {
        auto* item = dynamic_cast<TEquipmentRecordItemWnd*>(&form);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->EName->text(), QStringLiteral("Biurko"));
        QTest::mouseClick(item->BOK, Qt::LeftButton);
    };
    Edit([&] {
        // This one click covers the chain: the question is answered Yes, the book is stored, the
        // entry gets its id, and the equipment window opens and is closed with OK. Cancelling the
        // editor afterwards must not undo the link.
        QTest::mouseClick(wnd->BAddToEquipment, Qt::LeftButton);
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    });
    ASSERT_FALSE(dialogs.Boxes.isEmpty());
    EXPECT_EQ(dialogs.Boxes[0].Text,
              QStringLiteral("Aby utworzyć na podstawie tego wpisu do księgi pozycję w ewidencji wyposażenia, "
                             "należy go najpierw zapisać. Zrobić to teraz?"));
    ASSERT_NE(fresh->GetId(), 0u) << "the book was stored first; " << BoxTexts().join(u'|').toStdString();
    // The item is looked up in the store, and further down in the program-wide record as well:
    // being stored does not prove that the record in memory holds it.
    Dbstorage::TGlobalContainer* items = store.FindContainer(Qmdataspace::TEquipmentRecordItem::TypeId);
    ASSERT_EQ(items->Count(), 1u);
    const auto* stored = static_cast<Qmdataspace::TEquipmentRecordItem*>(items->GetObject(0));
    EXPECT_EQ(stored->BookItemId.GetValue(), fresh->GetId());
    EXPECT_EQ(stored->Name.GetValue(), QStringLiteral("Biurko"));
    bool inProgramRecord = false;
    const auto* recordItems = Qmdataspace::GetEquipmentRecord().GetItems();
    for (unsigned i = 0; i < recordItems->GetCount(); ++i)
        inProgramRecord = inProgramRecord
                          || static_cast<Qmdataspace::TEquipmentRecordItem*>(recordItems->GetItem(i))->BookItemId.GetValue()
                                 == fresh->GetId();
    EXPECT_TRUE(inProgramRecord) << "the program-wide record holds the item";
    EXPECT_TRUE(Saves.isEmpty()) << "the book window writes the data file when it closes";
}

TEST_F(BookItemEditor, AStockTakingEntryNeedsItsKindAndConcernsNoSinglePartner)
{
    // The one-partner box is visible for a partnership; with the fixture's plain company it is
    // hidden, as the first test checks.
    book->GetCompany()->IsPartnership.SetValue(true);
    entry->SelectedPartnerOnly.SetValue(true);
    Edit([&] {
        EXPECT_TRUE(wnd->CBSelectedPartnerOnly->isVisible());
        EXPECT_TRUE(wnd->CBSelectedPartnerOnly->isChecked());
        EXPECT_FALSE(wnd->StockTakingTypeFrame->isEnabled());
        ShellLikeClick(wnd->CBStockTaking);
        EXPECT_FALSE(wnd->CBSelectedPartnerOnly->isChecked()) << "ticking one box clears the other";
        EXPECT_TRUE(wnd->StockTakingTypeFrame->isEnabled());
        // Saved with the stock-taking box ticked and no kind chosen: one message appears and the
        // window stays open.
        Save();
        EXPECT_TRUE(wnd->isVisible());
        wnd->StockTakingTypeFrame->SelectId(3);
        // Ticking the partner box must also drop the chosen kind, back to 0. Otherwise the old
        // kind would return unnoticed when stock-taking is ticked again.
        ShellLikeClick(wnd->CBSelectedPartnerOnly);
        EXPECT_FALSE(wnd->CBStockTaking->isChecked());
        EXPECT_EQ(wnd->StockTakingTypeFrame->GetSelectedId(), 0);
        ShellLikeClick(wnd->CBStockTaking);
        wnd->StockTakingTypeFrame->SelectId(3);
        Save();
    });
    // One box over both saves: the second, with a kind chosen, asks nothing.
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text,
              QStringLiteral("Jeżeli pozycja księgowania dotyczy spisu z natury, należy określić rodzaj tego spisu."));
    EXPECT_TRUE(entry->StockTaking.GetValue());
    EXPECT_EQ(entry->StockTakingType.GetValue(), 3u);
    EXPECT_FALSE(entry->SelectedPartnerOnly.GetValue());
}

// The one editor shows one entry after another: an entry whose stored kind is none (0) or one
// the list does not hold shows no kind, never the kind of the entry shown before it, and saved
// as it is shown it is refused for its missing kind.
TEST_F(BookItemEditor, AStoredKindTheListDoesNotHoldShowsNoKindAfterAListedOne)
{
    entry->StockTaking.SetValue(true);
    entry->StockTakingType.SetValue(3);
    // The loop points entry at other objects, so the entry with the listed kind is kept here and
    // shown again at the start of each pass.
    TBookItem* listed = entry;
    for (const unsigned kind : {0u, 7u}) {
        entry = listed;
        // Shown first so that the list really has kind 3 selected; without that, an editor that
        // failed to reset the list could pass unnoticed.
        Edit([&] {
            EXPECT_EQ(wnd->StockTakingTypeFrame->CBDictionary->currentText(), StockTakingKindText(3));
        });
        auto* other = static_cast<TBookItem*>(month->GetItems()->AddNew());
        other->EventDate.SetValue(EncodeDate(2026, 3, 31));
        other->DocumentNumber.SetValue(QStringLiteral("Spis 1/2026"));
        other->Description.SetValue(QStringLiteral("Remanent"));
        other->Amount.SetValue(Currency::FromReal(1000));
        other->StockTaking.SetValue(true);
        other->StockTakingType.SetValue(kind);
        entry = other;
        dialogs.Boxes.clear();
        Edit([&] {
            // In a Qt combo box -1 means that nothing is selected, so this rules out a blank row
            // being chosen as well as a leftover kind.
            EXPECT_EQ(wnd->StockTakingTypeFrame->CBDictionary->currentIndex(), -1) << kind;
            EXPECT_EQ(wnd->StockTakingTypeFrame->CBDictionary->currentText(), QString()) << kind;
            Save();
        });
        ASSERT_EQ(dialogs.Boxes.size(), 1) << kind;
        EXPECT_EQ(dialogs.Boxes[0].Text,
                  QStringLiteral("Jeżeli pozycja księgowania dotyczy spisu z natury, należy określić rodzaj tego spisu."));
        // The refused save must not touch the entry: a stored 7 stays 7, though the window shows
        // no kind.
        EXPECT_EQ(other->StockTakingType.GetValue(), kind);
    }
}

// The stock-taking kind stands in its frame of 180 x 40 as designed, the list at the frame's
// top and room below it: the one-partner row stands under the whole frame.
TEST_F(BookItemEditor, TheStockTakingKindKeepsTheRoomOfItsFrameAboveTheOnePartnerRow)
{
    book->GetCompany()->IsPartnership.SetValue(true);
    entry->SelectedPartnerOnly.SetValue(true);
    Edit([&] {
        ASSERT_TRUE(wnd->PartnersFrame->isVisible());
        // Position and size within the parent. If the frame stood at y = 100, the partners' row
        // would have to start at 140 or lower.
        const QRect kind = wnd->StockTakingTypeFrame->geometry();
        EXPECT_EQ(kind.height(), 40);
        EXPECT_EQ(wnd->StockTakingTypeFrame->CBDictionary->y(), 0);
        EXPECT_GE(wnd->PartnersFrame->y(), kind.y() + 40);
        EXPECT_EQ(wnd->PartnersFrame->x(), kind.x());
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    });
}

// Alt with a letter types nothing into "Nr dowodu", which the editor opens on: the document
// number saved is the one typed.
TEST_F(BookItemEditor, AltWithALetterTypesNothingIntoTheDocumentNumber)
{
    const int result = Edit([&] {
        wnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wnd.get()));
        ASSERT_TRUE(wnd->EDocumentSeqno->hasFocus());
        // The old number, FV 7/03/2026, must be replaced and not continued, so the test also
        // relies on the first typed character overwriting what the field held on opening.
        Testing::TypeThroughWindow(wnd.get(), QStringLiteral("FV 8"));
        // Sent in the middle of the number, so a letter that slipped through would stand between
        // "FV 8" and "/03/2026" in the result.
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Q, Qt::Key_W})
            Testing::KeyThroughWindow(wnd.get(), key, Qt::AltModifier);
        Testing::TypeThroughWindow(wnd.get(), QStringLiteral("/03/2026"));
        EXPECT_EQ(wnd->EDocumentSeqno->text(), QStringLiteral("FV 8/03/2026"));
        Save();
    });
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_EQ(entry->DocumentNumber.GetValue(), QStringLiteral("FV 8/03/2026"));
}

// A partner's name of any length, in the one-partner row, moves no group of the editor and
// shrinks no field: the list of partners keeps its width and cuts the name.
TEST_F(BookItemEditor, APartnersNameOfAnyLengthMovesNoGroupAndShrinksNoField)
{
    book->GetCompany()->IsPartnership.SetValue(true);
    Qmdataspace::TPartner* partner = book->GetCompany()->GetPartners()->AddNewTyped();
    partner->FirstName.SetValue(QStringLiteral("Jan"));
    partner->LastName.SetValue(QStringLiteral("Żak"));
    // Where the groups, the date field and the partners' list stand once the user ticks
    // "Dotyczy jednego wspólnika", in an editor opened for the first time.
    const auto shown = [&] {
        // A new window for each measurement, so that a layout stretched or settled by an earlier
        // run cannot affect this one.
        wnd = std::make_unique<TBookItemWnd>();
        QList<QRect> places;
        Edit([&] {
            ShellLikeClick(wnd->CBSelectedPartnerOnly);
            // Lets the pending layout work triggered by the tick run before anything is measured.
            QApplication::processEvents();
            EXPECT_TRUE(wnd->PartnersFrame->isVisible());
            // The full name must remain the current text, however much of it the list can draw.
            EXPECT_EQ(wnd->PartnersFrame->CBPartners->currentText(), partner->GetDisplayName());
            // Places are taken relative to the window, since the controls have different parents,
            // and sizes go with them, so a moved group and a shrunken field both make the lists
            // differ.
            for (QWidget* control : std::initializer_list<QWidget*>{
                     wnd->GBDocument, wnd->GBCustomer, wnd->GBVat, wnd->EventDateFrame->EDate, wnd->EDocumentSeqno,
                     wnd->PartnersFrame})
                places << QRect(control->mapTo(wnd.get(), QPoint()), control->size());
            QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
        });
        return places;
    };
    const QList<QRect> design = shown();
    // Only the name changes between the two measurements, from "Jan Żak" to 42 characters, so any
    // difference in the places comes from its length.
    partner->LastName.SetValue(QStringLiteral("Zażółć-Gęślą Jaźń ze Zgierza, Wspólnik"));
    ASSERT_EQ(partner->GetDisplayName().size(), 42);
    EXPECT_EQ(shown(), design);
}

} // namespace
