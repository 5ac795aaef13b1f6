// The CSV exchange window driven through qm's main window: export of the customers in a
// chosen encoding, import requests whatever the file's line ends and byte-order mark, the
// required-column check, the column order and the input errors.
#include "app/backup/csvfiles.h"
#include "app/backup/csvwnd.h"
#include "app/ledgerwindows.h"
#include "shelltest.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/textmorphlib.h"
#include "foundation/windows/tests/fakedesktop.h"
#include "gui/framework/charsetframe.h"
#include "gui/framework/dateformatframe.h"
#include "ledger/model/customer.h"
#include "ledger/model/customerscsv.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/customerslistwnd.h"
#include "ledger/windows/customerwnd.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/csvexchangeitem.h"
#include "platform/vcl/checkbox.h"
#include "platform/testing/typekeys.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "storage/csvexchangeutility.h"
#include "storage/globalcontainer.h"
#include "storage/networkclient.h"
#include "storage/request.h"

#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidgetItem>

#include <memory>

namespace {

// Fetches the window's texts from the language module by key, so an expectation follows the
// wording of the language and not a copy of it typed into the test.
QString CsvTestText(const char* key)
{
    return QDX_LngStrW("CSVWND", key);
}

// The data server as the window meets it: the required columns of action 16 and the count
// of action 15; every request's fields are kept.
class TCsvTestClient : public Network::TNetworkClient {
public:
    // Execute and ExecuteToStrings both go through ExecuteToText, so a request is recorded once in
    // Sent whichever of the three calls the program makes.
    void Execute(QIODevice& reply, const Network::TRequest* request) override { reply.write(ExecuteToText(request)); }
    void ExecuteToStrings(QList<QByteArray>& lines, const Network::TRequest* request) override
    {
        lines = Network::TextToLines(ExecuteToText(request));
    }
    QByteArray ExecuteToText(const Network::TRequest* request) override
    {
        // A null pointer means the request held by the client itself, which Request() gives, so
        // both ways of sending are recorded alike.
        const Network::TRequest& sent = request ? *request : Request();
        QMap<QByteArray, QString> fields;
        // The fields are keyed by name: a name sent twice would keep its last value, and the order
        // of sending is lost.
        for (unsigned i = 0; i < sent.GetCount(); ++i)
            fields.insert(sent.GetItem(i)->Name(), sent.GetItem(i)->Value());
        Sent << fields;
        // Only action 16 gets the column answer. Everything else gets "3", the number the window
        // then puts into its message about a successful import.
        return fields.value("action") == QStringLiteral("16") ? Required : QByteArrayLiteral("3");
    }
    QList<QMap<QByteArray, QString>> Sent;
    // With "OK" an import goes on to action 15. A test that wants columns demanded puts their
    // numbers here, separated by semicolons, before it opens the window.
    QByteArray Required = "OK";
};

// Each test gets a fresh fixture, so Sent starts empty. The windows are opened by WithCsvWnd,
// worked inside its callback and checked there or after it returns.
class CsvWndTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Start();
        // The exchange utility is handed the address of a fixture member. From here on its
        // requests end in Sent, not in the program's own data server.
        Qmdataspace::GetCsvExchangeUtility()->SetClient(&client);
    }
    void TearDown() override
    {
        // Taken back while the client still exists, so the utility does not keep a pointer to a
        // member that dies with the fixture. Null brings back the program's own data server.
        Qmdataspace::GetCsvExchangeUtility()->SetClient(nullptr);
        TShellTest::TearDown();
    }
    void WithCsvWnd(const std::function<void(TCsvWnd&)>& act)
    {
        // The handler is found by the form's name and runs while RunCommand shows the window, so
        // what the callback collected can be read as soon as WithCsvWnd returns. It holds the
        // callback by reference and is valid only during this call; the next call replaces it. The
        // cast relies on the name standing for a TCsvWnd.
        dialogs.Handlers[QStringLiteral("CsvWnd")] = [&act](Vcl::TForm& form) { act(static_cast<TCsvWnd&>(form)); };
        RunCommand("AExchange");
    }
    // Reads the captions in the order shown, which is also the order in which an export writes its
    // columns.
    static QStringList ColumnCaptions(const TCsvWnd& w)
    {
        QStringList captions;
        for (int i = 0; i < w.ColumnsList->topLevelItemCount(); ++i)
            captions << w.ColumnsList->topLevelItem(i)->text(0);
        return captions;
    }
    static void TickAll(TCsvWnd& w)
    {
        for (int i = 0; i < w.ColumnsList->topLevelItemCount(); ++i)
            w.ColumnsList->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }

    TCsvTestClient client;
};

