/*
 * Runs the memo frame, and the remarks dialog built around it, against a real store and server
 * living in the test process. The tests act through the frame's buttons and list, then compare
 * three places: the combo list the user sees, the dictionary behind it, and the texts read back
 * from the store. Additions and deletions stay in the frame until SaveChanges, and the recorded
 * requests show whether anything was sent before that. The store must be filled before the frame's
 * Load, which takes the texts of the frame's Kind.
 */
#include "gui/framework/dictionarymemoframe.h"
#include "gui/framework/remarkswnd.h"

#include "answeringdialogs.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dictionary.h"
#include "datacore/dictionaryitem.h"
#include "datacore/memodictitem.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/testing/screenshot.h"
#include "storage/databaseerror.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The ledger's server that keeps every request line the data-access client sent it.
class TMemoRecordingServer : public Network::TDBServer {
public:
    using Network::TDBServer::TDBServer;
    // Keeps the lines before running them, so a request that fails is recorded too. Loading goes
    // through LocalExecuteQuery and leaves no trace here, which is why tests can load first and
    // still expect an empty list.
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        Requests.append(lines);
        Network::TDBServer::Execute(lines, reply);
    }
    void LocalExecuteQuery(Dbstorage::TQueryData& query) override
    {
        // Throws before the store is read, so the frame's Load meets an error with no rows
        // delivered at all.
        if (FailQueries)
            throw Network::EDatabaseError(QStringLiteral("Nieprawidłowa odpowiedź serwera."));
        Network::TDBServer::LocalExecuteQuery(query);
    }
    QList<QList<QByteArray>> Requests;
    bool FailQueries = false;
};

// The frame under test works on this kind; the tests use 7 and 9 for entries that it has to leave
// out.
constexpr uint32_t kRemarksKind = 3;

// The memo frame on qm's own store and server, as the program runs it.
class MemoFrame : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        store.SetDataSign("QM510MOR18");
        store.SetArchiveSign("QM120MOR13_BCK");
        Network::RegisterDBServer(&server);
    }
    void TearDown() override
    {
        // The registration holds a pointer to a member of this fixture, so it is withdrawn before
        // the fixture is destroyed.
        Network::RegisterDBServer(nullptr);
        WindowTestFixture::TearDown();
    }
    // A text stored earlier, straight into the store.
    void Stored(uint32_t kind, const QString& text)
    {
        auto* item = new TMemoDictItem;
        item->FDictionary.SetValue(kind);
        item->FText.SetValue(text);
        // A negative result means that the insert failed. The assertion leaves only this helper,
        // so the test goes on and fails again on its own expectations.
        ASSERT_GE(store.FindContainer(TDictionary::MemoType)->Insert(item), 0);
    }
    // The texts of the kind that the store holds, in table order.
    QStringList StoredTexts(uint32_t kind)
    {
        // Loads into a dictionary of its own, so the answer shows what the store holds and not
        // what the frame keeps in memory.
        TDictionary dictionary(TDictionary::MemoType);
        dictionary.LoadMemoDictionary(kind);
        QStringList texts;
        for (unsigned i = 0; i < dictionary.GetCount(); ++i)
            texts << dictionary.GetDictionaryItem(i)->GetText();
        return texts;
    }
    static QStringList ComboTexts(const TDictionaryMemoFrame& frame)
    {
        QStringList texts;
        for (int i = 0; i < frame.CBDictionary->ItemCount(); ++i)
            texts << frame.CBDictionary->Item(i);
        return texts;
    }
    static void StoreMemoText(TDictionaryMemoFrame& frame, const QString& text)
    {
        // Replaces the whole memo text and presses the frame's save button. That adds to the
        // frame's list only; the store gets the text on SaveChanges.
        frame.MText->setPlainText(text);
        QTest::mouseClick(frame.SBSave, Qt::LeftButton);
    }
    static void DeleteSelected(TDictionaryMemoFrame& frame) { QTest::mouseClick(frame.SBDelete, Qt::LeftButton); }
    bool AnyRequestMentions(const QString& text) const
    {
        for (const auto& request : server.Requests)
            for (const QByteArray& line : request)
                if (QString::fromUtf8(line).contains(text))
                    return true;
        return false;
    }

    // The server is built on the store, so the store is declared first: it is constructed before
    // the server and destroyed after it.
    Dbstorage::TDBStorage store;
    TMemoRecordingServer server{store};
};

