#include "ledger/model/vatregisterrecord.h"

namespace Qmdataspace {

TVatRegisterRecord::TVatRegisterRecord(TBasicDataObject* parent, uint16_t linkColumn)
    : TBasicDataObject(TypeId, parent, linkColumn, false),
      DocumentNumber(this, QString(), 482),
      FirstDate(this, EmptyDate, 483),
      SecondDate(this, EmptyDate, 484),
      CustomerName(this, QString(), 485),
      CustomerAddress(this, QString(), 486),
      CustomerNip(this, QString(), 487),
      Rate(this, 0.0, 488),
      Net(this, Currency(), 489),
      Vat(this, Currency(), 490),
      Gross(this, Currency(), 491),
      TotalNet(this, Currency(), 492),
      TotalVat(this, Currency(), 493),
      TotalGross(this, Currency(), 494),
      SalesType(this, 0, 495),
      BookItemPosition(this, 0, 496),
      RegisterId(this, 0, 497)
{
}

} // namespace Qmdataspace
