#include "ledger/windows/stocktakingtypeframe.h"

#include "foundation/guiglossa.h"
#include "ledger/model/stocktakinginfoitem.h"

VCL_DEFINE_CLASS(TStockTakingTypeFrame, TStaticDictionaryListFrame::StaticClass())

TStockTakingTypeFrame::TStockTakingTypeFrame(Vcl::TComponent* owner, QWidget* parent)
    : TStaticDictionaryListFrame(owner, parent)
{
    SetName(QStringLiteral("StockTakingTypeFrame"));
}

void TStockTakingTypeFrame::LoadOptions()
{
    for (unsigned kind : {Qmdataspace::stBeginning, Qmdataspace::stMidYear, Qmdataspace::stEnd})
        AddOption(int(kind), StockTakingKindText(kind));
}

QString StockTakingKindText(unsigned kind)
{
    switch (kind) {
    case Qmdataspace::stBeginning:
        return QDX_LngStrW("DBALIASES", "STOCKTAKINGTYPE_BEGIN");
    case Qmdataspace::stMidYear:
        return QDX_LngStrW("DBALIASES", "STOCKTAKINGTYPE_MID");
    case Qmdataspace::stEnd:
        return QDX_LngStrW("DBALIASES", "STOCKTAKINGTYPE_END");
    default:
        return QString();
    }
}
