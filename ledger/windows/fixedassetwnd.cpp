#include "ledger/windows/fixedassetwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/calcs.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/depreciationfrequencyframe.h"
#include "ledger/windows/depreciationmodeframe.h"
#include "ledger/windows/depreciationmonthsframe.h"
#include "ledger/windows/fixedassetprintsettingswnd.h"
#include "ledger/windows/nextdepreciationyearwnd.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"
#include "printing/documents/fixedassetscript.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QScopeGuard>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TFixedAssetWnd, TEmbeddedObjectBaseWnd::StaticClass())

using Qmdataspace::TDepreciationYear;
using Qmdataspace::TFixedAsset;

namespace {

constexpr const char* kFixedAssetSection = "FIXEDASSETWND";
constexpr int kYearRole = Qt::UserRole + 1;

QString AssetAmountText(Currency amount)
{
    return CurrToDisplayStr(amount, 2, true, false);
}

// A typed amount in whole grosze: the money of the books.
Currency AssetTypedAmount(const QString& text)
{
    return RoundMoney(TextToCurr(text), 2);
}

int AssetCalendarYear(TDateTime date)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return year;
}

// A warning about incomplete data: only Yes lets the saving go on.
bool AssetGoOn(const char* key)
{
    return MsgBox(QDX_LngStrW(kFixedAssetSection, key), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) == Vcl::IDYES;
}

} // namespace

