/*
 * Shows the VAT lines of a book entry as rows of text and fills new lines from the entry. Both
 * buttons first let the host update the entry, then set FAsInBook and call AddObject;
 * InitNewObject reads that mode together with the entry's qualification and amount and the default
 * rate from the settings. ObjectToRow and RowToObject carry values between a line and its row.
 * FVatItems is the base's list under its exact type, and SetObjectList keeps the two the same.
 */
#include "vat/entry/vatitemsframe.h"

#include "datacore/basicobjectlist.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/vatcalc.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/taxscale.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TVatItemsFrame, TObjectsFrame::StaticClass())

using Qmdataspace::TVatItem;

namespace {

// These indexes must follow the order in which CreateColumns adds the columns; the actions column
// comes after them as the fifth.
constexpr int kVatItemsNetColumn = 0;
constexpr int kVatItemsRateColumn = 1;
constexpr int kVatItemsVatColumn = 2;
constexpr int kVatItemsGrossColumn = 3;

QString VatItemsAmountText(Currency value)
{
    return CurrToDisplayStr(value, 2, true, false);
}

// What the user typed, leniently: unreadable text is 0; rounded to whole grosze.
Currency VatItemsCellAmount(const TSmartListItem* item, int column)
{
    // For example, "1 234,567" becomes 1234.57 under Polish settings.
    return RoundMoney(TextToCurr(item->Values(column).AsString()), 2);
}

TVatItem* VatItemOfRow(const TSmartListItem* item)
{
    // The cast down to a VAT line is unchecked, so rows must hold nothing else. No row, or a row
    // whose data was cleared, gives null, which the callers test for.
    return item ? static_cast<TVatItem*>(static_cast<TBasicDataObject*>(item->Data())) : nullptr;
}

} // namespace

TVatItemsFrame::TVatItemsFrame(Vcl::TComponent* owner, QWidget* parent) : TObjectsFrame(owner, parent)
{
    SetName(QStringLiteral("VatItemsFrame"));
    SBPick->hide();
    BAsInBook = new Vcl::TButton(this, this);
    BAsInBook->SetName(QStringLiteral("BAsInBook"));
    BAsInBook->SetCaption(QDX_LngStrW("VATITEMSFRAME", "BAsInBook"));
    BAsInBook->setFont(BAdd->font());
    BAsInBook->setGeometry(BAdd->x() + BAdd->width() + 6, BAdd->y(), 154, 27);
    Vcl::SetAnchors(BAsInBook, Vcl::akLeft | Vcl::akBottom);
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = true;
    ListView->DeleteConfirmation = false;
    // "Dodaj" of this frame chooses its rate itself: the base's handler is replaced.
    QObject::disconnect(BAdd, &QPushButton::clicked, this, nullptr);
    // Must come after the disconnect, which drops all connections of this signal to the frame and
    // would take this one too.
    connect(BAdd, &QPushButton::clicked, this, [this] { BAddClick(); });
    connect(BAsInBook, &QPushButton::clicked, this, [this] { BAsInBookClick(); });
}

void TVatItemsFrame::resizeEvent(QResizeEvent* event)
{
    // The base goes first, so that the second button is placed beside "Dodaj" as it stands after
    // the resize.
    TObjectsFrame::resizeEvent(event);
    BAsInBook->move(BAdd->x() + BAdd->width() + 6, BAdd->y());
    // The shares add up to 1 and repeat those in CreateColumns; change both places together.
    SetColumnWidths({0.25, 0.15, 0.25, 0.25, 0.1});
}

void TVatItemsFrame::SetEnabled(bool enabled)
{
    TObjectsFrame::SetEnabled(enabled);
    BAsInBook->setEnabled(enabled);
    BAdd->setEnabled(enabled);
}

void TVatItemsFrame::ObjectToRow(TSmartListItem* item)
{
    const TVatItem* line = VatItemOfRow(item);
    if (!line)
        return;
    item->SetValues(kVatItemsNetColumn, VatItemsAmountText(line->Net.GetValue()));
    item->SetValues(kVatItemsVatColumn, VatItemsAmountText(line->Vat.GetValue()));
    // Negative rates are codes with texts of their own, such as "zw." for -1, so the rate is not
    // formatted as a number here.
    item->SetValues(kVatItemsRateColumn, VatRateToStr(line->Rate.GetValue(), true, false));
    item->SetValues(kVatItemsGrossColumn, VatItemsAmountText(line->Gross.GetValue()));
}

// The check flag is ignored and the answer is true in either case: an unreadable amount is stored
// as 0, not refused. The four cells are read independently, so the gross need not equal net plus
// VAT.
bool TVatItemsFrame::RowToObject(TSmartListItem* item, bool)
{
    TVatItem* line = VatItemOfRow(item);
    if (!line)
        return true;
    line->Net.SetValue(VatItemsCellAmount(item, kVatItemsNetColumn));
    line->Vat.SetValue(VatItemsCellAmount(item, kVatItemsVatColumn));
    line->Gross.SetValue(VatItemsCellAmount(item, kVatItemsGrossColumn));
    line->Rate.SetValue(StrToVatRate(item->Values(kVatItemsRateColumn).AsString()));
    return true;
}

void TVatItemsFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    // Without this a second call would add the five columns once more.
    columns->Clear();
    const struct {
        const char* Key;
        TSmartListAlignment Alignment;
    } shapes[] = {{"ColumnNet", taRightJustify},
                  {"ColumnRate", taCenter},
                  {"ColumnVat", taRightJustify},
                  {"ColumnGross", taRightJustify}};
    for (const auto& shape : shapes) {
        TSmartListColumn* column = columns->Add();
        column->SetCaption(QDX_LngStrW("VATITEMSFRAME", shape.Key));
        // The cells hold formatted text and not numbers; RowToObject turns it back into values.
        column->SetDataType(dtStr);
        column->SetEditable(true);
        column->SetAlignment(shape.Alignment);
    }
    TSmartListColumn* actions = columns->Add();
    actions->SetDataType(dtActions);
    actions->SetAlignment(taCenter);
    SetColumnWidths({0.25, 0.15, 0.25, 0.25, 0.1});
}

void TVatItemsFrame::SetObjectList(TBasicObjectList* list)
{
    // A refused list leaves the former list and its rows as they are. Null passes and clears both
    // the typed pointer and the base's list.
    if (list && !dynamic_cast<Qmdataspace::TVatItemsList*>(list))
        return;
    FVatItems = static_cast<Qmdataspace::TVatItemsList*>(list);
    TObjectsFrame::SetObjectList(list);
}

bool TVatItemsFrame::InitNewObject(TBasicDataObject* object)
{
    auto* line = dynamic_cast<TVatItem*>(object);
    // An object of another type is left untouched and still accepted.
    if (!line)
        return true;
    // The list leads back to its entry. Without a list or an entry the qualification counts as 0
    // and the amount as zero.
    const Qmdataspace::TBookItem* entry = FVatItems ? FVatItems->GetBookItem() : nullptr;
    const Qmdataspace::TVatRecord* record = entry ? entry->GetVatRecord() : nullptr;
    const unsigned qualification = record ? record->Qualification.GetValue() : 0;
    const double defaultRate = Settings()->BookItemVatRate();
    const Currency amount = entry ? entry->Amount.GetValue() : Currency();
    line->Net.SetValue(Currency());
    line->Vat.SetValue(Currency());
    line->Gross.SetValue(Currency());
    line->Rate.SetValue(23);
    const bool inputVat = Qmdataspace::IsInputVatQualification(qualification);
    if (FAsInBook) {
        line->Net.SetValue(amount);
        if (inputVat) {
            // The entry's amount is the net and the VAT goes on top: 50.00 at 8 gives 4.00 VAT and
            // 54.00 gross. A code such as -1 for exempt gives no VAT.
            line->Rate.SetValue(defaultRate);
            line->Vat.SetValue(ExactVatFromNet(amount, defaultRate));
            line->Gross.SetValue(amount + line->Vat.GetValue());
            return true;
        }
        // No VAT is added for these qualifications, so the gross equals the net.
        line->Gross.SetValue(amount);
    }
    // Reached by added lines and by book lines without input VAT. Qualification 2048 depends on
    // the mode: the rate is undefined for a line made from the entry, but 0 for an added one.
    if (inputVat)
        line->Rate.SetValue(defaultRate);
    else if (qualification == 2)
        line->Rate.SetValue(VatRateNotApplicable);
    else if (qualification == 128 || (FAsInBook && qualification == 2048))
        line->Rate.SetValue(VatRateUndefined);
    else
        line->Rate.SetValue(0);
    return true;
}

void TVatItemsFrame::Rebuild()
{
    TObjectsFrame::Rebuild();
    // The field has no setter, so a change to it shows at the next Rebuild.
    BAsInBook->setVisible(AsInBookVisible);
}

void TVatItemsFrame::BAddClick()
{
    if (OnBeforeAdd)
        OnBeforeAdd(this);
    // Set before AddObject, because InitNewObject reads it while the new line is being filled.
    FAsInBook = false;
    AddObject();
}

void TVatItemsFrame::BAsInBookClick()
{
    if (OnBeforeAdd)
        OnBeforeAdd(this);
    // The rows let go of their lines before lines never stored are freed.
    for (int i = 0; i < ListView->Items()->Count(); ++i)
        ListView->Items()->Items(i)->SetData(nullptr);
    if (ObjectList)
        ObjectList->MarkAllDeleted();
    // Brings the rows in line with the list after the marking, so the line added next is the only
    // one shown.
    Rebuild();
    FAsInBook = true;
    AddObject();
}
