/*
 * Builds the two-page CSV export dialog and turns its controls into the answers that
 * TCsvReportBaseWnd asks for. The constructor creates both pages, using the base's helpers for the
 * range, columns, file and button controls. The column boxes are filled in and the final sizes set
 * only in DoShow, since the columns group's height depends on the columns offered. The getters
 * read the controls afresh at each call and store nothing, so the answers follow whatever the user
 * has set last.
 */
#include "printing/export/csvreportwnd.h"

#include "gui/framework/charsetframe.h"
#include "gui/framework/dateformatframe.h"
#include "gui/framework/formfonts.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"


VCL_DEFINE_CLASS(TCsvReportBaseWnd, TExportReportBaseWnd::StaticClass())
VCL_DEFINE_CLASS(TCsvReportWnd, TCsvReportBaseWnd::StaticClass())

namespace {

// Leaves 24 of the page control's 478 pixels for the margins beside each group.
constexpr int kCsvGroupWidth = 454;

// The form is the owner, while parent decides where the label stands; top is counted from the
// parent's edge.
Vcl::TLabel* CsvLabel(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* label = new Vcl::TLabel(owner, parent);
    label->SetName(QString::fromLatin1(name));
    label->SetCaption(caption);
    label->setGeometry(12, top, 150, 16);
    return label;
}

// The buttons share one row and one parent, so checking one unchecks the others.
Vcl::TRadioButton* CsvSeparatorButton(Vcl::TComponent* owner, QWidget* parent, const char* name,
                                      const QString& caption, int left, int width)
{
    auto* button = new Vcl::TRadioButton(owner, parent);
    button->SetName(QString::fromLatin1(name));
    button->SetCaption(caption);
    button->setGeometry(left, 40, width, 20);
    return button;
}

} // namespace

TCsvReportWnd::TCsvReportWnd(Vcl::TComponent* owner, QWidget* parent) : TCsvReportBaseWnd(owner, parent)
{
    // Unlike the single-page dialogs, opened over the window it is opened from.
    SetPosition(Vcl::poDefault);
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QStringLiteral("Zapisz zestawienie jako CSV"));
    Formfonts::UseFormFont(*this, "Tahoma");

    // The height of 340 is provisional: DoShow replaces it once the columns group has its real
    // height.
    PageControl = new Vcl::TPageControl(this);
    PageControl->SetName(QStringLiteral("PageControl"));
    PageControl->setGeometry(8, 8, 478, 340);
    TSReport = new Vcl::TTabSheet(this, PageControl);
    TSReport->SetName(QStringLiteral("TSReport"));
    TSReport->SetCaption(QStringLiteral("Zestawienie"));
    TSCSV = new Vcl::TTabSheet(this, PageControl);
    TSCSV->SetName(QStringLiteral("TSCSV"));
    TSCSV->SetCaption(QStringLiteral("Format CSV"));
    MakeRangeGroup(TSReport, 8, 8, kCsvGroupWidth);
    MakeColumnsGroup(TSReport, 8, 64, kCsvGroupWidth);

    GBFormat = new Vcl::TGroupBox(this, TSCSV);
    GBFormat->SetName(QStringLiteral("GBFormat"));
    GBFormat->setGeometry(8, 8, kCsvGroupWidth, 214);
    LSeparator = CsvLabel(this, GBFormat, "LSeparator", QStringLiteral("Separator kolumn (pól):"), 20);
    LSeparator->resize(300, 16);
    RBTabulator = CsvSeparatorButton(this, GBFormat, "RBTabulator", QStringLiteral("Tabulator"), 12, 100);
    RBSemicolon = CsvSeparatorButton(this, GBFormat, "RBSemicolon", QStringLiteral("Średnik"), 116, 90);
    RBComma = CsvSeparatorButton(this, GBFormat, "RBComma", QStringLiteral("Przecinek"), 210, 96);
    RBOther = CsvSeparatorButton(this, GBFormat, "RBOther", QStringLiteral("Inny:"), 310, 64);
    RBComma->SetChecked(true);
    EOther = new Vcl::TEdit(this, GBFormat);
    EOther->SetName(QStringLiteral("EOther"));
    EOther->setGeometry(376, 38, 32, 24);
    // One character is enough, since GetSeparator reads only the first.
    EOther->SetMaxLength(1);
    EOther->setText(QStringLiteral(","));
    Formfonts::UseNavyArial(*EOther);
    LDecimalSeparator = CsvLabel(this, GBFormat, "LDecimalSeparator", QStringLiteral("Separator dziesiętny:"), 76);
    CBDecimalSeparator = new Vcl::TComboBox(this, GBFormat);
    CBDecimalSeparator->SetName(QStringLiteral("CBDecimalSeparator"));
    CBDecimalSeparator->setGeometry(170, 72, 150, 24);
    // The order matters: GetDecimalSeparator takes index 1, "kropka", as "." and any other index
    // as ",".
    CBDecimalSeparator->addItems({QStringLiteral("przecinek"), QStringLiteral("kropka")});
    CBDecimalSeparator->setCurrentIndex(0);
    LDateFormat = CsvLabel(this, GBFormat, "LDateFormat", QStringLiteral("Format daty:"), 106);
    DateFormatFrame = new TDateFormatFrame(this, GBFormat);
    DateFormatFrame->SetName(QStringLiteral("DateFormatFrame"));
    // Both frames keep their design size, the list at the top and room below it; what follows
    // stands under the whole frame.
    DateFormatFrame->move(170, 102);
    LCharset = CsvLabel(this, GBFormat, "LCharset", QStringLiteral("Kodowanie:"), 144);
    CharsetFrame = new TCharsetFrame(this, GBFormat);
    CharsetFrame->SetName(QStringLiteral("CharsetFrame"));
    CharsetFrame->move(170, 140);
    CBIncludeHeadingRow = new Vcl::TCheckBox(this, GBFormat);
    CBIncludeHeadingRow->SetName(QStringLiteral("CBIncludeHeadingRow"));
    CBIncludeHeadingRow->setText(QStringLiteral("Dołącz wiersz nagłówkowy"));
    CBIncludeHeadingRow->setGeometry(12, 186, 300, 20);
    MakeFileGroup(TSCSV, 8, 230, kCsvGroupWidth);

    // The buttons are 93 wide, so BClose ends at 393 + 93 = 486, level with the page control's
    // right edge at 8 + 478.
    BSave = MakeButton(this, "BSave", QStringLiteral("Zapisz"), 296, 360);
    BClose = MakeButton(this, "BClose", QStringLiteral("Zamknij"), 393, 360);
    SetCancelButton(BClose);
    // The tabs take a third of the page control each and the buttons' height.
    PageControl->SetTabWidthShare(0.33);
    // Reads BSave's height, so the buttons must be made before this.
    PageControl->SetTabHeight(BSave->height());
    // Qt emits clicked for the user's click but not for a check set from code, so only the user's
    // choice moves the focus.
    connect(RBOther, &QRadioButton::clicked, this, [this] { RBOtherClick(); });
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
    SetClientSize(494, 410);
    // No column boxes exist yet, so CanSave is false and the dialog starts with BSave disabled.
    UpdateButtons();
}

