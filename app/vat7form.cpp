#include "app/vat7form.h"

#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v17.h"

TVat7Form Vat7FormFor(TDateTime periodStart)
{
    if (periodStart < EncodeDate(2016, 1, 1))
        return TVat7Form::Vat7;
    if (periodStart < EncodeDate(2016, 7, 1))
        return TVat7Form::Vat7_v15;
    if (periodStart < EncodeDate(2017, 1, 1))
        return TVat7Form::Vat7_v16;
    return TVat7Form::Vat7_v17;
}

std::unique_ptr<Qmdataspace::TDeclaration> NewVat7Declaration(TVat7Form form)
{
    switch (form) {
    case TVat7Form::Vat7:
        return std::make_unique<Qmdataspace::TVat7>();
    case TVat7Form::Vat7_v15:
        return std::make_unique<Qmdataspace::TVat7_v15>();
    case TVat7Form::Vat7_v16:
        return std::make_unique<Qmdataspace::TVat7_v16>();
    case TVat7Form::Vat7_v17:
        break;
    }
    return std::make_unique<Qmdataspace::TVat7_v17>();
}
