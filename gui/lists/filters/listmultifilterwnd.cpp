/*
 * Keeps the ticks of a column's values in the dictionary Values and reports them to the list
 * window. Whatever changes the ticks follows one order: change the flags, call Rebuild, refresh
 * the text box, and then notify if the change should be reported. SetValue and an accepted picker
 * notify, while SetItems and ClearValue stay quiet. For the picker, the Rebuild step is done
 * inside PickMultifilterValues.
 */
#include "gui/lists/filters/listmultifilterwnd.h"

#include "gui/framework/formfonts.h"
#include "gui/lists/filters/listmultifilterpickerwnd.h"
#include "gui/lists/filters/multifilterglyphs.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/stdctrls.h"

#include <QPixmap>
#include <QResizeEvent>

VCL_DEFINE_CLASS(TListMultifilterWnd, TListFilterBaseFrame::StaticClass())

TListMultifilterWnd::TListMultifilterWnd(Vcl::TComponent* owner, QWidget* parent)
    : TListFilterBaseFrame(owner, parent)
{
    MultiValue = true;
    Formfonts::UseFormFont(*this, "Arial");
    SetClientSize(328, 51);

    LDescription = new Vcl::TLabel(this);
    LDescription->SetName(QStringLiteral("LDescription"));
    LDescription->SetAutoSize(false);
    LDescription->SetCaption(QStringLiteral("Opis filtra:"));
    LDescription->setGeometry(0, 0, 265, 17);
    EValues = new Vcl::TEdit(this);
    EValues->SetName(QStringLiteral("EValues"));
    EValues->setGeometry(0, 19, 271, 24);
    EValues->setReadOnly(true);
    Formfonts::UseNavyArial(*EValues);
    QPalette palette = EValues->palette();
    // The read-only box is given the button colour as its background, which sets it apart from an
    // edit box one can type in.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    EValues->setPalette(palette);
    SBSelect = new Vcl::TSpeedButton(this);
    SBSelect->SetName(QStringLiteral("SBSelect"));
    SBSelect->setGeometry(273, 19, 27, 27);
    SBSelect->setIcon(QIcon(QPixmap::fromImage(Multifilterglyphs::PickerGlyph())));
    SBCheck = new Vcl::TSpeedButton(this);
    SBCheck->SetName(QStringLiteral("SBCheck"));
    SBCheck->setGeometry(300, 19, 27, 27);
    SBCheck->setCheckable(true);
    SBCheck->setIcon(QIcon(QPixmap::fromImage(Multifilterglyphs::CheckGlyph())));
    Vcl::SetAnchors(EValues, Vcl::akLeft | Vcl::akTop | Vcl::akRight);

    // Qt does not emit clicked for setChecked, so SetActive changes the button without calling
    // DoChange.
    connect(SBCheck, &QToolButton::clicked, this, [this] { SBCheckClick(); });
    connect(SBSelect, &QToolButton::clicked, this, [this] { SBSelectClick(); });
}

bool TListMultifilterWnd::IsActive()
{
    return SBCheck->isChecked();
}

void TListMultifilterWnd::SetActive(bool active)
{
    SBCheck->setChecked(active);
}

// The values proper are the ticked ones, while the "selected" methods below give the unticked
// ones. With A, B and C in the dictionary and only B ticked, this returns 1 and GetSelectedCount
// returns 2.
int TListMultifilterWnd::GetValueCount()
{
    return int(Values.GetTickedCount());
}

// An index outside the ticked values gives a null string. The sign is tested first, because a
// negative index cast to unsigned would become a huge number.
QString TListMultifilterWnd::GetValue(int index)
{
    return index >= 0 && unsigned(index) < Values.GetTickedCount() ? Values.GetTickedValue(unsigned(index))->Value
                                                                     : QString();
}

int TListMultifilterWnd::GetSelectedCount()
{
    return int(Values.GetUntickedCount());
}

QString TListMultifilterWnd::GetSelectedValue(int index)
{
    return index >= 0 && unsigned(index) < Values.GetUntickedCount()
               ? Values.GetUntickedValue(unsigned(index))->Value
               : QString();
}

// As with the counts, the flag picks a side of the dictionary's split. The caller receives only a
// pointer and does not own the set.
const QSet<QString>* TListMultifilterWnd::GetLowerValueSet(bool selected)
{
    return &Values.LowerValues(selected);
}

void TListMultifilterWnd::SetLocked(bool locked)
{
    Locked = locked;
    // The casts give the braced list one common element type, without which the loop would not
    // compile.
    for (QWidget* control : {static_cast<QWidget*>(LDescription), static_cast<QWidget*>(EValues),
                             static_cast<QWidget*>(SBSelect), static_cast<QWidget*>(SBCheck)})
        control->setEnabled(!locked);
}

QString TListMultifilterWnd::GetDescription()
{
    return LDescription->Caption();
}

void TListMultifilterWnd::SetDescription(const QString& description)
{
    LDescription->SetCaption(description);
}

void TListMultifilterWnd::LoadValues(TSelectResult* result, int column)
{
    QStringList values;
    GetColumnValues(result, column, values);
    SetItems(values);
}

// Notifies whether or not the filter is switched on, so the receiver has to ask IsActive if that
// matters to it.
void TListMultifilterWnd::SetValue(const QString& value)
{
    Values.TickValue(value);
    Values.Rebuild();
    UpdateValuesText();
    DoChange();
}

// Leaves the on/off button alone: a filter that is on stays on with no value ticked.
void TListMultifilterWnd::ClearValue()
{
    Values.UntickAll();
    Values.Rebuild();
    UpdateValuesText();
}

// Replaces the dictionary's contents without calling DoChange, so loading a column does not by
// itself report a change.
void TListMultifilterWnd::SetItems(const QStringList& values)
{
    Values.LoadItems(values, false);
    Values.Rebuild();
    UpdateValuesText();
}

// The dots follow even when just one value is ticked: a lone "Anna" is shown as "Anna ...".
void TListMultifilterWnd::UpdateValuesText()
{
    TMultifilterDictItem* first = Values.FirstTicked();
    EValues->setText(first ? first->Caption + QStringLiteral(" ...") : QString());
}

void TListMultifilterWnd::SBCheckClick()
{
    DoChange();
}

// When the picker closes without OK the ticks are unchanged, so neither the text nor the list
// window needs telling.
void TListMultifilterWnd::SBSelectClick()
{
    if (!PickMultifilterValues(Values, *SBSelect))
        return;
    UpdateValuesText();
    DoChange();
}

void TListMultifilterWnd::resizeEvent(QResizeEvent* event)
{
    TListFilterBaseFrame::resizeEvent(event);
    FormResize();
}

// The box starts at x = 0 and ends just short of the picker button: with SBSelect at 273 it
// becomes 272 wide.
void TListMultifilterWnd::FormResize()
{
    EValues->resize(SBSelect->x() - 1, EValues->height());
}
