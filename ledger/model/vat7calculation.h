#pragma once
// The filling of a VAT-7/VAT-7K declaration from the VAT records of the books: the period columns, then the
// net and VAT of every counted VAT line added, unrounded, into the boxes that the record's qualification and
// the line's rate call for. Clearing before and rounding after belong to the declaration, which runs its data
// object's own operations.
#include "foundation/datetime.h"

class TBasicObjectList;

namespace Qmdataspace {

class TVat7Boxes;

// Monthly when start and end lie in the same month (the years are not compared), else quarterly with the
// quarter of the start's month; the year is the start's.
void SetVat7Period(TVat7Boxes& boxes, TDateTime start, TDateTime end);

// The books are a list of loaded TBook trees (the caller's TBooksList); only its active items that are books
// are read. Nothing in the books changes.
void AddVat7BookAmounts(TVat7Boxes& boxes, TDateTime start, TDateTime end, const TBasicObjectList& books);

} // namespace Qmdataspace
