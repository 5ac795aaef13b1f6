#include "calculators/arrears/arrearswnd.h"

#include "calculators/interest/interestrates.h"
#include "calculators/interest/interestrateswnd.h"
#include "calculators/interest/ratetablefiles.h"
#include "calculators/shell/calcprogram.h"

VCL_DEFINE_CLASS(TCLV220MOR18_TI, TInterestMainWnd::StaticClass())

TCLV220MOR18_TI* CLV220MOR18_TI = nullptr;

using namespace Mortaxcalc;

const TRateTableFile& ArrearsRatesFile()
{
    static const TRateTableFile file{
        kTaxArrearsTable, QStringLiteral("ratestable.txt"),
        QStringLiteral("Nie odnaleziono pliku zawierającego tabelę stawek odsetek (%1), przywrócona zostanie tabela "
                       "domyślna."),
        QStringLiteral("Nie można wczytać pliku zawierającego tabelę stawek odsetek (%1), przywrócona zostanie tabela "
                       "domyślna."),
        QStringLiteral("Nie można zapisać pliku zawierającego tabelę stawek odsetek (%1). Jeśli zmieniono ją podczas "
                       "pracy z programem, zmiany nie zostaną zapamiętane. Czy mimo to kontynuować zamykanie programu?")};
    return file;
}

void LoadArrearsRateTables()
{
    LoadRateTableFile(ArrearsRatesFile());
    Calcshell::PaintEditMenu();
}

TCLV220MOR18_TI::TCLV220MOR18_TI(Vcl::TComponent* owner, QWidget* parent)
    : TInterestMainWnd(cvtTInterest, QStringLiteral("Obliczone odsetki (bez zaokrąglania):"), owner, parent)
{
    SetName(QStringLiteral("CLV220MOR18_TI"));
}

void TCLV220MOR18_TI::BParamsClick()
{
    // The editor was made for the tax-arrears table and always shows it.
    if (InterestRatesWnd)
        InterestRatesWnd->ShowModal();
}

CInterestRatesArray* TCLV220MOR18_TI::ChosenRates()
{
    return GetInterestRates(kTaxArrearsTable);
}

bool TCLV220MOR18_TI::SaveRateTables()
{
    return SaveRateTableFile(ArrearsRatesFile());
}