TFixedAssetWnd::TFixedAssetWnd(Vcl::TComponent* owner, QWidget* parent) : TEmbeddedObjectBaseWnd(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("FixedAssetWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(660, 540);
    auto* outer = new QVBoxLayout(this);
    PageControl = new Vcl::TPageControl(this, this);
    PageControl->SetName(QStringLiteral("PageControl"));
    outer->addWidget(PageControl, 1);
    TSAsset = new Vcl::TTabSheet(this, PageControl);
    TSAsset->SetName(QStringLiteral("TSAsset"));
    TSSettings = new Vcl::TTabSheet(this, PageControl);
    TSSettings->SetName(QStringLiteral("TSSettings"));
    TSPlan = new Vcl::TTabSheet(this, PageControl);
    TSPlan->SetName(QStringLiteral("TSPlan"));
    BuildAssetPage();
    BuildSettingsPage();
    BuildPlanPage();
    outer->addLayout(BuildButtons());
    SetCancelButton(BCancel);

    UseDateFrame->OnChange = [this](TTDateFrame*) { OnUseDateChanged(); };
    DepreciationModeFrame->OnChange = [this](TDepreciationComboFrame*) { OnModeChanged(); };
    DepreciationFrequencyFrame->OnChange = [this](TDepreciationComboFrame*) { OnFrequencyChanged(); };
    DepreciationMonthsFrame->OnObjectChanged = [this](TObjectsFrame*, TBasicDataObject*, int) { OnMonthsChanged(); };
    for (Vcl::TEdit* field : {EInitialValue, EUpdatedInitialValue, EImprovementValue, EPreviousDepreciation,
                              EDepreciationRate, EDepreciationMultiplier})
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            FTypingIn = field;
            const auto done = qScopeGuard([this] { FTypingIn = nullptr; });
            Recompute();
        });
    connect(CBLiquidated, &QCheckBox::clicked, this, [this] { Recompute(); });
    connect(CBDepreciationYears, &QComboBox::activated, this, [this](int) {
        ShowSelectedYear();
        UpdateControls();
    });
    connect(BAddYear, &QPushButton::clicked, this, [this] { AddYear(); });
    connect(BDeleteYear, &QPushButton::clicked, this, [this] { DeleteYear(); });
    connect(BCalculator, &QPushButton::clicked, this, [] { RunCalc(cvtDepreciation); });
    connect(BPrinter, &QPushButton::clicked, this, [this] { PrinterSetup(); });
    connect(BPreview, &QPushButton::clicked, this, [this] {
        if (PrintSettingsAccepted())
            Preview();
    });
    connect(BPrint, &QPushButton::clicked, this, [this] {
        if (PrintSettingsAccepted())
            PrintObject();
    });
    connect(BPdf, &QPushButton::clicked, this, [this] {
        if (PrintSettingsAccepted())
            SaveToPdf();
    });
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrOk); });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TFixedAssetWnd::BuildAssetPage()
{
    auto* grid = new QGridLayout(TSAsset);
    int row = 0;
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, TSAsset);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    auto edit = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, TSAsset);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    auto date = [this](const char* name) {
        auto* made = new TTDateFrame(this, TSAsset);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    LName = label("LName");
    EName = edit("EName");
    LSymbol = label("LSymbol");
    ESymbol = edit("ESymbol");
    ESymbol->setAlignment(Qt::AlignCenter);
    LAcquisitionDate = label("LAcquisitionDate");
    AcquisitionDateFrame = date("AcquisitionDateFrame");
    LDocument = label("LDocument");
    EDocument = edit("EDocument");
    LUseDate = label("LUseDate");
    UseDateFrame = date("UseDateFrame");
    LRegistrationDate = label("LRegistrationDate");
    RegistrationDateFrame = date("RegistrationDateFrame");
    CBLiquidated = new Vcl::TCheckBox(this, TSAsset);
    CBLiquidated->SetName(QStringLiteral("CBLiquidated"));
    LLiquidationDate = label("LLiquidationDate");
    LiquidationDateFrame = date("LiquidationDateFrame");
    LLiquidationReason = label("LLiquidationReason");
    ELiquidationReason = edit("ELiquidationReason");
    grid->addWidget(LName, row++, 0, 1, 2);
    grid->addWidget(EName, row++, 0, 1, 2);
    const std::pair<QWidget*, QWidget*> pairs[] = {{LSymbol, ESymbol},
                                                   {LAcquisitionDate, AcquisitionDateFrame},
                                                   {LDocument, EDocument},
                                                   {LUseDate, UseDateFrame},
                                                   {LRegistrationDate, RegistrationDateFrame}};
    for (const auto& [caption, field] : pairs) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row++, 1);
    }
    grid->addWidget(CBLiquidated, row++, 0, 1, 2);
    grid->addWidget(LLiquidationDate, row, 0);
    grid->addWidget(LiquidationDateFrame, row++, 1);
    grid->addWidget(LLiquidationReason, row, 0);
    grid->addWidget(ELiquidationReason, row++, 1);
    grid->setRowStretch(row, 1);
    QWidget* order[] = {EName, ESymbol, AcquisitionDateFrame, EDocument, UseDateFrame, RegistrationDateFrame,
                        CBLiquidated, LiquidationDateFrame, ELiquidationReason};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFixedAssetWnd::BuildSettingsPage()
{
    auto* grid = new QGridLayout(TSSettings);
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, TSSettings);
        made->SetName(QString::fromLatin1(name));
        made->setWordWrap(true);
        return made;
    };
    auto amount = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, TSSettings);
        made->SetName(QString::fromLatin1(name));
        made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        made->setFixedWidth(130);
        return made;
    };
    LMode = label("LMode");
    DepreciationModeFrame = new TDepreciationModeFrame(this, TSSettings);
    DepreciationFrequencyFrame = new TDepreciationFrequencyFrame(this, TSSettings);
    LRate = label("LRate");
    EDepreciationRate = amount("EDepreciationRate");
    EDepreciationRate->setAlignment(Qt::AlignCenter);
    LMultiplier = label("LMultiplier");
    EDepreciationMultiplier = amount("EDepreciationMultiplier");
    EDepreciationMultiplier->setAlignment(Qt::AlignCenter);
    LInitialValue = label("LInitialValue");
    EInitialValue = amount("EInitialValue");
    LSlash = label("LSlash");
    EUpdatedInitialValue = amount("EUpdatedInitialValue");
    LImprovementValue = label("LImprovementValue");
    EImprovementValue = amount("EImprovementValue");
    LDepreciationStart = label("LDepreciationStart");
    DepreciationStartFrame = new TTDateFrame(this, TSSettings);
    DepreciationStartFrame->SetName(QStringLiteral("DepreciationStartFrame"));
    LPreviousDepreciation = label("LPreviousDepreciation");
    EPreviousDepreciation = amount("EPreviousDepreciation");
    LTotalBookedDepreciation = label("LTotalBookedDepreciation");
    ETotalBookedDepreciation = amount("ETotalBookedDepreciation");
    LPendingDepreciationAmount = label("LPendingDepreciationAmount");
    EPendingDepreciationAmount = amount("EPendingDepreciationAmount");
    // Shown, never typed in: read-only on the button face, but stops of Tab like any field, and
    // their amounts are not selected on entry. They stay enabled, so their amounts read in the
    // ordinary text colour and can be copied.
    for (Vcl::TEdit* derived : {ETotalBookedDepreciation, EPendingDepreciationAmount}) {
        derived->setReadOnly(true);
        QPalette palette = derived->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        derived->setPalette(palette);
        derived->SetAutoSelect(false);
    }
    BCalculator = new Vcl::TButton(this, TSSettings);
    BCalculator->SetName(QStringLiteral("BCalculator"));

    int row = 0;
    grid->addWidget(LMode, row++, 0, 1, 3);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(DepreciationModeFrame);
    modeRow->addWidget(DepreciationFrequencyFrame);
    grid->addLayout(modeRow, row++, 0, 1, 3);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(LRate);
    rateRow->addWidget(EDepreciationRate);
    rateRow->addStretch();
    rateRow->addWidget(LMultiplier);
    rateRow->addWidget(EDepreciationMultiplier);
    grid->addLayout(rateRow, row++, 0, 1, 3);
    grid->addWidget(LInitialValue, row, 0);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(EInitialValue);
    valueRow->addWidget(LSlash);
    valueRow->addWidget(EUpdatedInitialValue);
    valueRow->addStretch();
    grid->addLayout(valueRow, row++, 1, 1, 2);
    const std::pair<QWidget*, QWidget*> pairs[] = {{LImprovementValue, EImprovementValue},
                                                   {LDepreciationStart, DepreciationStartFrame},
                                                   {LPreviousDepreciation, EPreviousDepreciation},
                                                   {LTotalBookedDepreciation, ETotalBookedDepreciation},
                                                   {LPendingDepreciationAmount, EPendingDepreciationAmount}};
    for (const auto& [caption, field] : pairs) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row++, 1, Qt::AlignLeft);
    }
    grid->addWidget(BCalculator, row++, 2, Qt::AlignRight);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
}