// With no entry selected there is nothing to put back, append or delete, while saving takes its
// text from the memo and needs no entry.
TEST_F(MemoFrame, EmptyDictionaryLeavesOnlySaveEnabled)
{
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.Load();
    EXPECT_EQ(frame.CBDictionary->ItemCount(), 0);
    EXPECT_FALSE(frame.SBRevert->isEnabled());
    EXPECT_FALSE(frame.SBAppend->isEnabled());
    EXPECT_FALSE(frame.SBDelete->isEnabled());
    EXPECT_TRUE(frame.SBSave->isEnabled());
}

TEST_F(MemoFrame, LoadsTheTextsOfItsKindOnly)
{
    Stored(kRemarksKind, QStringLiteral("Zapłacono gotówką"));
    Stored(7, QStringLiteral("Inny słownik"));
    Stored(kRemarksKind, QStringLiteral("Faktura korygująca"));
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.Load();
    EXPECT_EQ(ComboTexts(frame), (QStringList{QStringLiteral("Zapłacono gotówką"), QStringLiteral("Faktura korygująca")}));
    // Loading selects the first entry, so the buttons that act on the selection work at once and
    // tests can delete entry 0 without choosing it.
    EXPECT_EQ(frame.CBDictionary->ItemIndex(), 0);
    EXPECT_TRUE(frame.SBDelete->isEnabled());
}

struct MemoStoreCase {
    const char* name;
    const char16_t* typed;
    bool added;
};

// The cases build on each other, as each one meets the list left by those before it: the count
// goes 1, 1, 2, 3. Moving the second case to the front would turn it into an addition. Letter case
// counts as a difference, outer blanks and line breaks do not.
TEST_F(MemoFrame, StoringAddsOnlyTextsNotThereAfterTrimming)
{
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.Load();
    frame.show();
    const MemoStoreCase cases[] = {
        {"new text", u"Zapłacono gotówką", true},
        {"same after trimming", u"  Zapłacono gotówką\r\n\t", false},
        {"a case variant", u"zapłacono gotówką", true},
        {"two lines", u"Zwrot towaru\nz dnia 3 maja", true},
    };
    int expected = 0;
    for (const MemoStoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreMemoText(frame, QString::fromUtf16(c.typed));
        expected += c.added ? 1 : 0;
        EXPECT_EQ(frame.CBDictionary->ItemCount(), expected);
        EXPECT_EQ(frame.Dictionary()->GetCount(), unsigned(expected));
    }
    // The text was typed with a bare line feed but is listed with a carriage return before it. The
    // comparison after the reload below depends on this one form of line break.
    EXPECT_EQ(frame.CBDictionary->WindowText(), QStringLiteral("Zwrot towaru\r\nz dnia 3 maja"));
    EXPECT_TRUE(server.Requests.isEmpty()); // nothing leaves before SaveChanges

    frame.SaveChanges();
    EXPECT_EQ(StoredTexts(kRemarksKind), (QStringList{QStringLiteral("Zapłacono gotówką"), QStringLiteral("zapłacono gotówką"),
                                                      QStringLiteral("Zwrot towaru\r\nz dnia 3 maja")}));
    // Read back, the two-line text is one already there.
    frame.Load();
    StoreMemoText(frame, QStringLiteral("Zwrot towaru\nz dnia 3 maja"));
    EXPECT_EQ(frame.CBDictionary->ItemCount(), 3);
}

TEST_F(MemoFrame, AnUnsavedDeletionLeavesNoTraceInTheNextSave)
{
    Stored(kRemarksKind, QStringLiteral("Zapłacono gotówką"));
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.Load();
    frame.show();
    StoreMemoText(frame, QStringLiteral("Tymczasowa uwaga"));
    // A newly added text becomes the selected one, so the delete that follows hits it and not the
    // loaded entry at 0.
    EXPECT_EQ(frame.CBDictionary->ItemIndex(), 1);
    DeleteSelected(frame);
    EXPECT_EQ(ComboTexts(frame), QStringList{QStringLiteral("Zapłacono gotówką")});
    // An entry that was never saved leaves the dictionary altogether, so nothing remains to be
    // sent. A loaded entry stays in it, marked as deleted, because the store still has to be told.
    EXPECT_EQ(frame.Dictionary()->GetCount(), 1u);
    frame.SaveChanges();
    EXPECT_TRUE(server.Requests.isEmpty());

    // Stored again, it is a new entry that reaches the store; the deleted one sent nothing.
    StoreMemoText(frame, QStringLiteral("Tymczasowa uwaga"));
    // Storing moved the selection to the new entry at 1, so the loaded one has to be chosen before
    // the delete.
    frame.CBDictionary->SetItemIndex(0);
    DeleteSelected(frame); // the text stored before the load
    EXPECT_EQ(ComboTexts(frame), QStringList{QStringLiteral("Tymczasowa uwaga")});
    frame.SaveChanges();
    EXPECT_FALSE(server.Requests.isEmpty());
    EXPECT_EQ(StoredTexts(kRemarksKind), QStringList{QStringLiteral("Tymczasowa uwaga")});
}

