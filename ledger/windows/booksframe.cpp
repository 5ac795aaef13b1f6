#include "ledger/windows/booksframe.h"

#include "datacore/basicobjectlist.h"
#include "foundation/guiglossa.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/book.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "platform/vcl/stdctrls.h"

#include <QScopedValueRollback>

VCL_DEFINE_CLASS(TBooksFrame, TObjectsCheckFrame::StaticClass())

namespace {

Qmdataspace::TBook* BooksFrameBookOf(const TSmartListItem* item)
{
    return item ? dynamic_cast<Qmdataspace::TBook*>(static_cast<TBasicDataObject*>(item->Data())) : nullptr;
}

} // namespace

TBooksFrame::TBooksFrame(Vcl::TComponent* owner, QWidget* parent) : TObjectsCheckFrame(owner, parent)
{
    SetName(QStringLiteral("BooksFrame"));
    for (QWidget* button : std::initializer_list<QWidget*>{SBPick, BUp, BDown, BDelete, BAdd})
        button->hide();
    ListFillsFrame = true;
    PlaceCheckControls();
}

void TBooksFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    columns->Clear();
    TSmartListColumn* check = columns->Add();
    check->SetDataType(dtCheck);
    TSmartListColumn* company = columns->Add();
    company->SetCaption(QDX_LngStrW("BOOKSFRAME", "ColCompany"));
    company->SetEditable(false);
    TSmartListColumn* year = columns->Add();
    year->SetCaption(QDX_LngStrW("BOOKSFRAME", "ColYear"));
    year->SetEditable(false);
    year->SetAlignment(taCenter);
    SetColumnWidths({0.1, 0.6, 0.3});
}

void TBooksFrame::ObjectToRow(TSmartListItem* item)
{
    const Qmdataspace::TBook* book = BooksFrameBookOf(item);
    if (!book)
        return;
    item->SetValues(1, book->GetCompany() ? book->GetCompany()->GetDisplayName() : QString());
    item->SetValues(2, QString::number(book->Year.GetValue()));
}

bool TBooksFrame::RowToObject(TSmartListItem*, bool)
{
    return true;
}

void TBooksFrame::SetObjectList(TBasicObjectList* list)
{
    if (!list || dynamic_cast<Qmdataspace::TBooksList*>(list))
        TObjectsCheckFrame::SetObjectList(list);
}

bool TBooksFrame::ShowObject(TBasicDataObject* object)
{
    const auto* book = dynamic_cast<Qmdataspace::TBook*>(object);
    if (!book)
        return false;
    return !VatBooksOnly || book->VatTaxable.GetValue();
}

void TBooksFrame::CheckRowsWhere(const std::function<bool(TBasicDataObject*)>& test)
{
    {
        QScopedValueRollback<bool> updating(Updating, true);
        TSmartListItem* first = nullptr;
        for (int i = 0; i < ListView->Items()->Count(); ++i) {
            TSmartListItem* item = ListView->Items()->Items(i);
            Qmdataspace::TBook* book = BooksFrameBookOf(item);
            if (!book)
                continue;
            const bool checked = test(book);
            item->SetChecked(checked);
            if (checked && !first)
                first = item;
        }
        if (first)
            first->ScrollIntoView();
    }
    UpdateButtons();
}

void TBooksFrame::CheckBooksOfYear(int year)
{
    CheckRowsWhere([year](TBasicDataObject* object) {
        return static_cast<Qmdataspace::TBook*>(object)->Year.GetValue() == year;
    });
}

void TBooksFrame::CheckBook(unsigned bookId)
{
    CheckRowsWhere([bookId](TBasicDataObject* object) { return object->GetId() == bookId; });
}
