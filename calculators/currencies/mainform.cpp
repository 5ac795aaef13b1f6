#include "calculators/currencies/mainform.h"

#include "billvault/currexchngrates/currexchngrates.h"
#include "calculators/currencies/currencyfrm.h"
#include "calculators/currencies/data.h"
#include "calculators/shell/aboutform.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcwindows.h"
#include "calculators/shell/goonlinefrm.h"
#include "foundation/numbers.h"
#include "foundation/textmorphlib.h"
#include "foundation/vatcalc.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/image.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCLV220MOR18_CR, TBaseForm::StaticClass())

TCLV220MOR18_CR* CLV220MOR18_CR = nullptr;

namespace {

const QString kCurrNoRateText = QStringLiteral("Należy określić kurs wymiany.");

// The calculator's own texts for what the exchange-rate client reports.
class TCurrCalcRateMessages : public Currexchngrates::TCurrExchngRatesMessages {
public:
    void TablesNotFound() override { ErrorMsg(QStringLiteral("Nie można odnaleźć tabeli kursów wymiany walut NBP.")); }
    void CommunicationFailed(const QString&) override
    {
        ErrorMsg(QStringLiteral("Wystąpił krytyczny błąd podczas komunikacji z serwerem NBP."));
    }
};

Vcl::TLabel* CurrLabel(TCLV220MOR18_CR* owner, QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new Vcl::TLabel(owner, parent);
    label->SetName(QString::fromLatin1(name));
    label->SetCaption(caption);
    Calcshell::SetCalcFont(label, "Arial", 13);
    return label;
}

Vcl::TEdit* CurrEdit(TCLV220MOR18_CR* owner, QWidget* parent, const char* name)
{
    auto* edit = new Vcl::TEdit(owner, parent);
    edit->SetName(QString::fromLatin1(name));
    Calcshell::SetCalcFont(edit, "Arial", 13);
    Calcshell::SetCalcTextColour(edit, Vcl::clNavy);
    return edit;
}

QRadioButton* CurrRadio(TCLV220MOR18_CR* owner, QWidget* parent, const char* name, const QString& caption)
{
    auto* radio = Calcshell::CalcRadioButton(owner, parent, name, caption);
    Calcshell::SetCalcFont(radio, "Arial", 13);
    return radio;
}

void CurrMakeGrey(QWidget* edit)
{
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: #c0c0c0; }"));
}

QString CurrAmountText(Currency value)
{
    return CurrToDisplayStr(value, GetDisplayDecimals(value), true, false);
}

// Where a library of the calculator is bound from: the program's own folder when the file is
// there, else the suite's shared folder beside that folder. The shared folder is anchored at
// the program's own folder, never taken relative to the current directory: a library looked up
// through the current directory would run whatever code lies where the program was started.
QString CurrLibraryPath(const QString& windowsName)
{
    const QString own = Platform::ProgramFile(windowsName);
    if (Platform::FileExists(own))
        return own;
    return Platform::ProgramFolder() + QStringLiteral("/../Shared/") + Platform::LinuxFileName(windowsName);
}

} // namespace

bool InitLibraries()
{
    try {
        Textmorph::InitTextmorph(CurrLibraryPath(QStringLiteral("textmorph.dll")));
    } catch (const Exception&) {
        throw Exception(QStringLiteral("Nie można załadować biblioteki textmorph.dll lub jej wersja jest nieprawidłowa. "
                                       "Ponowna instalacja programu może rozwiązać ten problem."));
    }
    try {
        Currexchngrates::InitCurrExchngRates(CurrLibraryPath(QStringLiteral("ratebook.dll")));
    } catch (const Exception&) {
        throw Exception(QStringLiteral("Nie można załadować biblioteki ratebook.dll lub jej wersja jest nieprawidłowa. "
                                       "Ponowna instalacja programu może rozwiązać ten problem."));
    }
    return TDataObjectFactory::Register(GetCurrCalcDataObjectFactory());
}

int GetDisplayDecimals(Currency value)
{
    return value.Val % 100 == 0 ? 2 : 4;
}

