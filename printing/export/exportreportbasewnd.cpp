/*
 * Holds the controls and answers shared by the export dialogs, and builds one check box for each
 * offered column of the source. A derived constructor creates the fixed controls through the Make
 * helpers; DoShow then builds the boxes, fits the layout around them and calls UpdateButtons.
 * FColumnSet remembers which columns the boxes were built for, so a later showing with the same
 * columns keeps the user's marks. Each box carries its column number in its Tag, and the column
 * getters and setters work from that number, not from the box's position.
 */
#include "printing/export/exportreportbasewnd.h"

#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "gui/framework/formfonts.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"

#include <QScrollBar>

VCL_DEFINE_CLASS(TExportReportBaseWnd, TBaseForm::StaticClass())

namespace {

// The group width plus a margin of 8 pixels on each side.
constexpr int kExportFormWidth = 494;
constexpr int kExportGroupWidth = 478;

// Compares membership for each number below a.GetSize(), so the order in which a source lists its
// columns makes no difference.
bool ExportSameColumns(const TColsRange& a, const TColsRange& b)
{
    for (unsigned column = 0; column < a.GetSize(); ++column)
        if (a.Contains(column) != b.Contains(column))
            return false;
    return true;
}

// The columns of the source that are not excluded.
TColsRange OfferedColumns(const TSelectResult* source, const TColsRange& excluded)
{
    // Without a source the set stays empty.
    TColsRange offered;
    if (source)
        for (unsigned i = 0; i < source->GetColumnCount(); ++i) {
            const uint32_t column = source->GetColumnSymbol(i);
            if (!excluded.Contains(column))
                offered.Include(column);
        }
    return offered;
}

} // namespace

TExportReportBaseWnd::TExportReportBaseWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    FBoxFont = QFont(QStringLiteral("Arial"));
    FBoxFont.setPointSize(8);
}

TExportReportBaseWnd::~TExportReportBaseWnd() = default;

// The boxes stand inside the frame's content, and a Qt widget deletes its children. They are
// therefore deleted first, and the list and pointer are reset so that no deleted box is reached
// later.
void TExportReportBaseWnd::ClearColumnBoxes()
{
    qDeleteAll(FColumnBoxes);
    FColumnBoxes.clear();
    delete FColumnFrame;
    FColumnFrame = nullptr;
}

// Stores the new set at once, so a change is reported a single time: a second call with the same
// source and exclusions returns false. Whoever gets true has to rebuild the boxes.
bool TExportReportBaseWnd::RefreshColumnSet()
{
    const TColsRange offered = OfferedColumns(FColumnSource, FExcludedColumns);
    const bool changed = !ExportSameColumns(offered, FColumnSet);
    FColumnSet = offered;
    return changed;
}

// Only asks, leaving FColumnSet as it is. The source must be the same object, and with no boxes
// built the answer is false even if the sets agree.
bool TExportReportBaseWnd::OffersColumnsOf(const TSelectResult* source, const TColsRange& excluded) const
{
    return source && source == FColumnSource && !FColumnBoxes.isEmpty() &&
           ExportSameColumns(OfferedColumns(source, excluded), FColumnSet);
}

