// The JPK_PKPIR road: the dialog's checks in their order, the tax office remembered only from a
// completed dialog, and a whole run to a file that the published schema accepts.
#include "jpkwindowstest.h"

#include "foundation/mysettings.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tdateframe.h"
#include "gui/framework/tests/dateframeparts.h"
#include "jpk/windows/jpktaxofficeframe.h"
#include "jpk/windows/jpkvatgui.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "jpk/windows/newjpkpkpirwnd.h"
#include "ledger/model/book.h"
#include "ledger/model/bookslist.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/windows/booksframe.h"
#include "platform/os/clock.h"
#include "platform/os/filestream.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTest>
#include <QWindow>

using namespace Jpkwndtest;

namespace {

class JpkPkpirGuiTest : public JpkWindowsFixture {
protected:
    static void SetDates(TNewJpkPkpirWnd& dialog, TDateTime begin, TDateTime end)
    {
        // As the calendar leaves them: the frame's value, then its change event.
        dialog.BeginDateFrame->SetDate(begin);
        dialog.BeginDateFrame->OnChange(dialog.BeginDateFrame);
        dialog.EndDateFrame->SetDate(end);
        dialog.EndDateFrame->OnChange(dialog.EndDateFrame);
    }
    static void ChooseOffice(TNewJpkPkpirWnd& dialog, const QString& code)
    {
        Vcl::TComboBox* combo = dialog.JpkTaxOfficeFrame->CBDictionary;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(code + QStringLiteral(" - "))) {
                combo->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no office " << code.toStdString();
    }
    static void Tick(TBooksFrame* frame, int row, bool ticked)
    {
        TSmartListItem* item = frame->ListView->Items()->Items(row);
        item->SetChecked(ticked);
        frame->DoItemChecked(nullptr, item);
    }
    static int RowOf(TBooksFrame* frame, uint32_t id)
    {
        for (int row = 0; row < frame->ListView->Items()->Count(); ++row)
            if (static_cast<TBasicDataObject*>(frame->ListView->Items()->Items(row)->Data())->GetId() == id)
                return row;
        return -1;
    }
    static TNewJpkPkpirWnd& Dialog(Vcl::TForm& form) { return static_cast<TNewJpkPkpirWnd&>(form); }
};

TEST_F(JpkPkpirGuiTest, NextChecksInTheirOrderWithTheirTexts)
{
    const uint32_t first = StoreJpkBook(2019, false, "Zakład Pierwszy");
    const uint32_t second = StoreJpkBook(2019, true, "Zakład Drugi");
    const uint32_t older = StoreJpkBook(2018, false, "Zakład Stary");
    Settings()->SetJpkPkpirTaxOffice(QString());
    TNewJpkPkpirWnd dialog;
    Qmdataspace::TBooksList picked;
    dialog.show();
    dialog.FSelectedBooks = &picked;
    // Every book is listed, VAT or not.
    ASSERT_EQ(dialog.BooksFrame->ListView->Items()->Count(), 3);
    EXPECT_EQ(dialog.EState->text(), QStringLiteral("Polska"));
    EXPECT_FALSE(dialog.EState->isEnabled());
    EXPECT_FALSE(dialog.RBCorrection->isEnabled());
    EXPECT_TRUE(dialog.RBDeclaration->isChecked());
    // No office is remembered: none is selected.
    EXPECT_EQ(dialog.GetTaxOfficeCode(), QString());
    // The tabs are as high as "Dalej >>" and a quarter of the page control wide.
    QApplication::processEvents();
    for (int i = 0; i < dialog.PageControl->count(); ++i) {
        EXPECT_EQ(dialog.PageControl->tabBar()->tabRect(i).height(), dialog.BNext->height()) << i;
        EXPECT_EQ(dialog.PageControl->tabBar()->tabRect(i).width(),
                  qRound(dialog.PageControl->contentsRect().width() / 4.0))
            << i;
    }
    // "Dalej >>" clicked, the focus goes where the error sends the user.
    const auto next = [&dialog](QWidget* focused) {
        dialog.BNext->setFocus();
        dialog.BNext->click();
        if (focused)
            EXPECT_TRUE(focused->isAncestorOf(dialog.focusWidget())) << focused->objectName().toStdString();
    };

    // 1. The begin after the end; equal dates pass.
    SetDates(dialog, EncodeDate(2019, 3, 2), EncodeDate(2019, 3, 1));
    next(dialog.BeginDateFrame);
    // 2. Two books of the year are ticked.
    SetDates(dialog, EncodeDate(2019, 3, 1), EncodeDate(2019, 3, 1));
    EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 2);
    next(dialog.BooksFrame);
    // 3. No office.
    Tick(dialog.BooksFrame, RowOf(dialog.BooksFrame, second), false);
    EXPECT_EQ(dialog.EFullName->text(), QStringLiteral("Zakład Pierwszy"));
    next(dialog.JpkTaxOfficeFrame);
    // 4. The range leaves the book's year: No keeps the dialog open.
    ChooseOffice(dialog, QStringLiteral("1471"));
    SetDates(dialog, EncodeDate(2018, 12, 1), EncodeDate(2019, 1, 31));
    // The end date ticked the books of its year; the taxpayer stays as it was.
    EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 2);
    EXPECT_EQ(dialog.EFullName->text(), QStringLiteral("Zakład Pierwszy"));
    Tick(dialog.BooksFrame, RowOf(dialog.BooksFrame, second), false);
    script.BoxAnswers = {Vcl::IDNO};
    dialog.BNext->click();
    // 5. Yes to the year, then the missing city: No keeps it open.
    dialog.ECity->clear();
    script.BoxAnswers = {Vcl::IDYES, Vcl::IDNO};
    dialog.BNext->click();
    EXPECT_EQ(dialog.ModalResult(), Vcl::mrNone);
    EXPECT_EQ(dialog.PageControl->currentWidget(), dialog.TSCompany);
    EXPECT_EQ(Settings()->JpkPkpirTaxOffice(), QString());

    EXPECT_EQ(script.Boxes,
              QStringList({
                  QStringLiteral("Data początkowa zakresu JPK nie może być większa od daty końcowej."),
                  QStringLiteral("Należy wybrać dokładnie 1 księgę źródłową. W przypadku zamiaru utworzenia JPK dla "
                                 "większej ilości ksiąg, należy to zrobić dla każdej z nich z osobna."),
                  QStringLiteral("Należy wybrać urząd skarbowy, któremu ma być przekazany JPK."),
                  QStringLiteral("Data początkowa i końcowa zakresu JPK powinny co do zasady mieścić się w roku "
                                 "wybranej księgi źródłowej. Czy kontynuować pomimo to, że zakres JPK wykracza poza "
                                 "wybraną księgę?"),
                  QStringLiteral("Data początkowa i końcowa zakresu JPK powinny co do zasady mieścić się w roku "
                                 "wybranej księgi źródłowej. Czy kontynuować pomimo to, że zakres JPK wykracza poza "
                                 "wybraną księgę?"),
                  QStringLiteral("Nie zostały wypełnione wszystkie obowiązkowe dane podatnika. W pewnych sytuacjach "
                                 "może to spowodować, że utworzony JPK nie będzie prawidłowy. Mimo to kontynuować?"),
              }));
    EXPECT_EQ(script.BoxFlags[0] & Vcl::MB_ICONMASK, unsigned(Vcl::MB_ICONERROR));
    EXPECT_EQ(script.BoxFlags[5], unsigned(Vcl::MB_YESNO | Vcl::MB_ICONWARNING));

    // Yes to both: the book goes to the caller by id and the office to the settings.
    script.BoxAnswers = {Vcl::IDYES, Vcl::IDYES};
    dialog.BNext->click();
    EXPECT_EQ(dialog.ModalResult(), Vcl::mrOk);
    ASSERT_EQ(picked.GetCount(), 1u);
    EXPECT_EQ(picked.GetTypedItem(0)->GetId(), first);
    EXPECT_EQ(Settings()->JpkPkpirTaxOffice(), QStringLiteral("1471"));
    (void)older;
    dialog.hide();
}