TEST_F(CsvWndTest, CustomersExportInTheChosenEncodingWithCrLfLines)
{
    auto* customer = static_cast<Qmdataspace::TCustomer*>(TDataObjectFactory::CreateByType(16, true));
    // The letters tell the encodings apart: "ź" is 0x9F in Windows-1250 but 0xBC in ISO-8859-2,
    // and takes two bytes in UTF-8. An export in the wrong one would not come back as this name.
    customer->Name.SetValue(QStringLiteral("Łódź Sp. z o.o."));
    Dbstorage::GetDBStorage()->FindContainer(16)->Insert(customer);
    // The customers' list walks their directory.
    auto* line = static_cast<Qmdataspace::TCustomersDirItem*>(TDataObjectFactory::CreateByType(17, true));
    line->CustomerId.SetValue(customer->GetId());
    Dbstorage::GetDBStorage()->FindContainer(17)->Insert(line);
    const QString file = Root() + QStringLiteral("/kontrahenci.csv");
    // "Pokaż plik po zapisaniu" as designed: the file goes to the desktop's text editor.
    auto desktop = std::make_unique<TFakeDesktop>();
    // The fake xdg-mime names the desktop entry that opens the file, and the %F of its Exec line
    // gives way to the exported path. That is how the started command becomes "notatnik" followed
    // by the file.
    desktop->Tool(QStringLiteral("xdg-mime"), "notatnik.desktop\n");
    desktop->Entry(QStringLiteral("notatnik.desktop"), "[Desktop Entry]\nExec=notatnik %F\n");
    WithCsvWnd([&](TCsvWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Wymiana danych (CSV)"));
        EXPECT_EQ(w.CBDatabase->currentText(), QStringLiteral("Kontrahenci"));
        EXPECT_EQ(ColumnCaptions(w), QStringList({QStringLiteral("Imię/nazwisko/nazwa"), QStringLiteral("Adres"),
                                                  QStringLiteral("NIP")}));
        w.CBOperationType->setCurrentIndex(0);
        // The argument is a charset code, not a position in the list: 11 is checked below by
        // decoding as WINDOWS-1250, and 12 gives UTF-8 elsewhere in these tests, although UTF-8 is
        // item 26 of the list.
        w.CharsetFrame->SetCharset(11);
        TickAll(w);
        w.CBHeadingRow->SetChecked(false);
        w.EFile->setText(file);
        EXPECT_TRUE(w.CBShowFile->Checked());
        ShellTestClick(w.BExecute);
        Screenshot(&w, "csvwnd.png");
    });
    EXPECT_EQ(TFakeDesktop::Started(), QList<QStringList>({{QStringLiteral("notatnik"), file}}));
    desktop.reset(); // the system's PATH again, for iconv
    // A file that is shown needs no notice. With CBShowFile off, the same export would end with
    // the ExportSuccessful text, as the later tests expect.
    EXPECT_TRUE(dialogs.Texts.isEmpty());
    const QByteArray bytes = ShellTestFileBytes(file);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("WINDOWS-1250"), QStringLiteral("-t"),
                                          QStringLiteral("UTF-8"), file});
    // waitForFinished is also false when iconv could not be started, so a system without it fails
    // here and not with a puzzling comparison below.
    ASSERT_TRUE(iconv.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(iconv.readAllStandardOutput()).contains(QStringLiteral("Łódź Sp. z o.o.")))
        << bytes.toStdString();
}

// Without a text editor on the desktop the export is done all the same and nothing is said:
// the ticked box asks for the file to be shown, not for the notice.
TEST_F(CsvWndTest, AnExportToShowWithoutATextEditorIsWrittenAndNothingIsSaid)
{
    const QString file = Root() + QStringLiteral("/bez-edytora.csv");
    // No tool and no entry is registered, so this desktop has nothing to open the file with. It
    // has to live until the checks below the window's callback.
    TFakeDesktop desktop;
    WithCsvWnd([&](TCsvWnd& w) {
        w.CBOperationType->setCurrentIndex(0);
        TickAll(w);
        w.EFile->setText(file);
        w.CBShowFile->SetChecked(true);
        ShellTestClick(w.BExecute);
    });
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(TFakeDesktop::Started().isEmpty());
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'|').toStdString();
}