void TExportReportBaseWnd::BuildColumnBoxes(QWidget* parent)
{
    // The boxes, with the user's check marks, stay while the offered columns stay the same.
    if (!FColumnSource || !parent || !RefreshColumnSet())
        return;
    ClearColumnBoxes();
    FColumnFrame = new Vcl::TScrollBox(this, parent);
    FColumnFrame->SetName(QStringLiteral("ColumnFrame"));
    FColumnFrame->SetVertScrollSmooth(true);
    for (unsigned i = 0; i < FColumnSource->GetColumnCount(); ++i) {
        const uint32_t column = FColumnSource->GetColumnSymbol(i);
        if (FExcludedColumns.Contains(column))
            continue;
        auto* box = new Vcl::TCheckBox(this, FColumnFrame->Content());
        // Excluded columns get no box, so a box's position can differ from the column's index in
        // the source; the tag is the link back.
        box->SetTag(column);
        box->setText(FColumnSource->GetColumnAlias(i));
        box->setFont(FBoxFont);
        box->SetChecked(true);
        // Attached after the initial check, so that building the boxes cannot call UpdateButtons.
        box->OnClick = [this](Vcl::TComponent*) { UpdateButtons(); };
        FColumnBoxes.append(box);
    }
    // Made at the showing, the boxes would come last in the tab order; they stand where their
    // group box does, after the range and before the file and the buttons.
    QWidget* previous = RBSelected;
    for (Vcl::TCheckBox* box : FColumnBoxes) {
        // A form without a range group has no RBSelected, and the chain then starts at the first
        // box.
        if (previous)
            QWidget::setTabOrder(previous, box);
        previous = box;
    }

    // Two columns of boxes, row by row; at most ten rows show, more scroll.
    const int n = int(FColumnBoxes.size());
    // The row's height in integers, the quotient truncated: 26 at 96 pixels per inch.
    const int h = Vcl::ScaleFrom120PpiTruncated(33);
    // At 96 pixels per inch h is 26 and s is 13. Five columns make (5 + 1) / 2 = 3 rows, so the
    // parent becomes 26 * 4 = 104 high and the frame 104 - 26 = 78, just three rows. From eleven
    // rows on the parent stays at 286 and the frame at 260, which is ten rows.
    const int s = h / 2;
    const int rows = (n + 1) / 2;
    // Half a row of room above and below the frame; the group box's title stands in the half
    // row above.
    parent->resize(parent->width(), rows <= 10 ? h * (rows + 1) : h * 11);
    FColumnFrame->setGeometry(s / 2, s, parent->width() - s, parent->height() - 2 * s);
    const int frameWidth = FColumnFrame->width();
    // When the rows scroll, the bar's width is taken off first so that it does not cover the
    // right-hand boxes.
    const int w = rows <= 10 ? frameWidth / 2 : (frameWidth - Vcl::TScrollBox::VerticalScrollBarWidth()) / 2;
    const int boxHeight = Vcl::ScreenPixelsPerInch() * 17 / 96;
    for (int i = 0; i < n; ++i) {
        // The integer i / 2 is the row: at 96 pixels per inch boxes 0 and 1 get top 9, boxes 2 and
        // 3 get 35. Even boxes go left, odd ones right.
        const int top = int(0.75 * s + (i / 2) * h);
        FColumnBoxes[i]->setGeometry(i % 2 == 0 ? 0 : w, top, w - 1, boxHeight);
        // Qt keeps a child added to an already visible parent hidden until it is shown.
        FColumnBoxes[i]->show();
    }
    // Comes after the boxes are placed, since the content's size depends on them.
    FColumnFrame->UpdateContentSize();
    FColumnFrame->show();
}

// MakeRangeGroup must have run, because RBAll is read directly.
bool TExportReportBaseWnd::GetSelectedOnly()
{
    return !RBAll->isChecked();
}

void TExportReportBaseWnd::SetSelectedOnly(bool value)
{
    (value ? RBSelected : RBAll)->SetChecked(true);
}

// A dialog without a title group has no ETitle and answers with an empty string.
QString TExportReportBaseWnd::GetTitle()
{
    return ETitle ? ETitle->text() : QString();
}

void TExportReportBaseWnd::SetTitle(const QString& title)
{
    if (ETitle)
        ETitle->setText(title);
}

TColsRange TExportReportBaseWnd::GetCheckedColumns()
{
    TColsRange columns;
    for (Vcl::TCheckBox* box : FColumnBoxes)
        if (box->isChecked())
            columns.Include(uint32_t(box->Tag()));
    return columns;
}

// Sets each box both ways: a box whose column is not in the set is unchecked, and a column without
// a box is ignored. Call it after the boxes are built, as new boxes start checked.
void TExportReportBaseWnd::SetCheckedColumns(const TColsRange& columns)
{
    for (Vcl::TCheckBox* box : FColumnBoxes)
        box->SetChecked(columns.Contains(uint32_t(box->Tag())));
}

// Trimmed, so a name of spaces alone counts as no name in CanSave.
QString TExportReportBaseWnd::GetFileName()
{
    return EFile ? Trim(EFile->text()) : QString();
}

void TExportReportBaseWnd::SetFileName(const QString& fileName)
{
    if (EFile)
        EFile->setText(fileName);
}

int TExportReportBaseWnd::GetCheckedCount()
{
    int count = 0;
    for (Vcl::TCheckBox* box : FColumnBoxes)
        count += box->isChecked() ? 1 : 0;
    return count;
}

