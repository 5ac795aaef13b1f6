/*
 * Adds to the common interest window what this calculator has of its own: two kinds of interest,
 * each with its own rate table and file. The radio buttons decide which table a calculation gets,
 * while the parameters button opens a menu that leads to one shared editor for either table. Both
 * tables are loaded by LoadLateintRateTables and written back by SaveRateTables, through the same
 * two file descriptions.
 */
#include "calculators/lateint/lateintwnd.h"

#include "calculators/interest/interestrates.h"
#include "calculators/interest/interestrateswnd.h"
#include "calculators/interest/ratetablefiles.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcprogram.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QAction>
#include <QGridLayout>
#include <QRadioButton>

VCL_DEFINE_CLASS(TCLV220MOR18_CI, TInterestMainWnd::StaticClass())

TCLV220MOR18_CI* CLV220MOR18_CI = nullptr;

using namespace Mortaxcalc;

// Built on the first call and kept for the program's life, so loading and saving use one
// description. After the kind and the file name come the texts for a file not found, not readable
// and not writable; only the last is a question, whether to go on closing.
const TRateTableFile& LateintCapitalFile()
{
    static const TRateTableFile file{
        kCapitalInterestTable, QStringLiteral("ccratestable.txt"),
        QStringLiteral("Nie odnaleziono pliku zawierającego tabelę stawek odsetek kapitałowych (%1), przywrócona "
                       "zostanie tabela domyślna."),
        QStringLiteral("Nie można wczytać pliku zawierającego tabelę stawek odsetek kapitałowych (%1), przywrócona "
                       "zostanie tabela domyślna."),
        QStringLiteral("Nie można zapisać pliku zawierającego tabelę stawek odsetek kapitałowych (%1). Jeśli zmieniono "
                       "ją podczas pracy z programem, zmiany nie zostaną zapamiętane. Czy mimo to kontynuować zamykanie "
                       "programu?")};
    return file;
}

const TRateTableFile& LateintDelayFile()
{
    static const TRateTableFile file{
        kDelayInterestTable, QStringLiteral("ccdelayratestable.txt"),
        QStringLiteral("Nie odnaleziono pliku zawierającego tabelę stawek odsetek za opóźnienie (%1), przywrócona "
                       "zostanie tabela domyślna."),
        QStringLiteral("Nie można wczytać pliku zawierającego tabelę stawek odsetek za opóźnienie (%1), przywrócona "
                       "zostanie tabela domyślna."),
        QStringLiteral("Nie można zapisać pliku zawierającego tabelę stawek odsetek za opóźnienie (%1). Jeśli zmieniono "
                       "ją podczas pracy z programem, zmiany nie zostaną zapamiętane. Czy mimo to kontynuować zamykanie "
                       "programu?")};
    return file;
}

void LoadLateintRateTables()
{
    LoadRateTableFile(LateintCapitalFile());
    LoadRateTableFile(LateintDelayFile());
    Calcshell::PaintEditMenu();
}

TCLV220MOR18_CI::TCLV220MOR18_CI(Vcl::TComponent* owner, QWidget* parent)
    : TInterestMainWnd(cvtCInterest, QStringLiteral("Obliczone odsetki:"), owner, parent)
{
    SetName(QStringLiteral("CLV220MOR18_CI"));
    RBCapital = Calcshell::CalcRadioButton(this, GBData, "RBCapital", QStringLiteral("Odsetki od kapitału"));
    TBDelay = Calcshell::CalcRadioButton(this, GBData, "TBDelay", QStringLiteral("Odsetki za opóźnienie"));
    Calcshell::SetCalcFont(RBCapital, "Arial", 13);
    Calcshell::SetCalcFont(TBDelay, "Arial", 13);
    TBDelay->setChecked(true);
    // Both buttons share row 2 of the common window's data grid, each two columns wide.
    FDataLayout->addWidget(RBCapital, 2, 0, 1, 2);
    FDataLayout->addWidget(TBDelay, 2, 2, 1, 2);
    // Made after the common controls, the choice of interest kind still follows the amount.
    setTabOrder(EAmount, RBCapital);
    setTabOrder(RBCapital, TBDelay);
    setTabOrder(TBDelay, BCalc);

    ParamsMenu = new Vcl::TPopupMenu(this);
    ParamsMenu->SetName(QStringLiteral("ParamsMenu"));
    popCapital = new Vcl::TMenuItem(this, ParamsMenu);
    popCapital->SetName(QStringLiteral("popCapital"));
    popCapital->SetCaption(QStringLiteral("Odsetki kapitałowe...."));
    popDelay = new Vcl::TMenuItem(this, ParamsMenu);
    popDelay->SetName(QStringLiteral("popDelay"));
    popDelay->SetCaption(QStringLiteral("Odsetki za opóźnienie..."));
    connect(popCapital->Action(), &QAction::triggered, this, [this] { popCapitalClick(); });
    connect(popDelay->Action(), &QAction::triggered, this, [this] { popDelayClick(); });
}

void TCLV220MOR18_CI::BParamsClick()
{
    // The menu takes screen coordinates, so the button's top left corner is converted from its
    // own.
    const QPoint corner = BParams->mapToGlobal(QPoint(0, 0));
    ParamsMenu->Popup(corner.x(), corner.y());
}

void TCLV220MOR18_CI::popCapitalClick()
{
    ShowRatesEditor(kCapitalInterestTable);
}

void TCLV220MOR18_CI::popDelayClick()
{
    ShowRatesEditor(kDelayInterestTable);
}

// One editor window serves both tables, so the kind has to be set before it is shown. With no
// editor the call does nothing.
void TCLV220MOR18_CI::ShowRatesEditor(uint8_t tableKind)
{
    if (!InterestRatesWnd)
        return;
    InterestRatesWnd->FTableKind = tableKind;
    InterestRatesWnd->ShowModal();
}

CInterestRatesArray* TCLV220MOR18_CI::ChosenRates()
{
    // Only RBCapital is asked; whenever it is off, the delay table is used, which is also the
    // choice at the start.
    return GetInterestRates(RBCapital->isChecked() ? kCapitalInterestTable : kDelayInterestTable);
}

bool TCLV220MOR18_CI::SaveRateTables()
{
    // Both tables are written at every close, changed or not; No to the first question
    // keeps the program open without trying the second file.
    return SaveRateTableFile(LateintCapitalFile()) && SaveRateTableFile(LateintDelayFile());
}