// The date-format and charset frames keep their design sizes, 142 x 38 and 254 x 42, each
// list at its frame's top with the frame's room below it, and each label beside its list.
TEST_F(CsvWndTest, TheDateFormatAndCharsetFramesKeepTheirDesignSizes)
{
    WithCsvWnd([&](TCsvWnd& w) {
        EXPECT_EQ(w.DateFormatFrame->size(), QSize(142, 38));
        EXPECT_EQ(w.CharsetFrame->size(), QSize(254, 42));
        // The date frame is 38 high, so the charset frame may start at its lower edge or below,
        // but must not overlap it.
        EXPECT_GE(w.CharsetFrame->y(), w.DateFormatFrame->y() + 38);
        const std::pair<QComboBox*, Vcl::TLabel*> rows[] = {{w.DateFormatFrame->CBDateFormat, w.LDateFormat},
                                                            {w.CharsetFrame->CBCharset, w.LCharset}};
        for (const auto& [list, label] : rows) {
            EXPECT_EQ(list->pos(), QPoint(0, 0));
            EXPECT_EQ(list->width(), list->parentWidget()->width());
            const QPoint listCentre = list->mapTo(&w, list->rect().center());
            const QPoint labelCentre = label->mapTo(&w, label->rect().center());
            // One pixel is allowed because QRect::center rounds down: a list 22 high has its
            // centre at (0 + 21) / 2 = 10, a label 23 high at 22 / 2 = 11, though they are aligned
            // as well as they can be.
            EXPECT_LE(std::abs(listCentre.y() - labelCentre.y()), 1) << label->Caption().toStdString();
            // Nothing of the window lies over the list.
            QWidget* hit = w.childAt(listCentre);
            // childAt returns the innermost widget at the point, so a part inside the combo box
            // counts as the list as well. Another widget on top, or none at all, fails.
            EXPECT_TRUE(hit == list || list->isAncestorOf(hit)) << label->Caption().toStdString();
        }
        ShellTestClick(w.BClose);
    });
}

// A customer stored straight into the store with its directory line, as data written by an
// earlier version stands there.
void StoreCustomerAsEarlier(const QString& name, const QString& address)
{
    auto* customer = static_cast<Qmdataspace::TCustomer*>(TDataObjectFactory::CreateByType(16, true));
    customer->Name.SetValue(name);
    customer->Address.SetValue(address);
    Dbstorage::GetDBStorage()->FindContainer(16)->Insert(customer);
    // The directory line refers to its customer by id. Both objects are needed: the export finds
    // customers through their lines.
    auto* line = static_cast<Qmdataspace::TCustomersDirItem*>(TDataObjectFactory::CreateByType(17, true));
    line->CustomerId.SetValue(customer->GetId());
    Dbstorage::GetDBStorage()->FindContainer(17)->Insert(line);
}

// Three customers bring three kinds of break: one typed, one bare LF, one bare CR. The export must
// make them alike, a single space when flattened and CR LF within quotes when not, so "Rynek
// 6\rŁódź" leaves as "Rynek 6 Łódź" or as a quoted field on two lines.
TEST_F(CsvWndTest, ATwoLineAddressGoesOutOnOneLineWhenFlattenedAndQuotedWithItsBreakWhenNot)
{
    // Typed into the customer editor as the user types it: two lines.
    UseLedgerWindows();
    wnd->UpdateCommands();
    // Both handlers have to stand before the command runs: the click on BAdd opens the customer
    // editor while the list is still on screen, so the second handler works inside the first.
    dialogs.Handlers[QStringLiteral("CustomersListWnd")] = [](Vcl::TForm& form) {
        ShellTestClick(static_cast<TCustomersListWnd&>(form).BAdd);
    };
    dialogs.Handlers[QStringLiteral("CustomerWnd")] = [](Vcl::TForm& form) {
        auto& editor = static_cast<TCustomerWnd&>(form);
        editor.EName->setText(QStringLiteral("Wpisany"));
        editor.MAddress->setFocus();
        // The break is entered as a key, so the memo itself decides how it is kept, unlike the two
        // customers stored below with a given character.
        Testing::TypeKeys(editor.MAddress, QStringLiteral("ul. Długa 1\n31-100 Kraków"));
        ShellTestClick(editor.BSave);
    };
    RunCommand("ACustomers");
    // Stored earlier with a bare LF or a bare CR between the lines.
    StoreCustomerAsEarlier(QStringLiteral("Z LF"), QStringLiteral("Rynek 5\nŁódź"));
    StoreCustomerAsEarlier(QStringLiteral("Z CR"), QStringLiteral("Rynek 6\rŁódź"));

    const QString file = Root() + QStringLiteral("/adresy.csv");
    // Runs one export with the given setting and returns the file's lines sorted, so the
    // expectation does not depend on the order in which the customers are written.
    auto exportWith = [&](bool flatten) {
        WithCsvWnd([&](TCsvWnd& w) {
            w.CBOperationType->setCurrentIndex(0);
            w.CharsetFrame->SetCharset(12);
            TickAll(w);
            w.CBHeadingRow->SetChecked(false);
            w.CBFlattenMultiLineText->SetChecked(flatten);
            w.EFile->setText(file);
            // The box for showing the file is ticked by design. An empty function in place of the
            // real one keeps the test from needing an editor, and since the file counts as shown
            // there is no notice either.
            w.FShowFile = [](const QString&) {};
            ShellTestClick(w.BExecute);
        });
        EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'|').toStdString();
        // The last record ends with CR LF too, so the split leaves an empty string after it.
        // Sorting brings it to the front, where the expected list has it.
        QStringList lines = QString::fromUtf8(ShellTestFileBytes(file)).split(QStringLiteral("\r\n"));
        lines.sort();
        return lines;
    };

    const QStringList flat = exportWith(true);
    // The trailing comma belongs to the third column, the NIP, which none of these customers has.
    EXPECT_EQ(flat, (QStringList{QString(), QStringLiteral("Wpisany,ul. Długa 1 31-100 Kraków,"),
                                 QStringLiteral("Z CR,Rynek 6 Łódź,"), QStringLiteral("Z LF,Rynek 5 Łódź,")}))
        << flat.join(u'|').toStdString();

    // The returned lines are not used here: splitting at CR LF would cut the quoted addresses in
    // two. The file is read again whole, and each record is looked for with its inner break and
    // its closing one.
    exportWith(false);
    const QString broken = QString::fromUtf8(ShellTestFileBytes(file));
    EXPECT_TRUE(broken.contains(QStringLiteral("Wpisany,\"ul. Długa 1\r\n31-100 Kraków\",\r\n"))) << broken.toStdString();
    EXPECT_TRUE(broken.contains(QStringLiteral("Z LF,\"Rynek 5\r\nŁódź\",\r\n"))) << broken.toStdString();
    EXPECT_TRUE(broken.contains(QStringLiteral("Z CR,\"Rynek 6\r\nŁódź\",\r\n"))) << broken.toStdString();
}

