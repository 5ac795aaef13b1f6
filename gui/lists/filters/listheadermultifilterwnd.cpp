/*
 * Filters a column by many values from a small button in its header. Values keeps the ticked and
 * unticked values, and the row test reads them through the count, value and set methods. Loading,
 * ticking and restoring change Values, then call Rebuild and then UpdateGlyph, which picks the
 * button's picture from the unticked count. Only SetValue and an accepted pick go on to DoChange.
 */
#include "gui/lists/filters/listheadermultifilterwnd.h"

#include "gui/lists/filters/listmultifilterpickerwnd.h"
#include "gui/lists/filters/multifilterglyphs.h"
#include "platform/vcl/imagelist.h"
#include "platform/vcl/stdctrls.h"

#include <QPainter>
#include <QPixmap>

VCL_DEFINE_CLASS(TListHeaderMultifilterWnd, TListFilterBaseFrame::StaticClass())

TListHeaderMultifilterWnd::TListHeaderMultifilterWnd(Vcl::TComponent* owner, QWidget* parent)
    : TListFilterBaseFrame(owner, parent)
{
    MultiValue = true;
    SetClientSize(16, 16);
    setFixedSize(16, 16);
    SpeedButton = new Vcl::TSpeedButton(this);
    SpeedButton->SetName(QStringLiteral("SpeedButton"));
    SpeedButton->setGeometry(0, 0, 16, 16);
    SpeedButton->setIconSize(QSize(9, 9));
    ImageList = new Vcl::TImageList(this, 9, 9);
    ImageList->SetName(QStringLiteral("ImageList"));
    // The order matters: UpdateGlyph draws image 0 when nothing is unticked and image 1 otherwise.
    // Both must be in the list before its first call below.
    ImageList->Add(Multifilterglyphs::HeaderImage(0));
    ImageList->Add(Multifilterglyphs::HeaderImage(1));
    connect(SpeedButton, &QToolButton::clicked, this, [this] { SpeedButtonClick(); });
    UpdateGlyph();
}

bool TListHeaderMultifilterWnd::IsActive()
{
    // The state follows from the ticks: one unticked value turns the filter on, none turns it off.
    // SetActive therefore has nothing to store.
    return Values.GetUntickedCount() != 0;
}

void TListHeaderMultifilterWnd::SetActive(bool)
{
}

int TListHeaderMultifilterWnd::GetValueCount()
{
    return int(Values.GetTickedCount());
}

QString TListHeaderMultifilterWnd::GetValue(int index)
{
    // With 3 ticked values, indexes 0 to 2 give a value, while -1 and 3 give an empty text.
    return index >= 0 && unsigned(index) < Values.GetTickedCount() ? Values.GetTickedValue(unsigned(index))->Value
                                                                     : QString();
}

int TListHeaderMultifilterWnd::GetSelectedCount()
{
    return int(Values.GetUntickedCount());
}

QString TListHeaderMultifilterWnd::GetSelectedValue(int index)
{
    return index >= 0 && unsigned(index) < Values.GetUntickedCount()
               ? Values.GetUntickedValue(unsigned(index))->Value
               : QString();
}

const QSet<QString>* TListHeaderMultifilterWnd::GetLowerValueSet(bool selected)
{
    // The set belongs to Values and the caller must not delete it.
    return &Values.LowerValues(selected);
}

void TListHeaderMultifilterWnd::SetLocked(bool)
{
}

QString TListHeaderMultifilterWnd::GetDescription()
{
    return Description;
}

void TListHeaderMultifilterWnd::SetDescription(const QString& description)
{
    Description = description;
}

void TListHeaderMultifilterWnd::LoadValues(TSelectResult* result, int column)
{
    QStringList values;
    GetColumnValues(result, column, values);
    SetItems(values);
}

void TListHeaderMultifilterWnd::SetValue(const QString& value)
{
    // Earlier ticks are not cleared here; ClearValue does that. DoChange comes last, so that its
    // handler finds the rebuilt values.
    Values.TickValue(value);
    Values.Rebuild();
    UpdateGlyph();
    DoChange();
}

void TListHeaderMultifilterWnd::ClearValue()
{
    Values.UntickAll();
    Values.Rebuild();
    UpdateGlyph();
}

void TListHeaderMultifilterWnd::SetItems(const QStringList& values)
{
    Values.LoadItems(values, true);
    Values.Rebuild();
    UpdateGlyph();
}

void TListHeaderMultifilterWnd::TakeItems(QStringList& values)
{
    Values.TakeItems(values, true);
    Values.Rebuild();
    UpdateGlyph();
}

void TListHeaderMultifilterWnd::UpdateGlyph()
{
    // Every load of the list comes here for each column: the picture is drawn only when it
    // changes.
    const int image = Values.GetUntickedCount() != 0 ? 1 : 0;
    if (image == FGlyphImage)
        return;
    FGlyphImage = image;
    QPixmap glyph(9, 9);
    // A new pixmap has undefined contents, so it is cleared before the image is drawn over it.
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    ImageList->Draw(painter, 0, 0, image);
    // Painting must be finished before the pixmap is copied into the icon.
    painter.end();
    SpeedButton->setIcon(QIcon(glyph));
}

void TListHeaderMultifilterWnd::ApplyState(const QStringList& values, int rows, bool positive)
{
    // A negative row count is no saved state: it would read as a huge unsigned count.
    if (rows < 0)
        return;
    // Unlike SetValue, this does not call DoChange, so a caller that restores a state has to see
    // to the rows itself.
    Values.ApplyState(values, unsigned(rows), positive, true);
    Values.Rebuild();
    UpdateGlyph();
}

void TListHeaderMultifilterWnd::SpeedButtonClick()
{
    // The picker works on Values itself; when it returns false, neither the picture nor the rows
    // are refreshed.
    if (!PickMultifilterValues(Values, *SpeedButton))
        return;
    UpdateGlyph();
    DoChange();
}