TCLV220MOR18_CR::TCLV220MOR18_CR(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("CLV220MOR18_CR"));
    Calcshell::SetMainWindowBorder(*this, Vcl::bsSingle);
    Calcshell::SetCalcFont(this, "Tahoma", 13);
    auto* outer = new QVBoxLayout(this);

    GBData = new Vcl::TGroupBox(this, this);
    GBData->SetName(QStringLiteral("GBData"));
    GBData->setTitle(QStringLiteral("Dane:"));
    Calcshell::SetCalcFont(GBData, "Arial", 13);
    auto* data = new QGridLayout(GBData);
    LDirection = CurrLabel(this, GBData, "LDirection", QStringLiteral("Sposób obliczeń:"));
    data->addWidget(LDirection, 0, 0, 1, 4);
    RBFromPLN = CurrRadio(this, GBData, "RBFromPLN", QStringLiteral("z PLN na walutę obcą"));
    RBFromPLN->setChecked(true);
    data->addWidget(RBFromPLN, 1, 0, 1, 4);
    RBFromForeign = CurrRadio(this, GBData, "RBFromForeign", QStringLiteral("z waluty obcej na PLN"));
    data->addWidget(RBFromForeign, 2, 0, 1, 4);
    auto* direction = new QButtonGroup(GBData);
    direction->addButton(RBFromPLN);
    direction->addButton(RBFromForeign);
    LForeignCurrency = CurrLabel(this, GBData, "LForeignCurrency", QStringLiteral("Waluta obca:"));
    data->addWidget(LForeignCurrency, 3, 0, 1, 4);
    ForeignCurrencyFrame = new TCurrencyFrame(this, GBData);
    data->addWidget(ForeignCurrencyFrame, 4, 0, 1, 4);
    LExchangeRate = CurrLabel(this, GBData, "LExchangeRate", QStringLiteral("Kurs wymiany:"));
    data->addWidget(LExchangeRate, 5, 0, 1, 4);
    RBNBPRate = CurrRadio(this, GBData, "RBNBPRate", QStringLiteral("Narodowego Banku Polskiego z dnia:*"));
    RBNBPRate->setChecked(true);
    data->addWidget(RBNBPRate, 6, 0, 1, 4);
    ENBPRateDate = CurrEdit(this, GBData, "ENBPRateDate");
    ENBPRateDate->setReadOnly(true);
    CurrMakeGrey(ENBPRateDate);
    ENBPRateDate->setFixedWidth(100);
    data->addWidget(ENBPRateDate, 7, 1);
    SBNBPRateDate = new Vcl::TSpeedButton(this, GBData);
    SBNBPRateDate->SetName(QStringLiteral("SBNBPRateDate"));
    const QPixmap calendar =
        Vcl::ResourcePicture(Platform::FindResourceModule(QStringLiteral("currencies")), QStringLiteral("IDB_CALENDAR"));
    SBNBPRateDate->setIcon(QIcon(calendar));
    SBNBPRateDate->setIconSize(calendar.size());
    data->addWidget(SBNBPRateDate, 7, 2);
    LNBPRate = CurrLabel(this, GBData, "LNBPRate", QStringLiteral("???"));
    Calcshell::SetCalcFont(LNBPRate, "Arial", 13, true);
    Calcshell::SetCalcTextColour(LNBPRate, Vcl::clNavy);
    data->addWidget(LNBPRate, 7, 3);
    RBCustomRate = CurrRadio(this, GBData, "RBCustomRate", QStringLiteral("Dowolny"));
    data->addWidget(RBCustomRate, 8, 0);
    auto* rateKind = new QButtonGroup(GBData);
    rateKind->addButton(RBNBPRate);
    rateKind->addButton(RBCustomRate);
    ECustomRate = CurrEdit(this, GBData, "ECustomRate");
    ECustomRate->setAlignment(Qt::AlignCenter);
    ECustomRate->setFixedWidth(100);
    data->addWidget(ECustomRate, 8, 1);
    LCustomRateDenominator = CurrLabel(this, GBData, "LCustomRateDenominator", QStringLiteral(": 1"));
    data->addWidget(LCustomRateDenominator, 8, 2, 1, 2);
    Label1 = CurrLabel(this, GBData, "Label1",
                       QStringLiteral("*) Jeżeli w wybranym dniu nie były publikowane kursy średnie NBP, użyty zostanie "
                                      "ostatni kurs opublikowany przed tym dniem."));
    Label1->setWordWrap(true);
    data->addWidget(Label1, 9, 0, 1, 4);
    data->setColumnStretch(3, 1);
    outer->addWidget(GBData);

    GBCalculation = new Vcl::TGroupBox(this, this);
    GBCalculation->SetName(QStringLiteral("GBCalculation"));
    GBCalculation->setTitle(QStringLiteral("Obliczenie:"));
    Calcshell::SetCalcFont(GBCalculation, "Arial", 13);
    auto* calculation = new QGridLayout(GBCalculation);
    EInputAmountLabel = CurrLabel(this, GBCalculation, "EInputAmountLabel", QString());
    calculation->addWidget(EInputAmountLabel, 0, 0);
    EInputAmount = CurrEdit(this, GBCalculation, "EInputAmount");
    EInputAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Calcshell::SetCalcFont(EInputAmount, "Arial", 15, true);
    EInputAmount->SetEditLabel(EInputAmountLabel);
    calculation->addWidget(EInputAmount, 1, 0);
    EResultAmountLabel = CurrLabel(this, GBCalculation, "EResultAmountLabel", QString());
    calculation->addWidget(EResultAmountLabel, 0, 1);
    EResultAmount = CurrEdit(this, GBCalculation, "EResultAmount");
    EResultAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Calcshell::SetCalcFont(EResultAmount, "Arial", 15, true);
    // Greyed as the result, yet open to typing, as the input field is.
    CurrMakeGrey(EResultAmount);
    EResultAmount->SetEditLabel(EResultAmountLabel);
    calculation->addWidget(EResultAmount, 1, 1);
    BCalculate = Calcshell::CalcButton(this, GBCalculation, "BCalculate", QStringLiteral("OBLICZ"));
    calculation->addWidget(BCalculate, 2, 0, 1, 2);
    outer->addWidget(GBCalculation);

    auto* buttons = new QHBoxLayout;
    BHelp = Calcshell::CalcButton(this, this, "BHelp", QStringLiteral("?..."));
    buttons->addWidget(BHelp);
    buttons->addStretch();
    BClose = Calcshell::CalcButton(this, this, "BClose", QStringLiteral("Zamknij"));
    buttons->addWidget(BClose);
    outer->addLayout(buttons);
    GoOnlineFrame = new Calcshell::TGoOnlineFrame(this, this);
    outer->addWidget(GoOnlineFrame, 0, Qt::AlignRight);

    connect(RBFromPLN, &QRadioButton::toggled, this, [this] { RBFromPLNClick(); });
    connect(RBNBPRate, &QRadioButton::toggled, this, [this] { RBNBPRateClick(); });
    connect(SBNBPRateDate, &QToolButton::clicked, this, [this] { SBNBPRateDateClick(); });
    connect(BCalculate, &QPushButton::clicked, this, [this] { BCalculateClick(); });
    connect(BHelp, &QPushButton::clicked, this, [this] { BHelpClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    FRateDate = 0;
    SetCaption(Calcshell::MyApp()->Title());
    GoOnlineFrame->CalcType = cvtCurrencies;
    ForeignCurrencyFrame->OnChange = [this](Vcl::TComponent*) { RefreshRate(); };
    SetClientSize(467, 567);
    setFixedSize(467, 567);
}

void TCLV220MOR18_CR::DoShow()
{
    FormShow();
}

void TCLV220MOR18_CR::FormShow()
{
    ForeignCurrencyFrame->SetCurrencyId(11);
    ENBPRateDate->clear();
    ECustomRate->clear();
    LNBPRate->SetCaption(QStringLiteral("???"));
    EInputAmount->setText(CurrToDisplayStr(Currency(), 2, true, false));
    EResultAmount->setText(CurrToDisplayStr(Currency(), 2, true, false));
    UpdateControls();
}

void TCLV220MOR18_CR::UpdateControls()
{
    const bool nbp = RBNBPRate->isChecked();
    ENBPRateDate->setEnabled(nbp);
    SBNBPRateDate->setEnabled(nbp);
    LNBPRate->setEnabled(nbp);
    ECustomRate->setEnabled(!nbp);
    LCustomRateDenominator->setEnabled(!nbp);
    const QString pln = QStringLiteral("Wartość w PLN:");
    const QString foreign =
        QStringLiteral("Wartość w ") + CurrencyCodeById(ForeignCurrencyFrame->CurrencyId()) + QStringLiteral(":");
    const bool fromPLN = RBFromPLN->isChecked();
    EInputAmountLabel->SetCaption(fromPLN ? pln : foreign);
    EResultAmountLabel->SetCaption(fromPLN ? foreign : pln);
}

void TCLV220MOR18_CR::RBNBPRateClick()
{
    UpdateControls();
}

void TCLV220MOR18_CR::RBFromPLNClick()
{
    const QString input = EInputAmount->text();
    EInputAmount->setText(EResultAmount->text());
    EResultAmount->setText(input);
    UpdateControls();
}

bool TCLV220MOR18_CR::RetrieveRate(unsigned currencyId, TDateTime date)
{
    TCurrCalcRateMessages messages;
    if (!Currexchngrates::Ratebook_Update(0, date, messages))
        return false;
    const std::uint32_t count = Currexchngrates::Ratebook_GetTableCount();
    const std::uint32_t tableA = count - 2;
    const std::uint32_t tableB = count - 1;
    TCurrency* currency = GetCurrenciesList().FindTypedById(currencyId);
    if (!currency)
        return false;
    const QByteArray code = currency->ISOCode.AsString().toLatin1();
    // A currency that both tables list ends with table B's rate.
    for (const std::uint32_t table : {tableA, tableB}) {
        const std::int32_t index = Currexchngrates::Ratebook_FindCurrencyByCode(table, code.constData());
        if (index >= 0) {
            currency->Rate.SetValue(Currexchngrates::Ratebook_GetCurrencyRate(table, index));
            currency->Denominator.SetValue(Currexchngrates::Ratebook_GetCurrencyDenominator(table, index));
            currency->RateDate.SetValue(date);
        }
    }
    return true;
}

void TCLV220MOR18_CR::ShowNBPRate(unsigned currencyId)
{
    const TCurrency* currency = GetCurrenciesList().FindTypedById(currencyId);
    if (!currency)
        return;
    LNBPRate->SetCaption(FloatToDisplayStr(currency->Rate.GetValue(), 4, true, false) + QStringLiteral(" : ") +
                         QString::number(currency->Denominator.GetValue()));
}

void TCLV220MOR18_CR::RefreshRate()
{
    TWaitCursor wait;
    LNBPRate->SetCaption(QStringLiteral("???"));
    try {
        const unsigned id = ForeignCurrencyFrame->CurrencyId();
        // Without a chosen date the moment of asking is the date, and it is kept as chosen.
        const TDateTime date = FRateDate != 0 ? FRateDate : QDateTimeToDateTime(Platform::CurrentDateTime());
        if (!RetrieveRate(id, date)) {
            UpdateControls();
            return;
        }
        ShowNBPRate(id);
        if (const TCurrency* currency = GetCurrenciesList().FindTypedById(id))
            LCustomRateDenominator->SetCaption(QStringLiteral(" : ") + QString::number(currency->Denominator.GetValue()));
        if (FRateDate == 0) {
            ENBPRateDate->setText(DateTimeToStr(DateOf(date)));
            FRateDate = date;
        }
        UpdateControls();
    } catch (...) {
        UpdateControls();
        throw;
    }
}

void TCLV220MOR18_CR::SBNBPRateDateClick()
{
    TDateTime date = FRateDate != 0 ? FRateDate : DateOf(QDateTimeToDateTime(Platform::CurrentDateTime()));
    if (!Calcshell::CalendarWnd || !Calcshell::CalendarWnd->PickDateToEditField(date, ENBPRateDate))
        return;
    FRateDate = date;
    LNBPRate->SetCaption(QStringLiteral("???"));
    TWaitCursor wait;
    try {
        const unsigned id = ForeignCurrencyFrame->CurrencyId();
        if (!RetrieveRate(id, FRateDate)) {
            UpdateControls();
            return;
        }
        ShowNBPRate(id);
        UpdateControls();
    } catch (...) {
        UpdateControls();
        throw;
    }
}

void TCLV220MOR18_CR::BCalculateClick()
{
    const Currency amount = RoundMoney(TextToCurr(EInputAmount->text()), 4);
    EInputAmount->setText(CurrAmountText(amount));
    if (amount.Val <= 0) {
        EInputAmount->setFocus();
        ErrorMsg(QStringLiteral("Kwota podlegająca przeliczeniu musi być większa od 0."));
        return;
    }
    const TCurrency* currency = GetCurrenciesList().FindTypedById(ForeignCurrencyFrame->CurrencyId());
    if (!currency)
        return;
    double rate = 0;
    if (RBNBPRate->isChecked()) {
        // The rate the currency holds, from its last retrieval that found it: a currency no
        // table lists any more on the chosen day, or a retrieval that failed, leaves the
        // earlier rate in use.
        rate = currency->Rate.GetValue();
    } else {
        rate = RoundToDecimals(TextToFloat(ECustomRate->text()), 4);
        ECustomRate->setText(FloatToDisplayStr(rate, 4, true, false));
    }
    // A negative rate is refused like a missing one: the exchange functions would hand the
    // amount back unchanged, and showing it as the converted value would be a wrong result.
    if (!(rate > 0)) {
        ErrorMsg(kCurrNoRateText);
        if (RBCustomRate->isChecked())
            ECustomRate->setFocus();
        return;
    }
    const int denominator = int(currency->Denominator.GetValue());
    const Currency result = RBFromPLN->isChecked() ? ExchangeByInverseRate(amount, 4, rate, denominator)
                                                   : ExchangeByRate(amount, 4, rate, denominator);
    EResultAmount->setText(CurrAmountText(result));
}

void TCLV220MOR18_CR::BHelpClick()
{
    if (Calcshell::AboutWnd)
        Calcshell::AboutWnd->ShowModal();
}

void TCLV220MOR18_CR::BCloseClick()
{
    close();
}
