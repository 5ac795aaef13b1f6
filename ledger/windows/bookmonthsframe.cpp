#include "ledger/windows/bookmonthsframe.h"

#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

VCL_DEFINE_CLASS(TBookMonthsFrame, Vcl::TFrame::StaticClass())

namespace {

constexpr int kBookMonthRole = Qt::UserRole + 1;

// Each row: the month's name in bold at the left and its status in brackets at the right.
class TBookMonthsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* month = static_cast<const Qmdataspace::TBookMonth*>(index.data(kBookMonthRole).value<void*>());
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        QFont font = option.font;
        font.setBold(true);
        painter->setFont(font);
        const QRect text = option.rect.adjusted(2, 0, -2, 0);
        painter->setPen(selected ? option.palette.highlightedText().color() : Vcl::clNavy);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        if (month) {
            painter->setPen(selected ? option.palette.highlightedText().color() : Vcl::clGray);
            painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                              QLatin1Char('[') + TBookMonthsFrame::StatusText(month->Status.GetValue()) +
                                  QLatin1Char(']'));
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(17);
        return size;
    }
};

// The closed combo shows the chosen month as its rows do: bold name, status at the right, on
// the window colour, and in the selection's colours while the combo has the focus, as the
// owner-drawn field of a drop-down list is drawn selected then.
class TBookMonthsCombo : public Vcl::TComboBox {
public:
    using Vcl::TComboBox::TComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const int row = currentIndex();
        if (row < 0)
            return;
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        const bool selected = hasFocus();
        painter.fillRect(field, selected ? palette().highlight() : palette().base());
        const QRect text = field.adjusted(2, 0, -2, 0);
        painter.setPen(selected ? palette().highlightedText().color() : Vcl::clNavy);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, itemText(row));
        if (const auto* month = static_cast<const Qmdataspace::TBookMonth*>(itemData(row, kBookMonthRole).value<void*>())) {
            painter.setPen(selected ? palette().highlightedText().color() : Vcl::clGray);
            painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                             QLatin1Char('[') + TBookMonthsFrame::StatusText(month->Status.GetValue()) + QLatin1Char(']'));
        }
    }
};

} // namespace

TBookMonthsFrame::TBookMonthsFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("BookMonthsFrame"));
    CBMonths = new TBookMonthsCombo(this, this);
    CBMonths->SetName(QStringLiteral("CBMonths"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    CBMonths->setFont(font);
    CBMonths->setMaxVisibleItems(12);
    CBMonths->setItemDelegate(new TBookMonthsDelegate(CBMonths));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBMonths);
    resize(260, 25);
    connect(CBMonths, &QComboBox::activated, this, [this](int) { CBMonthsSelect(); });
}

QString TBookMonthsFrame::MonthName(int number)
{
    const QStringList names = ControlTextItems("NUMBERS", "Months", 12);
    return number >= 1 && number <= 12 ? names.at(number - 1) : QString();
}

QString TBookMonthsFrame::StatusText(unsigned status)
{
    const QStringList names = ControlTextItems("NUMBERS", "MonthStatus", 5);
    return status < 5 ? names.at(int(status)) : QString();
}

void TBookMonthsFrame::SetMonths(int month)
{
    CBMonths->clear();
    if (!Months)
        return;
    const QStringList names = ControlTextItems("NUMBERS", "Months", 12);
    int row = 0;
    for (unsigned i = 0; i < Months->GetCount(); ++i) {
        Qmdataspace::TBookMonth* item = Months->GetTypedItem(i);
        if (!item || item->IsDeleted())
            continue;
        CBMonths->addItem(names.value(row));
        CBMonths->setItemData(CBMonths->count() - 1, QVariant::fromValue(static_cast<void*>(item)), kBookMonthRole);
        ++row;
    }
    if (CBMonths->count() > 0)
        CBMonths->setCurrentIndex(month >= 1 && month <= 12 && month <= CBMonths->count() ? month - 1 : 0);
}

Qmdataspace::TBookMonth* TBookMonthsFrame::GetSelectedMonth() const
{
    const int row = CBMonths->currentIndex();
    if (row < 0)
        return nullptr;
    return static_cast<Qmdataspace::TBookMonth*>(CBMonths->itemData(row, kBookMonthRole).value<void*>());
}

void TBookMonthsFrame::CBMonthsSelect()
{
    if (OnMonthSelected)
        OnMonthSelected(this);
}
