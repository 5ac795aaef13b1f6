#pragma once
// The parameters of one JPK_VAT run, filled by the workflow and read by BuildJpkVat.
#include "foundation/datetime.h"

#include <QString>

namespace JpkVat_v3_0 {
class TJpkVat;
}

namespace Qmdataspace {

class TBooksList;
class TCompany;

struct TJpkVatParams {
    TBooksList* Books = nullptr; // loaded in full; not owned
    TDateTime DateFrom;          // first day of the period
    TDateTime DateTo;            // last day of the period
    bool IsCorrection = false;
    int32_t CorrectionNo = 0;    // the purpose of a correction
    TCompany* Company = nullptr; // the taxpayer; not owned
    QString SystemName;
    JpkVat_v3_0::TJpkVat* Jpk = nullptr; // built, its invalid-value event set; not owned
};

} // namespace Qmdataspace
