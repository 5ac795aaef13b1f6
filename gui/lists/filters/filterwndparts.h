#pragma once
// What the single-value and period filter windows share: their description label, the on/off
// button, the host frame that fills itself with a window, and the calendar of the periods they
// offer (months and quarters, today from the program's clock).
#include "foundation/datetime.h"

#include <QColor>
#include <QString>

#include <initializer_list>

class QBoxLayout;
class QWidget;

namespace Vcl {
class TForm;
class TFrame;
class TLabel;
class TSpeedButton;
} // namespace Vcl

namespace Filterwndparts {

// The description label at the top left ("Opis filtra:" until the list names its column), in
// its place; a window whose label takes its width anchors it.
Vcl::TLabel* NewDescription(Vcl::TForm* window, int width, int height);
// The on/off button: a checkable button anchored top right, down while the filter is active.
Vcl::TSpeedButton* NewCheckButton(Vcl::TForm* window, int left, int top, int size);
// The months/quarters button of the period windows.
Vcl::TSpeedButton* NewPeriodTypeButton(Vcl::TForm* window, int left, int top, int size);
void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled);
// A host frame: its size in the form and its colour; the window fills it and is shown. Whether
// the frame is a stop of Tab is the frame's own.
void HostWindow(Vcl::TFrame& frame, QWidget* window, int width, int height, const QColor& colour);
// Puts a host frame at the end of a row of filters: the row keeps the frame at its size, wide
// enough for every control of its window where they stand.
void AddToRow(QBoxLayout& row, Vcl::TFrame& frame);

// Today from the program's clock, at midnight.
TDateTime Today();
TDateTime MonthFirstDay(int year, int month);
TDateTime MonthLastDay(int year, int month);
// Quarter 1 is January to March ... 4 October to December.
TDateTime QuarterFirstDay(int year, int quarter);
TDateTime QuarterLastDay(int year, int quarter);
int QuarterOfMonth(int month);
// Item 0 "Wszystkie", then the month names (Months) or "I kwartał" ... (Quarters).
QString MonthName(int month);
QString QuarterName(int quarter);
// The first day of "Wszystkie" in the month lists: day 1, 1899-12-31.
constexpr double kAllFirstDay = 1.0;
// The last day of every "Wszystkie": 2100-01-01.
TDateTime AllLastDay();

} // namespace Filterwndparts
