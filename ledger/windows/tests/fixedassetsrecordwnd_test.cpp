// The fixed-assets record window over qm's own store and data server: the record created on
// opening, assets added through the asset window and saved into the data file, the discard
// question, the list's texts, and what the printout is handed.
#include "assetwindowstest.h"

#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/fixedassetsrecord.h"
#include "ledger/windows/firstdepreciationyearwnd.h"
#include "ledger/windows/fixedassetsframe.h"
#include "ledger/windows/fixedassetsrecordprintsettingswnd.h"
#include "ledger/windows/fixedassetsrecordwnd.h"
#include "ledger/windows/fixedassetwnd.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "printing/documents/fixedassetsrecordscript.h"
#include "storage/globalcontainer.h"

#include <QDir>
#include <QTest>

namespace {

using Qmdataspace::TFixedAsset;

// Records what the window hands the printout instead of printing.
class TRecordingAssetsScript : public TFixedAssetsRecordScript {
public:
    // The window owns this struct, not the script, because each printing makes a new script. What
    // several runs hand over therefore gathers here and can be read after the scripts are gone.
    struct Handed {
        bool SelectedOnly = false;
        quint32 Year = 0;
        QStringList Chosen;
        int Made = 0;
    };
    // Keeps only a reference, so the Handed passed in must outlive the script.
    explicit TRecordingAssetsScript(Handed& handed) : FHanded(handed) {}
    // Copies the name instead of keeping the pointer, so the check doesn't depend on how long the
    // asset lives. Names are appended and nothing clears them between runs.
    void AddSelectedAsset(TFixedAsset* asset) override { FHanded.Chosen << asset->Name.GetValue(); }
    // SelectedOnly and Year are overwritten and show the latest run, while Made counts the runs. A
    // single string goes to the output in place of a real document.
    void Make(QStringList& output) override
    {
        FHanded.SelectedOnly = SelectedOnly();
        FHanded.Year = Year();
        ++FHanded.Made;
        output << QStringLiteral("record");
    }

private:
    Handed& FHanded;
};

// Everything but the print script is the real window, so the buttons, the settings dialog and the
// choice of assets run as they do in the program.
class TRecordingAssetsRecordWnd : public TFixedAssetsRecordWnd {
public:
    TRecordingAssetsScript::Handed Handed;

protected:
    // Called for preview and for print alike; each script made here writes into the same Handed.
    std::unique_ptr<TFixedAssetsRecordScript> CreatePrintScript() override
    {
        return std::make_unique<TRecordingAssetsScript>(Handed);
    }
};

class FixedAssetsRecordWindow : public Assetwindowstest::AssetWindowsFixture {
protected:
    // The tests compare Polish captions, so the shared windows are translated before a test opens
    // them. A window that a test builds itself isn't covered and has to be translated there.
    void SetUp() override
    {
        AssetWindowsFixture::SetUp();
        for (Vcl::TComponent* window : std::initializer_list<Vcl::TComponent*>{
                 FixedAssetsRecordWnd(), FixedAssetWnd(), FirstDepreciationYearWnd(),
                 FixedAssetsRecordPrintSettingsWnd()})
            Translate(window);
    }
    // Looks in the live store. Whether something reached the data file has to be checked through
    // Reloaded(), which gives a separate storage.
    Dbstorage::TGlobalContainer* Container(int typeId) const { return store.FindContainer(typeId); }
    // Stores an asset of the record the way a saved record holds it.
    void StoreAsset(const std::function<void(TFixedAsset&)>& fill)
    {
        // The record has to exist before an asset can point to it. A test may call StoreAsset
        // several times, so later calls must find the record already there.
        Qmdataspace::CreateFixedAssetsRecordIfMissing(Qmdataspace::DataServerObjectRequests());
        auto* asset = new TFixedAsset(nullptr, 0, true);
        fill(*asset);
        // Set after fill, so a test can't detach the asset from record 1 by accident. Without this
        // link the window would not list the asset under its record.
        asset->RecordId.SetValue(1);
        Container(TFixedAsset::TypeId)->Insert(asset);
    }
    void Open(const std::function<void(TFixedAssetsRecordWnd&)>& act)
    {
        // The act is copied into the handler and runs while the window is shown. It has to end
        // with a click that closes the window, or the modal call below doesn't return; values it
        // captures by reference are checked after Open.
        dialogs.Handlers[QStringLiteral("FixedAssetsRecordWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TFixedAssetsRecordWnd&>(form));
        };
        ShowFixedAssetsRecordWindow(nullptr);
    }
    // Rows and columns count from 0. The row isn't checked here, so a test should assert the row
    // count before it reads a cell.
    static QString Cell(TFixedAssetsRecordWnd& w, int row, int column)
    {
        return w.AssetsFrame->ListView->Items()->Items(row)->Values(column).AsString();
    }
    // Expected numbers are written with a point and turned to the separator of the machine: with a
    // comma set, "20.0000" becomes "20,0000". Each point is replaced, so the text must hold no
    // other one.
    static QString Decimal(const char* text)
    {
        return QString::fromLatin1(text).replace(u'.', Platform::Regional().DecimalSeparator);
    }
};

TEST_F(FixedAssetsRecordWindow, ACompanyThatNeverHadAnAssetOpensAnEmptyRecord)
{
    // Starts at -1, so a handler that never ran can't pass for an empty list.
    int rows = -1;
    Open([&](TFixedAssetsRecordWnd& w) {
        rows = w.AssetsFrame->ListView->Items()->Count();
        EXPECT_EQ(w.windowTitle(),
                  QStringLiteral("Ewidencja środków trwałych oraz wartości niematerialnych i prawnych"));
        EXPECT_EQ(w.AssetsFrame->BAdd->text(), QStringLiteral("Dodaj..."));
        EXPECT_EQ(w.BPrint->text(), QStringLiteral("Drukuj..."));
        w.BCancel->click();
    });
    EXPECT_EQ(rows, 0);
    // Opening alone creates the record, and it stays in the store although the window was
    // cancelled.
    EXPECT_EQ(Container(Qmdataspace::TFixedAssetsRecord::TypeId)->Count(), 1u);
}

TEST_F(FixedAssetsRecordWindow, AnAssetAddedWithItsPlanIsInTheDataFileAfterSave)
{
    // Registered before the record window opens, because the click on BAdd shows the asset window
    // at once and waits for it to close.
    dialogs.Handlers[QStringLiteral("FixedAssetWnd")] = [this](Vcl::TForm& form) {
        auto& w = static_cast<TFixedAssetWnd&>(form);
        w.EName->setText(QStringLiteral("Koparka gąsienicowa"));
        w.ESymbol->setText(QStringLiteral("583"));
        w.EDocument->setText(QStringLiteral("FV 3/01/2024"));
        // 24 000.00 at 20 % gives 4 800.00 a year, which is 400.00 a month.
        w.EInitialValue->setText(QStringLiteral("24000"));
        w.EDepreciationRate->setText(QStringLiteral("20"));
        // The year dialog opens inside the asset window, so its answer must be in place before
        // BAddYear is clicked. It takes the year the dialog offers.
        dialogs.Handlers[QStringLiteral("FirstDepreciationYearWnd")] = [](Vcl::TForm& d) {
            static_cast<TFirstDepreciationYearWnd&>(d).BOK->click();
        };
        w.BAddYear->click();
        w.BOK->click();
    };
    Open([&](TFixedAssetsRecordWnd& w) {
        w.AssetsFrame->BAdd->click();
        ASSERT_EQ(w.AssetsFrame->ListView->Items()->Count(), 1);
        EXPECT_EQ(Cell(w, 0, 2), QStringLiteral("Koparka gąsienicowa"));
        EXPECT_EQ(Cell(w, 0, 6), QStringLiteral("liniowa / miesięcznie"));
        EXPECT_EQ(Cell(w, 0, 7), Decimal("20.0000") + u'%');
        w.BSave->click();
    });
    // The whole save, asset, plan year and months together, costs one write of the data file.
    EXPECT_EQ(dataFileWrites, 1);
    std::unique_ptr<Dbstorage::TDBStorage> reloaded = Reloaded();
    Dbstorage::TGlobalContainer* assets = reloaded->FindContainer(TFixedAsset::TypeId);
    ASSERT_EQ(assets->Count(), 1u);
    EXPECT_EQ(static_cast<TFixedAsset*>(assets->GetObject(0))->Name.GetValue(), QStringLiteral("Koparka gąsienicowa"));
    // The plan of 2024 from the end of February: 400.00 a month for eleven months.
    Dbstorage::TGlobalContainer* months = reloaded->FindContainer(Qmdataspace::TDepreciationMonth::TypeId);
    // The year holds a row for each of its twelve months, January included, which comes before the
    // start and adds nothing to the sum.
    ASSERT_EQ(months->Count(), 12u);
    Currency planned;
    for (unsigned i = 0; i < months->Count(); ++i)
        planned += static_cast<Qmdataspace::TDepreciationMonth*>(months->GetObject(i))->Amount.GetValue();
    // Raw currency counts ten-thousandths: 11 months of 400.00 make 4 400.00, which is 44 000 000
    // raw.
    EXPECT_EQ(planned, Currency::FromRaw(44000000));
}

TEST_F(FixedAssetsRecordWindow, ANewAssetStandsUnderTheRecordsListWhileItIsEdited)
{
    // Both ends of the asset window: OK adds the asset to the list, Cancel leaves no row.
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "OK" : "Anuluj");
        // Both pointers are only compared, never followed, once the window has closed. They are
        // reset in each pass, so the first can't lend its result to the second.
        const TBasicObjectList* parentWhileEdited = nullptr;
        const TBasicObjectList* recordList = nullptr;
        dialogs.Handlers[QStringLiteral("FixedAssetWnd")] = [&](Vcl::TForm& form) {
            auto& w = static_cast<TFixedAssetWnd&>(form);
            // The cast gives null if the parent is not a list. The check further down that
            // recordList is not null keeps two nulls from passing as equal.
            parentWhileEdited = dynamic_cast<const TBasicObjectList*>(w.EmbeddedObject->GetParent());
            w.EName->setText(QStringLiteral("Tokarka"));
            w.ESymbol->setText(QStringLiteral("491"));
            w.EDocument->setText(QStringLiteral("FV 7/2024"));
            (accept ? w.BOK : w.BCancel)->click();
        };
        // Answers the discard question of the record window. Discarding matters for the second
        // pass, which expects no row and would otherwise find the lathe of the first.
        dialogs.Answers = {Vcl::IDYES};
        int rows = -1;
        Open([&](TFixedAssetsRecordWnd& w) {
            recordList = w.Record->Assets();
            w.AssetsFrame->BAdd->click();
            rows = w.AssetsFrame->ListView->Items()->Count();
            w.BCancel->click();
        });
        ASSERT_NE(recordList, nullptr);
        EXPECT_EQ(parentWhileEdited, recordList);
        EXPECT_EQ(rows, accept ? 1 : 0);
    }
}