TEST_F(JpkPkpirGuiTest, TaxpayerComesFromTheTickedBookAndProgramTextIsNotCut)
{
    StoreJpkBook(2019, false, "Zakład Pierwszy", [](Qmdataspace::TBook& book) {
        book.GetCompany()->Nip.SetValue(QStringLiteral("PL 526-000-12-46"));
        book.GetCompany()->Regon.SetValue(QStringLiteral("01-23 45 678"));
    });
    const uint32_t other = StoreJpkBook(2018, false, "Zakład Drugi");
    TNewJpkPkpirWnd dialog;
    dialog.show();
    SetDates(dialog, EncodeDate(2019, 1, 1), EncodeDate(2019, 12, 31));
    dialog.Initialize();
    // The stored NIP stays whole in its 10-character edit; the getters filter it.
    EXPECT_EQ(dialog.ENIP->text(), QStringLiteral("PL 526-000-12-46")) << dialog.ENIP->text().toStdString();
    EXPECT_EQ(dialog.GetNip(), QStringLiteral("PL5260001246"));
    EXPECT_EQ(dialog.GetRegon(), QStringLiteral("012345678"));
    EXPECT_EQ(dialog.GetCity(), QStringLiteral("Warszawa"));
    // Typing cannot lengthen it, shortening can.
    dialog.ENIP->setFocus();
    dialog.ENIP->end(false);
    QTest::keyClicks(dialog.ENIP, QStringLiteral("9"));
    EXPECT_EQ(dialog.ENIP->text(), QStringLiteral("PL 526-000-12-46")) << dialog.ENIP->text().toStdString();
    QTest::keyClick(dialog.ENIP, Qt::Key_Backspace);
    EXPECT_EQ(dialog.ENIP->text(), QStringLiteral("PL 526-000-12-4"));
    // What was typed is replaced when another book is ticked.
    dialog.EStreet->setText(QStringLiteral("Wpisana"));
    Tick(dialog.BooksFrame, RowOf(dialog.BooksFrame, other), true);
    Tick(dialog.BooksFrame, 1 - RowOf(dialog.BooksFrame, other), false);
    EXPECT_EQ(dialog.EFullName->text(), QStringLiteral("Zakład Drugi"));
    EXPECT_EQ(dialog.EStreet->text(), QStringLiteral("Długa"));
    // None ticked: the page is emptied and "Dalej >>" closed.
    Tick(dialog.BooksFrame, RowOf(dialog.BooksFrame, other), false);
    EXPECT_EQ(dialog.EFullName->text(), QString());
    EXPECT_FALSE(dialog.BNext->isEnabled());
    dialog.hide();
}