// A stored text that was deleted keeps its deleted flag in the frame's list after the save, so
// every later save sends the list again; the store holds the text no more all the same.
TEST_F(MemoFrame, ADeletedStoredTextKeepsItsFlagAndEveryLaterSaveSendsTheListAgain)
{
    Stored(kRemarksKind, QStringLiteral("Zapłacono gotówką"));
    Stored(kRemarksKind, QStringLiteral("Faktura korygująca"));
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.Load();
    frame.show();
    // Load left entry 0 selected, so this deletes the first of the two texts.
    DeleteSelected(frame);
    EXPECT_FALSE(frame.ContainsText(QStringLiteral("Zapłacono gotówką")));
    frame.SaveChanges();
    EXPECT_EQ(StoredTexts(kRemarksKind), QStringList{QStringLiteral("Faktura korygująca")});
    // The deleted entry still takes position 0 here although its text no longer counts as present,
    // so a position in the dictionary need not be the position in the combo list.
    ASSERT_EQ(frame.Dictionary()->GetCount(), 2u);
    EXPECT_TRUE(frame.Dictionary()->GetDictionaryItem(0)->IsDeleted());
    // Emptied so that the check below sees only what the second save sends.
    server.Requests.clear();
    EXPECT_NO_THROW(frame.SaveChanges());
    EXPECT_FALSE(server.Requests.isEmpty());
    EXPECT_EQ(StoredTexts(kRemarksKind), QStringList{QStringLiteral("Faktura korygująca")});

    // Deleted and stored again: a new entry.
    StoreMemoText(frame, QStringLiteral("Zapłacono gotówką"));
    // The text comes back at the end of the table, after the one that stayed: the entry marked as
    // deleted is not revived.
    frame.SaveChanges();
    EXPECT_EQ(StoredTexts(kRemarksKind),
              (QStringList{QStringLiteral("Faktura korygująca"), QStringLiteral("Zapłacono gotówką")}));
}

TEST_F(MemoFrame, AFailedLoadLeavesTheListAndItsUnsavedAdditions)
{
    Stored(kRemarksKind, QStringLiteral("Zapłacono gotówką"));
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.Load();
    frame.show();
    StoreMemoText(frame, QStringLiteral("Dostawa kurierem"));
    // From here each query throws. Load may replace the list only after its query has succeeded;
    // clearing it first would lose the addition that no store holds yet.
    server.FailQueries = true;
    EXPECT_THROW(frame.Load(), Network::EDatabaseError);
    EXPECT_EQ(ComboTexts(frame), (QStringList{QStringLiteral("Zapłacono gotówką"), QStringLiteral("Dostawa kurierem")}));
    EXPECT_EQ(frame.CBDictionary->ItemIndex(), 1);
    EXPECT_TRUE(frame.SBDelete->isEnabled());
    ASSERT_EQ(frame.Dictionary()->GetCount(), 2u);
    EXPECT_TRUE(frame.Dictionary()->GetDictionaryItem(1)->IsInserted());

    // The addition is still there to be stored once the server answers again.
    server.FailQueries = false;
    frame.SaveChanges();
    EXPECT_EQ(StoredTexts(kRemarksKind),
              (QStringList{QStringLiteral("Zapłacono gotówką"), QStringLiteral("Dostawa kurierem")}));
}

