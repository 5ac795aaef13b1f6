#include "ledger/windows/bookframe.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "ledger/model/book.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QGridLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TBookFrame, Vcl::TFrame::StaticClass())

namespace {

constexpr const char* kBookFrameInitialNames[8] = {"LInitialSales",       "LInitialOtherRevenues", "LInitialGoods",
                                                   "LInitialSideCosts",   "LInitialWages",         "LInitialOtherExpenses",
                                                   "LInitialResearch",    "LFirstPosition"};

Currency BookFrameInitialOf(const Qmdataspace::TBook& book, int index)
{
    const TCurrencyProperty* const values[7] = {
        &book.InitialSales,   &book.InitialOtherRevenues, &book.InitialGoodsPurchases, &book.InitialSideCosts,
        &book.InitialWages,   &book.InitialOtherExpenses, &book.InitialResearchCosts};
    return values[index]->GetValue();
}

void BookFrameSetInitial(Qmdataspace::TBook& book, int index, Currency value)
{
    TCurrencyProperty* const values[7] = {
        &book.InitialSales,   &book.InitialOtherRevenues, &book.InitialGoodsPurchases, &book.InitialSideCosts,
        &book.InitialWages,   &book.InitialOtherExpenses, &book.InitialResearchCosts};
    values[index]->SetValue(value);
}

} // namespace

TBookFrame::TBookFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("BookFrame"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    LYear = new Vcl::TLabel(this, this);
    EYear = new Vcl::TEdit(this, this);
    EYear->setReadOnly(true);
    EYear->setAlignment(Qt::AlignCenter);
    EYear->setFixedWidth(70);
    UDYear = new Vcl::TUpDown(this, this);
    UDYear->SetRange(2000, 2100);
    UDYear->SetAssociate(EYear);
    LFirstMonth = new Vcl::TLabel(this, this);
    CBFirstMonth = new Vcl::TComboBox(this, this);
    CBFirstMonth->addItems(ControlTextItems("NUMBERS", "Months", 12));
    CBFirstMonth->setMaxVisibleItems(12);
    top->addWidget(LYear, 0, 0);
    top->addWidget(EYear, 0, 1, Qt::AlignLeft);
    top->addWidget(LFirstMonth, 1, 0);
    top->addWidget(CBFirstMonth, 1, 1, Qt::AlignLeft);
    outer->addLayout(top);

    RBNoExternalPredecessor = new Vcl::TRadioButton(this, this);
    RBExternalPredecessor = new Vcl::TRadioButton(this, this);
    outer->addWidget(RBNoExternalPredecessor);
    outer->addWidget(RBExternalPredecessor);
    auto* values = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        LInitial[i] = new Vcl::TLabel(this, this);
        LInitial[i]->SetName(QString::fromLatin1(kBookFrameInitialNames[i]));
        EInitial[i] = new Vcl::TEdit(this, this);
        if (i == 7)
            EInitial[i]->setAlignment(Qt::AlignCenter);
        values->addWidget(LInitial[i], i, 0);
        values->addWidget(EInitial[i], i, 1);
    }
    values->setContentsMargins(20, 0, 0, 0);
    outer->addLayout(values);
    CBVat = new Vcl::TCheckBox(this, this);
    outer->addWidget(CBVat);
    outer->addStretch();

    LYear->SetName(QStringLiteral("LYear"));
    EYear->SetName(QStringLiteral("EYear"));
    UDYear->SetName(QStringLiteral("UDYear"));
    LFirstMonth->SetName(QStringLiteral("LFirstMonth"));
    CBFirstMonth->SetName(QStringLiteral("CBFirstMonth"));
    RBNoExternalPredecessor->SetName(QStringLiteral("RBNoExternalPredecessor"));
    RBExternalPredecessor->SetName(QStringLiteral("RBExternalPredecessor"));
    CBVat->SetName(QStringLiteral("CBVat"));
    ApplyControlTexts("BOOKFRAME", {{LYear, "LYear"},
                                    {LFirstMonth, "LFirstMonth"},
                                    {RBNoExternalPredecessor, "RBNoExternalPredecessor"},
                                    {RBExternalPredecessor, "RBExternalPredecessor"},
                                    {LInitial[0], kBookFrameInitialNames[0]},
                                    {LInitial[1], kBookFrameInitialNames[1]},
                                    {LInitial[2], kBookFrameInitialNames[2]},
                                    {LInitial[3], kBookFrameInitialNames[3]},
                                    {LInitial[4], kBookFrameInitialNames[4]},
                                    {LInitial[5], kBookFrameInitialNames[5]},
                                    {LInitial[6], kBookFrameInitialNames[6]},
                                    {LInitial[7], kBookFrameInitialNames[7]},
                                    {CBVat, "CBVat"}});
    RBNoExternalPredecessor->SetChecked(true);
    CBVat->setChecked(true);
    connect(RBNoExternalPredecessor, &QRadioButton::clicked, this, [this] { RBNoExternalPredecessorClick(); });
    connect(RBExternalPredecessor, &QRadioButton::clicked, this, [this] { RBNoExternalPredecessorClick(); });
}

