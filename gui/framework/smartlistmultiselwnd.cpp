/*
 * Shows the entries of a column's dictionary as a multi-select list and edits one integer whose
 * bits are those entries' ids. DoShow rebuilds the lines from the column and row that the base
 * dialog supplies, and BOKClick reads the selection back into the row's value. Both walk the list
 * and the dictionary by the same index, so the lines must keep the dictionary's order.
 */
#include "gui/framework/smartlistmultiselwnd.h"

#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/listbox.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSmartListMultiSelWnd, TSmartListEditDialog::StaticClass())

TSmartListMultiSelWnd::TSmartListMultiSelWnd(Vcl::TComponent* owner, QWidget* parent)
    : TSmartListEditDialog(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsSizeToolWin);
    SetClientSize(212, 219);
    auto* layout = new QVBoxLayout(this);
    ListBox = new Vcl::TListBox(this, this);
    ListBox->SetName(QStringLiteral("ListBox"));
    ListBox->SetMultiSelect(true);
    layout->addWidget(ListBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BOK = new Vcl::TButton(this, this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    buttons->addWidget(BOK);
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    SetCancelButton(BCancel);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TSmartListMultiSelWnd::DoShow()
{
    if (!Column() || !Item())
        return;
    SetCaption(Column()->Caption());
    ListBox->clear();
    const TSmartListDictionary& dictionary = Column()->Dictionary();
    const int stored = Item()->Values(Column()->Index()).AsInt();
    for (int i = 0; i < dictionary.Count(); ++i) {
        auto* line = new QListWidgetItem(dictionary.GetCaptions(i), ListBox);
        // With a stored value of 5, entries with ids 1 and 4 are selected and the one with id 2 is
        // not.
        line->setSelected((stored & dictionary.GetIds(i)) > 0);
    }
}

void TSmartListMultiSelWnd::BOKClick()
{
    // Every column owns a dictionary, an empty one too: with no entries the value becomes 0.
    if (Column() && Item()) {
        const int index = Column()->Index();
        const TSmartListDictionary& dictionary = Column()->Dictionary();
        int value = 0;
        Item()->SetValues(index, TSmartListValue(0));
        for (int i = 0; i < ListBox->count() && i < dictionary.Count(); ++i) {
            if (!ListBox->item(i)->isSelected())
                continue;
            // The sum matches the bit set only while each id is a separate bit: 1 and 4 give 5.
            // The row receives every partial sum, so its value is already complete when the loop
            // ends.
            value += dictionary.GetIds(i);
            Item()->SetValues(index, TSmartListValue(value));
        }
    }
    SetModalResult(Vcl::mrOk);
}
