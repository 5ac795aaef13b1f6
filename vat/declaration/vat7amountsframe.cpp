#include "vat/declaration/vat7amountsframe.h"

#include "datacore/currencyproperty.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "ledger/model/vat7database.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

VCL_DEFINE_CLASS(TVat7AmountsFrame, Vcl::TFrame::StaticClass())

namespace {

constexpr int kVat7BoxWidth = 137;
constexpr int kVat7BoxHeight = 24;
constexpr int kVat7CaptionGap = 35;
constexpr int kVat7CaptionColumn = 0;
constexpr int kVat7BaseColumn = 2;
constexpr int kVat7TaxColumn = 4;

Currency Vat7DerivedValue(const TVat7FormTable& table, const Qmdataspace::TVat7Boxes& boxes, TVat7Cell kind)
{
    switch (kind) {
    case TVat7Cell::TotalTaxBase: return boxes.GetTotalTaxBase();
    case TVat7Cell::TotalOutputTax: return boxes.GetTotalOutputTax();
    case TVat7Cell::TotalInputTax: return boxes.GetTotalInputTax();
    case TVat7Cell::TaxPayable: return boxes.GetTaxPayable();
    case TVat7Cell::ExcessInputTax: return Vat7ShownExcessInputTax(table, boxes);
    case TVat7Cell::RefundTotal: return boxes.GetRefundTotal();
    case TVat7Cell::CarryForward: return Vat7ShownCarryForward(table, boxes);
    case TVat7Cell::Edit:
    case TVat7Cell::None: break;
    }
    return Currency();
}

// Whole zloty with the thousands separator of the system locale.
QString Vat7AmountText(Currency amount)
{
    return CurrToDisplayStr(amount, 0, true, false);
}

} // namespace

QString Vat7PageText(const char* section, const char* fullSection, const char* key)
{
    const QString own = QDX_LngStrW(section, key);
    return own.isEmpty() ? QDX_LngStrW(fullSection, key) : own;
}

TVat7AmountsFrame::TVat7AmountsFrame(const TVat7FormTable& table, const TVat7AmountsPage& page,
                                     Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent), FTable(table), FPage(page), FBoxChange([this] { BoxChanged(); })
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new Vcl::TScrollBox(this, this);
    scroll->setWidgetResizable(true);
    scroll->SetVertScrollSmooth(FPage.SmoothScroll);
    outer->addWidget(scroll);
    FContent = scroll->Content();
    // The columns of the form's page: captions from the left edge, then a gap, the base boxes,
    // a gap and the tax boxes, each at its own distance from the left; a wider window leaves
    // its room at the right.
    auto* grid = new QGridLayout(FContent);
    grid->setContentsMargins(0, 4, 4, 4);
    grid->setHorizontalSpacing(0);
    const int captionWidth = FPage.BaseBoxX - kVat7CaptionGap;
    grid->setColumnMinimumWidth(kVat7CaptionColumn, captionWidth);
    grid->setColumnMinimumWidth(kVat7CaptionColumn + 1, kVat7CaptionGap);
    grid->setColumnMinimumWidth(kVat7BaseColumn, kVat7BoxWidth);
    grid->setColumnMinimumWidth(kVat7BaseColumn + 1, FPage.TaxBoxX - FPage.BaseBoxX - kVat7BoxWidth);
    grid->setColumnMinimumWidth(kVat7TaxColumn, kVat7BoxWidth);
    grid->setColumnStretch(kVat7TaxColumn + 1, 1);
    int row = 0;
    for (const TVat7Row& line : FPage.Rows)
        AddRow(grid, row++, line);
    grid->setRowStretch(row, 1);
}

TVat7AmountsFrame::TVat7AmountsFrame(Qmdataspace::TVat7Edition edition, TVat7AmountsPage TVat7FormTable::*page,
                                     Vcl::TComponent* owner, QWidget* parent)
    : TVat7AmountsFrame(Vat7FormTable(edition), Vat7FormTable(edition).*page, owner, parent)
{
}

void TVat7AmountsFrame::BindBoxChanges(std::function<void()> handler)
{
    FBoxChange = std::move(handler);
}