TEST_F(FixedAssetsRecordWindow, CancelAsksEvenWithNothingChangedAndNoKeepsTheWindow)
{
    // Answers are used in order: No to the first click on Cancel, Yes to the second.
    dialogs.Answers = {Vcl::IDNO, Vcl::IDYES};
    bool stayed = false;
    Open([&](TFixedAssetsRecordWnd& w) {
        w.BCancel->click();
        // A result of mrNone means the modal loop goes on, so the window has stayed open.
        stayed = w.ModalResult() == Vcl::mrNone;
        w.BCancel->click();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialogs.Texts, QStringList({QStringLiteral("Na pewno odrzucić zmiany?"),
                                          QStringLiteral("Na pewno odrzucić zmiany?")}));
    // Opening creates the missing record in the store, and this shows that doing so doesn't write
    // the data file.
    EXPECT_EQ(dataFileWrites, 0);
}

TEST_F(FixedAssetsRecordWindow, CancelAsksAndYesDiscardsTheAddedAsset)
{
    // Name, symbol and document are filled in because the asset window asks about each one that is
    // missing. Such questions would use up the answers below and add to the texts compared.
    dialogs.Handlers[QStringLiteral("FixedAssetWnd")] = [](Vcl::TForm& form) {
        auto& w = static_cast<TFixedAssetWnd&>(form);
        w.EName->setText(QStringLiteral("Wiertarka"));
        w.ESymbol->setText(QStringLiteral("1"));
        w.EDocument->setText(QStringLiteral("1"));
        w.BOK->click();
    };
    dialogs.Answers = {Vcl::IDNO, Vcl::IDYES};
    bool stayed = false;
    Open([&](TFixedAssetsRecordWnd& w) {
        w.AssetsFrame->BAdd->click();
        w.BCancel->click();
        stayed = w.isVisible();
        w.BCancel->click();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialogs.Texts, QStringList({QStringLiteral("Na pewno odrzucić zmiany?"),
                                          QStringLiteral("Na pewno odrzucić zmiany?")}));
    // The asset was in the window's list only. It reaches the container on saving, so after the
    // discard there is nothing to take back.
    EXPECT_EQ(Container(TFixedAsset::TypeId)->Count(), 0u);
    EXPECT_EQ(dataFileWrites, 0);
}

TEST_F(FixedAssetsRecordWindow, TheListShowsMethodRateAndLiquidationAsTheBookkeeperReadsThem)
{
    // Method 3 is the one-off write-off, which has neither a frequency nor a rate: the list names
    // the method alone and shows "n/d" for the rate.
    StoreAsset([](TFixedAsset& a) {
        a.Name.SetValue(QStringLiteral("Jednorazowy"));
        a.Method.SetValue(3);
        a.Frequency.SetValue(0);
        a.InitialValue.SetValue(Currency::FromRaw(35000000));
    });
    // The list shows the rate times the multiplier: 0.2 times 2.0 gives 40.0000 %. The liquidation
    // date is set without the Liquidated flag, so column 10 must still read "n/d".
    StoreAsset([](TFixedAsset& a) {
        a.Name.SetValue(QStringLiteral("Degresywny"));
        a.Method.SetValue(2);
        a.Frequency.SetValue(2);
        a.Rate.SetValue(0.2);
        a.Multiplier.SetValue(2.0);
        a.LiquidationDate.SetValue(EncodeDate(2023, 5, 31));
    });
    // With the flag set the date appears, and column 9 falls to 0.00 although the initial value is
    // 1 000.00 and no plan was stored.
    StoreAsset([](TFixedAsset& a) {
        a.Name.SetValue(QStringLiteral("Sprzedany"));
        a.InitialValue.SetValue(Currency::FromRaw(10000000));
        a.Liquidated.SetValue(true);
        a.LiquidationDate.SetValue(EncodeDate(2023, 5, 31));
    });
    Open([&](TFixedAssetsRecordWnd& w) {
        ASSERT_EQ(w.AssetsFrame->ListView->Items()->Count(), 3);
        EXPECT_EQ(Cell(w, 0, 1), QStringLiteral("1"));
        EXPECT_EQ(Cell(w, 0, 6), QStringLiteral("jednorazowa"));
        EXPECT_EQ(Cell(w, 0, 7), QStringLiteral("n/d"));
        EXPECT_EQ(Cell(w, 1, 6), QStringLiteral("degresywna / kwartalnie"));
        EXPECT_EQ(Cell(w, 1, 7), Decimal("40.0000") + u'%');
        EXPECT_EQ(Cell(w, 1, 10), QStringLiteral("n/d"));
        EXPECT_EQ(Cell(w, 2, 9), Decimal("0.00"));
        EXPECT_EQ(Cell(w, 2, 10), QStringLiteral("31.05.2023"));
        // Deleting the first renumbers the others.
        w.AssetsFrame->ListView->Items()->Items(0)->SetChecked(true);
        w.AssetsFrame->BDelete->click();
        // The row that was second has moved up, and its running number went from 2 to 1.
        EXPECT_EQ(Cell(w, 0, 1), QStringLiteral("1"));
        EXPECT_EQ(Cell(w, 0, 2), QStringLiteral("Degresywny"));
        w.BCancel->click();
    });
}

TEST_F(FixedAssetsRecordWindow, PrintingTheCheckedAssetsHandsThemToThePrintout)
{
    for (const char* name : {"Pierwszy", "Drugi", "Trzeci"})
        StoreAsset([name](TFixedAsset& a) { a.Name.SetValue(QString::fromLatin1(name)); });
    auto paper = Markuptest::A4At600();
    // A window of its own, because the shared one would make the real print script. That is also
    // why Open isn't used and the handler is registered under this window's name.
    TRecordingAssetsRecordWnd window;
    Translate(&window);
    // Serves both the preview and the printing, since each of them opens the settings again.
    dialogs.Handlers[QStringLiteral("FixedAssetsRecordPrintSettingsWnd")] = [](Vcl::TForm& form) {
        auto& s = static_cast<TFixedAssetsRecordPrintSettingsWnd&>(form);
        s.RBSelected->SetChecked(true);
        s.UDYear->SetPosition(2023);
        s.BOK->click();
    };
    dialogs.Handlers[window.Name()] = [&](Vcl::TForm&) {
        window.BPreview->click();
        EXPECT_TRUE(window.Handed.SelectedOnly);
        EXPECT_EQ(window.Handed.Year, 2023u);
        // Nothing is checked yet: the choice of selected assets still reaches the script, with an
        // empty list.
        EXPECT_TRUE(window.Handed.Chosen.isEmpty());
        // Checked from the bottom up on purpose. The names must come out in the order of the list,
        // "Pierwszy" before "Trzeci", not in the order of checking.
        window.AssetsFrame->ListView->Items()->Items(2)->SetChecked(true);
        window.AssetsFrame->ListView->Items()->Items(0)->SetChecked(true);
        window.BPrint->click();
        window.BCancel->click();
    };
    window.SetMode(1);
    window.ShowModal();
    EXPECT_EQ(window.Handed.Made, 2);
    EXPECT_EQ(window.Handed.Chosen, QStringList({QStringLiteral("Pierwszy"), QStringLiteral("Trzeci")}));
    EXPECT_EQ(printing.Previewed.size(), 1);
    EXPECT_EQ(printing.Printed.size(), 1);
}

TEST_F(FixedAssetsRecordWindow, PaperSmallerThanA4RefusesThePrintout)
{
    // At 600 dots an inch this is 210 mm wide but only 280 mm high, since 6614 / 600 is 11.02
    // inches. A4 needs 297 mm, so the height alone is too small.
    Markuptest::ScopedPrinter paper(4961, 6614, 600, 600);
    dialogs.Handlers[QStringLiteral("FixedAssetsRecordPrintSettingsWnd")] = [](Vcl::TForm& form) {
        static_cast<TFixedAssetsRecordPrintSettingsWnd&>(form).BOK->click();
    };
    // Refused by an exception the window lets pass: the application shows it.
    Open([&](TFixedAssetsRecordWnd& w) {
        // A mouse event passes through the application's event delivery, where the exception can
        // be caught and shown. Calling click() would throw it straight into this lambda.
        QTest::mouseClick(w.BPreview, Qt::LeftButton);
        w.BCancel->click();
    });
    // Looks for the text among the others, because the cancelling that follows puts its own
    // question there too.
    EXPECT_TRUE(dialogs.Texts.contains(
        QStringLiteral("Aby wydrukować lub zapisać do PDF ewidencję środków trwałych oraz wartości niematerialnych i "
                       "prawnych, należy wybrać w ustawieniach drukarki papier o rozmiarze co najmniej A4.")));
    EXPECT_TRUE(printing.Previewed.isEmpty());
}

TEST_F(FixedAssetsRecordWindow, Screenshot)
{
    StoreAsset([](TFixedAsset& a) {
        a.Name.SetValue(QStringLiteral("Samochód dostawczy Żuk"));
        a.Symbol.SetValue(QStringLiteral("742"));
        a.InitialValue.SetValue(Currency::FromRaw(450000000));
        a.Rate.SetValue(0.2);
    });
    Open([&](TFixedAssetsRecordWnd& w) {
        // Taken while the window is still shown. The test compares nothing; it only leaves the
        // picture.
        Testing::SaveScreenshot(&w, QStringLiteral("fixedassetsrecordwnd.png"));
        w.BCancel->click();
    });
}

} // namespace

namespace {

TEST_F(FixedAssetsRecordWindow, PrintingSavesFirstAndALaterSaveStoresTheAssetOnce)
{
    // Used for both additions, so the two assets carry the same data and only their number tells
    // them apart.
    dialogs.Handlers[QStringLiteral("FixedAssetWnd")] = [](Vcl::TForm& form) {
        auto& w = static_cast<TFixedAssetWnd&>(form);
        w.EName->setText(QStringLiteral("Tokarka"));
        w.ESymbol->setText(QStringLiteral("1"));
        w.EDocument->setText(QStringLiteral("1"));
        w.BOK->click();
    };
    dialogs.Handlers[QStringLiteral("FixedAssetsRecordPrintSettingsWnd")] = [](Vcl::TForm& form) {
        auto& s = static_cast<TFixedAssetsRecordPrintSettingsWnd&>(form);
        s.RBAll->SetChecked(true);
        s.BOK->click();
    };
    auto paper = Markuptest::A4At600();
    Open([&](TFixedAssetsRecordWnd& w) {
        w.AssetsFrame->BAdd->click();
        w.BPrint->click();
        // The window is still open, so it is the printing that put the asset in the store.
        EXPECT_EQ(Container(TFixedAsset::TypeId)->Count(), 1u);
        w.AssetsFrame->BAdd->click();
        // Must store the second asset and recognise the first as already stored. Inserting the
        // first again would give three below instead of two.
        w.BSave->click();
    });
    // No question may come up at all, and on failure the message lists those that did.
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'\n').toStdString();
    EXPECT_EQ(printing.Printed.size(), 1);
    EXPECT_EQ(Container(TFixedAsset::TypeId)->Count(), 2u);
    EXPECT_EQ(Reloaded()->FindContainer(TFixedAsset::TypeId)->Count(), 2u);
}

} // namespace
