// The filings a bookkeeper hands in, made the way the bookkeeper makes them: qm's start-up and
// main window over a fresh data root, driven only through its menus, buttons, keys and the
// answers given to its boxes and modal windows. The company data and a book with a month of
// sales and purchases, then the VAT-7 from the books and its PDF, both JPK files of the month,
// the book month's preview and PDF, and an import of the sibling program's invoices into the
// month. Whatever is handed in is checked by the outside tools the tax office's side would use:
// xmllint against the published schemas, qpdf and pdftotext.
#include "filingsroad.h"

#include "app/appsettingswnd.h"
#include "app/programwindows.h"
#include "app/settingspagecompany.h"
#include "app/settingspagedeclarations.h"
#include "app/settingspagefv.h"
#include "foundation/windows/htmltipwnd.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistvalue.h"
#include "gui/framework/smartlistview.h"
#include "invoices/import/fvcompaniesframe.h"
#include "invoices/import/fvconversionwnd.h"
#include "gui/framework/tdateframe.h"
#include "invoices/import/importedbookitemsframe.h"
#include "invoices/import/importedbookitemswnd.h"
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpktaxofficeframe.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "jpk/windows/newjpkpkpirwnd.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "datacore/dataserverlink.h"
#include "ledger/model/book.h"
#include "ledger/model/company.h"
#include "ledger/model/dbstorage.h"
#include "storage/globalcontainer.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/vat7database.h"
#include "ledger/windows/bookframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/booksframe.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/customerframe.h"
#include "printing/output/printpreviewwnd.h"
#include "gui/lists/selectresultframe.h"
#include "datacore/selectrecord.h"
#include "vat/declaration/vat7amountsframe.h"
#include "platform/testing/typekeys.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/timer.h"
#include "platform/vcl/updown.h"
#include "vat/declaration/taxationperiodframe.h"
#include "vat/declaration/vat7createwnd.h"
#include "vat/declaration/vat7declarationwnd.h"
#include "vat/entry/vatitemsframe.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/vatregisterwnd.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QUrl>

#include <deque>

