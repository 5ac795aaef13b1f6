// A bookkeeper's first quarter in qm, end to end and only through the program's windows: the
// company data and settings, a VAT book for the year, a sales entry typed in January, a
// purchase from a template in February, an internal receipt booked and a purchase typed in
// March, a fixed asset with its depreciation and an employee with a computed month, both
// posted; January closed; a local backup, changes, the restore; and the program ended and
// started again. What the windows show is compared figure for figure at every turn.
#include "booksroad.h"

#include "app/appsettingswnd.h"
#include "app/backup/backupwnd.h"
#include "foundation/numbers.h"
#include "foundation/guiglossa.h"
#include "app/settingspagecompany.h"
#include "app/settingspagedeclarations.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/bookmonth.h"
#include "gui/lists/filters/listperiodfilterexframe.h"
#include "gui/lists/filters/listperiodfilterexwnd.h"
#include "ledger/windows/bookaccountframe.h"
#include "ledger/windows/bookdepreciationwnd.h"
#include "ledger/windows/bookframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookitemtemplatespickwnd.h"
#include "ledger/windows/bookitemtemplateslistwnd.h"
#include "ledger/windows/bookitemtemplatewnd.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookpayrollwnd.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/customerframe.h"
#include "ledger/windows/employeecontributionmonthsframe.h"
#include "ledger/windows/employeecontributionmonthwnd.h"
#include "ledger/windows/employeecontributionyearwnd.h"
#include "ledger/windows/employeeframe.h"
#include "ledger/windows/employeesframe.h"
#include "ledger/windows/employeewnd.h"
#include "ledger/windows/firstdepreciationyearwnd.h"
#include "ledger/windows/fixedassetsframe.h"
#include "ledger/windows/fixedassetsrecordwnd.h"
#include "ledger/windows/fixedassetwnd.h"
#include "ledger/windows/internalreceiptspickwnd.h"
#include "ledger/windows/internalreceiptwnd.h"
#include "ledger/windows/payrollwnd.h"
#include "ledger/windows/seqnoframe.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "vat/entry/vatitemsframe.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString kBooksRoadCompany = QStringLiteral("Piekarnia „Złoty Kłos” Żaneta Łęcka");

// The fixed clock on the day the bookkeeper does the step.
void BooksRoadDay(int month, int day)
{
    Platform::SetFixedDateTime(QDateTime(QDate(2019, month, day), QTime(9, 30)));
}

QString BooksRoadAmount(double value)
{
    return CurrToDisplayStr(Currency::FromReal(value), 2, true, false);
}

// The sums line of a month as BooksRoadShownBook gives it.
QString BooksRoadSums(std::initializer_list<double> sums)
{
    QStringList cells;
    for (double sum : sums)
        cells << BooksRoadAmount(sum);
    return QStringLiteral("sumy: ") + cells.join(u'|');
}

// A VAT line of 23% as the entry editor lists it: net, rate, VAT, gross.
QString BooksRoadVatLine(double net, double vat, double gross)
{
    return BooksRoadAmount(net) + QStringLiteral("|23|") + BooksRoadAmount(vat) + u'|' + BooksRoadAmount(gross) + u'|';
}