TEST_F(MemoFrame, LoadFromCopiesTheEntriesOfItsKind)
{
    TDictionary source(TDictionary::MemoType);
    source.AddMemoText(kRemarksKind, QStringLiteral("Nowy tekst"));
    source.AddMemoText(9, QStringLiteral("Obcy rodzaj"));
    // Built by hand with an id and its column names, this entry passes for one read from the
    // store, unlike the two added above, which count as inserted.
    auto* stored = static_cast<TDictionaryItem*>(source.AddNew());
    stored->SetId(12);
    stored->SetValue(kRemarksKind);
    stored->SetValueColumn(TDictionary::MemoNumberColumn);
    stored->SetText(QStringLiteral("Zapisany wcześniej"));
    stored->SetTextColumn(TDictionary::MemoTextColumn);
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.LoadFrom(&source);
    EXPECT_EQ(ComboTexts(frame), (QStringList{QStringLiteral("Nowy tekst"), QStringLiteral("Zapisany wcześniej")}));
    // Of three source entries the one of kind 9 is dropped, so the entry with id 12 moves from
    // position 2 to 1. The copies keep their inserted state and id, on which a later save depends.
    ASSERT_EQ(frame.Dictionary()->GetCount(), 2u);
    EXPECT_TRUE(frame.Dictionary()->GetDictionaryItem(0)->IsInserted());
    EXPECT_EQ(frame.Dictionary()->GetDictionaryItem(1)->GetId(), 12u);
    EXPECT_TRUE(frame.SBDelete->isEnabled());
}

TEST_F(MemoFrame, RevertReplacesAndAppendAddsALine)
{
    Stored(kRemarksKind, QStringLiteral("Zapłacono gotówką"));
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.Load();
    frame.show();
    // The blanks and the line break around the text are gone from the memo itself, not just from
    // GetText, so the appended text starts right below "Uwaga:" with no empty line.
    frame.SetText(QStringLiteral("  Uwaga: \n"));
    EXPECT_EQ(frame.GetText(), QStringLiteral("Uwaga:"));
    QTest::mouseClick(frame.SBAppend, Qt::LeftButton);
    EXPECT_EQ(frame.MText->toPlainText(), QStringLiteral("Uwaga:\nZapłacono gotówką"));
    QTest::mouseClick(frame.SBRevert, Qt::LeftButton);
    EXPECT_EQ(frame.MText->toPlainText(), QStringLiteral("Zapłacono gotówką"));
}