void TFixedAssetWnd::BuildPlanPage()
{
    auto* layout = new QVBoxLayout(TSPlan);
    auto* yearsRow = new QHBoxLayout;
    LYears = new Vcl::TLabel(this, TSPlan);
    LYears->SetName(QStringLiteral("LYears"));
    CBDepreciationYears = new Vcl::TComboBox(this, TSPlan);
    CBDepreciationYears->SetName(QStringLiteral("CBDepreciationYears"));
    CBDepreciationYears->setMinimumWidth(90);
    CBDepreciationYears->SetSorted(true);
    BAddYear = new Vcl::TButton(this, TSPlan);
    BAddYear->SetName(QStringLiteral("BAddYear"));
    BDeleteYear = new Vcl::TButton(this, TSPlan);
    BDeleteYear->SetName(QStringLiteral("BDeleteYear"));
    yearsRow->addWidget(LYears);
    yearsRow->addWidget(CBDepreciationYears);
    yearsRow->addStretch();
    yearsRow->addWidget(BAddYear);
    yearsRow->addWidget(BDeleteYear);
    layout->addLayout(yearsRow);
    LMonths = new Vcl::TLabel(this, TSPlan);
    LMonths->SetName(QStringLiteral("LMonths"));
    layout->addWidget(LMonths);
    DepreciationMonthsFrame = new TDepreciationMonthsFrame(this, TSPlan);
    layout->addWidget(DepreciationMonthsFrame, 1);
    // While no year is chosen and the grid is hidden, its caption stays under the years row.
    layout->addStretch();
}

QLayout* TFixedAssetWnd::BuildButtons()
{
    auto* row = new QHBoxLayout;
    auto button = [this, row](const char* name) {
        auto* made = new Vcl::TButton(this, this);
        made->SetName(QString::fromLatin1(name));
        row->addWidget(made);
        return made;
    };
    BPrinter = button("BPrinter");
    BPreview = button("BPreview");
    BPrint = button("BPrint");
    BPdf = button("BPdf");
    row->addStretch();
    BOK = button("BOK");
    BCancel = button("BCancel");
    return row;
}

bool TFixedAssetWnd::KeepsTyping(QWidget* field) const
{
    return field == FTypingIn || field->hasFocus();
}