class BooksRoad : public TBooksRoadTest {
protected:
    void OnWindow(const char* name, const std::function<void(Vcl::TForm&)>& act)
    {
        dialogs.Handlers[QString::fromLatin1(name)] = act;
    }
    // The entry editor: number, description, customer and amount typed, the VAT line "as in
    // the book", saved.
    void OnEntryEditor(const QString& number, const QString& description, const QString& customer,
                       const QString& amount)
    {
        OnWindow("BookItemWnd", [=, this](Vcl::TForm& form) {
            auto& editor = static_cast<TBookItemWnd&>(form);
            BooksRoadType(editor.EDocumentSeqno, number);
            if (!description.isEmpty())
                BooksRoadType(editor.EEventDescription, description);
            if (!customer.isEmpty()) {
                BooksRoadType(editor.CustomerFrame->EName, customer);
                BooksRoadType(editor.CustomerFrame->ENIP, QStringLiteral("7282617341"));
            }
            if (!amount.isEmpty())
                BooksRoadType(editor.EAmount, amount);
            ShellTestClick(editor.VatItemsFrame->BAsInBook);
            typedVat << BooksRoadShownRows(editor.VatItemsFrame->ListView);
            ShellTestClick(editor.BSave);
        });
    }
    // The VAT lines of an entry of the month as its editor shows them; left by "Anuluj".
    QStringList ShownVatLines(int month, int row)
    {
        QStringList shown;
        OnWindow("BookItemWnd", [&shown](Vcl::TForm& form) {
            auto& editor = static_cast<TBookItemWnd&>(form);
            shown = BooksRoadShownRows(editor.VatItemsFrame->ListView);
            ShellTestClick(editor.BCancel);
        });
        InBook([month, row](TBookWnd* book) {
            SelectMonth(book, month);
            BooksRoadClickRow(book->ItemsFrame->ListView, row);
        });
        return shown;
    }
    // Those of the three entries typed with VAT, one a month.
    QStringList ShownVatLines() { return ShownVatLines(1, 0) + ShownVatLines(2, 0) + ShownVatLines(3, 1); }
    // What the company's windows show: the settings' company and declarant, the templates
    // list, the assets record and the payroll.
    QStringList ShownRecords()
    {
        QStringList shown;
        OnWindow("AppSettingsWnd", [&shown](Vcl::TForm& form) {
            auto& dialog = static_cast<TAppSettingsWnd&>(form);
            TCompanyFrame* company = SettingsPageCompany()->CompanyFrame;
            shown << company->EFullName->text() << company->EVatid->text() << company->ECity->text();
            dialog.SelectPage(SettingsPageDeclarations());
            shown << SettingsPageDeclarations()->EVat7TaxOffice->text();
            ShellTestClick(dialog.BCancel);
        });
        RunCommand("ASettings");
        OnWindow("BookItemTemplatesListWnd", [&shown](Vcl::TForm& form) {
            auto& list = static_cast<TBookItemTemplatesListWnd&>(form);
            shown << list.Caption();
            ShellTestClick(list.BClose);
        });
        RunCommand("ABookItemTemplates");
        OnWindow("FixedAssetsRecordWnd", [&shown](Vcl::TForm& form) {
            auto& record = static_cast<TFixedAssetsRecordWnd&>(form);
            shown << BooksRoadShownRows(record.AssetsFrame->ListView);
            ShellTestClick(record.BCancel);
        });
        RunCommand("ADepreciationRecord");
        OnWindow("PayrollWnd", [&shown](Vcl::TForm& form) {
            auto& payroll = static_cast<TPayrollWnd&>(form);
            shown << BooksRoadShownRows(payroll.EmployeesFrame->ListView);
            ShellTestClick(payroll.BCancel);
        });
        RunCommand("APayroll");
        return shown;
    }
    // "Szablony...", "Dodaj..." with the editor filled by `fill` and saved; the rows the list
    // shows then are in templatesListed.
    void AddTemplate(const std::function<void(TBookItemTemplateWnd&)>& fill)
    {
        OnWindow("BookItemTemplatesListWnd", [this, fill](Vcl::TForm& form) {
            auto& list = static_cast<TBookItemTemplatesListWnd&>(form);
            OnWindow("BookItemTemplateWnd", [fill](Vcl::TForm& form) {
                auto& editor = static_cast<TBookItemTemplateWnd&>(form);
                fill(editor);
                ShellTestClick(editor.BSave);
            });
            ShellTestClick(list.BAdd);
            templatesListed = list.SelectResultFrame->GetRowCount();
            ShellTestClick(list.BClose);
        });
        RunCommand("ABookItemTemplates");
    }
    QStringList ShownBook()
    {
        QStringList shown;
        InBook([&shown](TBookWnd* book) { shown = BooksRoadShownBook(book, 3); });
        return shown;
    }

    // The VAT lines of each entry typed, as the editor showed them before saving.
    QStringList typedVat;
    int templatesListed = -1;
};