namespace {

const QString kFilingsCompany = QStringLiteral("Usługi Księgowe Żółw sp. z o.o.");
const QString kFilingsNip = QStringLiteral("5261040828");

// Types into a field key by key after emptying it; letters without a key of their own come
// as the text of an unknown key, as an input method sends them.
void FilingsType(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (QChar c : text) {
        if (c.unicode() < 0x80 && c.isPrint())
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One entry as the bookkeeper types it in the entry editor.
struct TFilingsEntry {
    bool Sale;
    const char* Number;
    const char* Description;
    const char* Party;
    const char* PartyNip;
    const char* Amount;
    // Typed into the VAT line the user adds: net, rate, VAT, gross; a purchase takes its line
    // "as in the book" instead.
    const char* Vat[4];
};

const TFilingsEntry kFilingsEntries[] = {
    {true, "S 1/03/2024", "Prowadzenie ksiąg – marzec", "Piekarnia „Kłos” Łódź", "7251234567", "1000,00",
     {"1000,00", "23", "230,00", "1230,00"}},
    {true, "S 2/03/2024", "Doradztwo podatkowe", "Zakład Szewski Źdźbło", "7120101212", "500,00",
     {"500,00", "8", "40,00", "540,00"}},
    {false, "Z 1/03/2024", "Materiały biurowe", "Hurtownia Papieru „Ćma”", "5272523080", "200,00", {}},
};

class FilingsRoadTest : public TShellTest, protected TFilingsRoad {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        // The sibling program's store of March 2024 in a folder of its own, as installed.
        OrdwellFolder = Root() + QStringLiteral("/ordwell-program");
        WriteOrdwellStore(OrdwellFolder);
        Start();
        StartOutput();
        // The window seams, as the program fills them.
        UseProgramWindows();
        wnd->UpdateCommands();
        // The bookkeeper does the March filings in April.
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 4, 10), QTime(9, 15)));
        Out = Root() + QStringLiteral("/do-urzedu");
        QDir().mkpath(Out);
    }
    void TearDown() override
    {
        StopOutput();
        TShellTest::TearDown();
    }

    // The command chosen from the main window's menu bar, as the user chooses it: the entry
    // must be in one of its menus and enabled.
    void FromMenu(const char* name)
    {
        QAction* command = wnd->FindAction(QString::fromLatin1(name))->Action();
        std::function<bool(const QList<QAction*>&)> reach = [&](const QList<QAction*>& entries) {
            for (QAction* entry : entries)
                if (entry == command || (entry->menu() && reach(entry->menu()->actions())))
                    return true;
            return false;
        };
        ASSERT_TRUE(reach(wnd->MainMenu->actions())) << name;
        ASSERT_TRUE(command->isEnabled()) << name;
        command->trigger();
    }
    static void SelectMonth(int number)
    {
        BookWnd()->MonthsFrame->CBMonths->setCurrentIndex(number - 1);
        BookWnd()->MonthsFrame->CBMonthsSelect();
    }

    // The editor of one entry as the user fills it.
    static void FillEntry(TBookItemWnd& editor, const TFilingsEntry& entry)
    {
        FilingsType(editor.EDocumentSeqno, QString::fromUtf8(entry.Number));
        FilingsType(editor.EEventDescription, QString::fromUtf8(entry.Description));
        FilingsType(editor.CustomerFrame->EName, QString::fromUtf8(entry.Party));
        // The address in two lines, as a bookkeeper types it.
        Vcl::TMemo* address = editor.CustomerFrame->MAddress;
        address->setFocus();
        Testing::TypeKeys(address, QStringLiteral("ul. Piotrkowska 12\n90-001 Łódź"));
        FilingsType(editor.CustomerFrame->ENIP, QString::fromUtf8(entry.PartyNip));
        FilingsType(editor.EAmount, QString::fromUtf8(entry.Amount));
        if (!entry.Sale) {
            ShellTestClick(editor.VatItemsFrame->BAsInBook);
        } else {
            ShellTestClick(editor.VatItemsFrame->BAdd);
            TSmartListItems* rows = editor.VatItemsFrame->ListView->Items();
            ASSERT_EQ(rows->Count(), 1);
            for (int column = 0; column < 4; ++column)
                rows->Items(0)->DoValueChanged(TSmartListValue(QString::fromUtf8(entry.Vat[column])), column);
        }
        ShellTestClick(editor.BSave);
    }

    // The company data, the tax office and the sibling program's folder, typed into the
    // settings dialog the menu opens.
    void EnterTheCompany()
    {
        dialogs.Handlers[QStringLiteral("AppSettingsWnd")] = [this](Vcl::TForm& form) {
            auto& settings = static_cast<TAppSettingsWnd&>(form);
            TCompanyFrame* company = SettingsPageCompany()->CompanyFrame;
            ShellTestClick(company->RBPartnership);
            FilingsType(company->EFullName, kFilingsCompany);
            FilingsType(company->EVatid, kFilingsNip);
            FilingsType(company->ERegon, QStringLiteral("472836141"));
            FilingsType(company->EStreet, QStringLiteral("Żeromskiego"));
            FilingsType(company->EHouse, QStringLiteral("7"));
            FilingsType(company->ECity, QStringLiteral("Łódź"));
            FilingsType(company->EZip, QStringLiteral("90-001"));
            FilingsType(company->EPost, QStringLiteral("Łódź"));
            FilingsType(company->ECommune, QStringLiteral("Łódź"));
            FilingsType(company->ECounty, QStringLiteral("Łódź"));
            FilingsType(company->EVoivodship, QStringLiteral("łódzkie"));
            FilingsType(company->EState, QStringLiteral("Polska"));
            settings.SelectPage(SettingsPageDeclarations());
            FilingsType(SettingsPageDeclarations()->EVat7TaxOffice, QStringLiteral("Urząd Skarbowy Łódź-Śródmieście"));
            settings.SelectPage(SettingsPageFv());
            FilingsType(SettingsPageFv()->EFvDirectory, OrdwellFolder);
            ShellTestClick(settings.BOK);
        };
        FromMenu("ASettings");
    }

    // The JPK_VAT of March made from the menu for the one book, confirmed and saved in the
    // folder handed in; a validation report, had one been shown, is cancelled and its lines
    // kept in Reported. The file's bytes, checked against the published schema; empty when no
    // file was written.
    QByteArray MakeMarchJpkVat()
    {
        const QString jpkVat = Out + QStringLiteral("/JPK_VAT_03_2024.xml");
        dialogs.Handlers[QStringLiteral("NewJpkVatWnd")] = [](Vcl::TForm& form) {
            auto& dialog = dynamic_cast<TNewJpkVatWnd&>(form);
            TTaxationPeriodFrame* period = dialog.TaxationPeriodFrame;
            if (period->IsQuarterly())
                ShellTestClick(period->RBMonth);
            period->CBMonth->setCurrentIndex(2);
            EXPECT_EQ(period->GetYear(), 2024);
            EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 1);
            EXPECT_EQ(dialog.EVatid->text(), kFilingsNip);
            ShellTestClick(dialog.BCreate);
        };
        dialogs.Handlers[QStringLiteral("JpkExecutionReportWnd")] = [this](Vcl::TForm& form) {
            auto& report = dynamic_cast<TJpkExecutionReportWnd&>(form);
            Reported << report.ShownLines();
            ShellTestClick(report.BCancel);
        };
        dialogs.Handlers[QStringLiteral("JpkXmlConfirmWnd")] = [](Vcl::TForm& form) {
            ShellTestClick(dynamic_cast<TJpkXmlConfirmWnd&>(form).BConfirm);
        };
        dialogs.SaveFiles << jpkVat;
        FromMenu("AJpkVat");
        EXPECT_EQ(Reported, QStringList());
        if (!QFile::exists(jpkVat))
            return QByteArray();
        EXPECT_EQ(SchemaErrors(jpkVat, "Schemat_JPK_VAT(3)_v1-1.xsd"), QString());
        return ShellTestFileBytes(jpkVat);
    }

    // The sums of the month in the order of their columns, as shown without the padding.
    static QStringList FilingsSums(const QMap<int, QString>& shown)
    {
        QStringList sums;
        for (const QString& text : shown)
            if (text.trimmed() != QStringLiteral("0,00") && !sums.contains(text.trimmed().replace(QChar(0xA0), u' ')))
                sums << text.trimmed().replace(QChar(0xA0), u' ');
        return sums;
    }
    // A PDF handed in: sound for qpdf, and its text shows the company with its Polish letters
    // and the figures given.
    void CheckHandedInPdf(const QString& file, const QStringList& figures)
    {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFile::exists(file));
        QString report;
        EXPECT_EQ(PdfCheck(file, &report), 0) << report.toStdString();
        // The file holds the pages as pictures; the text is read from the same pages drawn
        // with their text kept.
        const QString text = DrawnText(file, Root()).replace(QChar(0xA0), u' ');
        EXPECT_TRUE(text.contains(kFilingsCompany)) << text.toStdString();
        for (const QString& figure : figures)
            EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    }

    QString OrdwellFolder;
    QString Out;
    QStringList Reported;
};

