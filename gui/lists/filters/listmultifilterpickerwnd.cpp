/*
 * Shows a dictionary's values as rows with check boxes and copies the ticks back when the user
 * accepts. PickMultifilterValues drives the whole round: it fills the list, sets the position,
 * runs the window modally, drops the rows and rebuilds the dictionary after OK. Row i of List and
 * FItems[i] stand for the same dictionary item, and that pairing must hold from Fill until
 * BOKClick. The window is shared by its callers, so nothing of one round may be left for the next.
 */
#include "gui/lists/filters/listmultifilterpickerwnd.h"

#include "gui/framework/formfonts.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/lists/filters/multifilterdict.h"
#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

VCL_DEFINE_CLASS(TListMultifilterPickerWnd, TBaseForm::StaticClass())

namespace {

// The designed client size; the buttons keep their distance to the right and bottom edges.
constexpr int kPickerWidth = 322;
constexpr int kPickerHeight = 257;

} // namespace

TListMultifilterPickerWnd::TListMultifilterPickerWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetBorderStyle(Vcl::bsSizeToolWin);
    SetCaption(QStringLiteral("Filtr"));
    Formfonts::UseFormFont(*this, "Arial");
    SetConstraints({330, 250, 0, 0});
    SetClientSize(kPickerWidth, kPickerHeight);

    List = new Vcl::TListView(this);
    List->SetName(QStringLiteral("List"));
    List->setColumnCount(1);
    List->setHeaderHidden(true);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    Formfonts::UseNavyArial(*List);

    auto button = [this](const char* name, const char* caption) {
        auto* b = new Vcl::TButton(this);
        b->SetName(QString::fromLatin1(name));
        b->SetCaption(QString::fromUtf8(caption));
        return b;
    };
    BAll = button("BAll", "Wszystkie");
    BNone = button("BNone", "Żaden");
    BOK = button("BOK", "OK");
    BCancel = button("BCancel", "Anuluj");
    SetCancelButton(BCancel);
    // The first layout has to wait until here, because FormResize uses the list and all four
    // buttons.
    FormResize();

    connect(List, &QTreeWidget::itemSelectionChanged, this, [this] { ListSelectItem(); });
    connect(BAll, &QPushButton::clicked, this, [this] { BAllClick(); });
    connect(BNone, &QPushButton::clicked, this, [this] { BNoneClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

// FItems keeps plain pointers to the dictionary's items, so the dictionary must not drop or
// replace them while the picker is open. The tree widget owns the rows, and List->clear deletes
// them.
void TListMultifilterPickerWnd::Fill(TMultifilterDict& values)
{
    List->clear();
    FItems.clear();
    FItems.reserve(values.Count());
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(values.Count()));
    for (unsigned i = 0; i < values.Count(); ++i) {
        TMultifilterDictItem* item = values[i];
        auto* row = new QTreeWidgetItem(QStringList(item->Caption));
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The check box holds a copy of the tick; clicking it leaves the item as it is until
        // BOKClick writes it back.
        row->setCheckState(0, item->Ticked ? Qt::Checked : Qt::Unchecked);
        rows.append(row);
        FItems.push_back(item);
    }
    List->addTopLevelItems(rows);
}

void TListMultifilterPickerWnd::FormShow()
{
    // The window is placed only when both coordinates are nonzero. They are set back to 0 below,
    // so a position serves one showing only.
    if (PopupX != 0 && PopupY != 0) {
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        const int x = std::max(PopupX, 0);
        const int y = std::max(PopupY, 0);
        // Past the desktop's right edge the picker's right edge meets the button's; past its
        // bottom the picker opens above the button. The window's left and top are its outer
        // corner's, and its outer size counts its frame.
        PlaceWhole([desktop, x, y, anchor = QSize(AnchorWidth, AnchorHeight)](const QSize& outer) {
            // On a desktop 1920 x 1080, take the point (1800, 1000) under a 16 x 16 button and an
            // outer size of 330 x 290. Since 1800 + 330 passes 1920, x becomes 1800 + 16 - 330 =
            // 1486, and the right edge lies at 1816, the button's own. Since 1000 + 290 passes
            // 1080, y becomes 1000 - (290 + 16) = 694, and the bottom edge lies at 984, the
            // button's top.
            QPoint corner(x, y);
            if (corner.x() + outer.width() > desktop.width())
                corner.rx() += anchor.width() - outer.width();
            if (corner.y() + outer.height() > desktop.height())
                corner.ry() -= outer.height() + anchor.height();
            return corner;
        });
    }
    PopupX = 0;
    PopupY = 0;
    List->setFocus();
}

void TListMultifilterPickerWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    FormResize();
}

