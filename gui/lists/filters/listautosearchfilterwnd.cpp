/*
 * Keeps a lower-cased copy of the edit box text in Value and reports changes through DoChange, so
 * that a list can be narrowed during typing. Typing arrives through EValueChange, while SetValue
 * fills the box from code and reports by itself. The flags set in the constructor make TListFilter
 * look for Value anywhere inside the row's text.
 */
#include "gui/lists/filters/listautosearchfilterwnd.h"

#include "gui/framework/formfonts.h"
#include "gui/lists/filters/listfilter.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QResizeEvent>

VCL_DEFINE_CLASS(TListAutoSearchFilterWnd, TListFilterBaseFrame::StaticClass())

TListAutoSearchFilterWnd::TListAutoSearchFilterWnd(Vcl::TComponent* owner, QWidget* parent)
    : TListFilterBaseFrame(owner, parent)
{
    PartialMatch = true;
    ExclusionTest = false;
    // Promises TListFilter that GetValue is already lower-case, so it skips folding it for each
    // row; every write to Value must therefore go through LowerText.
    ValueLowerCase = true;
    Formfonts::UseFormFont(*this, "Arial");
    SetClientSize(345, 30);
    LDescription = new Vcl::TLabel(this);
    LDescription->SetName(QStringLiteral("LDescription"));
    LDescription->SetCaption(QStringLiteral("Opis filtra:"));
    LDescription->move(0, 3);
    LDescription->adjustSize();
    EValue = new Vcl::TEdit(this);
    EValue->SetName(QStringLiteral("EValue"));
    EValue->setGeometry(127, 0, 218, 24);
    Formfonts::UseNavyArial(*EValue);
    connect(EValue, &QLineEdit::textChanged, this, [this] { EValueChange(); });
    Arrange();
}

bool TListAutoSearchFilterWnd::IsActive()
{
    return !Value.isEmpty() && Enabled;
}

void TListAutoSearchFilterWnd::SetActive(bool active)
{
    // Value is kept, so switching the filter on again brings back the same condition.
    Enabled = active;
}

int TListAutoSearchFilterWnd::GetValueCount()
{
    return 1;
}

QString TListAutoSearchFilterWnd::GetValue(int index)
{
    return index == 0 ? Value : QString();
}

int TListAutoSearchFilterWnd::GetSelectedCount()
{
    return 0;
}

QString TListAutoSearchFilterWnd::GetSelectedValue(int)
{
    return QString();
}

void TListAutoSearchFilterWnd::SetLocked(bool locked)
{
    Locked = locked;
    EValue->setEnabled(!locked);
    LDescription->setEnabled(!locked);
}

QString TListAutoSearchFilterWnd::GetDescription()
{
    return LDescription->Caption();
}

void TListAutoSearchFilterWnd::SetDescription(const QString& description)
{
    LDescription->SetCaption(description);
    LDescription->adjustSize();
    Arrange();
}

void TListAutoSearchFilterWnd::LoadValues(TSelectResult*, int)
{
}

void TListAutoSearchFilterWnd::SetValue(const QString& value)
{
    // setText emits textChanged before it returns; without the flag EValueChange would report the
    // same change a second time.
    Updating = true;
    EValue->setText(value);
    Updating = false;
    TListFilter::LowerText(value, Value);
    DoChange();
}

void TListAutoSearchFilterWnd::ClearValue()
{
}

void TListAutoSearchFilterWnd::Arrange()
{
    // The gap is a whole number of pixels: 960 / 96 = 10 at 96 pixels per inch.
    const int left = LDescription->width() + 960 / Vcl::ScreenPixelsPerInch();
    EValue->setGeometry(left, EValue->y(), width() - left, EValue->height());
}

void TListAutoSearchFilterWnd::EValueChange()
{
    if (Updating)
        return;
    TListFilter::LowerText(EValue->text(), Value);
    DoChange();
}

void TListAutoSearchFilterWnd::resizeEvent(QResizeEvent* event)
{
    TListFilterBaseFrame::resizeEvent(event);
    Arrange();
}
