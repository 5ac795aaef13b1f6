#pragma once
// Captions of two enumerations of the ledger model from the [DBALIASES] texts: the book
// account of an entry and a VAT qualification bit. The application shell shows them in its
// lists; the store's entry-template query writes them into its cells.
#include <QString>

// Accounts 1 to 6 and 9; the empty text for any other number.
QString GetBookAccountCaption(int account);
// One of the twelve single bits 1 to 2048; the empty text for anything else, a combination
// of bits and 0 included.
QString GetVatQualificationCaption(int qualification);