// Append adds the stored text as the memo's new last line, as the classic memo does: a memo
// that ends with a line break (the user pressed Enter) gets no empty line in between.
TEST_F(MemoFrame, AppendAddsTheTextAsTheNewLastLine)
{
    Stored(kRemarksKind, QStringLiteral("Zapłacono gotówką"));
    // A memo that is empty or ends with a line break ends with one after Append too; "Uwaga:" has
    // none and gets none. With two breaks typed, the empty line between them stays and the text
    // goes below it.
    struct {
        const char* typed; // what the user types into the memo; '\n' presses Enter
        QString text;      // the memo's text after Append
    } const cases[] = {
        {"", QStringLiteral("Zapłacono gotówką\r\n")},
        {"Uwaga:", QStringLiteral("Uwaga:\r\nZapłacono gotówką")},
        {"Uwaga:\n", QStringLiteral("Uwaga:\r\nZapłacono gotówką\r\n")},
        {"Uwaga:\n\n", QStringLiteral("Uwaga:\r\n\r\nZapłacono gotówką\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TDictionaryMemoFrame frame;
        frame.Kind = kRemarksKind;
        frame.Load();
        frame.show();
        // Enter is sent as a key press, as a user would make it. Other characters go one byte at a
        // time through Latin-1, so the typed texts must keep to that set.
        for (const char* p = c.typed; *p; ++p) {
            if (*p == '\n')
                QTest::keyClick(frame.MText, Qt::Key_Return);
            else
                QTest::keyClicks(frame.MText, QString(QChar::fromLatin1(*p)));
        }
        QTest::mouseClick(frame.SBAppend, Qt::LeftButton);
        EXPECT_EQ(frame.MText->Text(), c.text);
        // The text is the last line even where the memo ends with a line break, since that break
        // does not count as one more line.
        EXPECT_EQ(frame.MText->Lines().last(), QStringLiteral("Zapłacono gotówką"));
    }
}

TEST_F(MemoFrame, RestoreUndoesChangesAfterBackupListsEveryItemOfTheCopyAndDoesNothingWithoutOne)
{
    Stored(kRemarksKind, QStringLiteral("Zapłacono gotówką"));
    TDictionaryMemoFrame frame;
    frame.Kind = kRemarksKind;
    frame.Load();
    frame.show();
    // No Backup has been made yet, so there is no copy to return to and the loaded list must stay.
    frame.Restore();
    EXPECT_EQ(ComboTexts(frame), QStringList{QStringLiteral("Zapłacono gotówką")});
    frame.Backup();
    StoreMemoText(frame, QStringLiteral("Nowa"));
    frame.CBDictionary->SetItemIndex(0);
    DeleteSelected(frame);
    EXPECT_EQ(ComboTexts(frame), QStringList{QStringLiteral("Nowa")});
    frame.Restore();
    EXPECT_EQ(ComboTexts(frame), QStringList{QStringLiteral("Zapłacono gotówką")});
    // Restoring brought back the state of the entries as well as their texts: neither the addition
    // nor the deletion is left to be sent.
    frame.SaveChanges();
    EXPECT_TRUE(server.Requests.isEmpty());

    // The list is filled with every item of the copy, one deleted since the load included; the
    // deleted one still counts for nothing when a text is stored.
    DeleteSelected(frame);
    EXPECT_EQ(frame.CBDictionary->ItemCount(), 0);
    frame.Backup();
    frame.Restore();
    EXPECT_EQ(ComboTexts(frame), QStringList{QStringLiteral("Zapłacono gotówką")});
    EXPECT_FALSE(frame.ContainsText(QStringLiteral("Zapłacono gotówką")));
}

TEST_F(MemoFrame, LayoutFollowsTheFrameOrTheAnchors)
{
    TDictionaryMemoFrame frame;
    frame.show();
    frame.resize(420, 154);
    QApplication::processEvents();
    // Four buttons of 28 pixels stand at the right end. At a width of 420 the list gets 308, the
    // first button starts at 309 and the last at 393.
    EXPECT_EQ(frame.SBDelete->x(), 420 - 28 + 1);
    EXPECT_EQ(frame.SBRevert->x(), 420 - 4 * 28 + 1);
    EXPECT_EQ(frame.CBDictionary->width(), 420 - 4 * 28);
    EXPECT_EQ(frame.CBDictionary->y(), 122);

    // With the automatic layout off, only the anchors act. The frame grows by 100 both ways, so
    // the delete button goes from 393, 122 to 493, 222 and the list widens from 308 to 408.
    frame.AutoLayout = false;
    frame.resize(520, 254);
    QApplication::processEvents();
    // The anchors: the memo stretches, the list and the buttons keep to the bottom right.
    EXPECT_EQ(frame.MText->geometry(), QRect(0, 0, 520, 221));
    EXPECT_EQ(frame.SBDelete->pos(), QPoint(521 - 28, 222)); // from where the layout left it
    EXPECT_EQ(frame.CBDictionary->width(), 520 - 4 * 28);
}

// ---- the remarks dialog

TEST_F(MemoFrame, RemarksWndAsDesignedAndTranslated)
{
    TRemarksWnd wnd;
    Translate(&wnd);
    EXPECT_EQ(wnd.size(), QSize(456, 329));
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Uwagi"));
    EXPECT_EQ(wnd.DictFrame->geometry(), QRect(0, 0, 456, 273));
    // The dialog turns the automatic layout off to keep its own arrangement; otherwise the frame
    // would move the list and buttons to its right and lower edges.
    EXPECT_FALSE(wnd.DictFrame->AutoLayout);
    EXPECT_EQ(wnd.DictFrame->MText->geometry(), QRect(0, 0, 456, 217));
    // The list runs from 8 to 332 and leaves 6 pixels before the first button at 338. The last
    // button stands three button widths of 28 further on, at 422.
    EXPECT_EQ(wnd.DictFrame->CBDictionary->geometry().topLeft(), QPoint(8, 241));
    EXPECT_EQ(wnd.DictFrame->CBDictionary->width(), 324);
    EXPECT_EQ(wnd.DictFrame->SBRevert->pos(), QPoint(338, 241));
    EXPECT_EQ(wnd.DictFrame->SBDelete->pos(), QPoint(422, 241));
    EXPECT_EQ(wnd.LSaved->geometry(), QRect(8, 220, 241, 17));
    EXPECT_EQ(wnd.LSaved->Caption(), QStringLiteral("Zapisane:"));
    EXPECT_EQ(wnd.BOK->geometry(), QRect(241, 286, 97, 33));
    EXPECT_EQ(wnd.BCancel->geometry(), QRect(353, 286, 97, 33));
    EXPECT_EQ(wnd.DictFrame->SBRevert->Hint(), QStringLiteral("Przywróć"));
    EXPECT_EQ(wnd.DictFrame->SBDelete->Hint(), QStringLiteral("Usuń"));
    EXPECT_EQ(wnd.DictFrame->SBSave->Hint(), QStringLiteral("Zapisz"));

    wnd.show();
    // The window grows by 100 in both directions. The buttons move by that much, OK from 241, 286
    // to 341, 386, and the memo stretches from 456 x 217 to 556 x 317.
    wnd.resize(556, 429);
    QApplication::processEvents();
    EXPECT_EQ(wnd.BOK->pos(), QPoint(341, 386));
    EXPECT_EQ(wnd.DictFrame->SBDelete->pos(), QPoint(522, 341));
    EXPECT_EQ(wnd.DictFrame->MText->size(), QSize(556, 317));
}

TEST_F(MemoFrame, RemarksCancelUndoesTheListOkKeepsItUntilSaveChanges)
{
    Stored(kRemarksKind, QStringLiteral("Zapłacono gotówką"));
    TAnsweringDialogs dialogs;
    TRemarksWnd wnd;
    wnd.SetKind(kRemarksKind);
    wnd.SetTag(42);
    wnd.Load();
    wnd.SetText(QStringLiteral("  Towar odebrano osobiście. "));
    // The handler runs while ShowModal is open and plays the user; it has to close the dialog
    // itself, here with Escape and below with OK.
    dialogs.OnModal = [&](Vcl::TForm&) {
        StoreMemoText(*wnd.DictFrame, QStringLiteral("Dostawa kurierem"));
        QTest::keyClick(&wnd, Qt::Key_Escape);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
    EXPECT_EQ(ComboTexts(*wnd.DictFrame), QStringList{QStringLiteral("Zapłacono gotówką")});

    dialogs.OnModal = [&](Vcl::TForm&) {
        StoreMemoText(*wnd.DictFrame, QStringLiteral("Dostawa kurierem"));
        QTest::mouseClick(wnd.BOK, Qt::LeftButton);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    // OK keeps the addition in the dialog's list but sends nothing, so the store still holds one
    // text until the owner calls SaveChanges.
    EXPECT_EQ(StoredTexts(kRemarksKind), QStringList{QStringLiteral("Zapłacono gotówką")});
    wnd.SaveChanges();
    EXPECT_EQ(StoredTexts(kRemarksKind),
              (QStringList{QStringLiteral("Zapłacono gotówką"), QStringLiteral("Dostawa kurierem")}));
    // The text is what was last put in the memo, replacing the one set before the dialog opened.
    // Tag and kind come through both showings unchanged.
    EXPECT_EQ(wnd.GetText(), QStringLiteral("Dostawa kurierem"));
    EXPECT_EQ(wnd.GetTag(), 42);
    EXPECT_EQ(wnd.GetKind(), kRemarksKind);
}

TEST_F(MemoFrame, RemarksWndLeavesAScreenshotWithAPolishStoredText)
{
    // Besides the Polish letters the text has a dash from outside ASCII, so it also shows that the
    // way through store and load keeps such characters.
    Stored(kRemarksKind, QStringLiteral("Zażółć gęślą jaźń – zapłacono przelewem"));
    TRemarksWnd wnd;
    Translate(&wnd);
    wnd.SetKind(kRemarksKind);
    wnd.Load();
    wnd.SetText(QStringLiteral("Towar przyjęto do magazynu.\nŚwiadczenie usług księgowych za maj."));
    wnd.show();
    // Lets the pending layout and paint events run, so that the picture shows the finished window.
    QApplication::processEvents();
    EXPECT_EQ(wnd.DictFrame->CBDictionary->WindowText(), QStringLiteral("Zażółć gęślą jaźń – zapłacono przelewem"));
    Testing::SaveScreenshot(&wnd, QStringLiteral("remarkswnd.png"));
    // Both calls must return the same window, so that callers share one dialog with its list and
    // text.
    EXPECT_EQ(RemarksWnd(), RemarksWnd());
}

} // namespace
