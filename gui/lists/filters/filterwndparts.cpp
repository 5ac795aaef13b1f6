#include "gui/lists/filters/filterwndparts.h"

#include "foundation/guiglossa.h"
#include "gui/lists/filters/multifilterglyphs.h"
#include "platform/os/clock.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QDate>
#include <QPixmap>
#include <QVBoxLayout>

namespace Filterwndparts {

Vcl::TLabel* NewDescription(Vcl::TForm* window, int width, int height)
{
    auto* label = new Vcl::TLabel(window);
    label->SetName(QStringLiteral("LDescription"));
    // A column alias longer than the label is cut rather than drawn over the controls.
    label->SetAutoSize(false);
    label->SetCaption(QStringLiteral("Opis filtra:"));
    label->setGeometry(0, 0, width, height);
    // The description takes the width the window is given where it is hosted.
    Vcl::SetAnchors(label, Vcl::akLeft | Vcl::akTop | Vcl::akRight);
    return label;
}

Vcl::TSpeedButton* NewCheckButton(Vcl::TForm* window, int left, int top, int size)
{
    auto* button = new Vcl::TSpeedButton(window);
    button->SetName(QStringLiteral("SBCheck"));
    button->setGeometry(left, top, size, size);
    button->setCheckable(true);
    button->setIcon(QIcon(QPixmap::fromImage(Multifilterglyphs::CheckGlyph())));
    Vcl::SetAnchors(button, Vcl::akTop | Vcl::akRight);
    return button;
}

Vcl::TSpeedButton* NewPeriodTypeButton(Vcl::TForm* window, int left, int top, int size)
{
    auto* button = new Vcl::TSpeedButton(window);
    button->SetName(QStringLiteral("SBPeriodType"));
    button->setGeometry(left, top, size, size);
    button->setCheckable(true);
    button->setIcon(QIcon(QPixmap::fromImage(Multifilterglyphs::PeriodTypeGlyph())));
    Vcl::SetAnchors(button, Vcl::akTop | Vcl::akRight);
    return button;
}

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void HostWindow(Vcl::TFrame& frame, QWidget* window, int width, int height, const QColor& colour)
{
    frame.resize(width, height);
    // In a row of filters the frame keeps its height and takes from two thirds to all of its
    // designed width; the window in it follows the frame's width.
    frame.setMinimumSize(width * 2 / 3, height);
    frame.setMaximumWidth(width);
    frame.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    frame.setFocusPolicy(Qt::TabFocus);
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, colour);
    frame.setPalette(palette);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window);
    window->show();
}

TDateTime Today()
{
    return QDateToDateTime(Platform::CurrentDate());
}

TDateTime MonthFirstDay(int year, int month)
{
    return QDateToDateTime(QDate(year, month, 1));
}

TDateTime MonthLastDay(int year, int month)
{
    const QDate first(year, month, 1);
    return QDateToDateTime(first.addDays(first.daysInMonth() - 1));
}

TDateTime QuarterFirstDay(int year, int quarter)
{
    return MonthFirstDay(year, 3 * quarter - 2);
}

TDateTime QuarterLastDay(int year, int quarter)
{
    return MonthLastDay(year, 3 * quarter);
}

int QuarterOfMonth(int month)
{
    return (month - 1) / 3 + 1;
}

QString MonthName(int month)
{
    return QDX_GetListItemW2("PERIODFILTERS", "Months", month);
}

QString QuarterName(int quarter)
{
    return QDX_GetListItemW2("PERIODFILTERS", "Quarters", quarter);
}

TDateTime AllLastDay()
{
    return EncodeDate(2100, 1, 1);
}

} // namespace Filterwndparts