void TFixedAssetWnd::ObjectToControls(bool fullLoad)
{
    Asset = dynamic_cast<TFixedAsset*>(EmbeddedObject);
    if (!Asset)
        return;
    {
        Loading = true;
        const auto loaded = qScopeGuard([this] { Loading = false; });
        EName->setText(Asset->Name.GetValue());
        ESymbol->setText(Asset->Symbol.GetValue());
        AcquisitionDateFrame->SetDate(Asset->AcquisitionDate.GetValue());
        EDocument->setText(Asset->AcquisitionDocument.GetValue());
        UseDateFrame->SetDate(Asset->UseDate.GetValue());
        auto write = [&](Vcl::TEdit* field, const QString& text) {
            if (fullLoad || !KeepsTyping(field))
                field->setText(text);
        };
        write(EInitialValue, AssetAmountText(Asset->InitialValue.GetValue()));
        const Currency updated = Asset->UpdatedValue.GetValue();
        write(EUpdatedInitialValue, updated == Currency() ? QString() : AssetAmountText(updated));
        write(EImprovementValue, AssetAmountText(Asset->ImprovementValue.GetValue()));
        RegistrationDateFrame->SetDate(Asset->RegisterDate.GetValue());
        CBLiquidated->SetChecked(Asset->Liquidated.GetValue());
        LiquidationDateFrame->SetDate(Asset->LiquidationDate.GetValue());
        ELiquidationReason->setText(Asset->LiquidationReason.GetValue());
        DepreciationModeFrame->SetValue(Asset->Method.GetValue());
        DepreciationFrequencyFrame->SetValue(Asset->Frequency.GetValue());
        write(EDepreciationRate, FloatToDisplayStr(Asset->Rate.GetValue() * 100, 4, true, false));
        write(EDepreciationMultiplier, FloatToDisplayStr(Asset->Multiplier.GetValue(), 4, true, false));
        DepreciationStartFrame->SetDate(Asset->StartDate.GetValue());
        write(EPreviousDepreciation, AssetAmountText(Asset->PriorDepreciation.GetValue()));
        ETotalBookedDepreciation->setText(AssetAmountText(Asset->GetTotalBookedDepreciation()));
        EPendingDepreciationAmount->setText(AssetAmountText(Asset->GetPendingDepreciation()));
        if (fullLoad) {
            // The grid is given the year of this asset afresh; it keeps no rows of another.
            DepreciationMonthsFrame->SetObjectList(nullptr);
            FillYearsCombo();
            ShowSelectedYear();
            PageControl->setCurrentWidget(TSAsset);
        }
    }
    UpdateControls();
}

bool TFixedAssetWnd::ControlsToObject(bool validate)
{
    if (!Asset)
        return true;
    Asset->Name.SetValue(Trim(EName->text()));
    Asset->Symbol.SetValue(Trim(ESymbol->text()));
    Asset->AcquisitionDocument.SetValue(Trim(EDocument->text()));
    Asset->LiquidationReason.SetValue(Trim(ELiquidationReason->text()));
    Asset->AcquisitionDate.SetValue(AcquisitionDateFrame->GetDate());
    Asset->UseDate.SetValue(UseDateFrame->GetDate());
    Asset->RegisterDate.SetValue(RegistrationDateFrame->GetDate());
    Asset->LiquidationDate.SetValue(LiquidationDateFrame->GetDate());
    Asset->StartDate.SetValue(DepreciationStartFrame->GetDate());
    Asset->Liquidated.SetValue(CBLiquidated->Checked());
    Asset->Method.SetValue(DepreciationModeFrame->GetValue());
    Asset->Frequency.SetValue(DepreciationFrequencyFrame->GetValue());
    Asset->InitialValue.SetValue(AssetTypedAmount(EInitialValue->text()));
    Asset->UpdatedValue.SetValue(AssetTypedAmount(EUpdatedInitialValue->text()));
    Asset->ImprovementValue.SetValue(AssetTypedAmount(EImprovementValue->text()));
    Asset->Rate.SetValue(RoundToDecimals(TextToFloat(EDepreciationRate->text()), 4) * 0.01);
    Asset->Multiplier.SetValue(RoundToDecimals(TextToFloat(EDepreciationMultiplier->text()), 4));
    // Write-offs from before the record keep the four decimals they were typed with.
    Asset->PriorDepreciation.SetValue(TextToCurr(EPreviousDepreciation->text()));
    DepreciationMonthsFrame->ValidateRows(validate);
    if (!validate)
        return true;
    if (Asset->Name.GetValue().isEmpty() && !AssetGoOn("WarningNoName"))
        return false;
    if (Asset->Symbol.GetValue().isEmpty() && !AssetGoOn("WarningNoSymbol"))
        return false;
    if (Asset->AcquisitionDocument.GetValue().isEmpty() && !AssetGoOn("WarningNoDocument"))
        return false;
    if (Asset->RegisterDate.GetValue() == EmptyDate && !AssetGoOn("WarningNoRegistrationDate"))
        return false;
    if (Asset->Liquidated.GetValue() &&
        (Asset->LiquidationDate.GetValue() == EmptyDate || Asset->LiquidationReason.GetValue().isEmpty()) &&
        !AssetGoOn("WarningNoLiquidationData"))
        return false;
    return true;
}

