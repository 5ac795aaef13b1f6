// The internal-receipt and cost-update-receipt editors over a real store: what they propose,
// what they refuse, and the save procedure with its overwrite question and the data file.
#include "foundation/seqnotemplates.h"
#include "gui/framework/tdateframe.h"
#include "gui/framework/tests/dateframeparts.h"
#include "gui/framework/tests/fakeprintingservices.h"
#include "ledger/windows/costupdatereceiptwnd.h"
#include "ledger/windows/internalreceiptwnd.h"
#include "ledger/windows/receipttypecomboframe.h"
#include "ledger/windows/seqnoframe.h"
#include "ledger/windows/seqnotemplateswnd.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "receiptstestfixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <functional>

namespace {

const QString kNoSeqNoText = QStringLiteral("Nie można zapisać dokumentu bez numeru kolejnego.");

QString OverwriteText(const QString& number)
{
    return QStringLiteral("Dokument o numerze kolejnym ") + number +
           QStringLiteral(" istnieje już w bazie danych. Czy nadpisać go aktualnie edytowanym?");
}

class ReceiptEditors : public ReceiptsTestFixture {
protected:
    TInternalReceiptWnd& Internal() { return *InternalReceiptWnd(); }
    TCostUpdateReceiptWnd& CostUpdate() { return *CostUpdateReceiptWnd(); }
    // What the user leaves in the field (the key simulation knows no Polish letters).
    static void Type(QLineEdit* edit, const QString& text) { edit->setText(text); }
    // Types number and title into the internal receipt editor and saves.
    void FillInternal(const QString& number, const QString& title, const QString& amount = QStringLiteral("10"))
    {
        Type(Internal().SeqNoFrame->ESerialNo, number);
        Type(Internal().ETitle, title);
        Type(Internal().EAmount, amount);
    }
    // Automatic numbering, every kind "DW/" with the month and year after the counter.
    static void NumberEveryKindAsDW()
    {
        Settings()->SeqNoTemplates()->Clear();
        for (unsigned kind = 1; kind <= 5; ++kind)
            Settings()->SeqNoTemplates()->AddItem(kind, QStringLiteral("DW/"), QStringLiteral("/#MM#/#RRRR#"), 0);
        Settings()->SetSeqNoMode(2);
    }
    // Shows the templates window over the templates; the steps are taken in it while it shows.
    void InTemplatesWindow(TSeqNoTemplatesWnd& window, const TSeqNoTemplates& templates,
                           const std::function<void()>& steps)
    {
        Translate(&window);
        window.SetTemplates(templates);
        dialogs.OnModal = [&steps](Vcl::TForm&) { steps(); };
        window.ShowModal();
    }
};

TEST_F(ReceiptEditors, RefusalsComeInOrderAndStoreNothing)
{
    QStringList afterEach;
    bool stillOpen = true;
    dialogs.OnModal = [&](Vcl::TForm&) {
        TInternalReceiptWnd& w = Internal();
        Type(w.SeqNoFrame->ESerialNo, QStringLiteral("   "));
        Type(w.ETitle, QStringLiteral("Zakup złomu"));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
        Type(w.SeqNoFrame->ESerialNo, QStringLiteral("DW/1"));
        Type(w.ETitle, QStringLiteral("  "));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
        afterEach = dialogs.Texts();
        stillOpen = w.isVisible();
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewInternalReceipt(1, nullptr), 0u);
    EXPECT_EQ(afterEach, QStringList({kNoSeqNoText, QStringLiteral("Należy podać tytuł operacji.")}));
    EXPECT_TRUE(stillOpen);

    dialogs.Boxes.clear();
    dialogs.OnModal = [&](Vcl::TForm&) {
        TCostUpdateReceiptWnd& w = CostUpdate();
        w.TypeFrame->SetType(4);
        w.TypeChanged();
        Type(w.SeqNoFrame->ESerialNo, QStringLiteral("KZW/1"));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
        Type(w.EInvoice, QStringLiteral("FV 12/2021"));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
        afterEach = dialogs.Texts();
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewCostUpdateReceipt(3, nullptr), 0u);
    EXPECT_EQ(afterEach,
              QStringList({QStringLiteral("Należy podać oznaczenie faktury, rachunku lub umowy z którą związany "
                                          "jest koszt."),
                           QStringLiteral("Należy wskazać dowód uregulowania zobowiązania.")}));
    EXPECT_TRUE(NumbersOf(store, 31).isEmpty());
    EXPECT_TRUE(NumbersOf(store, 45).isEmpty());
    EXPECT_EQ(saves, 0);
}

// "Zapisz" clicked with the number field blank: both editors refuse with the same error; the
// cost-update editor then takes the user to the number field, the internal receipt's leaves
// the focus on the button clicked.
TEST_F(ReceiptEditors, ABlankNumberIsRefusedAndOnlyTheCostUpdateEditorGoesToTheNumberField)
{
    struct Case {
        const char* Name;
        std::function<TReceiptWndBase&()> Editor;
        std::function<QLineEdit*()> Required; // the other field the save asks for, filled in
        std::function<uint32_t()> Open;
        bool ToNumberField;
    } const cases[] = {
        {"internal receipt", [this]() -> TReceiptWndBase& { return Internal(); },
         [this]() -> QLineEdit* { return Internal().ETitle; }, [] { return NewInternalReceipt(1, nullptr); }, false},
        {"cost update", [this]() -> TReceiptWndBase& { return CostUpdate(); },
         [this]() -> QLineEdit* { return CostUpdate().EInvoice; }, [] { return NewCostUpdateReceipt(3, nullptr); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        dialogs.Boxes.clear();
        QWidget* focused = nullptr;
        dialogs.OnModal = [&](Vcl::TForm& form) {
            TReceiptWndBase& w = c.Editor();
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
            Type(c.Required(), QStringLiteral("FV 12/2021"));
            Type(w.SeqNoFrame->ESerialNo, QString());
            Testing::ClickThroughWindow(w.BSave);
            focused = QApplication::focusWidget();
            QTest::mouseClick(w.BCancel, Qt::LeftButton);
        };
        EXPECT_EQ(c.Open(), 0u);
        EXPECT_EQ(dialogs.Texts(), QStringList({kNoSeqNoText}));
        TReceiptWndBase& w = c.Editor();
        EXPECT_EQ(focused, c.ToNumberField ? static_cast<QWidget*>(w.SeqNoFrame->ESerialNo) : w.BSave);
    }
    EXPECT_EQ(saves, 0);
}

TEST_F(ReceiptEditors, ANumberHeldByACostUpdateReceiptIsAskedAboutAndThatReceiptStays)
{
    const QString number = QStringLiteral("KZM/1/06/2021");
    StoreCostUpdate(5, number, QStringLiteral("FV 1"), EncodeDate(2021, 6, 1));
    StoreCostUpdate(3, QStringLiteral("KZM/2/06/2021"), QStringLiteral("FV 2"), EncodeDate(2021, 6, 2));

    // No: nothing is stored and the editor stays open.
    bool openAfterNo = false;
    dialogs.Answers = {Vcl::IDNO};
    dialogs.OnModal = [&](Vcl::TForm&) {
        FillInternal(number, QStringLiteral("Sprzedaż odpadów"));
        QTest::mouseClick(Internal().BSave, Qt::LeftButton);
        openAfterNo = Internal().isVisible();
        QTest::mouseClick(Internal().BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewInternalReceipt(2, nullptr), 0u);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(dialogs.Texts(), QStringList{OverwriteText(number)});
    EXPECT_TRUE(NumbersOf(store, 31).isEmpty());
    EXPECT_EQ(NumbersOf(store, 45), QStringList({number, QStringLiteral("KZM/2/06/2021")}));
    EXPECT_EQ(saves, 0);

    // Yes: the receipt is stored; overwriting deletes only internal receipts, so both
    // cost-update receipts stay, and the data file says so too.
    dialogs.Boxes.clear();
    dialogs.OnModal = [&](Vcl::TForm&) {
        FillInternal(number, QStringLiteral("Sprzedaż odpadów"));
        QTest::mouseClick(Internal().BSave, Qt::LeftButton);
    };
    const unsigned id = NewInternalReceipt(2, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(dialogs.Texts(), QStringList{OverwriteText(number)});
    EXPECT_EQ(NumbersOf(store, 31), QStringList{number});
    EXPECT_EQ(NumbersOf(store, 45), QStringList({number, QStringLiteral("KZM/2/06/2021")}));
    EXPECT_EQ(saves, 1);
    Dbstorage::TDBStorage reloaded;
    reloaded.SetDataSign("QM510MOR18");
    reloaded.SetArchiveSign("QM120MOR13_BCK");
    reloaded.LoadArchiveFile(dataFile);
    EXPECT_EQ(NumbersOf(reloaded, 31), QStringList{number});
    EXPECT_EQ(NumbersOf(reloaded, 45), QStringList({number, QStringLiteral("KZM/2/06/2021")}));

    // Saving the stored receipt again asks again, as the cost-update receipt still holds the
    // number; Yes stores it and the cost-update receipt still stays.
    dialogs.Boxes.clear();
    TInternalReceiptWnd& w = Internal();
    w.ObjectId = id;
    w.SetMode(1);
    EXPECT_EQ(w.SeqNoFrame->GetSeqNo(), number);
    dialogs.OnModal = [&](Vcl::TForm&) { QTest::mouseClick(w.BSave, Qt::LeftButton); };
    EXPECT_EQ(w.ShowModal(), Vcl::mrOk);
    EXPECT_EQ(dialogs.Texts(), QStringList{OverwriteText(number)});
    EXPECT_EQ(NumbersOf(store, 31), QStringList{number});
    EXPECT_EQ(NumbersOf(store, 45), QStringList({number, QStringLiteral("KZM/2/06/2021")}));
}

// Numbers are the user's text, and the server deletes by number: a number that looks like a
// request line travels as a value and touches only the documents that hold exactly it.
TEST_F(ReceiptEditors, ANumberShapedLikeARequestDeletesOnlyItsOwnHolder)
{
    // What the number field keeps of a pasted text with line breaks.
    const QString number = [] {
        QLineEdit field;
        field.setText(QStringLiteral("DW/1\r\nexaction=4\nreferentialseqno=DW/2"));
        return field.text().trimmed();
    }();
    ASSERT_TRUE(number.contains(QLatin1Char('\n')));
    StoreInternal(1, number, QStringLiteral("stary"), EncodeDate(2021, 6, 1));
    StoreInternal(1, QStringLiteral("DW/2"), QStringLiteral("inny"), EncodeDate(2021, 6, 1));
    StoreCostUpdate(3, QStringLiteral("exaction=4"), QStringLiteral("FV"), EncodeDate(2021, 6, 1));
    dialogs.OnModal = [&](Vcl::TForm&) {
        TInternalReceiptWnd& w = Internal();
        w.SeqNoFrame->ESerialNo->setText(number);
        Type(w.ETitle, QStringLiteral("nowy"));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
    };
    EXPECT_NE(NewInternalReceipt(1, nullptr), 0u);
    EXPECT_EQ(dialogs.Texts().size(), 1);
    // The new receipt replaced the old holder of the number (the line end travels as the
    // data layer writes it); nothing else went.
    const QStringList internal = NumbersOf(store, 31);
    ASSERT_EQ(internal.size(), 2);
    EXPECT_TRUE(internal[0].startsWith(QStringLiteral("DW/1")) && internal[0].contains(QStringLiteral("exaction=4")))
        << internal[0].toStdString();
    EXPECT_EQ(internal[1], QStringLiteral("DW/2"));
    EXPECT_EQ(NumbersOf(store, 45), QStringList{QStringLiteral("exaction=4")});
}

TEST_F(ReceiptEditors, AmountsAreReadLenientlyAndNegativeCostUpdatesAsk)
{
    struct {
        const char* typed;
        Currency stored;
    } cases[] = {{"1 500,00", Currency::FromRaw(15000000)}, {"12a,5", Currency::FromRaw(125000)},
                 {"", Currency()}, {"-3,10", Currency::FromRaw(-31000)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Qmdataspace::TInternalReceipt receipt;
        TInternalReceiptWnd& w = Internal();
        w.SuppliedObject = &receipt;
        w.SetMode(2);
        Type(w.EAmount, QString::fromUtf8(c.typed));
        EXPECT_TRUE(w.ControlsToObject(false));
        EXPECT_EQ(receipt.GetReceiptData()->Amount.GetValue(), c.stored);
    }

    // A negative cost update asks; No keeps the window open, Yes stores it.
    dialogs.Answers = {Vcl::IDNO, Vcl::IDYES};
    bool openAfterNo = false;
    dialogs.OnModal = [&](Vcl::TForm&) {
        TCostUpdateReceiptWnd& w = CostUpdate();
        Type(w.SeqNoFrame->ESerialNo, QStringLiteral("KZM/7"));
        Type(w.EInvoice, QStringLiteral("FV 7"));
        Type(w.EAmount, QStringLiteral("-20,00"));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
        openAfterNo = w.isVisible();
        QTest::mouseClick(w.BSave, Qt::LeftButton);
    };
    EXPECT_NE(NewCostUpdateReceipt(5, nullptr), 0u);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(dialogs.Texts(), QStringList(2, QStringLiteral("Kwota aktualizacji kosztów (i przychodów) na tym "
                                                             "dokumencie nie powinna być liczbą ujemną. Na pewno "
                                                             "kontynuować?")));
    EXPECT_EQ(NumbersOf(store, 45), QStringList{QStringLiteral("KZM/7")});
}

TEST_F(ReceiptEditors, CostUpdatePeriodPaymentReceiptAndYearRange)
{
    // Made for a book month: dated its last day, month and year locked while shown.
    bool locked = false;
    QString monthShown;
    TDateTime issued = 0;
    dialogs.OnModal = [&](Vcl::TForm&) {
        TCostUpdateReceiptWnd& w = CostUpdate();
        locked = !w.CBUpdateMonth->isEnabled() && !w.UDUpdateYear->isEnabled();
        monthShown = w.CBUpdateMonth->currentText() + QLatin1Char(' ') + w.EUpdateYear->text();
        issued = w.IssueDateFrame->GetDate();
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewCostUpdateReceipt(5, nullptr, 2, 2016), 0u);
    EXPECT_TRUE(locked);
    EXPECT_EQ(monthShown, QStringLiteral("luty 2016"));
    EXPECT_DOUBLE_EQ(issued, EncodeDate(2016, 2, 29));
    EXPECT_FALSE(CostUpdate().FPeriodFixed);

    // A month that makes no date opens nothing.
    const qsizetype shown = dialogs.Modal.size();
    EXPECT_EQ(NewCostUpdateReceipt(5, nullptr, 13, 2016), 0u);
    EXPECT_EQ(dialogs.Modal.size(), shown);

    // A stored increase opened later: period editable, year clamped, payment receipt kept
    // only while it is an increase; month 0 stays 0, a month above 12 shows the current one.
    Qmdataspace::TCostUpdateReceipt receipt;
    receipt.GetDocumentData()->Kind.SetValue(4);
    receipt.GetReceiptData()->UpdateYear.SetValue(1999);
    receipt.GetReceiptData()->UpdateMonth.SetValue(0);
    receipt.GetReceiptData()->PaymentReceipt.SetValue(QStringLiteral("KP 3"));
    TCostUpdateReceiptWnd& w = CostUpdate();
    w.SuppliedObject = &receipt;
    w.SetMode(2);
    EXPECT_TRUE(w.CBUpdateMonth->isEnabled());
    EXPECT_EQ(w.EUpdateYear->text(), QStringLiteral("2000"));
    EXPECT_EQ(w.CBUpdateMonth->ItemIndex(), -1);
    EXPECT_TRUE(w.EPaymentReceipt->isEnabled());
    w.TypeFrame->SetType(3);
    w.TypeChanged();
    EXPECT_FALSE(w.EPaymentReceipt->isEnabled());
    EXPECT_TRUE(w.ControlsToObject(false));
    EXPECT_EQ(receipt.GetReceiptData()->UpdateYear.GetValue(), 2000u);
    EXPECT_EQ(receipt.GetReceiptData()->UpdateMonth.GetValue(), 0u);
    EXPECT_TRUE(receipt.GetReceiptData()->PaymentReceipt.GetValue().isEmpty());
    receipt.GetReceiptData()->UpdateMonth.SetValue(14);
    w.SetMode(2);
    EXPECT_EQ(w.CBUpdateMonth->ItemIndex(), 5);
}

TEST_F(ReceiptEditors, TheNumberFieldFollowsTheNumberingMode)
{
    Settings()->SeqNoTemplates()->Clear();
    for (unsigned kind = 1; kind <= 5; ++kind)
        Settings()->SeqNoTemplates()->AddItem(kind, kind <= 2 ? QStringLiteral("DW/") : QStringLiteral("KZM/"),
                                              QStringLiteral("/#mm#/#RRRR#"), kind == 2 ? 3 : 0);
    StoreInternal(1, QStringLiteral("DW/4/06/2021"), QStringLiteral("a"), EncodeDate(2021, 6, 1));
    StoreInternal(2, QStringLiteral("DW/7/05/2021"), QStringLiteral("b"), EncodeDate(2021, 5, 1));
    StoreCostUpdate(3, QStringLiteral("KZM/9/06/2021"), QStringLiteral("c"), EncodeDate(2021, 6, 1));

    Qmdataspace::TInternalReceipt fresh;
    fresh.GetDocumentData()->Kind.SetValue(1);
    fresh.GetDocumentData()->IssueDate.SetValue(EncodeDate(2021, 6, 3));
    TInternalReceiptWnd& w = Internal();
    QLineEdit* field = w.SeqNoFrame->ESerialNo;
    auto load = [&](unsigned mode) {
        Settings()->SetSeqNoMode(mode);
        w.SuppliedObject = &fresh;
        w.SetMode(3);
    };
    load(0);
    EXPECT_TRUE(field->text().isEmpty());
    load(1);
    EXPECT_EQ(field->text(), QStringLiteral("DW/4/06/2021"));
    // The hint is the platform's grey, RGB(128, 128, 128), not the toolkit's lighter one.
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(128, 128, 128));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("a"));
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 0, 128));
    load(2);
    EXPECT_EQ(field->text(), QStringLiteral("DW/5/06/2021"));
    // The other kind (padded to three digits) and another month propose their own numbers.
    w.TypeFrame->SetType(2);
    w.TypeChanged();
    EXPECT_EQ(field->text(), QStringLiteral("DW/005/06/2021"));
    w.IssueDateFrame->SetDate(EncodeDate(2021, 5, 20));
    w.IssueDateChanged();
    EXPECT_EQ(field->text(), QStringLiteral("DW/008/05/2021"));

    // A stored receipt keeps its number in mode 2; away to the other kind and back.
    const uint32_t id = StoreInternal(1, QStringLiteral("własny"), QStringLiteral("d"), EncodeDate(2021, 6, 2));
    w.ObjectId = id;
    w.SetMode(1);
    EXPECT_EQ(field->text(), QStringLiteral("własny"));
    w.TypeFrame->SetType(2);
    w.TypeChanged();
    EXPECT_EQ(field->text(), QStringLiteral("DW/005/06/2021"));
    w.TypeFrame->SetType(1);
    w.TypeChanged();
    EXPECT_EQ(field->text(), QStringLiteral("własny"));
    w.QueryCloseCancel();
}

// A proposal the store cannot give fails as any request does: its error reaches the user, and
// the field shows no number rather than the one proposed before.
TEST_F(ReceiptEditors, AProposalTheStoreCannotGiveIsReportedAndNoNumberShown)
{
    NumberEveryKindAsDW();
    QString proposed;
    QString afterFailure;
    int boxesAfterFailure = 0;
    QString afterwards;
    dialogs.OnModal = [&](Vcl::TForm&) {
        TInternalReceiptWnd& w = Internal();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QLineEdit* field = w.SeqNoFrame->ESerialNo;
        proposed = field->text();
        Network::RegisterDBServer(nullptr);
        w.TypeFrame->CBType->setFocus();
        Testing::KeyThroughWindow(&w, Qt::Key_Down);
        afterFailure = field->text();
        boxesAfterFailure = int(dialogs.Boxes.size());
        Network::RegisterDBServer(server.get());
        Testing::KeyThroughWindow(&w, Qt::Key_Up);
        afterwards = field->text();
        Testing::ClickThroughWindow(w.BCancel);
    };
    EXPECT_EQ(NewInternalReceipt(1, nullptr), 0u);
    EXPECT_EQ(proposed, QStringLiteral("DW/1/06/2021"));
    EXPECT_EQ(boxesAfterFailure, 1);
    EXPECT_TRUE(afterFailure.isEmpty()) << afterFailure.toStdString();
    EXPECT_EQ(afterwards, QStringLiteral("DW/1/06/2021"));
}

// Typing into the proposed number where the user placed the caret changes the number there,
// and the number saved is the one typed.
TEST_F(ReceiptEditors, TheProposedNumberIsEditedWhereTheCaretStandsAndSavedAsTyped)
{
    NumberEveryKindAsDW();
    QString proposed;
    QString typed;
    dialogs.OnModal = [&](Vcl::TForm&) {
        TInternalReceiptWnd& w = Internal();
        QLineEdit* field = w.SeqNoFrame->ESerialNo;
        proposed = field->text();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(field, Qt::Key_Right);
        QTest::keyClicks(field, QStringLiteral("12"));
        typed = field->text();
        Type(w.ETitle, QStringLiteral("Zakup złomu"));
        Type(w.EAmount, QStringLiteral("10"));
        QTest::mouseClick(w.BSave, Qt::LeftButton);
    };
    EXPECT_NE(NewInternalReceipt(1, nullptr), 0u);
    EXPECT_EQ(proposed, QStringLiteral("DW/1/06/2021"));
    EXPECT_EQ(typed, QStringLiteral("DW/121/06/2021"));
    EXPECT_EQ(NumbersOf(store, 31), QStringList{QStringLiteral("DW/121/06/2021")});
}

TEST_F(ReceiptEditors, PrintingSavesFirstAndCancelThenHandsTheReceiptBack)
{
    TFakePrintingServices printing;
    printing.PreviewAnswer = 0;
    dialogs.OnModal = [&](Vcl::TForm&) {
        TInternalReceiptWnd& w = Internal();
        FillInternal(QStringLiteral("DW/9"), QStringLiteral("Zakup drewna"));
        // The preview reads the controls but stores nothing.
        QTest::mouseClick(w.BPreview, Qt::LeftButton);
        EXPECT_EQ(printing.Previewed.size(), 1);
        EXPECT_TRUE(NumbersOf(store, 31).isEmpty());
        QTest::mouseClick(w.BPrint, Qt::LeftButton);
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    const unsigned id = NewInternalReceipt(1, nullptr);
    EXPECT_NE(id, 0u);
    ASSERT_EQ(printing.Printed.size(), 1);
    EXPECT_TRUE(printing.Printed[0].join(QLatin1Char('\n')).contains(QStringLiteral("DW/9")));
    // Saved once by printing and again (as an update) by closing: one receipt, no question.
    EXPECT_EQ(NumbersOf(store, 31), QStringList{QStringLiteral("DW/9")});
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    EXPECT_EQ(saves, 2);

    // Without printing, "Anuluj" hands nothing back.
    dialogs.OnModal = [&](Vcl::TForm&) {
        FillInternal(QStringLiteral("DW/10"), QStringLiteral("Zakup drewna"));
        QTest::mouseClick(Internal().BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewInternalReceipt(1, nullptr), 0u);
    EXPECT_EQ(NumbersOf(store, 31), QStringList{QStringLiteral("DW/9")});
}

// The templates window over stored receipts: the example is the number the store would give.
TEST_F(ReceiptEditors, TemplateExamplesFollowTheStoredNumbersAndCancelRestoresEveryKind)
{
    StoreInternal(1, QStringLiteral("DW/0007/06/2021"), QStringLiteral("a"), EncodeDate(2021, 6, 1));
    StoreInternal(2, QStringLiteral("DW/3/06/2021"), QStringLiteral("b"), EncodeDate(2021, 6, 2));
    StoreCostUpdate(5, QStringLiteral("KZM/12/06/2021"), QStringLiteral("c"), EncodeDate(2021, 6, 2));
    TSeqNoTemplates templates;
    for (unsigned kind = 1; kind <= 5; ++kind)
        templates.AddItem(kind, kind <= 2 ? QStringLiteral("DW/") : QStringLiteral("KZM/"),
                          QStringLiteral("/#MM#/#rrrr#"), 0);
    TSeqNoTemplatesWnd window;
    QStringList examples;
    InTemplatesWindow(window, templates, [&] {
        examples << window.EExample->text();
        window.CBLPadding->click();
        window.UDLPadding->SetPosition(3);
        window.UDLPadding->Step(1);
        examples << window.EExample->text();
        window.CBDocumentType->SetItemIndex(4);
        window.CBDocumentType->activated(4);
        examples << window.EExample->text();
        window.EPrefix->setText(QStringLiteral("K/"));
        examples << window.EExample->text();
        QTest::mouseClick(window.BCancel, Qt::LeftButton);
    });
    // The padded and the plain counter count alike; another prefix starts afresh.
    EXPECT_EQ(examples, QStringList({QStringLiteral("DW/8/06/2021"), QStringLiteral("DW/0008/06/2021"),
                                     QStringLiteral("KZM/13/06/2021"), QStringLiteral("K/1/06/2021")}));
    TSeqNoTemplates after;
    window.GetTemplates(after);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(after.getPointer(i)->Prefix(), templates.getPointer(i)->Prefix()) << i;
        EXPECT_EQ(after.getPointer(i)->Padding(), templates.getPointer(i)->Padding()) << i;
    }
}

// Beyond the largest counter a number is read back with, the store gives no next number: the
// example then shows none, as the receipt's own number field does, and goes on to show the
// number of a prefix typed in the window, under which the store counts afresh.
TEST_F(ReceiptEditors, TheTemplateExampleShowsNoNumberWhereTheStoreHasNoneToGive)
{
    const struct {
        const char* Stored;
        const char* Example;
    } cases[] = {{"DW/4294967294/06/2021", "DW/4294967295/06/2021"}, {"DW/4294967295/06/2021", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        store.ClearAll();
        StoreInternal(1, QString::fromLatin1(c.Stored), QStringLiteral("a"), EncodeDate(2021, 6, 1));
        TSeqNoTemplates templates;
        templates.AddItem(1, QStringLiteral("DW/"), QStringLiteral("/#MM#/#RRRR#"), 0);
        TSeqNoTemplatesWnd window;
        QStringList examples;
        InTemplatesWindow(window, templates, [&] {
            examples << window.EExample->text();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            Testing::ClickThroughWindow(window.EPrefix);
            Testing::KeyThroughWindow(&window, Qt::Key_Home);
            Testing::TypeThroughWindow(&window, QStringLiteral("K"));
            examples << window.EExample->text();
            Testing::KeyThroughWindow(&window, Qt::Key_Backspace);
            examples << window.EExample->text();
            Testing::ClickThroughWindow(window.BCancel);
        });
        EXPECT_EQ(examples.join(u'|').toStdString(),
                  std::string(c.Example) + "|KDW/1/06/2021|" + std::string(c.Example));
    }
}

// Where the focus goes as the user presses Tab from the control focused on show: each step
// named by the window's own control that holds it (a frame for the field inside it), steps
// within one control taken once.
QList<QWidget*> TabWalk(Vcl::TForm& form, const QList<QWidget*>& controls, int presses)
{
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
    QList<QWidget*> walk;
    for (int i = 0; i <= presses; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* owner = nullptr;
        for (QWidget* control : controls)
            if (focus && (focus == control || control->isAncestorOf(focus)))
                owner = control;
        if (walk.isEmpty() || walk.last() != owner)
            walk << owner;
        if (focus)
            QTest::keyClick(focus, Qt::Key_Tab);
    }
    return walk;
}

TEST_F(ReceiptEditors, TheFocusStartsInTheTopRowAndTabWalksTheRowsInOrder)
{
    QList<QWidget*> internalWalk, internalOrder;
    QString remarks;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        TInternalReceiptWnd& w = Internal();
        internalOrder = {w.SeqNoFrame,   w.IssueDateFrame, w.TypeFrame, w.TransactionDateFrame,
                         w.EAmount,      w.ETitle,         w.MRemarks,  w.CBBooked,
                         w.BSave,        w.BCancel,        w.SeqNoFrame};
        internalWalk = TabWalk(form, internalOrder, 40);
        remarks = w.MRemarks->toPlainText();
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewInternalReceipt(1, nullptr), 0u);
    EXPECT_EQ(internalWalk.mid(0, internalOrder.size()), internalOrder);
    EXPECT_EQ(remarks, QString()); // Tab in the remarks moved on and typed nothing

    QList<QWidget*> costWalk, costOrder;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        TCostUpdateReceiptWnd& w = CostUpdate();
        // The year's arrows are no stop: Tab goes from the year on to the amount.
        costOrder = {w.TypeFrame, w.SeqNoFrame, w.IssueDateFrame, w.CBUpdateMonth, w.EUpdateYear,
                     w.EAmount, w.EInvoice, w.EPaymentReceipt, w.MRemarks,
                     w.CBBooked, w.BSave, w.BCancel, w.TypeFrame};
        costWalk = TabWalk(form, costOrder, 40);
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewCostUpdateReceipt(4, nullptr), 0u);
    EXPECT_EQ(costWalk.mid(0, costOrder.size()), costOrder);
}

TEST_F(ReceiptEditors, TheCostUpdateAmountStandsInTheRowOfTheIssueDateAndTheUpdatedMonth)
{
    int issueDateRow = -1, monthRow = -1, amountRow = -1, invoiceRow = -1;
    dialogs.OnModal = [&](Vcl::TForm&) {
        TCostUpdateReceiptWnd& w = CostUpdate();
        issueDateRow = w.IssueDateFrame->geometry().center().y();
        monthRow = w.CBUpdateMonth->geometry().center().y();
        amountRow = w.EAmount->geometry().center().y();
        invoiceRow = w.EInvoice->geometry().center().y();
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewCostUpdateReceipt(3, nullptr), 0u);
    EXPECT_NEAR(amountRow, issueDateRow, 2);
    EXPECT_NEAR(amountRow, monthRow, 2);
    EXPECT_LT(amountRow, invoiceRow);
}

// The editors' date fields stand in rows 24 pixels high, as wide as their column.
TEST_F(ReceiptEditors, TheDateFieldsKeepTheirButtonsWholeWidthAndCutThemAtTheirLowerEdge)
{
    int checked = 0;
    dialogs.OnModal = [&](Vcl::TForm&) {
        for (const TTDateFrame* frame : {Internal().IssueDateFrame, Internal().TransactionDateFrame}) {
            ExpectDateFrameLaidOut(frame, QSize(frame->width(), 24));
            ++checked;
        }
        QTest::mouseClick(Internal().BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewInternalReceipt(1, nullptr), 0u);
    dialogs.OnModal = [&](Vcl::TForm&) {
        ExpectDateFrameLaidOut(CostUpdate().IssueDateFrame, QSize(CostUpdate().IssueDateFrame->width(), 24));
        ++checked;
        QTest::mouseClick(CostUpdate().BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewCostUpdateReceipt(3, nullptr), 0u);
    EXPECT_EQ(checked, 3);
}

TEST_F(ReceiptEditors, ScreenshotsOfTheEditors)
{
    dialogs.OnModal = [&](Vcl::TForm&) {
        TInternalReceiptWnd& w = Internal();
        FillInternal(QStringLiteral("DW/3/06/2021"), QStringLiteral("Zakup makulatury od osoby prywatnej"),
                     QStringLiteral("1 250,00"));
        w.MRemarks->setPlainText(QStringLiteral("Płatne gotówką, odbiór własny."));
        w.resize(560, 460);
        Testing::SaveScreenshot(&w, QStringLiteral("internalreceiptwnd.png"));
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewInternalReceipt(1, nullptr), 0u);

    dialogs.OnModal = [&](Vcl::TForm&) {
        TCostUpdateReceiptWnd& w = CostUpdate();
        Type(w.SeqNoFrame->ESerialNo, QStringLiteral("KZW/1/06/2021"));
        Type(w.EInvoice, QStringLiteral("FV 112/05/2021"));
        Type(w.EPaymentReceipt, QStringLiteral("WB 14/06/2021"));
        Type(w.EAmount, QStringLiteral("830,00"));
        w.resize(640, 420);
        Testing::SaveScreenshot(&w, QStringLiteral("costupdatereceiptwnd.png"));
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(NewCostUpdateReceipt(4, nullptr), 0u);
}

} // namespace