// Three line ends, with and without the mark, make six files of the same content, and the server
// must receive the same text for each.
TEST_F(CsvWndTest, ImportLinesAreTheSameWhateverTheLineEndsAndByteOrderMark)
{
    const QByteArray lines[] = {"Nazwa,Adres,NIP", "Kowalski Jan,Długa 1,", "Nowak,,5260250274", ""};
    const QByteArray ends[] = {"\r\n", "\n", "\r"};
    int variant = 0;
    for (const QByteArray& end : ends) {
        for (const bool bom : {false, true}) {
            QByteArray content = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            // The entry is recognised by its address, so the loop has to go by reference. The
            // last, empty one adds neither text nor line end, and the file stops right after the
            // end of the Nowak line.
            for (const QByteArray& line : lines)
                content += line + (&line == &lines[3] ? QByteArray() : end);
            const QString file = Root() + QStringLiteral("/import%1.csv").arg(++variant);
            ShellTestWriteBytes(file, content);
            WithCsvWnd([&file](TCsvWnd& w) {
                w.CBOperationType->setCurrentIndex(1);
                // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
                // user. Without sending it here the window would not switch to import, and
                // CBShowFile would stay enabled.
                w.CBOperationType->activated(1);
                EXPECT_FALSE(w.CBShowFile->isEnabled());
                EXPECT_EQ(w.CBImportMode->currentText(), QStringLiteral("zastąp całkowicie"));
                w.CharsetFrame->SetCharset(12);
                TickAll(w);
                w.EFile->setText(file);
                ShellTestClick(w.BExecute);
            });
        }
    }
    QStringList data;
    // Sent also holds the column queries, action 16. Only the action 15 requests carry the file's
    // text.
    for (const auto& fields : client.Sent)
        if (fields.value("action") == QStringLiteral("15"))
            data << fields.value("csvdata");
    // Fatal on purpose, since data[0] is read next and must exist.
    ASSERT_EQ(data.size(), 6);
    // If the first text occurs six times among six, they are all equal, so comparing that one with
    // the expected text below is enough.
    EXPECT_EQ(data.count(data[0]), 6) << data.join(u'|').toStdString();
    // The text is sent with CR LF whatever the file had, without the mark and without an extra
    // line at the end. The empty address of Nowak stays as two commas in a row.
    EXPECT_EQ(data[0], QStringLiteral("Nazwa,Adres,NIP\r\nKowalski Jan,Długa 1,\r\nNowak,,5260250274\r\n"));
    EXPECT_EQ(dialogs.Texts.count(CsvTestText("ImportPrompt")), 6);
    // The data file waits for the program's next write.
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("/qm.dat")));
    // The three is the fixed answer of the test client, not a count of the lines in the file.
    EXPECT_EQ(dialogs.Texts.count(QDX_LngStrW("CSVWND", "ImportSuccessful", QStringLiteral("3"))), 6);
}