void TFixedAssetWnd::BuildPrintScript(QStringList& script)
{
    TFixedAssetScript card;
    card.SetFixedAsset(Asset);
    card.SetYear(quint32(FixedAssetPrintSettingsWnd()->GetScheduleYear()));
    card.Make(script);
}

bool TFixedAssetWnd::PrintSettingsAccepted()
{
    return Vcl::ShowModalOver(*FixedAssetPrintSettingsWnd(), this) == Vcl::mrOk;
}

bool TFixedAssetWnd::CloseQuery()
{
    // The backup put back on a cancel may replace the plan's objects: the grid lets go of
    // them first.
    if (ModalResult() != Vcl::mrOk)
        DepreciationMonthsFrame->SetObjectList(nullptr);
    const bool canClose = TEmbeddedObjectBaseWnd::CloseQuery();
    if (canClose)
        DepreciationMonthsFrame->SetObjectList(nullptr);
    return canClose;
}

void TFixedAssetWnd::FillYearsCombo()
{
    CBDepreciationYears->clear();
    // The list is sorted by its text: four-digit years sort as numbers do.
    if (Asset && Asset->Years())
        for (unsigned i = 0; TDepreciationYear* year = Asset->Years()->GetTypedActiveItem(i); ++i)
            CBDepreciationYears->AddItem(QString::number(year->Year.GetValue()),
                                         QVariant::fromValue(static_cast<void*>(year)));
    CBDepreciationYears->setEnabled(CBDepreciationYears->ItemCount() > 0);
    CBDepreciationYears->SetItemIndex(CBDepreciationYears->ItemCount() - 1);
}

TDepreciationYear* TFixedAssetWnd::GetSelectedYear() const
{
    const int index = CBDepreciationYears->ItemIndex();
    if (index < 0)
        return nullptr;
    return static_cast<TDepreciationYear*>(CBDepreciationYears->itemData(index).value<void*>());
}

void TFixedAssetWnd::ShowSelectedYear()
{
    DepreciationMonthsFrame->ValidateRows(false);
    if (TDepreciationYear* year = GetSelectedYear()) {
        DepreciationMonthsFrame->SetObjectList(year->Months());
        DepreciationMonthsFrame->Rebuild();
    }
}

void TFixedAssetWnd::OnUseDateChanged() {}

void TFixedAssetWnd::UpdateControls()
{
    const bool periodic = DepreciationModeFrame->GetValue() != Qmdataspace::dmOneOff;
    for (QWidget* control : std::initializer_list<QWidget*>{DepreciationFrequencyFrame, LRate, EDepreciationRate,
                                                            LMultiplier, EDepreciationMultiplier,
                                                            LPreviousDepreciation, EPreviousDepreciation})
        control->setEnabled(periodic);
    const bool yearShown = GetSelectedYear() != nullptr;
    LMonths->setEnabled(yearShown);
    DepreciationMonthsFrame->setVisible(yearShown);
    const bool liquidated = CBLiquidated->Checked();
    LLiquidationDate->setEnabled(liquidated);
    LiquidationDateFrame->SetEnabled(liquidated);
    LLiquidationReason->setEnabled(liquidated);
    ELiquidationReason->setEnabled(liquidated);
}

void TFixedAssetWnd::OnMonthsChanged()
{
    Recompute();
}

void TFixedAssetWnd::Recompute()
{
    if (Loading)
        return;
    ControlsToObject(false);
    ObjectToControls(false);
}