// The && lets k advance only on checked boxes. With tags 4, 7 and 9 and 7 unchecked, index 1
// passes 4, skips 7 and returns 9; index 2 finds nothing and returns 0.
uint32_t TExportReportBaseWnd::GetCheckedColumn(int index)
{
    int k = 0;
    for (Vcl::TCheckBox* box : FColumnBoxes)
        if (box->isChecked() && k++ == index)
            return uint32_t(box->Tag());
    return 0;
}

bool TExportReportBaseWnd::GetShowSaved()
{
    return CBShowSaved && CBShowSaved->isChecked();
}

bool TExportReportBaseWnd::IsColumnChecked(uint32_t column)
{
    for (Vcl::TCheckBox* box : FColumnBoxes)
        if (box->isChecked() && uint32_t(box->Tag()) == column)
            return true;
    return false;
}

bool TExportReportBaseWnd::CanSave()
{
    return GetCheckedCount() > 0 && !GetFileName().isEmpty();
}

void TExportReportBaseWnd::EFileChange()
{
    UpdateButtons();
}

// A cancelled dialog or a blank name leaves the typed file as it was.
void TExportReportBaseWnd::SBFileClick()
{
    Vcl::TFileChoice choice;
    choice.DefaultExt = FileExtension();
    choice.Filter = FileFilter();
    choice.FileName = GetFileName();
    choice.ShowHidden = true;
    choice.PathMustExist = true;
    if (!Vcl::DialogService().ChooseSaveFile(choice) || Trim(choice.FileName).isEmpty())
        return;
    EFile->setText(choice.FileName);
    // Setting the text already gets here through EFileChange, but Qt emits textChanged only for a
    // different text; this call covers the same file chosen again.
    UpdateButtons();
}

// Closes the dialog with mrOk and writes no file; the caller reads the answers from the getters.
void TExportReportBaseWnd::BSaveClick()
{
    SetModalResult(Vcl::mrOk);
}

void TExportReportBaseWnd::BCloseClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TExportReportBaseWnd::MakeTitleGroup(QWidget* parent, int left, int top, int width)
{
    GBTitle = new Vcl::TGroupBox(this, parent);
    GBTitle->SetName(QStringLiteral("GBTitle"));
    GBTitle->SetCaption(QStringLiteral("Tytuł zestawienia:"));
    GBTitle->setGeometry(left, top, width, 52);
    ETitle = new Vcl::TEdit(this, GBTitle);
    ETitle->SetName(QStringLiteral("ETitle"));
    ETitle->setGeometry(12, 20, width - 24, 24);
    Formfonts::UseNavyArial(*ETitle);
}

// Both radio buttons have GBRange as parent, which makes them exclusive; SetSelectedOnly relies on
// this and checks just one. All visible rows is the default.
void TExportReportBaseWnd::MakeRangeGroup(QWidget* parent, int left, int top, int width)
{
    GBRange = new Vcl::TGroupBox(this, parent);
    GBRange->SetName(QStringLiteral("GBRange"));
    GBRange->SetCaption(QStringLiteral("Zakres:"));
    GBRange->setGeometry(left, top, width, 48);
    RBAll = new Vcl::TRadioButton(this, GBRange);
    RBAll->SetName(QStringLiteral("RBAll"));
    RBAll->SetCaption(QStringLiteral("Wszystkie widoczne"));
    RBAll->setGeometry(12, 20, width / 2 - 16, 20);
    RBAll->SetChecked(true);
    RBSelected = new Vcl::TRadioButton(this, GBRange);
    RBSelected->SetName(QStringLiteral("RBSelected"));
    RBSelected->SetCaption(QStringLiteral("Tylko zaznaczone"));
    RBSelected->setGeometry(width / 2, 20, width / 2 - 16, 20);
}

void TExportReportBaseWnd::MakeColumnsGroup(QWidget* parent, int left, int top, int width)
{
    GBColumns = new Vcl::TGroupBox(this, parent);
    GBColumns->SetName(QStringLiteral("GBColumns"));
    GBColumns->SetCaption(QStringLiteral("Kolumny:"));
    // The height is provisional, as BuildColumnBoxes resizes the group to its rows.
    GBColumns->setGeometry(left, top, width, 78);
}