// An import through the program's own data server changes the books in memory; the data file
// keeps the former books until the program writes it, here on closing.
TEST_F(CsvWndTest, AnImportChangesTheBooksAndTheDataFileFollowsOnClosing)
{
    Qmdataspace::GetCsvExchangeUtility()->SetClient(nullptr);
    const QString dataFile = Root() + QStringLiteral("/qm.dat");
    // Taken before the import and written as the data file, so the file can later be compared both
    // with the former books and with the changed ones.
    const QByteArray before = ShellTestStoreArchive();
    ShellTestWriteBytes(dataFile, before);
    const QString file = Root() + QStringLiteral("/kontrahenci.csv");
    // The answer for the file chooser that the click on SBFile opens further down.
    dialogs.OpenFiles = {file};
    WithCsvWnd([&file](TCsvWnd& w) {
        // A key makes the choice as a user does and so emits activated by itself; no signal has to
        // be sent by hand. An ASSERT in this callback leaves only the callback, and the checks
        // after it still run.
        QTest::keyClick(w.CBOperationType, Qt::Key_End);
        ASSERT_EQ(w.CBOperationType->currentText(), QStringLiteral("import"));
        QTest::keyClick(w.CBImportMode, Qt::Key_Home);
        ASSERT_EQ(w.CBImportMode->currentText(), QStringLiteral("zastąp całkowicie"));
        ShellTestClick(w.RBComma);
        // The file will hold a single data line and no heading, so the box has to be off. It is
        // clicked only when ticked, since a click on an empty box would tick it.
        if (w.CBHeadingRow->Checked())
            ShellTestClick(w.CBHeadingRow);
        // Every column ticked, in the order the list shows them.
        const QMap<QString, QByteArray> values = {{QStringLiteral("Imię/nazwisko/nazwa"), "Nowak Jan"},
                                                  {QStringLiteral("Adres"), "Prosta 2"},
                                                  {QStringLiteral("NIP"), "5260250274"}};
        QList<QByteArray> fields;
        for (int i = 0; i < w.ColumnsList->topLevelItemCount(); ++i) {
            QTreeWidgetItem* line = w.ColumnsList->topLevelItem(i);
            // Space toggles, so a row already ticked must be left alone. The click in the middle
            // of the row, away from its tick box, makes the row current, and Space then ticks it.
            if (line->checkState(0) != Qt::Checked) {
                QTest::mouseClick(w.ColumnsList->viewport(), Qt::LeftButton, {},
                                  w.ColumnsList->visualItemRect(line).center());
                QTest::keyClick(w.ColumnsList, Qt::Key_Space);
            }
            ASSERT_EQ(line->checkState(0), Qt::Checked) << i;
            // Looked up by caption, so each value lands in the position of its own column whatever
            // order the list has.
            fields << values.value(line->text(0));
        }
        // Written only now because the order of the fields is known from the list alone, and it
        // must be there before the import reads it.
        ShellTestWriteBytes(file, fields.join(',') + "\r\n");
        ShellTestClick(w.SBFile);
        ASSERT_EQ(w.EFile->text(), file);
        ShellTestClick(w.BExecute);
    });
    EXPECT_EQ(dialogs.Texts, QStringList({CsvTestText("ImportPrompt"),
                                          QDX_LngStrW("CSVWND", "ImportSuccessful", QStringLiteral("1"))}));
    const QByteArray imported = ShellTestStoreArchive();
    // Had the import changed nothing, the two comparisons of the data file would hold without
    // proving anything, so the test stops here.
    ASSERT_NE(imported, before);
    EXPECT_EQ(ShellTestFileBytes(dataFile), before);

    // Closing the main window is what writes the books: the file equals the former archive before
    // it and the imported one after it.
    EXPECT_TRUE(wnd->close());
    EXPECT_EQ(ShellTestFileBytes(dataFile), imported);
}

