/*
 * Builds the controls that filter windows have in common, fits a window into its host frame, and
 * turns months and quarters into first and last days. Each New function makes the window the owner
 * of the control and returns it, leaving signals to the caller. AddToRow reads the size and child
 * positions that HostWindow sets, so it belongs after it. The quarter functions only convert to
 * month numbers and leave the dates to the month functions.
 */
#include "gui/lists/filters/filterwndparts.h"

#include "foundation/guiglossa.h"
#include "gui/framework/formfonts.h"
#include "gui/lists/filters/multifilterglyphs.h"
#include "platform/os/clock.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QBoxLayout>
#include <QDate>
#include <QPixmap>

namespace Filterwndparts {

Vcl::TLabel* NewDescription(Vcl::TForm* window, int width, int height)
{
    auto* label = new Vcl::TLabel(window);
    label->SetName(QStringLiteral("LDescription"));
    // A column alias longer than the label is cut rather than drawn over the controls.
    label->SetAutoSize(false);
    label->SetCaption(QStringLiteral("Opis filtra:"));
    label->setGeometry(0, 0, width, height);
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
    // Its own font, not the window's.
    Formfonts::UseFormFont(*button, "Tahoma");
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
    // A Qt child widget normally lets its parent's background show through; without this the
    // colour set below would not be painted.
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, colour);
    frame.setPalette(palette);
    // The window fills the frame, whatever size its owner gives the frame.
    window->setGeometry(frame.rect());
    Vcl::SetAnchors(window, Vcl::akLeft | Vcl::akTop | Vcl::akRight | Vcl::akBottom);
    window->show();
}

void AddToRow(QBoxLayout& row, Vcl::TFrame& frame)
{
    // The window fills the frame; its controls keep their places, the last may stand beyond it.
    int width = frame.width();
    // QRect::right() is the last column inside the rectangle, hence the + 1: a window at x 0 whose
    // controls end at column 344 needs 345 pixels. Starting from the frame's own width means the
    // frame can grow here but not shrink.
    for (QWidget* window : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        width = std::max(width, window->x() + window->childrenRect().right() + 1);
    frame.setFixedSize(width, frame.height());
    row.addWidget(&frame);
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
    // Taking the length from the calendar covers leap years: February 2024 has 29 days, so 28 are
    // added to the 1st.
    return QDateToDateTime(first.addDays(first.daysInMonth() - 1));
}

TDateTime QuarterFirstDay(int year, int quarter)
{
    // Quarter 2 gives 3 * 2 - 2 = 4, April; its last month is 3 * 2 = 6, June.
    return MonthFirstDay(year, 3 * quarter - 2);
}

TDateTime QuarterLastDay(int year, int quarter)
{
    return MonthLastDay(year, 3 * quarter);
}

int QuarterOfMonth(int month)
{
    // Integer division groups the months in threes: 4, 5 and 6 give 3 / 3, 4 / 3 and 5 / 3, each
    // 1, so quarter 2.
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
