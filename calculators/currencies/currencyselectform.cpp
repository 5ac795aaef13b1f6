#include "calculators/currencies/currencyselectform.h"

#include "calculators/currencies/data.h"
#include "calculators/shell/calcfonts.h"
#include "platform/os/localecompare.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCurrencySelectWnd, TBaseForm::StaticClass())

TCurrencySelectWnd* CurrencySelectWnd = nullptr;

namespace {

// A row ordered by its window's comparison, as the list sorts by its items' data.
class TCurrencySelectRow : public QTreeWidgetItem {
public:
    explicit TCurrencySelectRow(const TCurrencySelectWnd* window) : FWindow(window) {}
    bool operator<(const QTreeWidgetItem& other) const override { return FWindow->ListCompare(this, &other) < 0; }

private:
    const TCurrencySelectWnd* FWindow;
};

bool IsBlankTable(const TCurrency* currency)
{
    return currency->NBPTable.IsBlank();
}

} // namespace

TCurrencySelectWnd::TCurrencySelectWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("CurrencySelectWnd"));
    SetCaption(QStringLiteral("Waluta"));
    SetBorderStyle(Vcl::bsToolWindow);
    Calcshell::SetCalcFont(this, "Tahoma", 13);
    auto* layout = new QVBoxLayout(this);
    CBRange = new Vcl::TComboBox(this, this);
    CBRange->SetName(QStringLiteral("CBRange"));
    CBRange->addItems({QStringLiteral("Wszystkie waluty"), QStringLiteral("Tabela A NBP"), QStringLiteral("Tabela B NBP")});
    Calcshell::SetCalcFont(CBRange, "Arial", 13);
    layout->addWidget(CBRange);
    List = new Vcl::TListView(this, this);
    List->SetName(QStringLiteral("List"));
    List->SetColumns({QStringLiteral("Nazwa"), QStringLiteral("Kod ISO")});
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->header()->setSortIndicatorShown(false);
    List->SetGridLines(true);
    Calcshell::SetCalcFont(List, "Arial", 13);
    layout->addWidget(List, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BSelect = Calcshell::CalcButton(this, this, "BSelect", QStringLiteral("Wybierz"));
    buttons->addWidget(BSelect);
    BCancel = Calcshell::CalcButton(this, this, "BCancel", QStringLiteral("Anuluj"));
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    SetCancelButton(BCancel);
    SetClientSize(343, 447);
    setFixedSize(343, 447);

    connect(CBRange, &QComboBox::activated, this, [this] { CBRangeSelect(); });
    connect(List->header(), &QHeaderView::sectionClicked, this, [this](int column) { ListColumnClick(column); });
    connect(List, &QTreeWidget::itemSelectionChanged, this, [this] { ListSelectItem(); });
    connect(List, &QTreeWidget::itemDoubleClicked, this, [this] { ListDblClick(); });
    connect(BSelect, &QPushButton::clicked, this, [this] { BSelectClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });

    // The list's client width less a vertical scroll bar's, shared two thirds to one third.
    layout->activate();
    const int w = List->width() - 2 * List->frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    List->setColumnWidth(0, int(w * 0.66));
    List->setColumnWidth(1, int(w * 0.33));
}

TCurrency* TCurrencySelectWnd::RowCurrency(const QTreeWidgetItem* row)
{
    return row ? static_cast<TCurrency*>(row->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

int TCurrencySelectWnd::ListCompare(const QTreeWidgetItem* first, const QTreeWidgetItem* second) const
{
    const TCurrency* a = RowCurrency(first);
    const TCurrency* b = RowCurrency(second);
    if (!a || !b)
        return 0;
    // The comparison of the user's locale, case-sensitive.
    return FSortColumn == 0 ? Platform::WideCompareStr(a->Name.AsString(), b->Name.AsString())
                            : Platform::WideCompareStr(a->ISOCode.AsString(), b->ISOCode.AsString());
}

unsigned TCurrencySelectWnd::SetCurrencyId(unsigned id)
{
    const unsigned count = GetCurrenciesList().GetCount();
    if (id >= 1 && id <= count)
        FCurrencyId = id;
    return count;
}

void TCurrencySelectWnd::DoShow()
{
    FormShow();
}

void TCurrencySelectWnd::FormShow()
{
    int range = 1;
    if (FCurrencyId != 0) {
        const TCurrency* currency = GetCurrenciesList().GetTypedItem(FCurrencyId - 1);
        if (currency && !IsBlankTable(currency) && currency->NBPTable.AsString() != QStringLiteral("A"))
            range = 2;
    }
    CBRange->setCurrentIndex(range);
    FillList();
    List->setFocus();
}

void TCurrencySelectWnd::FillList()
{
    List->setUpdatesEnabled(false);
    const QSignalBlocker blocker(List);
    List->clear();
    const int range = CBRange->currentIndex();
    TCurrenciesList& currencies = GetCurrenciesList();
    QList<QTreeWidgetItem*> rows;
    QTreeWidgetItem* remembered = nullptr;
    for (unsigned i = 0; i < currencies.GetCount(); ++i) {
        TCurrency* currency = currencies.GetTypedItem(i);
        if (!currency)
            continue;
        const QString table = currency->NBPTable.AsString();
        const bool qualifies = range == 0 || (range == 1 && table == QStringLiteral("A")) ||
                               (range == 2 && table == QStringLiteral("B")) || IsBlankTable(currency);
        if (!qualifies)
            continue;
        auto* row = new TCurrencySelectRow(this);
        row->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(currency)));
        FillItem(row);
        if (currency->GetId() == FCurrencyId)
            remembered = row;
        rows << row;
    }
    List->addTopLevelItems(rows);
    List->sortItems(0, Qt::AscendingOrder);
    List->setUpdatesEnabled(true);
    if (remembered) {
        List->setCurrentItem(remembered);
        remembered->setSelected(true);
        List->scrollToItem(remembered);
    }
    UpdateButtons();
}

void TCurrencySelectWnd::FillItem(QTreeWidgetItem* row)
{
    const TCurrency* currency = RowCurrency(row);
    row->setText(0, currency->Name.AsString());
    row->setText(1, currency->ISOCode.AsString());
}

void TCurrencySelectWnd::UpdateButtons()
{
    BSelect->setEnabled(!List->selectedItems().isEmpty());
}

void TCurrencySelectWnd::CBRangeSelect()
{
    FillList();
}

void TCurrencySelectWnd::ListColumnClick(int column)
{
    if (column == FSortColumn)
        return;
    FSortColumn = column;
    List->sortItems(0, Qt::AscendingOrder);
    const QList<QTreeWidgetItem*> selected = List->selectedItems();
    if (!selected.isEmpty())
        List->scrollToItem(selected.first());
}

void TCurrencySelectWnd::ListSelectItem()
{
    UpdateButtons();
}

void TCurrencySelectWnd::ListDblClick()
{
    BSelectClick();
}

void TCurrencySelectWnd::BSelectClick()
{
    const QList<QTreeWidgetItem*> selected = List->selectedItems();
    if (selected.isEmpty())
        return;
    FCurrencyId = RowCurrency(selected.first())->GetId();
    SetModalResult(Vcl::mrOk);
}

void TCurrencySelectWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}