TEST_F(BooksRoad, AQuarterOfBooksIsKeptFigureForFigureThroughBackupRestoreAndARestart)
{
    BooksRoadDay(1, 7);
    StartProgram();
    Screenshot(wnd, "endtoend_mainwnd.png");

    // "Ustawienia": the company of the new books and the declarant of the declarations.
    OnWindow("AppSettingsWnd", [](Vcl::TForm& form) {
        auto& dialog = static_cast<TAppSettingsWnd&>(form);
        TCompanyFrame* company = SettingsPageCompany()->CompanyFrame;
        BooksRoadType(company->EFullName, kBooksRoadCompany);
        BooksRoadType(company->EFirstName, QStringLiteral("Żaneta"));
        BooksRoadType(company->ELastName, QStringLiteral("Łęcka"));
        BooksRoadType(company->EVatid, QStringLiteral("7251801126"));
        BooksRoadType(company->EStreet, QStringLiteral("Źródłowa"));
        BooksRoadType(company->EHouse, QStringLiteral("12"));
        BooksRoadType(company->ECity, QStringLiteral("Łódź"));
        BooksRoadType(company->EZip, QStringLiteral("91-735"));
        dialog.SelectPage(SettingsPageDeclarations());
        BooksRoadType(SettingsPageDeclarations()->EVat7TaxOffice, QStringLiteral("Urząd Skarbowy Łódź-Bałuty"));
        ShellTestClick(dialog.BOK);
    });
    RunCommand("ASettings");

    // "Szablony...": the monthly flour purchase, in the column of goods bought.
    AddTemplate([](TBookItemTemplateWnd& editor) {
        BooksRoadType(editor.ETemplateName, QStringLiteral("Mąka"));
        BooksRoadType(editor.EEventDescription, QStringLiteral("Zakup mąki żytniej"));
        BooksRoadType(editor.EAmount, QStringLiteral("1500,00"));
        TBookAccountFrame* account = editor.BookAccountFrame;
        for (int i = 0; i < account->Combo->count() && account->GetAccount() != 3; ++i)
            BooksRoadPick(account->Combo, i);
    });
    EXPECT_EQ(templatesListed, 1);

    // "KPiR": a new VAT book for 2019, the company copied from the settings; January opened
    // and a sales invoice typed.
    QString companyOfTheBook;
    OnWindow("BookPropertiesWnd", [&companyOfTheBook](Vcl::TForm&) {
        TBookPropertiesWnd* header = BookPropertiesWnd();
        companyOfTheBook = header->CompanyFrame->EFullName->text();
        BooksRoadTick(header->BookFrame->CBVat, true);
        ShellTestClick(header->BOK);
    });
    OnEntryEditor(QStringLiteral("FV 1/01/2019"), QStringLiteral("Sprzedaż pieczywa"),
                  QStringLiteral("Sklep „Pod Dębem” Sp. z o.o."), QStringLiteral("4920,00"));
    OnWindow("BookWnd", [](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        SelectMonth(book, 1);
        ShellTestClick(book->BAddMonth);
        ShellTestClick(book->ItemsFrame->BAddSales);
        book->close();
    });
    RunCommand("ABooks");
    ASSERT_NE(OpenedBooksListWnd(), nullptr);
    ASSERT_TRUE(OpenedBooksListWnd()->ANewBook->Execute());
    EXPECT_EQ(companyOfTheBook, kBooksRoadCompany);

    // "Ewidencja środków trwałych": the oven bought in January, written off from February.
    BooksRoadDay(1, 15);
    OnWindow("FixedAssetsRecordWnd", [this](Vcl::TForm& form) {
        auto& record = static_cast<TFixedAssetsRecordWnd&>(form);
        OnWindow("FixedAssetWnd", [this](Vcl::TForm& form) {
            auto& asset = static_cast<TFixedAssetWnd&>(form);
            BooksRoadType(asset.EName, QStringLiteral("Piec piekarniczy węglowy"));
            BooksRoadType(asset.ESymbol, QStringLiteral("491"));
            BooksRoadType(asset.EDocument, QStringLiteral("FV 3/01/2019"));
            BooksRoadType(asset.EInitialValue, QStringLiteral("36000"));
            BooksRoadType(asset.EDepreciationRate, QStringLiteral("10"));
            OnWindow("FirstDepreciationYearWnd", [](Vcl::TForm& form) {
                ShellTestClick(static_cast<TFirstDepreciationYearWnd&>(form).BOK);
            });
            ShellTestClick(asset.BAddYear);
            ShellTestClick(asset.BOK);
        });
        ShellTestClick(record.AssetsFrame->BAdd);
        EXPECT_EQ(record.AssetsFrame->ListView->Items()->Count(), 1);
        ShellTestClick(record.BSave);
    });
    RunCommand("ADepreciationRecord");

    // February from the template on its last day.
    BooksRoadDay(2, 28);
    OnWindow("BookItemTemplatesPickWnd", [](Vcl::TForm&) {
        TBookItemTemplatesPickWnd* pick = BookItemTemplatesPickWnd();
        ASSERT_EQ(pick->SelectResultFrame->GetRowCount(), 1);
        pick->SelectResultFrame->SelectOnlyRowAt(0);
        pick->SelectResultFrame->DoSelectionChanged();
        ShellTestClick(pick->BPick);
    });
    OnEntryEditor(QStringLiteral("FV 27/02/2019"), QString(), QStringLiteral("Młyn „Żuraw” S.A."), QString());
    InBook([](TBookWnd* book) {
        SelectMonth(book, 2);
        ShellTestClick(book->BAddMonth);
        ShellTestClick(book->ItemsFrame->BAddFromTemplate);
    });

    // A new internal receipt for the bran sold in March.
    BooksRoadDay(3, 20);
    OnWindow("InternalReceiptWnd", [](Vcl::TForm& form) {
        auto& receipt = static_cast<TInternalReceiptWnd&>(form);
        BooksRoadType(receipt.SeqNoFrame->ESerialNo, QStringLiteral("DW/1/03/2019"));
        BooksRoadType(receipt.ETitle, QStringLiteral("Sprzedaż otrąb"));
        BooksRoadType(receipt.EAmount, QStringLiteral("250,00"));
        ShellTestClick(receipt.BSave);
    });
    RunCommand("ANewInternalSalesReceipt");

    // "Lista płac": the baker employed for 4000 a month, March computed.
    BooksRoadDay(3, 25);
    OnWindow("PayrollWnd", [this](Vcl::TForm& form) {
        auto& payroll = static_cast<TPayrollWnd&>(form);
        OnWindow("EmployeeWnd", [this](Vcl::TForm& form) {
            auto& employee = static_cast<TEmployeeWnd&>(form);
            BooksRoadType(employee.EmployeeFrame->EFirstName, QStringLiteral("Józef"));
            BooksRoadType(employee.EmployeeFrame->ELastName, QStringLiteral("Świątek"));
            BooksRoadType(employee.EmployeeFrame->EPesel, QStringLiteral("80010112345"));
            BooksRoadType(employee.EmployeeFrame->ETown, QStringLiteral("Łódź"));
            employee.PageControl->setCurrentWidget(employee.TSSalary);
            BooksRoadType(employee.EAmount, QStringLiteral("4000"));
            employee.PageControl->setCurrentWidget(employee.TSContributions);
            OnWindow("EmployeeContributionYearWnd", [](Vcl::TForm& form) {
                ShellTestClick(static_cast<TEmployeeContributionYearWnd&>(form).BOK);
            });
            ShellTestClick(employee.BAddNextContributionsYear);
            EXPECT_EQ(employee.CBContributionYears->currentText(), QStringLiteral("2019"));
            OnWindow("EmployeeContributionMonthWnd", [](Vcl::TForm& form) {
                auto& sheet = static_cast<TEmployeeContributionMonthWnd&>(form);
                ShellTestClick(sheet.BRecalculate);
                ShellTestClick(sheet.BOK);
            });
            TSmartListView* months = employee.MonthsFrame->ListView;
            ASSERT_EQ(months->Items()->Count(), 12);
            BooksRoadClickRow(months, 2);
            ShellTestClick(employee.BOK);
        });
        ShellTestClick(payroll.EmployeesFrame->BAdd);
        EXPECT_EQ(payroll.EmployeesFrame->ListView->Items()->Count(), 1);
        ShellTestClick(payroll.BSave);
    });
    RunCommand("APayroll");

    // On March's last day the receipt booked, a purchase typed, the depreciation and the
    // payroll posted, and January closed.
    BooksRoadDay(3, 31);
    QString depreciationShown;
    OnWindow("InternalReceiptsPickWnd", [](Vcl::TForm& form) {
        auto& pick = static_cast<TInternalReceiptsPickWnd&>(form);
        EXPECT_EQ(pick.PeriodFilter->GetFilterWnd()->CBMonths->currentText(), QStringLiteral("Marzec 2019"));
        ASSERT_EQ(pick.SelectResultFrame->GetRowCount(), 1);
        pick.SelectResultFrame->SelectOnlyRowAt(0);
        pick.UpdateActionStates();
        ShellTestClick(pick.BPick);
    });
    OnWindow("BookDepreciationWnd", [&depreciationShown](Vcl::TForm& form) {
        auto& posting = static_cast<TBookDepreciationWnd&>(form);
        depreciationShown = posting.EAmount->text();
        BooksRoadTick(posting.CBGenerateReceipt, false);
        ShellTestClick(posting.BBook);
    });
    OnWindow("BookPayrollWnd", [](Vcl::TForm& form) {
        auto& posting = static_cast<TBookPayrollWnd&>(form);
        ShellTestClick(posting.RBTotalSalaries);
        BooksRoadPick(posting.CBSrcMonth, 2);
        BooksRoadTick(posting.CBGenerateReceipt, false);
        ShellTestClick(posting.BBook);
    });
    OnWindow("BookItemWnd", [](Vcl::TForm& form) { ShellTestClick(static_cast<TBookItemWnd&>(form).BSave); });
    QStringList before;
    InBook([&](TBookWnd* book) {
        SelectMonth(book, 3);
        ShellTestClick(book->BAddMonth);
        QAction* bookReceipt = book->ItemsFrame->ReceiptsMenu->Menu()->actions().at(1);
        ASSERT_TRUE(bookReceipt->isEnabled());
        bookReceipt->trigger();
        OnEntryEditor(QStringLiteral("FV 88/03/2019"), QStringLiteral("Zakup opakowań"),
                      QStringLiteral("Hurtownia Papieru „Łąka”"), QStringLiteral("410,00"));
        ShellTestClick(book->ItemsFrame->BAddPurchase);
        ShellTestClick(book->ItemsFrame->BDepreciation);
        ShellTestClick(book->ItemsFrame->BPayroll);
        EXPECT_EQ(book->ItemsFrame->ListView->Items()->Count(), 4);
        Screenshot(book, "endtoend_bookwnd.png");

        SelectMonth(book, 1);
        ShellTestClick(book->BCloseMonth);
        before = BooksRoadShownBook(book, 3);
    });
    EXPECT_EQ(depreciationShown, BooksRoadAmount(300));
    // Every month as the window shows it: its state, its entries and the sums under the
    // columns from 7 (sales) to 16.
    ASSERT_EQ(before.size(), 12) << before.join(u'\n').toStdString();
    EXPECT_EQ(before[0], QStringLiteral("styczeń zakończony"));
    EXPECT_TRUE(before[1].contains(QStringLiteral("|FV 1/01/2019|Sklep „Pod Dębem” Sp. z o.o.||Sprzedaż pieczywa|")));
    EXPECT_EQ(before[2], BooksRoadSums({4920, 0, 4920, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(before[3], QStringLiteral("luty otwarty"));
    EXPECT_TRUE(before[4].contains(QStringLiteral("|FV 27/02/2019|Młyn „Żuraw” S.A.||Zakup mąki żytniej|")));
    EXPECT_EQ(before[5], BooksRoadSums({0, 0, 0, 1500, 0, 0, 0, 0, 0}));
    EXPECT_EQ(before[6], QStringLiteral("marzec otwarty"));
    EXPECT_TRUE(before[7].contains(QStringLiteral("|20-03-2019|DW/1/03/2019|||Sprzedaż otrąb|")));
    EXPECT_TRUE(before[8].contains(QStringLiteral("|FV 88/03/2019|Hurtownia Papieru „Łąka”||Zakup opakowań|")));
    EXPECT_TRUE(before[9].contains(QStringLiteral("|Amortyzacja 03.2019|")));
    EXPECT_TRUE(before[10].contains(QStringLiteral("|Wynagrodzenia 03.2019|")));
    // "Dodaj zakup..." books into the settings' purchase column, other expenses (13).
    EXPECT_EQ(before.last(), BooksRoadSums({250, 0, 250, 0, 0, 4000, 710, 4710, 0})) << before.join(u'\n').toStdString();
    // One VAT line of 23% an entry, net the amount booked; the same when opened again.
    ASSERT_EQ(typedVat.size(), 3);
    EXPECT_EQ(typedVat[0], BooksRoadVatLine(4920, 1131.60, 6051.60));
    EXPECT_EQ(typedVat[1], BooksRoadVatLine(1500, 345, 1845));
    EXPECT_EQ(typedVat[2], BooksRoadVatLine(410, 94.30, 504.30));
    const QStringList vatBefore = ShownVatLines();
    EXPECT_EQ(vatBefore, typedVat);
    const QStringList recordsBefore = ShownRecords();
    ASSERT_EQ(recordsBefore.size(), 7) << recordsBefore.join(u'\n').toStdString();
    EXPECT_EQ(recordsBefore.mid(0, 5),
              QStringList({kBooksRoadCompany, QStringLiteral("7251801126"), QStringLiteral("Łódź"),
                           QStringLiteral("Urząd Skarbowy Łódź-Bałuty"),
                           QStringLiteral("Szablony wpisów do księgi przychodów i rozchodów (łącznie: 1 / widoczne: 1)")}));
    EXPECT_TRUE(recordsBefore[5].contains(QStringLiteral("|Piec piekarniczy węglowy|491|15.01.2019|")))
        << recordsBefore[5].toStdString();
    EXPECT_TRUE(recordsBefore[6].contains(QStringLiteral("|Świątek Józef|Łódź|80010112345|")))
        << recordsBefore[6].toStdString();

    // "Archiwizacja lokalna": the books packed into an archive the outside tool reads.
    BooksRoadDay(4, 2);
    const QString archive = Root() + QStringLiteral("/kopia kwartału.bck");
    dialogs.Texts.clear();
    OnWindow("BackupWnd", [&archive](Vcl::TForm& form) {
        auto& backup = static_cast<TBackupWnd&>(form);
        ShellTestClick(backup.RBDatabase);
        BooksRoadType(backup.EDestinationFile, archive);
        BooksRoadTick(backup.CBCompress, true);
        ShellTestClick(backup.BBackup);
        ShellTestClick(backup.BClose);
    });
    RunCommand("ABackup");
    EXPECT_EQ(dialogs.Texts, QStringList({QDX_LngStrW("BACKUPWND", "CreatedSuccessfully")}));
    QString unzipSaid;
    EXPECT_EQ(BooksRoadRunTool(QStringLiteral("unzip"), {QStringLiteral("-t"), archive}, &unzipSaid), 0)
        << unzipSaid.toStdString();

    // A second template, and February's purchase changed in the editor: the windows show the
    // changes.
    AddTemplate([](TBookItemTemplateWnd& editor) { BooksRoadType(editor.ETemplateName, QStringLiteral("Drożdże")); });
    EXPECT_EQ(templatesListed, 2);
    OnWindow("BookItemWnd", [](Vcl::TForm& form) {
        auto& editor = static_cast<TBookItemWnd&>(form);
        BooksRoadType(editor.EEventDescription, QStringLiteral("Zakup mąki pszennej"));
        BooksRoadType(editor.EAmount, QStringLiteral("1620,00"));
        ShellTestClick(editor.BSave);
    });
    QStringList changed;
    InBook([&changed](TBookWnd* book) {
        SelectMonth(book, 2);
        ASSERT_EQ(book->ItemsFrame->ListView->Items()->Count(), 1);
        BooksRoadClickRow(book->ItemsFrame->ListView, 0);
        changed = BooksRoadShownBook(book, 3);
    });
    ASSERT_EQ(changed.size(), before.size());
    EXPECT_TRUE(changed[4].contains(QStringLiteral("|Zakup mąki pszennej|"))) << changed[4].toStdString();
    EXPECT_EQ(changed[5], BooksRoadSums({0, 0, 0, 1620, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ShownBook(), changed) << "the change is stored";

    // The archive restored: the entry is as it was, and so is everything else.
    dialogs.Texts.clear();
    dialogs.OpenFiles = {archive};
    OnWindow("BackupWnd", [](Vcl::TForm& form) {
        auto& backup = static_cast<TBackupWnd&>(form);
        backup.PGC->setCurrentWidget(backup.TSRestore);
        ShellTestClick(backup.SBSourceFile);
        EXPECT_EQ(backup.LSourceType->text(), QStringLiteral("Rozpoznany typ archiwum: baza danych"));
        ShellTestClick(backup.BRestore);
        ShellTestClick(backup.BClose);
    });
    RunCommand("ABackup");
    EXPECT_EQ(dialogs.Texts, QStringList({QDX_LngStrW("BACKUPWND", "DataRestoreWarning"),
                                          QDX_LngStrW("BACKUPWND", "DataRestoredSuccessfully")}));
    EXPECT_EQ(ShownBook(), before);
    EXPECT_EQ(ShownVatLines(), vatBefore);
    EXPECT_EQ(ShownRecords(), recordsBefore);

    // "Zakończ", and qm started again over the same data root: everything is there.
    BooksRoadDay(4, 3);
    dialogs.Texts.clear();
    ASSERT_TRUE(ExitProgram());
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(Root() + QStringLiteral("/Autobackup/autobackup 2019-04-03 09.30.bck")));
    StartProgram();
    EXPECT_EQ(ShownBook(), before);
    EXPECT_EQ(ShownVatLines(), vatBefore);
    EXPECT_EQ(ShownRecords(), recordsBefore);
    EXPECT_TRUE(dialogs.Texts.filter(QStringLiteral("błąd"), Qt::CaseInsensitive).isEmpty())
        << dialogs.Texts.join(u'\n').toStdString();
}

} // namespace