TEST_F(CsvWndTest, ARequiredColumnLeftUntickedIsTickedAndNothingIsImported)
{
    const QString file = Root() + QStringLiteral("/import.csv");
    ShellTestWriteBytes(file, "Kowalski,Długa 1\r\n");
    // The server demands two columns. The first one in the list is among them, so unticking it
    // below makes the choice incomplete.
    client.Required = "202;204";
    WithCsvWnd([&file](TCsvWnd& w) {
        w.CBOperationType->setCurrentIndex(1);
        w.CBOperationType->activated(1);
        TickAll(w);
        w.ColumnsList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        w.EFile->setText(file);
        ShellTestClick(w.BExecute);
        EXPECT_EQ(w.ColumnsList->topLevelItem(0)->checkState(0), Qt::Checked);
    });
    EXPECT_EQ(dialogs.Texts, QStringList{CsvTestText("CorrectColumnsPrompt")});
    // A single request shows that the window stopped after the column query and sent no action 15.
    // The size is asserted first because the entry is read next.
    ASSERT_EQ(client.Sent.size(), 1);
    EXPECT_EQ(client.Sent[0].value("action"), QStringLiteral("16"));
    // Here 16 is the object type of the customers, the same number as in CreateByType(16), and has
    // nothing to do with action 16.
    EXPECT_EQ(client.Sent[0].value("objecttype"), QStringLiteral("16"));
}

TEST_F(CsvWndTest, ColumnsMoveWithTheirChoiceAndMissingInputIsRefused)
{
    WithCsvWnd([](TCsvWnd& w) {
        w.CBOperationType->setCurrentIndex(0);
        w.CBOperationType->activated(0);
        w.ColumnsList->setCurrentItem(w.ColumnsList->topLevelItem(1));
        EXPECT_TRUE(w.SBItemUp->isEnabled());
        ShellTestClick(w.SBItemUp);
        EXPECT_EQ(ColumnCaptions(w).first(), QStringLiteral("Adres"));
        // The moved row stays current, so repeated clicks carry the same column further. At the
        // top there is nowhere left to go and the button is disabled.
        EXPECT_EQ(w.ColumnsList->currentItem(), w.ColumnsList->topLevelItem(0));
        EXPECT_FALSE(w.SBItemUp->isEnabled());

        // From here each click on BExecute meets one thing missing: first the columns, then the
        // separator, then the file. The window stays open after a refusal, so the last click, with
        // everything given, runs in the same showing and the four texts come in that order.
        for (int i = 0; i < w.ColumnsList->topLevelItemCount(); ++i)
            w.ColumnsList->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        ShellTestClick(w.BExecute);
        TickAll(w);
        ShellTestClick(w.RBOther);
        w.EOther->clear();
        ShellTestClick(w.BExecute);
        QTest::keyClicks(w.EOther, QStringLiteral(";"));
        w.EFile->clear();
        ShellTestClick(w.BExecute);
        w.CBDecimalSeparator->setCurrentIndex(1);
        w.EFile->setText(Root() + QStringLiteral("/kolejnosc.csv"));
        // With the file not to be shown, a finished export reports itself, which gives the fourth
        // text.
        w.CBShowFile->SetChecked(false);
        ShellTestClick(w.BExecute);
    });
    EXPECT_EQ(dialogs.Texts, QStringList({CsvTestText("ErrorNoColumn"), CsvTestText("ErrorNoSeparator"),
                                          CsvTestText("ErrorNoFile"), CsvTestText("ExportSuccessful")}));
    Dataexchange::TCsvExchangeUtility* utility = Qmdataspace::GetCsvExchangeUtility();
    EXPECT_EQ(utility->FieldSeparator(), ';');
    EXPECT_EQ(utility->DecimalSeparator(), '.');
    // The file's columns follow the list: the address first.
    ASSERT_FALSE(utility->GetItem(0)->SelectedColumns().empty());
    // 203 is the address column, moved to the front above. The utility keeps the order of the
    // list, not that of the column numbers.
    EXPECT_EQ(utility->GetItem(0)->SelectedColumns().front(), 203u);
    // A new window takes its state from the utility. Only the character is kept, not the button it
    // came from, so a semicolon typed under RBOther returns as RBSemicolon.
    WithCsvWnd([](TCsvWnd& w) {
        EXPECT_EQ(w.CBDecimalSeparator->currentText(), QStringLiteral("kropka"));
        EXPECT_TRUE(w.RBSemicolon->Checked());
    });
}

// Arrowing down the separators to "Inny:" lands in its field, so the separator is typed at once.
TEST_F(CsvWndTest, TheArrowKeysReachOtherAndItsFieldTakesTheTypedSeparator)
{
    WithCsvWnd([&](TCsvWnd& w) {
        TickAll(w);
        w.EFile->setText(Root() + QStringLiteral("/strzalki.csv"));
        w.CBShowFile->SetChecked(false);
        w.RBComma->setFocus();
        // Three steps lead from the comma to the last choice. The keys are given to the window and
        // not to a named widget, so the focus decides who receives them.
        for (int i = 0; i < 3; ++i)
            Testing::KeyThroughWindow(&w, Qt::Key_Down);
        EXPECT_TRUE(w.RBOther->Checked());
        EXPECT_EQ(w.focusWidget(), w.EOther);
        // Typed without clicking the field first: the character arrives only if choosing RBOther
        // has moved the focus there.
        Testing::TypeThroughWindow(&w, QStringLiteral("|"));
        Testing::ClickThroughWindow(w.BExecute);
    });
    EXPECT_EQ(dialogs.Texts, QStringList{CsvTestText("ExportSuccessful")});
    EXPECT_EQ(Qmdataspace::GetCsvExchangeUtility()->FieldSeparator(), '|');
}

