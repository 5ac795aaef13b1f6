/*
 * Drives the object window with its Save and Cancel buttons as a user would, and checks what
 * reaches the data server. A test sets the id or a supplied object, calls SetMode to open it, then
 * runs the window modally, typing a name and clicking or pressing Esc from the dialogs.OnModal
 * handler. Saving inserts or updates through the server fake, cancelling releases a stored object,
 * and a refusal or a store error leaves the window open with its edits. Two tests put a failing
 * link in front of the fixture's server.
 */
#include "gui/framework/objectbasewndex.h"

#include "customertestwnd.h"
#include "editwndtestfixture.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/dialogservice.h"

#include <QDir>
#include <QTest>

namespace {

class ObjectBaseWndEx : public EditWndTestFixture {
protected:
    // Opens the window as an opener does and lets `act` play the user.
    int Open(TCustomerTestWnd& wnd, const std::function<void(TCustomerTestWnd&)>& act)
    {
        // The handler refers to locals of this call and serves only the ShowModal below.
        dialogs.OnModal = [&](Vcl::TForm&) { act(wnd); };
        return wnd.ShowModal();
    }
    static void Type(TCustomerTestWnd& wnd, const char* name)
    {
        // The keys insert at the cursor, so the loaded name has to go first.
        wnd.EName->clear();
        // Key by key, Polish letters included (keyClicks knows only ASCII keys).
        for (const QChar ch : QString::fromUtf8(name))
            QTest::sendKeyEvent(QTest::Click, wnd.EName, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
};

TEST_F(ObjectBaseWndEx, ItsFormAsDesigned)
{
    // Held by its base class, because the form is checked as the base designs it; the delete below
    // goes through that class too.
    TObjectBaseWndEx* wnd = new TCustomerTestWnd;
    EXPECT_EQ(wnd->size(), QSize(527, 434));
    EXPECT_EQ(wnd->Caption(), QStringLiteral("ObjectBaseWndEx"));
    // The buttons stand side by side at the lower right: 319 + 97 = 416, a gap of 6, then 422 + 97
    // = 519, which leaves 8 of the width of 527.
    EXPECT_EQ(wnd->BSave->geometry(), QRect(319, 384, 97, 33));
    EXPECT_EQ(wnd->BCancel->geometry(), QRect(422, 384, 97, 33));
    EXPECT_EQ(wnd->BSave->Caption(), QStringLiteral("Zapisz"));
    EXPECT_EQ(wnd->BCancel->Caption(), QStringLiteral("Anuluj"));
    EXPECT_EQ(wnd->BSave->font().family(), QStringLiteral("Arial"));
    // A dialog border: the user cannot size the shown window.
    EXPECT_EQ(wnd->BorderStyle(), Vcl::bsDialog);
    wnd->show();
    // Equal limits mean a fixed size. They are checked after show, as the comment above speaks of
    // the shown window.
    EXPECT_EQ(wnd->minimumSize(), wnd->maximumSize());
    wnd->hide();
    EXPECT_TRUE(wnd->InheritsFrom("TObjectBaseWnd"));
    EXPECT_TRUE(wnd->InheritsFrom("TBaseForm"));
    EXPECT_TRUE(wnd->BaseCaption == QStringLiteral("Kontrahent"));
    delete wnd;
    EXPECT_EQ(QDX_LngStrW("OBJECTBASEWND", "BSave"), QStringLiteral("Zapisz"));
    EXPECT_EQ(QDX_LngStrW("OBJECTBASEWND", "BCancel"), QStringLiteral("Anuluj"));
}

TEST_F(ObjectBaseWndEx, NewObjectIsInsertedOnSaveAndKeepsItsNewId)
{
    TCustomerTestWnd wnd;
    // Id 0 asks for a new object, which SetMode creates without a load.
    wnd.ObjectId = 0;
    wnd.SetMode(1);
    EXPECT_TRUE(server.Loads.empty()); // a new object is not loaded
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Kontrahent"));
    EXPECT_TRUE(wnd.BSave->isEnabled());
    const int result = Open(wnd, [](TCustomerTestWnd& w) {
        Type(w, "Piekarnia Złoty Kłos");
        QTest::mouseClick(w.BSave, Qt::LeftButton);
    });
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_EQ(server.Inserts, 1);
    // The fake server answers 41 to an insert, and the window takes it over as the id of its
    // object.
    EXPECT_EQ(wnd.ObjectId, 41u);
    EXPECT_EQ(wnd.Customer()->Name.GetValue(), QStringLiteral("Piekarnia Złoty Kłos"));
    EXPECT_TRUE(server.Releases.empty());
}

TEST_F(ObjectBaseWndEx, StoredObjectIsUpdatedWithAllColumnsAndDismissed)
{
    TCustomerTestWnd wnd;
    wnd.ObjectId = 12;
    wnd.SetMode(1);
    ASSERT_EQ(server.Loads.size(), 1u);
    EXPECT_EQ(server.Loads[0].Mode, 2u);
    EXPECT_EQ(Open(wnd, [](TCustomerTestWnd& w) {
                  Type(w, "Nowa nazwa");
                  QTest::mouseClick(w.BSave, Qt::LeftButton);
              }),
              Vcl::mrOk);
    ASSERT_EQ(server.Updates.size(), 1u);
    EXPECT_EQ(server.Updates[0].Id, 12u);
    // The update itself tells the server that the object is let go, and it sends all columns, not
    // only the changed name.
    EXPECT_TRUE(server.Updates[0].Dismiss);
    EXPECT_TRUE(server.Updates[0].AllColumns);
    EXPECT_EQ(server.Inserts, 0);
}

TEST_F(ObjectBaseWndEx, ReadOnlyObjectIsMarkedAndCannotBeSaved)
{
    // Has to be set before SetMode, since the fake marks the object while loading it.
    server.LoadsReadOnly = true;
    TCustomerTestWnd wnd;
    wnd.ObjectId = 12;
    wnd.OpenReadOnly = true;
    wnd.SetMode(1);
    // A read-only opening asks the server with mode 0, where one for editing asks with 2.
    EXPECT_EQ(server.Loads[0].Mode, 0u);
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Kontrahent [TYLKO ODCZYT]"));
    EXPECT_FALSE(wnd.BSave->isEnabled());
    bool stayedOpen = false;
    const int result = Open(wnd, [&](TCustomerTestWnd& w) {
        w.SetModalResult(Vcl::mrOk); // OK from elsewhere than the disabled button
        // The refused OK leaves the window visible and sets its result back to mrNone, so the
        // modal run goes on.
        stayedOpen = w.isVisible() && w.ModalResult() == Vcl::mrNone;
        Testing::SaveScreenshot(&w, QStringLiteral("objectbasewndex.png"));
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, Vcl::mrCancel);
    EXPECT_TRUE(server.Updates.empty());
    EXPECT_TRUE(server.Releases.empty()); // nothing was locked for reading

    // Reopened writable, the window loses the mark again.
    server.LoadsReadOnly = false;
    wnd.OpenReadOnly = false;
    wnd.SetMode(1);
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Kontrahent"));
    EXPECT_TRUE(wnd.BSave->isEnabled());
}

TEST_F(ObjectBaseWndEx, BadInputKeepsTheWindowOpenAndEscapeReleasesTheObject)
{
    TCustomerTestWnd wnd;
    wnd.ObjectId = 12;
    wnd.SetMode(1);
    bool stayedOpen = false;
    const int result = Open(wnd, [&](TCustomerTestWnd& w) {
        // A name of blanks alone counts as missing.
        Type(w, "   ");
        QTest::mouseClick(w.BSave, Qt::LeftButton);
        // Taken before Esc, which closes the window.
        stayedOpen = w.isVisible();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, Vcl::mrCancel);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Podaj nazwę kontrahenta.")});
    EXPECT_TRUE(server.Updates.empty());
    // A single release, from the cancel: the refused save had not let the object go.
    EXPECT_EQ(server.Releases, std::vector<uint32_t>{12});
}

TEST_F(ObjectBaseWndEx, SuppliedObjectsAreStoredOnlyInModeThree)
{
    // Saving writes the name into the supplied object in each row, but only mode 3 sends it to the
    // server. With modes 2 and 0 the opener finds the new name in its own object and nothing is
    // stored.
    struct Case {
        const char* name;
        int8_t mode;
        int inserts;
    } cases[] = {{"KeptByTheOpener", 2, 0}, {"BuiltByTheOpener", 3, 1}, {"AsItIs", 0, 0}};
    for (const auto& c : cases) {
        server.Inserts = 0;
        // Declared before the window and so destroyed after it: the window works on this object
        // without a copy.
        Qmdataspace::TCustomer supplied;
        TCustomerTestWnd wnd;
        wnd.SuppliedObject = &supplied;
        wnd.SetMode(c.mode);
        EXPECT_EQ(Open(wnd, [](TCustomerTestWnd& w) {
                      Type(w, "Wzór");
                      QTest::mouseClick(w.BSave, Qt::LeftButton);
                  }),
                  Vcl::mrOk)
            << c.name;
        EXPECT_EQ(server.Inserts, c.inserts) << c.name;
        EXPECT_EQ(supplied.Name.GetValue(), QStringLiteral("Wzór")) << c.name;
        EXPECT_TRUE(server.Updates.empty()) << c.name;
    }
}

TEST_F(ObjectBaseWndEx, StoreFailureIsShownAndTheEditsStay)
{
    // The base constructor installs this link over the fixture's server, so the window's requests
    // come here until the test ends. The other requests still behave as in the plain fake.
    class TFailingLink : public TFakeDataServerLink {
    public:
        void UpdateObject(TBasicDataObject&, bool, const Dbstorage::TDuplicationInfo*) override
        {
            throw Exception(QStringLiteral("Błąd zapisu danych."));
        }
    } failing;
    TCustomerTestWnd wnd;
    wnd.ObjectId = 12;
    wnd.SetMode(1);
    QString kept;
    Open(wnd, [&](TCustomerTestWnd& w) {
        Type(w, "Do zapisania");
        QTest::mouseClick(w.BSave, Qt::LeftButton);
        // A closed window would give an empty string, so the comparison below checks that it
        // stayed open as well as that the text was kept.
        kept = w.isVisible() ? w.EName->text() : QString();
    });
    EXPECT_EQ(kept, QStringLiteral("Do zapisania"));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Błąd zapisu danych.")});
}

// Telling the store that the object is no longer held may fail: the failure is shown and the
// window stays open with the user's edits; once the store answers, Esc closes it.
TEST_F(ObjectBaseWndEx, AFailingReleaseIsShownAndTheWindowStaysOpen)
{
    class TFailingRelease : public TFakeDataServerLink {
    public:
        bool Fail = true;
        void ReleaseObject(TBasicDataObject& object) override
        {
            if (Fail)
                throw Exception(QStringLiteral("Błąd zwolnienia rekordu."));
            // A release that succeeds is recorded in this link's own list, not in the fixture's
            // server.
            TFakeDataServerLink::ReleaseObject(object);
        }
    } failing;
    TCustomerTestWnd wnd;
    wnd.ObjectId = 12;
    wnd.SetMode(1);
    QString kept;
    const int result = Open(wnd, [&](TCustomerTestWnd& w) {
        Type(w, "Niezapisane");
        // This Esc meets the failing release, so the cancel is refused and the window stays with
        // its edits.
        Testing::KeyThroughWindow(&w, Qt::Key_Escape);
        kept = w.isVisible() && w.ModalResult() == Vcl::mrNone ? w.EName->text() : QString();
        // The server answers from here on, and the second Esc closes the window.
        failing.Fail = false;
        Testing::KeyThroughWindow(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(kept, QStringLiteral("Niezapisane"));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Błąd zwolnienia rekordu.")});
    EXPECT_EQ(result, Vcl::mrCancel);
    // One entry, because the failed attempt throws before it can be recorded.
    EXPECT_EQ(failing.Releases, std::vector<uint32_t>{12});
}

} // namespace
