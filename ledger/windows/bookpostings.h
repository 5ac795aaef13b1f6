#pragma once
// The entries frame's postings of the open month from other records of the company: the
// month's depreciation of the fixed assets, and the payroll's salaries (in total or one entry
// per employee) or the employer's contributions. Each asks its booking dialog first and adds
// nothing when it is cancelled; on "Zaksięguj" it adds the entries to the month in memory
// (the book window stores them) and, when asked, inserts an internal receipt per entry at
// once, numbered by the type-1 template and already booked.
class TBookItemsFrame;

// "Amortyzacja...": one entry of the month's depreciation in "13. Inne wydatki"; the assets'
// month is marked booked and the record stored.
void PostMonthDepreciation(TBookItemsFrame& frame);
// "Płace...": the salaries in "12. Wynagrodzenia" (in total, or per employee with a non-zero
// total), or the employer's contributions in "13. Inne wydatki"; the payroll is not changed.
void PostMonthPayroll(TBookItemsFrame& frame);