TEST_F(CsvWndTest, AnOtherSeparatorComesBackAsTheCharacterThatWasTyped)
{
    // The setting holds one byte of the ANSI code page: "ą" is 0xB9 there.
    const std::pair<QString, char> cases[] = {{QStringLiteral("ą"), '\xB9'}, {QStringLiteral("|"), '|'}};
    for (const auto& c : cases) {
        const QString typed = c.first;
        const char stored = c.second;
        const QString file = Root() + QStringLiteral("/inny.csv");
        WithCsvWnd([&](TCsvWnd& w) {
            w.CBOperationType->setCurrentIndex(0);
            w.CBOperationType->activated(0);
            TickAll(w);
            ShellTestClick(w.RBOther);
            // In the second round the field opens with the "ą" stored by the first, so it has to
            // be emptied before typing.
            w.EOther->clear();
            // The character travels as the text of the event with no key code, because "ą" does
            // not fit the single char that QTest's simpler key calls take.
            QTest::sendKeyEvent(QTest::Click, w.EOther, Qt::Key_unknown, typed, Qt::NoModifier);
            w.EFile->setText(file);
            w.CBShowFile->SetChecked(false);
            ShellTestClick(w.BExecute);
        });
        Dataexchange::TCsvExchangeUtility* utility = Qmdataspace::GetCsvExchangeUtility();
        EXPECT_EQ(utility->FieldSeparator(), stored) << typed.toStdString();
        // Shown again, and stored again unchanged by a second run with what is shown.
        for (int showing = 0; showing < 2; ++showing) {
            WithCsvWnd([&](TCsvWnd& w) {
                EXPECT_TRUE(w.RBOther->Checked());
                // Compared after converting back from the stored byte. Read as Latin-1, 0xB9 would
                // show as "¹", and the second showing would catch a conversion that changes the
                // value each time it is saved.
                EXPECT_EQ(w.EOther->text().toStdString(), typed.toStdString()) << showing;
                w.CBShowFile->SetChecked(false);
                w.EFile->setText(file);
                ShellTestClick(w.BExecute);
            });
            EXPECT_EQ(utility->FieldSeparator(), stored) << typed.toStdString() << showing;
        }
    }
}

TEST_F(CsvWndTest, TheFileChooserFollowsTheOperationAndAnExportAsksNothingAboutAnExistingFile)
{
    const QString existing = Root() + QStringLiteral("/istniejacy.csv");
    ShellTestWriteBytes(existing, QByteArrayLiteral("x"));
    for (const int operation : {0, 1}) {
        // Just the list belonging to the operation is filled again, so a chooser of the wrong kind
        // would find no answer and the field would not receive the existing file.
        dialogs.SaveFiles.clear();
        dialogs.OpenFiles.clear();
        (operation == 0 ? dialogs.SaveFiles : dialogs.OpenFiles) = {existing};
        // Reset so that the checks below see what this round asked for and not what the round
        // before left.
        dialogs.LastChoice = Vcl::TFileChoice();
        WithCsvWnd([&](TCsvWnd& w) {
            w.CBOperationType->setCurrentIndex(operation);
            w.CBOperationType->activated(operation);
            // The blanks around the name must not reach the chooser, which is expected to start
            // with "dane.csv".
            w.EFile->setText(QStringLiteral("  dane.csv  "));
            ShellTestClick(w.SBFile);
            EXPECT_EQ(w.EFile->text(), existing) << operation;
        });
        EXPECT_EQ(dialogs.LastChoice.Filter, QStringLiteral("Pliki CSV (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*"));
        EXPECT_EQ(dialogs.LastChoice.DefaultExt, QStringLiteral("csv"));
        EXPECT_EQ(dialogs.LastChoice.FileName, QStringLiteral("dane.csv"));
        if (operation == 0) {
            // No question about overwriting is asked by the chooser, and the empty list of texts
            // at the end shows that the window asks none either.
            EXPECT_FALSE(dialogs.LastChoice.ConfirmOverwrite);
            EXPECT_TRUE(dialogs.LastChoice.ShowHidden);
            EXPECT_TRUE(dialogs.LastChoice.PathMustExist);
        }
    }
    EXPECT_TRUE(dialogs.Texts.isEmpty());
}