void TVat7AmountsFrame::AddRow(QGridLayout* grid, int row, const TVat7Row& line)
{
    const QString text = Vat7PageText(FPage.Section, FPage.FullSection, line.Key);
    if (line.Style == TVat7RowStyle::ColumnHeads) {
        const QStringList heads = text.split(u';');
        for (int column = 0; column < 2; ++column) {
            auto* head = new Vcl::TLabel(this, FContent);
            head->SetCaption(heads.value(column));
            head->setAlignment(Qt::AlignCenter);
            head->setWordWrap(true);
            head->setFixedWidth(kVat7BoxWidth);
            grid->addWidget(head, row, column == 0 ? kVat7BaseColumn : kVat7TaxColumn, Qt::AlignBottom);
        }
        return;
    }
    auto* caption = new Vcl::TLabel(this, FContent);
    caption->SetName(QString::fromLatin1(line.Key));
    caption->SetCaption(text);
    caption->setWordWrap(true);
    const bool bold = line.Style == TVat7RowStyle::Heading || line.Style == TVat7RowStyle::Total;
    const bool boldBoxes = line.Style == TVat7RowStyle::Total || line.Style == TVat7RowStyle::PlainTotal;
    if (bold) {
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
    }
    // A caption with a tax box only reaches to the end of the base column; a heading spans
    // the page.
    const int captionWidth = FPage.BaseBoxX - kVat7CaptionGap;
    if (line.Style == TVat7RowStyle::Heading) {
        grid->addWidget(caption, row, kVat7CaptionColumn, 1, kVat7TaxColumn + 1);
    } else if (line.Style == TVat7RowStyle::Amounts && !line.Left.Box) {
        caption->setFixedWidth(FPage.BaseBoxX + kVat7BoxWidth);
        grid->addWidget(caption, row, kVat7CaptionColumn, 1, kVat7BaseColumn + 1);
    } else {
        caption->setFixedWidth(captionWidth);
        grid->addWidget(caption, row, kVat7CaptionColumn);
    }
    if (line.Left.Box)
        grid->addWidget(AddBox(line.Left, boldBoxes), row, kVat7BaseColumn, Qt::AlignTop);
    if (line.Right.Box)
        grid->addWidget(AddBox(line.Right, boldBoxes), row, kVat7TaxColumn, Qt::AlignTop);
}

Vcl::TEdit* TVat7AmountsFrame::AddBox(const TVat7BoxCell& cell, bool bold)
{
    auto* edit = new Vcl::TEdit(this, FContent);
    edit->SetName(QStringLiteral("EFld%1").arg(cell.Box));
    edit->setFixedSize(kVat7BoxWidth, kVat7BoxHeight);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(bold);
    edit->setFont(font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, Vcl::clNavy);
    if (cell.Kind != TVat7Cell::Edit) {
        // Derived: never typed in, shown in the colour of the buttons. Like any read-only
        // edit it still takes the focus, so the amount can be selected and copied.
        edit->setReadOnly(true);
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    }
    edit->setPalette(palette);
    if (cell.Kind == TVat7Cell::Edit)
        connect(edit, &QLineEdit::textChanged, this, [this] { FBoxChange(); });
    FBoxes.push_back({cell.Box, cell.Kind, edit});
    return edit;
}

void TVat7AmountsFrame::ObjectToControls(bool all)
{
    if (!Declaration)
        return;
    const Qmdataspace::TVat7Boxes& boxes = Declaration->Boxes();
    FUpdating = true;
    try {
        for (const TBoxEdit& box : FBoxes) {
            if (box.Kind == TVat7Cell::Edit) {
                if (!all && box.Edit->hasFocus())
                    continue;
                box.Edit->setText(Vat7AmountText(boxes.Box(box.Box - FTable.ModelBoxOffset)));
            } else {
                box.Edit->setText(Vat7AmountText(Vat7DerivedValue(FTable, boxes, box.Kind)));
            }
        }
    } catch (...) {
        FUpdating = false;
        throw;
    }
    FUpdating = false;
}

void TVat7AmountsFrame::ControlsToObject()
{
    if (!Declaration)
        return;
    const Qmdataspace::TVat7Boxes& boxes = Declaration->Boxes();
    for (const TBoxEdit& box : FBoxes) {
        if (box.Kind != TVat7Cell::Edit)
            continue;
        if (TCurrencyProperty* amount = boxes.GetAmount(box.Box - FTable.ModelBoxOffset)) {
            amount->SetValue(TextToCurr(box.Edit->text()));
            amount->Round(0);
        }
    }
}

void TVat7AmountsFrame::BoxChanged()
{
    if (FUpdating)
        return;
    ControlsToObject();
    ObjectToControls(false);
    if (OnChange)
        OnChange(this);
}

Vcl::TEdit* TVat7AmountsFrame::BoxEdit(unsigned box) const
{
    for (const TBoxEdit& made : FBoxes)
        if (made.Box == box)
            return made.Edit;
    return nullptr;
}

std::vector<unsigned> TVat7AmountsFrame::Boxes() const
{
    std::vector<unsigned> boxes;
    for (const TBoxEdit& made : FBoxes)
        boxes.push_back(made.Box);
    return boxes;
}