TEST_F(FilingsRoadTest, TheMonthsFilingsAreMadeThroughTheWindowsAndPassTheOutsideChecks)
{
    // --- The main window as the program shows it; its first activation shows the welcome page
    // in the tip window, which the user reads and closes.
    QString welcome;
    dialogs.Handlers[QStringLiteral("HTMLTipWnd")] = [&welcome](Vcl::TForm& form) {
        auto& tip = static_cast<THTMLTipWnd&>(form);
        welcome = QUrl(tip.GetURL()).fileName();
        ShellTestClick(tip.BClose);
    };
    wnd->resize(1024, 640);
    wnd->show();
    EXPECT_TRUE(AwaitFirstActivationHint());
    EXPECT_EQ(dialogs.Modal, QStringList{QStringLiteral("HTMLTipWnd")});
    EXPECT_EQ(welcome, QStringLiteral("welcome.html"));
    Screenshot(wnd, "filings_mainwnd.png");

    // --- The company data and the settings the filings need.
    EnterTheCompany();

    // --- A book of 2024 and March's entries, typed in the entry editor.
    std::deque<const TFilingsEntry*> typing;
    dialogs.Handlers[QStringLiteral("BookItemWnd")] = [&typing](Vcl::TForm& form) {
        ASSERT_FALSE(typing.empty());
        const TFilingsEntry* entry = typing.front();
        typing.pop_front();
        FillEntry(static_cast<TBookItemWnd&>(form), *entry);
    };
    dialogs.Handlers[QStringLiteral("BookPropertiesWnd")] = [](Vcl::TForm&) {
        TBookPropertiesWnd* header = BookPropertiesWnd();
        EXPECT_EQ(header->CompanyFrame->EFullName->text(), kFilingsCompany);
        if (!header->BookFrame->CBVat->isChecked())
            ShellTestClick(header->BookFrame->CBVat);
        ShellTestClick(header->BOK);
    };
    QMap<int, QString> shownSums;
    int shownRows = 0;
    dialogs.Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        SelectMonth(3);
        ShellTestClick(book->BAddMonth);
        for (const TFilingsEntry& entry : kFilingsEntries) {
            typing.push_back(&entry);
            ShellTestClick(entry.Sale ? book->ItemsFrame->BAddSales : book->ItemsFrame->BAddPurchase);
        }
        shownRows = book->ItemsFrame->ListView->Items()->Count();
        for (int column = 0; column < book->ItemsFrame->ListView->Columns()->Count(); ++column)
            if (!book->ItemsFrame->SumText(column).isEmpty())
                shownSums[column] = book->ItemsFrame->SumText(column);
        Screenshot(book, "filings_bookwnd.png");
        ShellTestClick(book->BClose);
    };
    // "Nowa księga..." in the books list the menu opened.
    dialogs.Handlers[QStringLiteral("BooksListWnd")] = [](Vcl::TForm& form) {
        auto& list = dynamic_cast<TBooksListWnd&>(form);
        ASSERT_TRUE(list.ANewBook->Enabled());
        list.ANewBook->Action()->trigger();
        form.close();
    };
    FromMenu("ABooks");
    EXPECT_EQ(shownRows, 3);
    EXPECT_TRUE(typing.empty());
    ASSERT_FALSE(shownSums.isEmpty());
    // The month's sums as the window showed them: the revenue (sales, and revenue in total) and
    // the costs (other expenses, and costs in total); every other column sums to 0,00.
    const QStringList monthSums = FilingsSums(shownSums);
    EXPECT_EQ(monthSums, QStringList({QStringLiteral("1 500,00"), QStringLiteral("200,00")}));

    // --- The VAT-7 of March from the books, printed to PDF.
    dialogs.Handlers[QStringLiteral("Vat7CreateWnd")] = [](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TVat7CreateWnd&>(form);
        EXPECT_EQ(dialog.ETaxOffice->text(), QStringLiteral("Urząd Skarbowy Łódź-Śródmieście"));
        TTaxationPeriodFrame& period = *dialog.PeriodFrame;
        ShellTestClick(period.RBMonth);
        period.CBMonth->setCurrentIndex(2);
        EXPECT_EQ(period.GetYear(), 2024);
        EXPECT_EQ(dialog.BooksFrame->GetCheckedCount(), 1);
        ShellTestClick(dialog.BCreate);
    };
    const QString vat7Pdf = Out + QStringLiteral("/VAT-7 marzec 2024.pdf");
    QStringList vat7Shown;
    QString vat7Window;
    dialogs.Handlers[QStringLiteral("Vat7_v17Wnd")] = [&](Vcl::TForm& form) {
        auto& window = dynamic_cast<TVat7DeclarationWnd&>(form);
        vat7Window = window.Name();
        ASSERT_NE(window.Declaration(), nullptr);
        EXPECT_EQ(window.CompanyFrame->EFullName->text(), kFilingsCompany);
        window.PageControl->setCurrentWidget(window.TSOutputTax);
        for (TVat7AmountsFrame* page : {window.OutputTaxFrame, window.InputTaxFrame, window.PayableTaxFrame})
            for (unsigned box : page->Boxes())
                if (page->BoxEdit(box) && !page->BoxEdit(box)->text().isEmpty() && page->BoxEdit(box)->text() != u"0")
                    vat7Shown << QStringLiteral("%1=%2").arg(box).arg(page->BoxEdit(box)->text().replace(QChar(0xA0), u' '));
        Screenshot(&window, "filings_vat7wnd.png");
        dialogs.SaveFiles << vat7Pdf;
        ShellTestClick(window.BPDF);
        window.close();
    };
    FromMenu("AVat7");
    EXPECT_EQ(vat7Window, QStringLiteral("Vat7_v17Wnd"));
    // 23 % and 8 % sales, their total, the purchase's input tax and the tax to pay.
    EXPECT_EQ(vat7Shown, QStringList({"17=500", "18=40", "19=1 000", "20=230", "40=1 500", "41=270", "45=200", "46=46",
                                      "51=46", "54=224"}));
    QStringList vat7Figures;
    for (const QString& shown : vat7Shown)
        vat7Figures << shown.section(u'=', 1);
    CheckHandedInPdf(vat7Pdf, vat7Figures);

    // --- JPK_VAT of March.
    const QByteArray vatBytes = MakeMarchJpkVat();
    ASSERT_FALSE(vatBytes.isEmpty());
    EXPECT_TRUE(vatBytes.contains("<DataOd>2024-03-01</DataOd>\r\n<DataDo>2024-03-31</DataDo>"));
    EXPECT_TRUE(vatBytes.contains(kFilingsCompany.toUtf8()));
    for (const TFilingsEntry& entry : kFilingsEntries)
        EXPECT_TRUE(vatBytes.contains(QByteArray(entry.Sale ? "<DowodSprzedazy>" : "<DowodZakupu>") + entry.Number + '<'))
            << entry.Number;
    // The output and input tax of the month, as the VAT-7 showed them.
    EXPECT_TRUE(vatBytes.contains("<LiczbaWierszySprzedazy>2</LiczbaWierszySprzedazy>\r\n<PodatekNalezny>270.00<"));
    EXPECT_TRUE(vatBytes.contains("<LiczbaWierszyZakupow>1</LiczbaWierszyZakupow>\r\n<PodatekNaliczony>46.00<"));
    // The contractor's two-line address stands on one line in both lists.
    for (const char* element : {"AdresKontrahenta", "AdresDostawcy"}) {
        const QByteArray name(element);
        EXPECT_TRUE(vatBytes.contains('<' + name + '>' + QStringLiteral("ul. Piotrkowska 12 90-001 Łódź").toUtf8() +
                                      "</" + name + '>'))
            << element;
    }

    // --- JPK_PKPIR of March.
    const QString jpkPkpir = Out + QStringLiteral("/JPK_PKPIR_03_2024.xml");
    dialogs.Handlers[QStringLiteral("NewJpkPkpirWnd")] = [](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TNewJpkPkpirWnd&>(form);
        // The period from the calendar: the first and the last day of March.
        dialog.BeginDateFrame->SetDate(EncodeDate(2024, 3, 1));
        dialog.BeginDateFrame->OnChange(dialog.BeginDateFrame);
        dialog.EndDateFrame->SetDate(EncodeDate(2024, 3, 31));
        dialog.EndDateFrame->OnChange(dialog.EndDateFrame);
        Vcl::TComboBox* offices = dialog.JpkTaxOfficeFrame->CBDictionary;
        for (int i = 0; i < offices->count(); ++i)
            if (offices->itemText(i).startsWith(QStringLiteral("1016 - ")))
                offices->setCurrentIndex(i);
        EXPECT_EQ(dialog.EFullName->text(), kFilingsCompany);
        ShellTestClick(dialog.BNext);
    };
    dialogs.SaveFiles << jpkPkpir;
    FromMenu("AJpkPkpir");
    EXPECT_EQ(Reported, QStringList());
    ASSERT_TRUE(QFile::exists(jpkPkpir));
    EXPECT_EQ(SchemaErrors(jpkPkpir, "Schemat_JPK_PKPIR(2)_v1-0.xsd"), QString());
    const QByteArray pkpirBytes = ShellTestFileBytes(jpkPkpir);
    EXPECT_TRUE(pkpirBytes.contains("<DataOd>2024-03-01</DataOd>\r\n<DataDo>2024-03-31</DataDo>"));
    EXPECT_TRUE(pkpirBytes.contains("<etd:PelnaNazwa>" + kFilingsCompany.toUtf8() + "</etd:PelnaNazwa>"));
    // The month's costs and income, and its revenue as the book's sums showed it.
    EXPECT_TRUE(pkpirBytes.contains("<P_3>200.00</P_3>\r\n<P_4>1300.00</P_4>"));
    EXPECT_TRUE(pkpirBytes.contains("<LiczbaWierszy>3</LiczbaWierszy>\r\n<SumaPrzychodow>1500.00</SumaPrzychodow>"));

    // --- The book month: its preview, its PDF, then the sibling program's invoices of March
    // imported into it.
    const QString bookPdf = Out + QStringLiteral("/KPiR marzec 2024.pdf");
    QString previewPages;
    dialogs.Handlers[QStringLiteral("PrintPreviewWnd")] = [&previewPages](Vcl::TForm& form) {
        previewPages = dynamic_cast<TPrintPreviewWnd&>(form).LPageNumber->text();
        Screenshot(&form, "filings_printpreview.png");
        form.close();
    };
    dialogs.Handlers[QStringLiteral("FvConversionWnd")] = [](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TFvConversionWnd&>(form);
        EXPECT_EQ(dialog.CBMonth->currentText(), QStringLiteral("marzec"));
        EXPECT_EQ(dialog.FvCompaniesFrame->CBCompany->ItemIndex(), 0);
        ShellTestClick(dialog.BNext);
    };
    QStringList offered;
    dialogs.Handlers[QStringLiteral("ImportedBookItemsWnd")] = [&offered](Vcl::TForm& form) {
        auto& review = dynamic_cast<TImportedBookItemsWnd&>(form);
        TSmartListItems* rows = review.ImportedBookItemsFrame->ListView->Items();
        for (int i = 0; i < rows->Count(); ++i) {
            offered << rows->Items(i)->Values(1).AsString();
            if (offered.back() == u"FV 1/03/2024" || offered.back() == u"FW 1/03/2024")
                rows->Items(i)->DoValueChanged(TSmartListValue(true), 0);
        }
        ShellTestClick(review.BImport);
    };
    QStringList afterImport;
    dialogs.Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        SelectMonth(3);
        ShellTestClick(book->BPreview);
        dialogs.SaveFiles << bookPdf;
        ShellTestClick(book->BPdf);
        ShellTestClick(book->ItemsFrame->BFvImport);
        TSmartListItems* rows = book->ItemsFrame->ListView->Items();
        for (int i = 0; i < rows->Count(); ++i)
            afterImport << rows->Items(i)->Values(3).AsString() + QStringLiteral(" / ") + rows->Items(i)->Values(4).AsString();
        Screenshot(book, "filings_bookwnd_imported.png");
        ShellTestClick(book->BClose);
    };
    // The book opened from the books list, its only row.
    dialogs.Handlers[QStringLiteral("BooksListWnd")] = [](Vcl::TForm& form) {
        auto& list = dynamic_cast<TBooksListWnd&>(form);
        ASSERT_EQ(list.SelectResultFrame->GetRowCount(), 1);
        list.SelectResultFrame->SelectOnlyRowAt(0);
        list.UpdateActionStates();
        ASSERT_TRUE(list.OpenAction->Enabled());
        list.OpenAction->Action()->trigger();
        form.close();
    };
    FromMenu("ABooks");
    EXPECT_EQ(previewPages, QStringLiteral("Strona 1 z 1"));
    CheckHandedInPdf(bookPdf, monthSums);
    EXPECT_TRUE(offered.contains(QStringLiteral("FV 1/03/2024"))) << offered.join(u'|').toStdString();
    EXPECT_EQ(afterImport, QStringList({"S 1/03/2024 / Piekarnia „Kłos” Łódź", "S 2/03/2024 / Zakład Szewski Źdźbło",
                                        "Z 1/03/2024 / Hurtownia Papieru „Ćma”",
                                        "FV 1/03/2024 / Zakład Usług Leśnych „Gałąź” Żaneta Ćwik & Syn <Łódź>",
                                        "FW 1/03/2024 / Odbiorca 2 spółka jawna"}));
    EXPECT_EQ(OpenedOutside(), QStringList({vat7Pdf, bookPdf}));
    // The book's creation, March opened and the import confirmed; no error on the way.
    EXPECT_EQ(dialogs.Texts.size(), 3) << dialogs.Texts.join(u'|').toStdString();
    EXPECT_TRUE(dialogs.Texts.contains(QStringLiteral("Na pewno zaimportować wybrane rekordy?")));
    EXPECT_EQ(dialogs.Modal, QStringList({"HTMLTipWnd", "AppSettingsWnd", "BooksListWnd", "BookPropertiesWnd", "BookWnd", "BookItemWnd",
                                          "BookItemWnd", "BookItemWnd", "Vat7CreateWnd", "Vat7_v17Wnd", "NewJpkVatWnd",
                                          "JpkXmlConfirmWnd", "NewJpkPkpirWnd", "JpkXmlConfirmWnd", "BooksListWnd",
                                          "BookWnd", "PrintPreviewWnd", "FvConversionWnd", "ImportedBookItemsWnd"}));

    // The data file on disk holds March as the window showed it.
    ASSERT_TRUE(LoadDatabase());
    Dbstorage::TGlobalContainer* books = Dbstorage::GetDBStorage()->FindContainer(21);
    ASSERT_TRUE(books && books->Count() == 1);
    Qmdataspace::TBook stored;
    stored.SetId(books->GetObject(0)->GetId());
    Datacore::RequireDataServerLink().LoadObject(stored, 0);
    EXPECT_EQ(stored.Year.GetValue(), 2024);
    EXPECT_EQ(stored.GetCompany()->FullName.GetValue(), kFilingsCompany);
    const Qmdataspace::TBookItemsList* march = stored.GetMonths()->FindByMonth(3)->GetItems();
    QStringList numbers;
    for (unsigned i = 0; i < march->GetCount(); ++i)
        numbers << march->GetTypedItem(i)->DocumentNumber.GetValue() + QStringLiteral(" (%1)").arg(march->GetTypedItem(i)->Position.GetValue());
    // The typed entries keep their numbers; the imported ones follow them.
    EXPECT_EQ(numbers, QStringList({"S 1/03/2024 (1)", "S 2/03/2024 (2)", "Z 1/03/2024 (3)", "FV 1/03/2024 (4)",
                                    "FW 1/03/2024 (5)"}));
}