// The book list's rows are made when the dialog is shown, after its buttons: Tab walks the
// dates, the office and into the list. The list is alone on its frame, so Tab on its last row
// gives the focus to the frame's parent, the books group, which holds it, and not to
// "Dalej >>"; the next Tab goes to the group's first Tab stop, the list, and Shift+Tab from the
// group back to the office. From the buttons Tab goes on from "Anuluj" round to the page tabs
// and the begin date again.
TEST_F(JpkPkpirGuiTest, TabWalksTheGeneralPageAndComesRoundFromCancelToTheTabs)
{
    // A book of the begin date's year: it is ticked, and "Dalej >>" takes the focus.
    StoreJpkBook(Platform::CurrentDate().year(), false, "Zakład Pierwszy");
    TNewJpkPkpirWnd dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.BeginDateFrame->isAncestorOf(QApplication::focusWidget()));
    const auto tab = [&dialog] {
        Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_TRUE(dialog.EndDateFrame->isAncestorOf(tab()));
    EXPECT_EQ(tab(), dialog.JpkTaxOfficeFrame->CBDictionary);
    QWidget* row = tab();
    EXPECT_TRUE(dialog.BooksFrame->isAncestorOf(row));
    EXPECT_EQ(tab(), dialog.GroupBox2);
    EXPECT_EQ(tab(), row);
    EXPECT_EQ(tab(), dialog.GroupBox2);
    Testing::KeyThroughWindow(&dialog, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.JpkTaxOfficeFrame->CBDictionary);
    dialog.BNext->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tab(), dialog.BCancel);
    EXPECT_EQ(tab(), dialog.PageControl->tabBar());
    EXPECT_TRUE(dialog.BeginDateFrame->isAncestorOf(tab()));
    dialog.hide();
}