void TFixedAssetWnd::OnModeChanged()
{
    if (!Asset)
        return;
    const unsigned mode = DepreciationModeFrame->GetValue();
    if (mode == Qmdataspace::dmOneOff && Asset->Method.GetValue() != Qmdataspace::dmOneOff) {
        if (Asset->Years() && Asset->Years()->GetActiveCount() > 0 &&
            !ConfirmMsg(QDX_LngStrW(kFixedAssetSection, "ConfirmOneOff"))) {
            DepreciationModeFrame->SetValue(Asset->Method.GetValue());
            return;
        }
        ControlsToObject(false);
        // The years go; the grid lets go of their months first.
        DepreciationMonthsFrame->SetObjectList(nullptr);
        if (Asset->Years())
            Asset->Years()->MarkAllDeleted();
        Asset->Frequency.SetValue(0);
        Asset->Multiplier.SetValue(1.0);
        Asset->Rate.SetValue(0.0);
        Asset->PriorDepreciation.SetValue(Currency());
        ObjectToControls(false);
        FillYearsCombo();
    } else {
        if (mode != Qmdataspace::dmOneOff && DepreciationFrequencyFrame->GetValue() == 0)
            DepreciationFrequencyFrame->SetValue(Qmdataspace::dfMonthly);
        ControlsToObject(false);
    }
    UpdateControls();
}

void TFixedAssetWnd::OnFrequencyChanged()
{
    Recompute();
}

void TFixedAssetWnd::AddYear()
{
    if (!Asset || !Asset->Years())
        return;
    ControlsToObject(false);
    if (Asset->GetPendingDepreciation() <= Currency() &&
        !ConfirmMsg(QDX_LngStrW(kFixedAssetSection, "ConfirmFullyDepreciated")))
        return;
    Qmdataspace::TDepreciationYearsList* years = Asset->Years();
    if (!years->AreAllYearsBooked()) {
        ErrorMsg(QDX_LngStrW(kFixedAssetSection, "ErrorUnbookedYears"));
        return;
    }
    int chosen = 0;
    const int useYear = AssetCalendarYear(Asset->UseDate.GetValue());
    if (TDepreciationYear* last = years->GetLastYear()) {
        TNextDepreciationYearWnd* dialog = NextDepreciationYearWnd();
        dialog->SetMinYear(useYear);
        dialog->SetYear(int(last->Year.GetValue()) + 1);
        if (Vcl::ShowModalOver(*dialog, this) != Vcl::mrOk)
            return;
        chosen = dialog->GetYear();
        if (years->FindYear(unsigned(chosen))) {
            ErrorMsg(QDX_LngStrW(kFixedAssetSection, "ErrorYearExists", QString::number(chosen)));
            return;
        }
    } else {
        TFirstDepreciationYearWnd* dialog = FirstDepreciationYearWnd();
        dialog->SetMinYear(useYear);
        dialog->SetYear(AssetCalendarYear(Asset->StartDate.GetValue()));
        if (Vcl::ShowModalOver(*dialog, this) != Vcl::mrOk)
            return;
        chosen = dialog->GetYear();
    }
    TDepreciationYear* year = years->AddNewTyped();
    if (!year)
        return;
    year->SetInserted(true);
    year->Year.SetValue(unsigned(chosen));
    year->CalculateMonths(false, 0);
    ObjectToControls(false);
    FillYearsCombo();
    ShowSelectedYear();
    UpdateControls();
}

void TFixedAssetWnd::DeleteYear()
{
    TDepreciationYear* year = GetSelectedYear();
    if (!year || !Asset || !Asset->Years())
        return;
    if (!ConfirmMsg(QDX_LngStrW(kFixedAssetSection, "ConfirmDeleteYear")))
        return;
    // The grid lets go of the year's months before the year may be freed.
    DepreciationMonthsFrame->ValidateRows(false);
    DepreciationMonthsFrame->SetObjectList(nullptr);
    Asset->Years()->MarkDeleted(year);
    ObjectToControls(false);
    FillYearsCombo();
    ShowSelectedYear();
    UpdateControls();
}

void TFixedAssetWnd::DoShow()
{
    // The tabs are as high as the buttons below and three tenths of the pages' width wide.
    PageControl->SetTabWidthShare(0.3);
    PageControl->SetTabHeight(BOK->sizeHint().height());
    PageControl->setCurrentWidget(TSAsset);
    if (EName->isEnabled())
        EName->setFocus();
}

void TFixedAssetWnd::DoActivate()
{
    TEmbeddedObjectBaseWnd::DoActivate();
    DepreciationMonthsFrame->ArrangeView();
}

TFixedAssetWnd* FixedAssetWnd()
{
    return WindowMadeOnFirstUse<TFixedAssetWnd>();
}