void TBookFrame::RBNoExternalPredecessorClick()
{
    UpdateControls();
}

void TBookFrame::UpdateControls()
{
    const bool unstored = !Book || Book->GetId() == 0;
    EYear->setEnabled(unstored);
    UDYear->setEnabled(unstored);
    CBFirstMonth->setEnabled(unstored);
    RBNoExternalPredecessor->setEnabled(unstored);
    RBExternalPredecessor->setEnabled(unstored);
    const bool external = RBExternalPredecessor->Checked();
    for (int i = 0; i < 8; ++i) {
        LInitial[i]->setEnabled(external);
        EInitial[i]->setEnabled(external);
    }
}

void TBookFrame::ObjectToControls()
{
    if (!Book)
        return;
    UDYear->SetPosition(Book->Year.GetValue());
    EYear->setText(QString::number(UDYear->Position()));
    CBFirstMonth->setCurrentIndex(Book->FirstMonth.GetValue() - 1);
    if (Book->HasExternalPredecessor.GetValue())
        RBExternalPredecessor->SetChecked(true);
    else
        RBNoExternalPredecessor->SetChecked(true);
    for (int i = 0; i < 7; ++i)
        EInitial[i]->setText(CurrToDisplayStr(BookFrameInitialOf(*Book, i), 2, true, false));
    EInitial[7]->setText(QString::number(Book->FirstPosition.GetValue()));
    CBVat->setChecked(Book->VatTaxable.GetValue());
    UpdateControls();
}

void TBookFrame::ControlsToObject()
{
    if (!Book)
        return;
    Book->Year.SetValue(UDYear->Position());
    Book->FirstMonth.SetValue(CBFirstMonth->currentIndex() + 1);
    const bool external = RBExternalPredecessor->Checked();
    Book->HasExternalPredecessor.SetValue(external);
    for (int i = 0; i < 7; ++i)
        BookFrameSetInitial(*Book, i, external ? TextToCurr(EInitial[i]->text()) : Currency());
    // A negative number typed counts as 0: the column is unsigned and would otherwise wrap to
    // a number in the billions.
    Book->FirstPosition.SetValue(external ? unsigned(std::max(0, TextToInt(EInitial[7]->text()))) : 0u);
    Book->VatTaxable.SetValue(CBVat->isChecked());
    Qmdataspace::TBookMonthsList* months = Book->GetMonths();
    if (!months)
        return;
    for (unsigned i = 0; i < months->GetCount(); ++i) {
        Qmdataspace::TBookMonth* month = months->GetTypedItem(i);
        if (month && month->MonthNumber.GetValue() < Book->FirstMonth.GetValue())
            month->Status.SetValue(Qmdataspace::msNotApplicable);
    }
}
