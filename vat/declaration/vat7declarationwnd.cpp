/*
 * Shows one VAT declaration on five tabbed pages, takes corrections back from them and sends the
 * result to the preview, the printer or a PDF. The base constructor picks the edition's table, and
 * with it the texts, the frames and the box numbers; the small derived classes supply the edition
 * alone. ObjectToControls finds the declaration's data in the loaded object and hands the same
 * pointer to all the frames, so they edit one shared state. A change on a page passes through
 * FrameChanged, which stores that page and redraws the others. Printing and saving to PDF go
 * through ControlsToObject with its checks before the base class produces anything.
 */
#include "vat/declaration/vat7declarationwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "ledger/model/company.h"
#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v17.h"
#include "ledger/model/vat7database.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/exception.h"
#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"
#include "printing/markup/folioviewscript.h"
#include "printing/vat7/vat7_v15script.h"
#include "printing/vat7/vat7_v16script.h"
#include "printing/vat7/vat7_v17script.h"
#include "printing/vat7/vat7script.h"
#include "vat/declaration/vat7amountsframe.h"
#include "vat/declaration/vat7inputtaxframe.h"
#include "vat/declaration/vat7otherdataframe.h"
#include "vat/declaration/vat7othersframe.h"
#include "vat/declaration/vat7outputtaxframe.h"
#include "vat/declaration/vat7payabletaxframe.h"
#include "gui/framework/windowmadeonce.h"

#include <QRadioButton>
#include <QVBoxLayout>

using Qmdataspace::TVat7Edition;

VCL_DEFINE_CLASS(TVat7DeclarationWnd, TObjectBaseWndEx::StaticClass())
VCL_DEFINE_CLASS(TVat7Wnd, TVat7DeclarationWnd::StaticClass())
VCL_DEFINE_CLASS(TVat7_v15Wnd, TVat7DeclarationWnd::StaticClass())
VCL_DEFINE_CLASS(TVat7_v16Wnd, TVat7DeclarationWnd::StaticClass())
VCL_DEFINE_CLASS(TVat7_v17Wnd, TVat7DeclarationWnd::StaticClass())

namespace {

constexpr int kVat7WndButtonWidth = 97;
constexpr int kVat7WndButtonHeight = 33;
// Also the distance of the buttons from the window's right and bottom edges. One button and its
// gap take 97 + 6 = 103 pixels, so the row of five needs 5 * 103 + 6 = 521.
constexpr int kVat7WndButtonGap = 6;

// The page's frame fills its tab sheet above the buttons, which stand over the pages.
void Vat7PutOnSheet(Vcl::TTabSheet* sheet, QWidget* frame)
{
    auto* layout = new QVBoxLayout(sheet);
    // The bottom margin is 33 + 2 * 6 = 45 pixels: the button row with a gap above and below it.
    // Without it the raised buttons would cover the lower end of the page.
    layout->setContentsMargins(4, 4, 4, kVat7WndButtonHeight + 2 * kVat7WndButtonGap);
    layout->addWidget(frame);
}

// Prints the declaration of the script's edition into the lines; false when the object is not
// of that edition.
template <class TScript, class TDeclaration>
bool Vat7MakeScript(TBasicDataObject* object, QStringList& script)
{
    // The cast yields null for a null object as well as for one of another edition, and in both
    // cases the script stays as it was passed in.
    auto* declaration = dynamic_cast<TDeclaration*>(object);
    if (!declaration)
        return false;
    TScript printout;
    printout.Declaration = declaration;
    printout.Make(script);
    return true;
}

} // namespace