TEST_F(CsvWndTest, TheDateFormatAndCharsetListsTakeTheLanguagesItems)
{
    QStringList dates, charsets;
    WithCsvWnd([&](TCsvWnd& w) {
        // Items the language has not given yet, as after a change of language.
        w.DateFormatFrame->CBDateFormat->SetItem(0, QString());
        w.DateFormatFrame->CBDateFormat->SetItem(12, QString());
        w.CharsetFrame->CBCharset->SetItem(1, QString());
        w.CharsetFrame->CBCharset->SetItem(26, QString());
        // The current item is one of those blanked, so the check after the update shows that
        // renewing an item's text does not lose the choice.
        w.CharsetFrame->CBCharset->SetItemIndex(1);
        ASSERT_TRUE(Guiglossa::Glossa().QDX_UpdateMe(static_cast<Vcl::TComponent*>(&w)));
        dates << w.DateFormatFrame->CBDateFormat->Item(0) << w.DateFormatFrame->CBDateFormat->Item(12);
        charsets << w.CharsetFrame->CBCharset->Item(1) << w.CharsetFrame->CBCharset->Item(26);
        EXPECT_EQ(w.CharsetFrame->CBCharset->ItemIndex(), 1);
        EXPECT_EQ(w.Caption(), CsvTestText("CsvWnd"));
    });
    EXPECT_EQ(dates, (QStringList{QStringLiteral("DD-MM-RRRR"), QStringLiteral("DD.MM.RRRR")}));
    EXPECT_EQ(charsets, (QStringList{QStringLiteral("ISO-8859-2 (Europa Śr.)"), QStringLiteral("UTF-8 (wielojęzykowe)")}));
}

TEST_F(CsvWndTest, TheColumnIsTheListsWidthLessAScrollBarAndOne)
{
    WithCsvWnd([](TCsvWnd& w) {
        const int scrollBar = w.ColumnsList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w.ColumnsList);
        // Room for a vertical scroll bar is left even when there is none. With 200 pixels inside
        // the frame and a bar of 16 the column is 183 wide, so a bar that appears does not bring a
        // horizontal one with it.
        EXPECT_EQ(w.ColumnsList->columnWidth(0), w.ColumnsList->contentsRect().width() - scrollBar - 1);
        EXPECT_FALSE(w.ColumnsList->horizontalScrollBar()->isVisible());
    });
}

// The caption of the column list stands right above the list, and the list takes the group's
// height beside the separator options.
TEST_F(CsvWndTest, TheColumnsCaptionStandsAboveItsListWhichTakesTheGroupsHeight)
{
    WithCsvWnd([](TCsvWnd& w) {
        // Where the caption's line is drawn within the label, by the label's alignment.
        const QRect label = w.LColumns->geometry();
        const int line = w.LColumns->fontMetrics().height();
        const Qt::Alignment align = w.LColumns->alignment();
        // QRect::bottom is the last row inside, hence the + 1. For a label at 10, 20 high, with a
        // line of 14, the text starts at 29 + 1 - 14 = 16 when aligned to the bottom, at 10 when
        // to the top, and at 10 + 6 / 2 = 13 when centred.
        const int top = (align & Qt::AlignBottom) ? label.bottom() + 1 - line
            : (align & Qt::AlignTop)              ? label.top()
                                                  : label.top() + (label.height() - line) / 2;
        const QRect list = w.ColumnsList->geometry();
        EXPECT_LE(top + line, list.top());
        EXPECT_LE(list.top() - (top + line), 10) << "caption's line at " << top << ", list at " << list.y();
        EXPECT_GE(list.bottom(), w.CBFlattenMultiLineText->geometry().bottom());
    });
}

TEST(CsvImportLines, EveryLineEndEndsALineAndALeadingByteOrderMarkIsSkipped)
{
    // CR LF is one end, but LF CR is two, with an empty line between. An end at the very end
    // leaves an empty last line, and empty input gives one empty line. The mark is dropped only
    // when something follows it. Its literal is kept apart from "a" because "a" is a hex digit and
    // would be read into the \xBF escape.
    const std::pair<QByteArray, QList<QByteArray>> cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\rb\r\n", {"a", "b", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"\xEF\xBB\xBF" "a", {"a"}},
        {"\xEF\xBB\xBF", {"\xEF\xBB\xBF"}},
        {"", {""}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(SplitCsvImportLines(bytes), lines) << bytes.toStdString();
}

} // namespace