void TCsvReportWnd::UpdateButtons()
{
    BSave->setEnabled(CanSave());
}

// Tests the buttons in turn and falls through to "," both for RBComma and for RBOther with an
// empty edit. With "|" typed, the code 0x7C passes the mask unchanged and is returned.
char TCsvReportWnd::GetSeparator()
{
    if (RBTabulator->isChecked())
        return '\t';
    if (RBSemicolon->isChecked())
        return ';';
    // The low 8 bits of the typed character's code.
    if (RBOther->isChecked() && !EOther->text().isEmpty())
        return char(EOther->text().at(0).unicode() & 0xFF);
    return ',';
}

char TCsvReportWnd::GetDecimalSeparator()
{
    return CBDecimalSeparator->currentIndex() == 1 ? '.' : ',';
}

QByteArray TCsvReportWnd::GetDateFormat()
{
    return DateFormatFrame->GetDateFormat();
}

int TCsvReportWnd::GetCharset()
{
    return CharsetFrame->GetCharset();
}

bool TCsvReportWnd::GetIncludeHeadingRow()
{
    return CBIncludeHeadingRow->isChecked();
}

void TCsvReportWnd::RBOtherClick()
{
    // Puts the cursor where the separator is to be typed.
    EOther->setFocus();
}

// The boxes are built first because that resizes GBColumns. The page control must hold the taller
// page, so the lower of the two group bottoms counts, each measured on its own page. With three
// rows of boxes at 96 pixels per inch, GBColumns ends at 64 + 104 = 168 and GBFile at 230 + 76 =
// 306. The page control then becomes 306 + 2 * 33 = 372 high, the buttons go to 8 + 372 + 16 =
// 396, and the client area is 445 high.
void TCsvReportWnd::DoShow()
{
    BuildColumnBoxes(GBColumns);
    const int pagesBottom = std::max(GBColumns->y() + GBColumns->height(), GBFile->y() + GBFile->height());
    PageControl->resize(PageControl->width(), pagesBottom + 2 * BSave->height());
    const int buttonsTop = PageControl->y() + PageControl->height() + BSave->height() / 2;
    BSave->move(BSave->x(), buttonsTop);
    BClose->move(BClose->x(), buttonsTop);
    SetClientSize(494, int(buttonsTop + 1.5 * BSave->height()));
    PageControl->setCurrentWidget(TSReport);
    UpdateButtons();
}