// The sibling program's invoice of March at 23 % and 8 %, whose store holds the rates in
// hundredths of a per cent, imported into a new book as the bookkeeper does it; the book's
// VAT lines, the JPK_VAT of the month and the printed sales register carry the invoice's own
// figures to the grosz.
TEST_F(FilingsRoadTest, AnInvoiceAtTwoRatesReachesTheBookTheJpkAndTheRegisterToTheGrosz)
{
    EnterTheCompany();

    // A VAT book of 2024 with March, and the sibling program's VAT invoice imported into it.
    dialogs.Handlers[QStringLiteral("BookPropertiesWnd")] = [](Vcl::TForm&) {
        TBookPropertiesWnd* header = BookPropertiesWnd();
        if (!header->BookFrame->CBVat->isChecked())
            ShellTestClick(header->BookFrame->CBVat);
        ShellTestClick(header->BOK);
    };
    dialogs.Handlers[QStringLiteral("FvConversionWnd")] = [](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TFvConversionWnd&>(form);
        EXPECT_EQ(dialog.CBMonth->currentText(), QStringLiteral("marzec"));
        ShellTestClick(dialog.BNext);
    };
    dialogs.Handlers[QStringLiteral("ImportedBookItemsWnd")] = [](Vcl::TForm& form) {
        auto& review = dynamic_cast<TImportedBookItemsWnd&>(form);
        TSmartListItems* rows = review.ImportedBookItemsFrame->ListView->Items();
        for (int i = 0; i < rows->Count(); ++i)
            if (rows->Items(i)->Values(1).AsString() == u"FV 1/03/2024")
                rows->Items(i)->DoValueChanged(TSmartListValue(true), 0);
        ShellTestClick(review.BImport);
    };
    QStringList shownVat;
    dialogs.Handlers[QStringLiteral("BookItemWnd")] = [&shownVat](Vcl::TForm& form) {
        auto& editor = static_cast<TBookItemWnd&>(form);
        TSmartListItems* rows = editor.VatItemsFrame->ListView->Items();
        for (int i = 0; i < rows->Count(); ++i) {
            QStringList values;
            for (int column = 0; column < 4; ++column)
                values << rows->Items(i)->Values(column).AsString().replace(QChar(0xA0), u' ');
            shownVat << values.join(u' ');
        }
        Screenshot(&editor, "filings_imported_entry.png");
        ShellTestClick(editor.BCancel);
    };
    dialogs.Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        SelectMonth(3);
        ShellTestClick(book->BAddMonth);
        ShellTestClick(book->ItemsFrame->BFvImport);
        // The imported entry opened in the editor by a click on its row, as the bookkeeper
        // checks it.
        TSmartListView* rows = book->ItemsFrame->ListView;
        ASSERT_EQ(rows->Items()->Count(), 1);
        rows->OnItemClick(rows, rows->Items()->Items(0));
        ShellTestClick(book->BClose);
    };
    dialogs.Handlers[QStringLiteral("BooksListWnd")] = [](Vcl::TForm& form) {
        auto& list = dynamic_cast<TBooksListWnd&>(form);
        list.ANewBook->Action()->trigger();
        form.close();
    };
    FromMenu("ABooks");
    // Net, rate, VAT and gross of each line, as the entry's editor shows them.
    EXPECT_EQ(shownVat, QStringList({"210,00 23 48,30 258,30", "50,00 8 4,00 54,00"}));

    // The JPK_VAT of March: the invoice's row and the month's output tax.
    const QByteArray vatBytes = MakeMarchJpkVat();
    const qsizetype row = vatBytes.indexOf("<DowodSprzedazy>FV 1/03/2024</DowodSprzedazy>");
    ASSERT_GE(row, 0);
    const QByteArray sale = vatBytes.mid(row, vatBytes.indexOf("</SprzedazWiersz>", row) - row);
    EXPECT_TRUE(sale.contains("<K_17>50.00</K_17>\r\n<K_18>4.00</K_18>\r\n<K_19>210.00</K_19>\r\n<K_20>48.30</K_20>"))
        << sale.constData();
    EXPECT_TRUE(vatBytes.contains("<LiczbaWierszySprzedazy>1</LiczbaWierszySprzedazy>\r\n<PodatekNalezny>52.30<"));

    // The sales register of March, printed to PDF from its window.
    const QString registerPdf = Out + QStringLiteral("/Rejestr sprzedaży marzec 2024.pdf");
    int picks = 0;
    dialogs.Handlers[QStringLiteral("NewVatRegisterWnd")] = [&picks](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TNewVatRegisterWnd&>(form);
        if (++picks > 1) {
            ShellTestClick(dialog.BCancel);
            return;
        }
        dialog.CBType->setCurrentIndex(0);
        dialog.CBTypeSelect();
        ShellTestClick(dialog.PeriodFrame->RBMonth);
        dialog.PeriodFrame->CBMonth->setCurrentIndex(2);
        dialog.LoadBooks();
        ShellTestClick(dialog.BCreate);
    };
    dialogs.Handlers[QStringLiteral("VatRegisterWnd")] = [&](Vcl::TForm& form) {
        auto& window = dynamic_cast<TVatRegisterWnd&>(form);
        Screenshot(&window, "filings_sales_register.png");
        dialogs.SaveFiles << registerPdf;
        ShellTestClick(window.BPdf);
        ShellTestClick(window.BClose);
    };
    FromMenu("AVatRegisters");
    EXPECT_EQ(picks, 2);
    ASSERT_TRUE(QFile::exists(registerPdf));
    const QString printed = DrawnText(registerPdf, Root()).replace(QChar(0xA0), u' ');
    for (const char* figure : {"23%", "210,00", "48,30", "258,30", "8%", "50,00", "4,00", "54,00", "260,00", "52,30",
                               "312,30"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(figure))) << figure << "\n" << printed.toStdString();
    // The book's creation, March opened and the import confirmed; no error on the way.
    EXPECT_EQ(dialogs.Texts.size(), 3) << dialogs.Texts.join(u'|').toStdString();
}

} // namespace
