/*
 * Lets the user choose the orientation, paper format and resolution of a PDF document. The values
 * live in fields of the dialog: DoShow sets the controls from them and BOKClick writes the choices
 * back, while cancelling leaves them untouched. Both lists are filled from constant tables in
 * table order, so a list index is also a table index.
 */
#include "printing/export/pdfexportparamswnd.h"

#include "gui/framework/formfonts.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TPdfExportParamsWnd, TBaseForm::StaticClass())

namespace {

// Name is the text shown in the list; Width and Height are what DoShow matches and BOKClick
// returns.
struct PdfPaperItem {
    const char* Name;
    int Width;
    int Height;
};

// The list's paper formats in millimetres, portrait.
constexpr PdfPaperItem kPdfPapers[] = {
    {"A2", 420, 594}, {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210},
    {"A6", 105, 148}, {"Legal", 216, 356}, {"Letter", 216, 279},
};
// Positions in the tables above, used as the defaults; they must be adjusted when entries are
// added or reordered.
constexpr int kPdfA4Item = 2;
constexpr int kPdfResolutions[] = {150, 300, 600};
constexpr int kPdf600Item = 2;

} // namespace

TPdfExportParamsWnd::TPdfExportParamsWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsToolWindow);
    SetCaption(QStringLiteral("Ustawienia dokumentu PDF"));
    Formfonts::UseFormFont(*this, "Tahoma");
    SetClientSize(346, 255);

    GBPage = new Vcl::TGroupBox(this);
    GBPage->SetName(QStringLiteral("GBPage"));
    GBPage->SetCaption(QStringLiteral("Strona:"));
    GBPage->setGeometry(8, 8, 330, 112);
    LLayout = new Vcl::TLabel(this, GBPage);
    LLayout->SetName(QStringLiteral("LLayout"));
    LLayout->SetCaption(QStringLiteral("Układ:"));
    LLayout->setGeometry(12, 28, 70, 16);
    RBPortrait = new Vcl::TRadioButton(this, GBPage);
    RBPortrait->SetName(QStringLiteral("RBPortrait"));
    RBPortrait->SetCaption(QStringLiteral("Pionowy"));
    RBPortrait->setGeometry(90, 26, 110, 20);
    RBLandscape = new Vcl::TRadioButton(this, GBPage);
    RBLandscape->SetName(QStringLiteral("RBLandscape"));
    RBLandscape->SetCaption(QStringLiteral("Poziomy"));
    RBLandscape->setGeometry(204, 26, 110, 20);
    LFormat = new Vcl::TLabel(this, GBPage);
    LFormat->SetName(QStringLiteral("LFormat"));
    LFormat->SetCaption(QStringLiteral("Format:"));
    LFormat->setGeometry(12, 68, 70, 16);
    CBFormat = new Vcl::TComboBox(this, GBPage);
    CBFormat->SetName(QStringLiteral("CBFormat"));
    CBFormat->setGeometry(90, 64, 120, 24);
    // Adds the entries in table order, which BOKClick relies on when it indexes kPdfPapers.
    for (const PdfPaperItem& paper : kPdfPapers)
        CBFormat->addItem(QString::fromLatin1(paper.Name));
    // Only an initial choice, since DoShow selects again from the fields at each showing.
    CBFormat->setCurrentIndex(kPdfA4Item);

    GBResolution = new Vcl::TGroupBox(this);
    GBResolution->SetName(QStringLiteral("GBResolution"));
    GBResolution->SetCaption(QStringLiteral("Rozdzielczość:"));
    GBResolution->setGeometry(8, 128, 330, 64);
    CBResolution = new Vcl::TComboBox(this, GBResolution);
    CBResolution->SetName(QStringLiteral("CBResolution"));
    CBResolution->setGeometry(90, 26, 120, 24);
    for (int dpi : kPdfResolutions)
        CBResolution->addItem(QString::number(dpi));
    CBResolution->setCurrentIndex(kPdf600Item);
    Label1 = new Vcl::TLabel(this, GBResolution);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("DPI"));
    Label1->setGeometry(218, 30, 40, 16);

    BOK = new Vcl::TButton(this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BOK->setGeometry(138, 212, 97, 33);
    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(241, 212, 97, 33);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

// Runs at each showing, so choices dropped by a cancel do not linger in the controls.
void TPdfExportParamsWnd::DoShow()
{
    (FLandscape ? RBLandscape : RBPortrait)->SetChecked(true);
    // Both sides must match exactly: 297 by 420 selects A3, while 420 by 297 matches nothing and
    // falls back to A4. The orientation is kept apart in FLandscape.
    int paper = kPdfA4Item;
    for (int i = 0; i < int(std::size(kPdfPapers)); ++i)
        if (kPdfPapers[i].Width == FPaperWidth && kPdfPapers[i].Height == FPaperHeight) {
            paper = i;
            break;
        }
    CBFormat->setCurrentIndex(paper);
    // A value outside the list, such as 200, shows as 600.
    int resolution = kPdf600Item;
    for (int i = 0; i < int(std::size(kPdfResolutions)); ++i)
        if (kPdfResolutions[i] == FResolution)
            resolution = i;
    // These two show no selection instead of 600; if none is then made, BOKClick stores 600.
    if (FResolution == 900 || FResolution == 1200)
        resolution = -1;
    CBResolution->setCurrentIndex(resolution);
}

// An index of -1 means nothing is selected, and testing it keeps the tables from being read out of
// range; A4 and 600 stand in. The paper size stays portrait even with landscape chosen, so the
// reader of the fields has to apply FLandscape. All the fields are set before the modal result.
void TPdfExportParamsWnd::BOKClick()
{
    FLandscape = !RBPortrait->isChecked();
    const int paper = CBFormat->currentIndex();
    FPaperWidth = paper >= 0 ? kPdfPapers[paper].Width : 210;
    FPaperHeight = paper >= 0 ? kPdfPapers[paper].Height : 297;
    const int resolution = CBResolution->currentIndex();
    FResolution = resolution >= 0 ? kPdfResolutions[resolution] : 600;
    SetModalResult(Vcl::mrOk);
}

// Writes no field, so the earlier settings remain.
void TPdfExportParamsWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}