// Each offset is the designed size minus the designed position. At the designed width of 322, BAll
// stands at x = 15; at 422 all four buttons have moved 100 to the right with their gaps unchanged.
// The list takes the full width and leaves 37 pixels below it for the buttons.
void TListMultifilterPickerWnd::FormResize()
{
    const int w = width();
    const int h = height();
    List->setGeometry(0, 0, w, h - (kPickerHeight - 220));
    const int top = h - (kPickerHeight - 226);
    BAll->setGeometry(w - (kPickerWidth - 15), top, 88, 25);
    BNone->setGeometry(w - (kPickerWidth - 109), top, 66, 25);
    BOK->setGeometry(w - (kPickerWidth - 181), top, 65, 25);
    BCancel->setGeometry(w - (kPickerWidth - 252), top, 65, 25);
    // The column stays narrower than the list by the width of a scroll bar, which leaves room for
    // a vertical one.
    List->setColumnWidth(0, List->ClientWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Clearing the selection emits itemSelectionChanged again and leads back here; the test for an
// empty selection ends that second call.
void TListMultifilterPickerWnd::ListSelectItem()
{
    // Only the check boxes count: no row stays highlighted.
    if (!List->selectedItems().isEmpty())
        List->clearSelection();
}

void TListMultifilterPickerWnd::SetAllChecks(bool checked)
{
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        List->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TListMultifilterPickerWnd::BAllClick()
{
    SetAllChecks(true);
}

void TListMultifilterPickerWnd::BNoneClick()
{
    SetAllChecks(false);
}

// Only the Ticked flags change here. The dictionary's split into ticked and unticked values is out
// of date until PickMultifilterValues calls Rebuild. The second loop bound keeps the index inside
// FItems.
void TListMultifilterPickerWnd::BOKClick()
{
    for (int i = 0; i < List->topLevelItemCount() && size_t(i) < FItems.size(); ++i)
        FItems[size_t(i)]->Ticked = List->topLevelItem(i)->checkState(0) == Qt::Checked;
    FItems.clear();
    SetModalResult(Vcl::mrOk);
}

// Nothing needs undoing, as the user's changes exist only in the rows.
void TListMultifilterPickerWnd::BCancelClick()
{
    FItems.clear();
    SetModalResult(Vcl::mrCancel);
}

TListMultifilterPickerWnd* ListMultifilterPickerWnd()
{
    return WindowMadeOnce<TListMultifilterPickerWnd>();
}

bool PickMultifilterValues(TMultifilterDict& values, QWidget& button)
{
    TListMultifilterPickerWnd* picker = ListMultifilterPickerWnd();
    picker->Fill(values);
    // The button's lower left corner in screen coordinates; together with the button's size it
    // lets FormShow work out where the button's right and top edges are.
    const QPoint below = button.mapToGlobal(QPoint(0, button.height()));
    picker->PopupX = below.x();
    picker->PopupY = below.y();
    picker->AnchorWidth = button.width();
    picker->AnchorHeight = button.height();
    const bool accepted = picker->ShowModal() == Vcl::mrOk;
    // This runs for every result, including a close by the window frame, where neither button
    // handler has emptied FItems. Otherwise the shared window would keep pointers into this
    // caller's dictionary.
    picker->List->clear();
    picker->FItems.clear();
    // Brings the dictionary's split in line with the flags BOKClick has written; callers need not
    // call Rebuild themselves.
    if (accepted)
        values.Rebuild();
    return accepted;
}