TEST_F(JpkPkpirGuiTest, TheTaxOfficeFrameAndItsListKeepTheirDesignedHeights)
{
    // The frame sets no bounds of its own: the dialog gives it its designed 37 pixels, and its
    // list keeps the 24 of its form whatever the font.
    TJpkTaxOfficeFrame alone;
    EXPECT_EQ(alone.minimumHeight(), 0);
    EXPECT_EQ(alone.maximumHeight(), QWIDGETSIZE_MAX);
    TNewJpkPkpirWnd dialog;
    dialog.show();
    QApplication::processEvents();
    TJpkTaxOfficeFrame* frame = dialog.JpkTaxOfficeFrame;
    EXPECT_EQ(frame->height(), 37);
    EXPECT_EQ(frame->CBDictionary->geometry(), QRect(0, 0, frame->width(), 24));
    // The label's text stands level with the list's.
    const QPoint label = dialog.LTaxOffice->mapTo(&dialog, dialog.LTaxOffice->rect().center());
    const QPoint list = frame->CBDictionary->mapTo(&dialog, frame->CBDictionary->rect().center());
    EXPECT_LE(std::abs(label.y() - list.y()), 1);
    dialog.hide();
}

// The period's date fields are 137 x 24, lower than their calendar buttons.
TEST_F(JpkPkpirGuiTest, ThePeriodsDateFieldsKeepTheirButtonsWholeWidthAndCutThemAtTheirLowerEdge)
{
    TNewJpkPkpirWnd dialog;
    dialog.show();
    QApplication::processEvents();
    for (const TTDateFrame* frame : {dialog.BeginDateFrame, dialog.EndDateFrame})
        ExpectDateFrameLaidOut(frame, QSize(137, 24));
    dialog.hide();
}