// The table is held by reference; it is a static of Vat7FormTable, so it outlives the constructor.
// The edition decides which frame classes are made, and the later code reaches them through their
// common base types.
TVat7DeclarationWnd::TVat7DeclarationWnd(TVat7Edition edition, Vcl::TComponent* owner, QWidget* parent)
    : TObjectBaseWndEx(owner, parent), FTable(Vat7FormTable(edition))
{
    SetName(QString::fromLatin1(FTable.WindowName));
    // Looks a key up with both the edition's own section and edition 17's, which holds the full
    // set of texts. The lambda is used only while the constructor runs, so the lambdas below may
    // capture it by reference.
    auto text = [this](const char* key) { return Vat7PageText(FTable.WindowSection, FTable.FullWindowSection, key); };
    // The dialog frame of the edit windows: the pages scroll where the boxes do not fit.
    SetClientSize(820, 680);

    PageControl = new Vcl::TPageControl(this, this);
    PageControl->SetName(QStringLiteral("PageControl"));
    // The tabs are as high as the buttons.
    PageControl->SetTabHeight(kVat7WndButtonHeight);
    // The component's name doubles as the key of its caption, so renaming a sheet also changes
    // which text it looks for.
    auto sheet = [this, &text](const char* name) {
        auto* made = new Vcl::TTabSheet(this, PageControl);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(text(name));
        return made;
    };
    TSTaxpayer = sheet("TSTaxpayer");
    TSOutputTax = sheet("TSOutputTax");
    TSInputTax = sheet("TSInputTax");
    TSPayableTax = sheet("TSPayableTax");
    TSOthers = sheet("TSOthers");

    // The taxpayer's frame scrolls like the others when the window is small.
    auto* taxpayerScroll = new Vcl::TScrollBox(this, TSTaxpayer);
    taxpayerScroll->setWidgetResizable(true);
    // The layout belongs to the scroll box's content widget, not to the scroll box, so the company
    // frame moves with the scrolled area.
    auto* taxpayerLayout = new QVBoxLayout(taxpayerScroll->Content());
    taxpayerLayout->setContentsMargins(0, 0, 0, 0);
    CompanyFrame = new TCompanyFrame(this, taxpayerScroll->Content());
    CompanyFrame->SetName(QStringLiteral("CompanyFrame"));
    taxpayerLayout->addWidget(CompanyFrame);
    Vat7PutOnSheet(TSTaxpayer, taxpayerScroll);
    // These three texts are taken from edition 17's section whatever the edition of the window.
    ApplyControlTexts(FTable.FullWindowSection, {{CompanyFrame->LZip, "LZip"},
                                                 {CompanyFrame->LLegalForm, "LLegalForm"},
                                                 {CompanyFrame->RBPartnership, "RBPartnership"}});

    // Every page of amounts and the other-data page are the frames of the edition's own form.
    switch (edition) {
    // The frame pointers have no initial value, and the lines after the switch use them at once. A
    // new edition therefore needs its own case here.
    case TVat7Edition::First:
        OutputTaxFrame = new TVat7OutputTaxFrame(this, TSOutputTax);
        InputTaxFrame = new TVat7InputTaxFrame(this, TSInputTax);
        PayableTaxFrame = new TVat7PayableTaxFrame(this, TSPayableTax);
        OthersFrame = new TVat7OthersFrame(this, TSOthers);
        break;
    case TVat7Edition::V15:
        OutputTaxFrame = new TVat7_v15OutputTaxFrame(this, TSOutputTax);
        InputTaxFrame = new TVat7_v15InputTaxFrame(this, TSInputTax);
        PayableTaxFrame = new TVat7_v15PayableTaxFrame(this, TSPayableTax);
        OthersFrame = new TVat7_v15OthersFrame(this, TSOthers);
        break;
    case TVat7Edition::V16:
        OutputTaxFrame = new TVat7_v16OutputTaxFrame(this, TSOutputTax);
        InputTaxFrame = new TVat7_v16InputTaxFrame(this, TSInputTax);
        PayableTaxFrame = new TVat7_v16PayableTaxFrame(this, TSPayableTax);
        OthersFrame = new TVat7_v16OthersFrame(this, TSOthers);
        break;
    case TVat7Edition::V17:
        OutputTaxFrame = new TVat7_v17OutputTaxFrame(this, TSOutputTax);
        InputTaxFrame = new TVat7_v17InputTaxFrame(this, TSInputTax);
        PayableTaxFrame = new TVat7_v17PayableTaxFrame(this, TSPayableTax);
        OthersFrame = new TVat7_v17OthersFrame(this, TSOthers);
        break;
    }
    OutputTaxFrame->SetName(QStringLiteral("OutputTaxFrame"));
    Vat7PutOnSheet(TSOutputTax, OutputTaxFrame);
    InputTaxFrame->SetName(QStringLiteral("InputTaxFrame"));
    Vat7PutOnSheet(TSInputTax, InputTaxFrame);
    PayableTaxFrame->SetName(QStringLiteral("PayableTaxFrame"));
    Vat7PutOnSheet(TSPayableTax, PayableTaxFrame);
    OthersFrame->SetName(QStringLiteral("OthersFrame"));
    Vat7PutOnSheet(TSOthers, OthersFrame);
    // Connected only after all four frames exist, because FrameChanged touches every one of them
    // whichever page reports the change.
    for (TVat7AmountsFrame* frame : {OutputTaxFrame, InputTaxFrame, PayableTaxFrame})
        frame->OnChange = [this](TVat7AmountsFrame* sender) { FrameChanged(sender); };
    OthersFrame->OnChange = [this](TVat7OtherDataFrame* sender) { FrameChanged(sender); };

    // As with the sheets, the name is also the caption key. The font is copied from BCancel, which
    // the base class has already made, so the whole row looks alike.
    auto button = [this, &text](const char* name) {
        auto* made = new Vcl::TButton(this, this);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(text(name));
        made->setFont(BCancel->font());
        return made;
    };
    BPrinter = button("BPrinter");
    BPreview = button("BPreview");
    BPrint = button("BPrint");
    BPDF = button("BPDF");
    BCancel->SetCaption(text("BCancel"));
    // The declaration is edited in memory only, so the inherited save button has no use here.
    BSave->hide();
    connect(BPrinter, &QPushButton::clicked, this, [this] { BPrinterClick(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { BPreviewClick(); });
    connect(BPrint, &QPushButton::clicked, this, [this] { BPrintClick(); });
    connect(BPDF, &QPushButton::clicked, this, [this] { BPDFClick(); });
    // The permission is asked once, while the window is built. BPrinter follows it too, although
    // it only opens the printer setup.
    for (Vcl::TButton* output : {BPrinter, BPreview, BPrint, BPDF})
        output->setEnabled(CanPrint());

    BaseCaption = text("BaseCaption");
    SetCaption(BaseCaption);
    ObjectType = FTable.ObjectTypeId;
    PrecisePreview = true;
    // Placed last, since it needs all the buttons and the page control to exist.
    PlaceButtons();
}

// Lays the buttons out from right to left, starting with BCancel. In a window of 820 by 680 the
// row stands at y = 680 - 33 - 6 = 641, and the left edges are 717 for BCancel, then 614, 511, 408
// and 305 for BPrinter.
void TVat7DeclarationWnd::PlaceButtons()
{
    PageControl->setGeometry(0, 0, width(), height());
    int x = width() - kVat7WndButtonGap - kVat7WndButtonWidth;
    const int y = height() - kVat7WndButtonHeight - kVat7WndButtonGap;
    for (Vcl::TButton* button : {static_cast<Vcl::TButton*>(BCancel), BPDF, BPrint, BPreview, BPrinter}) {
        button->setGeometry(x, y, kVat7WndButtonWidth, kVat7WndButtonHeight);
        // The page control fills the whole window, so a button that is not raised could end up
        // hidden behind it.
        button->raise();
        x -= kVat7WndButtonWidth + kVat7WndButtonGap;
    }
}

void TVat7DeclarationWnd::resizeEvent(QResizeEvent* event)
{
    TObjectBaseWndEx::resizeEvent(event);
    PlaceButtons();
}

void TVat7DeclarationWnd::DoActivate()
{
    TObjectBaseWndEx::DoActivate();
    // Also when a window opened from here (the preview) gives the activation back; a message
    // box does not, so a warning answered No leaves the user on the page they were on.
    PageControl->setCurrentWidget(TSTaxpayer);
}

// Loads every page from Object. When Object is not a declaration of this window's edition,
// FDeclaration becomes null and the frames receive null too, which replaces any pointer to a
// declaration shown earlier.
void TVat7DeclarationWnd::ObjectToControls()
{
    FDeclaration = Vat7DataOf(FTable, Object);
    CompanyFrame->Company = FDeclaration ? FDeclaration->GetCompany() : nullptr;
    CompanyFrame->ObjectToControls();
    OutputTaxFrame->Declaration = FDeclaration;
    OutputTaxFrame->ObjectToControls(true);
    InputTaxFrame->Declaration = FDeclaration;
    InputTaxFrame->ObjectToControls(false);
    PayableTaxFrame->Declaration = FDeclaration;
    PayableTaxFrame->ObjectToControls(true);
    OthersFrame->Declaration = FDeclaration;
    OthersFrame->ObjectToControls();
}

// Each amounts page is either the sender, and is stored, or is redrawn from the declaration. The
// pages are handled in the order output, input, settlement, so a change in the output or input tax
// is already stored when the settlement page shows its derived boxes. The flags passed to
// ObjectToControls match those used when loading.
void TVat7DeclarationWnd::FrameChanged(QWidget* frame)
{
    if (frame == OutputTaxFrame)
        OutputTaxFrame->ControlsToObject();
    else
        OutputTaxFrame->ObjectToControls(true);
    if (frame == InputTaxFrame)
        InputTaxFrame->ControlsToObject();
    else
        InputTaxFrame->ObjectToControls(false);
    if (frame == PayableTaxFrame)
        PayableTaxFrame->ControlsToObject();
    else
        PayableTaxFrame->ObjectToControls(true);
    // The signer's fields are stored only with the frame, never while typed in: they are taken
    // over before the page is shown again, or a change on another page would put back the
    // names that stood there before the user typed.
    OthersFrame->ControlsToObject();
    if (frame != OthersFrame)
        OthersFrame->ObjectToControls();
}

// Asks only when the check has failed; the text is not even looked up otherwise. Closing the box
// without choosing Yes counts as a refusal.
bool TVat7DeclarationWnd::Vat7CheckPasses(bool fails, const char* key)
{
    if (!fails)
        return true;
    const QString text = Vat7PageText(FTable.WindowSection, FTable.FullWindowSection, key);
    return MsgBox(text, Vcl::MB_ICONWARNING | Vcl::MB_YESNO) == Vcl::IDYES;
}

// Stores all five pages before anything is checked, so a user who stops at a warning keeps the
// corrections. Without validation, or with no declaration loaded, the result is true. Answering
// Yes leads on to the next check, so up to three questions may follow one another.
bool TVat7DeclarationWnd::ControlsToObject(bool validate)
{
    OutputTaxFrame->ControlsToObject();
    InputTaxFrame->ControlsToObject();
    PayableTaxFrame->ControlsToObject();
    OthersFrame->ControlsToObject();
    CompanyFrame->ControlsToObject();
    if (!validate || !FDeclaration)
        return true;
    // On the exact amounts the declaration derives, each compared as the form's instructions
    // put it; the user may still print what the tax office would query.
    const Qmdataspace::TVat7Boxes& boxes = FDeclaration->Boxes();
    const Currency zero;
    const Currency output = boxes.GetTotalOutputTax();
    const Currency input = boxes.GetTotalInputTax();
    // The table holds the numbers printed on the form, while Box takes the model's. On the first
    // edition the box is 56 - 10 = 46; on form 17 the offset is 0 and 52 stays 52.
    const Currency cashRegisters = boxes.Box(FTable.CashRegisterBox - FTable.ModelBoxOffset);
    // With output tax 1000 and input tax 900 the difference is 100, so a cash register amount of
    // 150 asks and one of 100 passes. A zero amount passes without a question.
    if (!Vat7CheckPasses(cashRegisters > zero && cashRegisters > MoneyDifference(output, input), "Warning1"))
        return false;
    // The cash register amount is used up first. With 1000 output, 900 input and 60 for cash
    // registers, 40 is left, so an abandoned amount of 50 asks for confirmation.
    const Currency abandoned = boxes.Box(FTable.AbandonedBox - FTable.ModelBoxOffset);
    if (!Vat7CheckPasses(abandoned > zero && abandoned > MoneyDifference(output, MoneySum(input, cashRegisters)),
                         "Warning2"))
        return false;
    const Currency refund = boxes.GetRefundTotal();
    // Against the excess the window shows, which the warning names by its box.
    if (!Vat7CheckPasses(refund > zero && refund > Vat7ShownExcessInputTax(FTable, boxes), "Warning3"))
        return false;
    return true;
}

// The paper is checked before any line is written, so the exception leaves the script untouched.
void TVat7DeclarationWnd::BuildPrintScript(QStringList& script)
{
    if (!Folioviewscript::IsPaperA4())
        throw Exception(Vat7PageText(FTable.WindowSection, FTable.FullWindowSection, "PaperTooSmall"));
    // The script class and the declaration class must belong to the same edition. An object of
    // another edition adds no lines, as Vat7MakeScript then returns without printing.
    switch (FTable.Edition) {
    case TVat7Edition::First: Vat7MakeScript<TVat7Script, Qmdataspace::TVat7>(Object, script); break;
    case TVat7Edition::V15: Vat7MakeScript<TVat7_v15Script, Qmdataspace::TVat7_v15>(Object, script); break;
    case TVat7Edition::V16: Vat7MakeScript<TVat7_v16Script, Qmdataspace::TVat7_v16>(Object, script); break;
    case TVat7Edition::V17: Vat7MakeScript<TVat7_v17Script, Qmdataspace::TVat7_v17>(Object, script); break;
    }
}

void TVat7DeclarationWnd::PrintObject(bool saveFirst, bool reloadAfterSave)
{
    // Leaving here keeps OutputDone at the false that BPrintClick set, so a stopped printout does
    // not store the signer.
    if (!ControlsToObject(true))
        return;
    TObjectBaseWndEx::PrintObject(saveFirst, reloadAfterSave);
}

void TVat7DeclarationWnd::SaveToPdf(bool saveFirst, bool reloadAfterSave, bool asGraphics, bool sign, bool forEmail)
{
    if (!ControlsToObject(true))
        return;
    TObjectBaseWndEx::SaveToPdf(saveFirst, reloadAfterSave, asGraphics, sign, forEmail);
}

void TVat7DeclarationWnd::BPrinterClick()
{
    PrinterSetup();
}

void TVat7DeclarationWnd::BPreviewClick()
{
    // Cleared before each output, or the result of an earlier one would make a cancelled preview
    // store the signer.
    OutputDone = false;
    Preview(false, false);
    if (OutputDone)
        OthersFrame->StoreSignerInSettings();
}

void TVat7DeclarationWnd::BPrintClick()
{
    OutputDone = false;
    PrintObject(false, false);
    if (OutputDone)
        OthersFrame->StoreSignerInSettings();
}

void TVat7DeclarationWnd::BPDFClick()
{
    OutputDone = false;
    // Neither saves first nor reloads afterwards, as the declaration lives in memory; the PDF is
    // made as graphics, unsigned and not for e-mail.
    SaveToPdf(false, false, true, false, false);
    if (OutputDone)
        OthersFrame->StoreSignerInSettings();
}

// Passes on nothing but the edition. The separate class gives each edition its own type, by which
// WindowMadeOnFirstUse tells the windows apart.
TVat7Wnd::TVat7Wnd(Vcl::TComponent* owner, QWidget* parent) : TVat7DeclarationWnd(TVat7Edition::First, owner, parent)
{
}

TVat7_v15Wnd::TVat7_v15Wnd(Vcl::TComponent* owner, QWidget* parent)
    : TVat7DeclarationWnd(TVat7Edition::V15, owner, parent)
{
}

TVat7_v16Wnd::TVat7_v16Wnd(Vcl::TComponent* owner, QWidget* parent)
    : TVat7DeclarationWnd(TVat7Edition::V16, owner, parent)
{
}

TVat7_v17Wnd::TVat7_v17Wnd(Vcl::TComponent* owner, QWidget* parent)
    : TVat7DeclarationWnd(TVat7Edition::V17, owner, parent)
{
}

TVat7Wnd* Vat7Wnd()
{
    return WindowMadeOnFirstUse<TVat7Wnd>();
}

TVat7_v15Wnd* Vat7_v15Wnd()
{
    return WindowMadeOnFirstUse<TVat7_v15Wnd>();
}

TVat7_v16Wnd* Vat7_v16Wnd()
{
    return WindowMadeOnFirstUse<TVat7_v16Wnd>();
}

TVat7_v17Wnd* Vat7_v17Wnd()
{
    return WindowMadeOnFirstUse<TVat7_v17Wnd>();
}

// Form 17 leaves the switch and is returned below, so the function has a result on every path.
TVat7DeclarationWnd* Vat7WndOf(TVat7Edition edition)
{
    switch (edition) {
    case TVat7Edition::First: return Vat7Wnd();
    case TVat7Edition::V15: return Vat7_v15Wnd();
    case TVat7Edition::V16: return Vat7_v16Wnd();
    case TVat7Edition::V17: break;
    }
    return Vat7_v17Wnd();
}
