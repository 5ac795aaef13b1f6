#pragma once
// The parameters of one JPK_PKPIR run, filled by the workflow and read by BuildJpkPkpir and the
// book's part of the file. The texts arrive trimmed or filtered by the workflow.
#include "foundation/datetime.h"

#include <QString>

namespace JpkPkpir_v2_0 {
class TJpkPkpir;
}

namespace Qmdataspace {

class TBook;

struct TJpkPkpirParams {
    TBook* Book = nullptr; // the one book, loaded in full; not owned
    TDateTime DateFrom;    // first day of the range, no time part
    TDateTime DateTo;      // last day of the range, no time part
    QString TaxOfficeCode; // four digits
    QString FullName;
    QString Nip;
    QString Regon;
    QString Voivodship;
    QString County;
    QString Commune;
    QString Street;
    QString HouseNo;
    QString FlatNo;
    QString City;
    QString PostalCode;
    QString PostOffice;
    JpkPkpir_v2_0::TJpkPkpir* Jpk = nullptr; // built, its invalid-value event set; not owned
};

} // namespace Qmdataspace