TEST_F(JpkPkpirGuiTest, OfficeOfACancelledDialogIsNotRememberedAndAWholeRunSavesAValidFile)
{
    StoreJpkBook(2019, false, "Zakład Pierwszy", [](Qmdataspace::TBook& book) {
        book.GetCompany()->Nip.SetValue(QStringLiteral("526-104-08-28"));
        int position = 0;
        for (const auto& [month, account, amount] :
             std::initializer_list<std::tuple<int, unsigned, int64_t>>{{1, 1, 1234500}, {2, 3, 40000}, {5, 6, 99}}) {
            Qmdataspace::TBookItem* item = book.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
            item->Position.SetValue(++position);
            item->EventDate.SetValue(EncodeDate(2019, month, 10));
            item->Account.SetValue(account);
            item->Amount.SetValue(Currency::FromRaw(amount * 100));
            item->DocumentNumber.SetValue(QStringLiteral("DOK/%1").arg(position));
            item->Description.SetValue(QStringLiteral("Opis <%1> & więcej").arg(position));
            item->GetCustomer()->Name.SetValue(QStringLiteral("Kontrahent %1").arg(position));
            item->GetCustomer()->Address.SetValue(QStringLiteral("ul. Polna %1, Kraków").arg(position));
        }
    });
    Settings()->SetJpkPkpirTaxOffice(QStringLiteral("1473"));
    script.Then(QStringLiteral("NewJpkPkpirWnd"), [](Vcl::TForm& form) {
        TNewJpkPkpirWnd& dialog = Dialog(form);
        EXPECT_EQ(dialog.GetTaxOfficeCode(), QStringLiteral("1473"));
        ChooseOffice(dialog, QStringLiteral("1471"));
        dialog.BCancel->click();
    });
    TJpkPkpirGui cancelled;
    EXPECT_FALSE(cancelled.Execute(nullptr));
    EXPECT_EQ(Settings()->JpkPkpirTaxOffice(), QStringLiteral("1473"));

    QByteArray confirmed;
    script.Then(QStringLiteral("NewJpkPkpirWnd"), [](Vcl::TForm& form) {
        TNewJpkPkpirWnd& dialog = Dialog(form);
        // The office of the settings again, not the one of the cancelled dialog.
        EXPECT_EQ(dialog.GetTaxOfficeCode(), QStringLiteral("1473"));
        SetDates(dialog, EncodeDate(2019, 1, 1), EncodeDate(2019, 12, 31));
        EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 1);
        // The user ticks the book: its company fills the taxpayer's page.
        Tick(dialog.BooksFrame, 0, true);
        EXPECT_EQ(dialog.ECity->text(), QStringLiteral("Warszawa"));
        ChooseOffice(dialog, QStringLiteral("1471"));
        Screenshot(dialog, "newjpkpkpirwnd.png");
        dialog.PageControl->setCurrentWidget(dialog.TSCompany);
        Screenshot(dialog, "newjpkpkpirwnd_company.png");
        dialog.BNext->click();
    });
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), [&](Vcl::TForm& form) {
        auto& confirm = static_cast<TJpkXmlConfirmWnd&>(form);
        confirmed = FileBytes(confirm.TempFileName());
        confirm.BConfirm->click();
    });
    const QString target = FolderPath + QStringLiteral("/JPK_PKPIR_2019-01-01_2019-12-31.xml");
    script.SaveAnswers << target;
    TJpkPkpirGui gui;
    EXPECT_TRUE(gui.Execute(nullptr)) << script.Modal.join(u' ').toStdString() << " "
                                      << (gui.GetErrors() ? gui.GetErrors()->join(u'\n').toStdString() : "");
    ASSERT_EQ(script.SaveChoices.size(), 1);
    EXPECT_EQ(script.SaveChoices[0].FileName, QStringLiteral("JPK_PKPIR_2019-01-01_2019-12-31.xml"));
    // The chooser is that of a JPK_VAT file: XML proposed, asks before overwriting, lists hidden files.
    EXPECT_EQ(script.SaveChoices[0].DefaultExt, QStringLiteral("xml"));
    EXPECT_EQ(script.SaveChoices[0].Filter, QStringLiteral("Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"));
    EXPECT_TRUE(script.SaveChoices[0].ConfirmOverwrite);
    EXPECT_TRUE(script.SaveChoices[0].ShowHidden);
    EXPECT_TRUE(script.SaveChoices[0].PathMustExist);
    EXPECT_EQ(Settings()->JpkPkpirTaxOffice(), QStringLiteral("1471"));
    EXPECT_TRUE(script.Boxes.isEmpty()) << script.Boxes.join(u'\n').toStdString();
    const QByteArray saved = FileBytes(target);
    EXPECT_EQ(saved, confirmed);
    EXPECT_TRUE(saved.contains("<KodUrzedu>1471</KodUrzedu>"));
    EXPECT_TRUE(saved.contains("5261040828"));
    EXPECT_EQ(SchemaErrors(target, "Schemat_JPK_PKPIR(2)_v1-0.xsd"), QString());
    EXPECT_EQ(QDir(FolderPath).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("JPK_PKPIR_2019-01-01_2019-12-31.xml")}));
}