void TExportReportBaseWnd::MakeFileGroup(QWidget* parent, int left, int top, int width)
{
    GBFile = new Vcl::TGroupBox(this, parent);
    GBFile->SetName(QStringLiteral("GBFile"));
    GBFile->SetCaption(QStringLiteral("Plik docelowy:"));
    GBFile->setGeometry(left, top, width, 76);
    EFile = new Vcl::TEdit(this, GBFile);
    EFile->SetName(QStringLiteral("EFile"));
    // With a width of 478 the edit spans 12 to 438 and the "..." button 442 to 466, leaving 12
    // pixels at the right.
    EFile->setGeometry(12, 20, width - 52, 24);
    Formfonts::UseNavyArial(*EFile);
    SBFile = new Vcl::TSpeedButton(this, GBFile);
    SBFile->SetName(QStringLiteral("SBFile"));
    SBFile->SetCaption(QStringLiteral("..."));
    SBFile->setGeometry(width - 36, 20, 24, 24);
    CBShowSaved = new Vcl::TCheckBox(this, GBFile);
    CBShowSaved->SetName(QStringLiteral("CBShowSaved"));
    CBShowSaved->setText(QStringLiteral("Pokaż po zapisaniu"));
    CBShowSaved->setGeometry(12, 50, width - 24, 20);
    // Follows the text itself, so typing and SetFileName both bring the buttons up to date.
    connect(EFile, &QLineEdit::textChanged, this, [this] { EFileChange(); });
    connect(SBFile, &QToolButton::clicked, this, [this] { SBFileClick(); });
}

// Gives the common size only; the caller connects the click.
Vcl::TButton* TExportReportBaseWnd::MakeButton(QWidget* parent, const char* name, const QString& caption, int left,
                                               int top)
{
    auto* button = new Vcl::TButton(this, parent);
    button->SetName(QString::fromLatin1(name));
    button->SetCaption(caption);
    button->setGeometry(left, top, 93, 33);
    return button;
}

// The groups are stacked 8 pixels apart, and the columns group ends at 124 + 78 = 202, where the
// panel begins. Without a file BSave and EFile stay null, which an UpdateButtons override has to
// respect.
void TExportReportBaseWnd::MakeSinglePageForm(const QString& caption, bool withFile, int panelHeight)
{
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(caption);
    Formfonts::UseFormFont(*this, "Tahoma");
    MakeTitleGroup(this, 8, 8, kExportGroupWidth);
    MakeRangeGroup(this, 8, 68, kExportGroupWidth);
    MakeColumnsGroup(this, 8, 124, kExportGroupWidth);
    ButtonsPanel = new Vcl::TPanel(this);
    ButtonsPanel->SetName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    ButtonsPanel->setGeometry(0, 202, kExportFormWidth, panelHeight);
    if (withFile)
        MakeFileGroup(ButtonsPanel, 8, 4, kExportGroupWidth);
    // Ends 8 pixels from the right edge (393 + 93 = 486) and 8 above the panel's bottom.
    BClose = MakeButton(ButtonsPanel, "BClose", QStringLiteral("Zamknij"), kExportFormWidth - 101, panelHeight - 41);
    SetCancelButton(BClose);
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
    if (withFile) {
        BSave = MakeButton(ButtonsPanel, "BSave", QStringLiteral("Zapisz"), kExportFormWidth - 198, panelHeight - 41);
        connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    }
    SetClientSize(kExportFormWidth, 202 + panelHeight);
}

// The order matters: building the boxes resizes GBColumns, the panel is moved to its new bottom,
// and the window is fitted to the panel. Three rows at 96 pixels per inch make the group 104 high,
// so the panel goes to 124 + 104 = 228, and with a panel of 126 the client height is 354.
// UpdateButtons comes last because it may count the boxes.
void TExportReportBaseWnd::DoShow()
{
    BuildColumnBoxes(GBColumns);
    // Null in a dialog not laid out by MakeSinglePageForm, which then places its own buttons.
    if (ButtonsPanel) {
        ButtonsPanel->move(0, GBColumns->y() + GBColumns->height());
        SetClientSize(kExportFormWidth, ButtonsPanel->y() + ButtonsPanel->height());
    }
    UpdateButtons();
}