TEST_F(JpkPkpirGuiTest, FailedSaveShowsTheFileStreamsErrorAndReturnsToTheDialog)
{
    // A book whose file passes every check, so the run comes to the save.
    StoreJpkBook(2019, false, "Zakład Pierwszy", [](Qmdataspace::TBook& book) {
        book.GetCompany()->Nip.SetValue(QStringLiteral("526-104-08-28"));
        Qmdataspace::TBookItem* item = book.GetMonths()->FindByMonth(1)->GetItems()->AddNewTyped();
        item->Position.SetValue(1);
        item->EventDate.SetValue(EncodeDate(2019, 1, 10));
        item->Account.SetValue(1);
        item->Amount.SetValue(Currency::FromRaw(1234500 * 100));
        item->DocumentNumber.SetValue(QStringLiteral("DOK/1"));
        item->Description.SetValue(QStringLiteral("Sprzedaż"));
        item->GetCustomer()->Name.SetValue(QStringLiteral("Kontrahent"));
        item->GetCustomer()->Address.SetValue(QStringLiteral("ul. Polna 1, Kraków"));
    });
    Settings()->SetJpkPkpirTaxOffice(QStringLiteral("1473"));
    // A folder in the way of the file: the file cannot take its place, whoever runs the test.
    const QString target = FolderPath + QStringLiteral("/JPK_PKPIR_2019-01-01_2019-12-31.xml");
    ASSERT_TRUE(QDir().mkpath(target));
    const QString error
        = QStringLiteral("Cannot create file \"%1\". %2").arg(target, Platform::SystemErrorMessage(EISDIR));
    script.Then(QStringLiteral("NewJpkPkpirWnd"), [](Vcl::TForm& form) {
        TNewJpkPkpirWnd& dialog = Dialog(form);
        SetDates(dialog, EncodeDate(2019, 1, 1), EncodeDate(2019, 12, 31));
        Tick(dialog.BooksFrame, 0, true);
        Testing::ClickThroughWindow(dialog.BNext);
    });
    script.Then(QStringLiteral("JpkXmlConfirmWnd"), [](Vcl::TForm& form) {
        Testing::ClickThroughWindow(static_cast<TJpkXmlConfirmWnd&>(form).BConfirm);
    });
    script.SaveAnswers << target;
    script.Then(QStringLiteral("NewJpkPkpirWnd"),
                [](Vcl::TForm& form) { Testing::ClickThroughWindow(Dialog(form).BCancel); });
    TJpkPkpirGui gui;
    EXPECT_FALSE(gui.Execute(nullptr));
    EXPECT_TRUE(script.Steps.empty());
    // The file stream's own message alone.
    EXPECT_EQ(script.Boxes, QStringList({error}));
    EXPECT_EQ(QDir(FolderPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("JPK_PKPIR_2019-01-01_2019-12-31.xml")}));
}

TEST_F(JpkPkpirGuiTest, TheDialogStandsOverTheMainWindowOnlyWhileTheRunLasts)
{
    Vcl::TForm owner;
    owner.show();
    const auto over = [](QWidget& window) {
        return window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
    };
    QWindow* main = owner.windowHandle();
    ASSERT_NE(main, nullptr);
    script.Then(QStringLiteral("NewJpkPkpirWnd"), [&](Vcl::TForm& form) {
        EXPECT_EQ(over(form), main);
        static_cast<TNewJpkPkpirWnd&>(form).BCancel->click();
    });
    TJpkPkpirGui gui;
    EXPECT_FALSE(gui.Execute(&owner));
    EXPECT_TRUE(script.Steps.empty());
    // The dialog is reused by the next opener: it keeps no owner.
    EXPECT_EQ(over(*NewJpkPkpirWnd()), nullptr);
}

TEST_F(JpkPkpirGuiTest, DefaultFileNameJoinsTheDates)
{
    EXPECT_EQ(JpkPkpirFileName(EncodeDate(2019, 4, 1), EncodeDate(2019, 6, 30)),
              QStringLiteral("JPK_PKPIR_2019-04-01_2019-06-30.xml"));
}

} // namespace
