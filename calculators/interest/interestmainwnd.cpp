/*
 * Builds the window the interest calculators derive from and runs a calculation on a press of
 * BCalc or on Enter in the amount. FFirstDay and FLastDay hold the chosen days and the date edits
 * only display them, while the amount is read from its edit when needed. BCalcClick checks these
 * inputs, runs a query on the table ChosenRates() gives, then shows the total in the panel and the
 * periods in the list. A derived class supplies the table, the action of BParams and the saving
 * that CloseQuery waits for.
 */
#include "calculators/interest/interestmainwnd.h"

#include "calculators/interest/interestcontrols.h"
#include "calculators/interest/interestquery.h"
#include "calculators/interest/interestrates.h"
#include "calculators/interest/interestrateswnd.h"
#include "calculators/shell/aboutform.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "calculators/shell/calcwindows.h"
#include "calculators/shell/goonlinefrm.h"
#include "calculators/shell/rounddecimals.h"
#include "foundation/numbers.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/messageboxes.h"
#include "platform/os/clock.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TInterestMainWnd, TBaseForm::StaticClass())

using namespace Mortaxcalc;

TInterestMainWnd::TInterestMainWnd(TCalcType calcType, const QString& resultCaption, Vcl::TComponent* owner,
                                   QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    Calcshell::SetMainWindowBorder(*this, Vcl::bsSizeable);
    Calcshell::SetCalcFont(this, "Arial", 13);
    auto* outer = new QVBoxLayout(this);

    GBData = new Vcl::TGroupBox(this, this);
    GBData->SetName(QStringLiteral("GBData"));
    GBData->setTitle(QStringLiteral("Dane:"));
    Calcshell::SetCalcFont(GBData, "Arial", 13);
    FDataLayout = new QGridLayout(GBData);
    EFirstDay =
        Interestcalc::InterestLabelledEdit(this, GBData, "EFirstDay", QStringLiteral("Pierwszy dzień:"), EFirstDayLabel);
    Interestcalc::MakeInterestDateField(EFirstDay);
    BFirstDay = Calcshell::CalcButton(this, GBData, "BFirstDay", QStringLiteral("..."));
    BFirstDay->setFixedWidth(24);
    ELastDay =
        Interestcalc::InterestLabelledEdit(this, GBData, "ELastDay", QStringLiteral("Ostatni dzień:"), ELastDayLabel);
    Interestcalc::MakeInterestDateField(ELastDay);
    BLastDay = Calcshell::CalcButton(this, GBData, "BLastDay", QStringLiteral("..."));
    BLastDay->setFixedWidth(24);
    EAmount =
        Interestcalc::InterestLabelledEdit(this, GBData, "EAmount", QStringLiteral("Zobowiązanie:"), EAmountLabel);
    // Lets eventFilter see Enter in this edit.
    EAmount->installEventFilter(this);
    // Each date takes two columns, its edit and its button, so its label spans both; the amount
    // has column 4 alone.
    FDataLayout->addWidget(EFirstDayLabel, 0, 0, 1, 2);
    FDataLayout->addWidget(EFirstDay, 1, 0);
    FDataLayout->addWidget(BFirstDay, 1, 1);
    FDataLayout->addWidget(ELastDayLabel, 0, 2, 1, 2);
    FDataLayout->addWidget(ELastDay, 1, 2);
    FDataLayout->addWidget(BLastDay, 1, 3);
    FDataLayout->addWidget(EAmountLabel, 0, 4);
    FDataLayout->addWidget(EAmount, 1, 4);
    outer->addWidget(GBData);

    auto* commands = new QHBoxLayout;
    BCalc = Calcshell::CalcButton(this, this, "BCalc", QStringLiteral("Oblicz"));
    BParams = Calcshell::CalcButton(this, this, "BParams", QStringLiteral("Parametry..."));
    commands->addWidget(BCalc);
    commands->addStretch();
    commands->addWidget(BParams);
    outer->addLayout(commands);

    GBResult = new Vcl::TGroupBox(this, this);
    GBResult->SetName(QStringLiteral("GBResult"));
    Calcshell::SetCalcFont(GBResult, "Arial", 13);
    auto* result = new QVBoxLayout(GBResult);
    PInterestDue = new Vcl::TPanel(this, GBResult);
    PInterestDue->SetName(QStringLiteral("PInterestDue"));
    PInterestDue->SetBevelOuter(Vcl::TPanel::bvLowered);
    PInterestDue->setMinimumHeight(28);
    Calcshell::SetCalcFont(PInterestDue, "Arial", 17, true);
    Calcshell::SetCalcTextColour(PInterestDue, Vcl::clMaroon);
    result->addWidget(PInterestDue);
    ListView = Interestcalc::InterestReportList(this, GBResult,
                                                {QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Dni"),
                                                 QStringLiteral("Stawka"), QStringLiteral("Kwota")},
                                                2);
    // The stretch of 1 here and on GBResult gives the list the height gained when the window
    // grows.
    result->addWidget(ListView, 1);
    outer->addWidget(GBResult, 1);

    auto* buttons = new QHBoxLayout;
    BAbout = Calcshell::CalcButton(this, this, "BAbout", QStringLiteral("?..."));
    BClose = Calcshell::CalcButton(this, this, "BClose", QStringLiteral("Zamknij"));
    buttons->addWidget(BAbout);
    buttons->addStretch();
    buttons->addWidget(BClose);
    outer->addLayout(buttons);
    GoOnlineFrame = new Calcshell::TGoOnlineFrame(this, this);
    outer->addWidget(GoOnlineFrame, 0, Qt::AlignRight);

    // The lambdas run at click time, when the derived object is complete, so BParamsClick, pure in
    // this class, reaches the program's own version.
    connect(BFirstDay, &QPushButton::clicked, this, [this] { BFirstDayClick(); });
    connect(BLastDay, &QPushButton::clicked, this, [this] { BLastDayClick(); });
    connect(BCalc, &QPushButton::clicked, this, [this] { BCalcClick(); });
    connect(BParams, &QPushButton::clicked, this, [this] { BParamsClick(); });
    connect(BAbout, &QPushButton::clicked, this, [this] { BAboutClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    SetCaption(Calcshell::MyApp()->Title());
    // Both days start as the current one, so a calculation without a pick covers one day.
    FFirstDay = QDateTimeToDateTime(Platform::CurrentDateTime());
    FLastDay = FFirstDay;
    // The fixed width, frame included; the result list grows with the window's height.
    SetConstraints({508, 455, 508, 0});
    resize(508, 455);
    GBResult->setTitle(resultCaption);
    GoOnlineFrame->CalcType = calcType;
}

void TInterestMainWnd::DoShow()
{
    // Only the first showing sets the widths, so columns the user has resized keep their size at
    // later showings.
    if (!FColumnsSized) {
        // Columns of 0,21, 0,21, 0,15, 0,21 and 0,21 of the list's client width less a scroll
        // bar's, as the window stands once its frame is known: the width bounds the window
        // frame included. The layouts are asked at once, as they would lay out only later.
        FColumnsSized = true;
        // The outer layout goes first: it sets the size of GBResult, which the second one then
        // divides.
        layout()->activate();
        GBResult->layout()->activate();
        const int w = ListView->contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const double shares[] = {0.21, 0.21, 0.15, 0.21, 0.21};
        // With w = 450 the columns get 94, 94, 67, 94 and 94, together 443: cutting down keeps the
        // sum within w, so the scroll bar's space stays free.
        for (int column = 0; column < 5; ++column)
            ListView->setColumnWidth(column, static_cast<int>(shares[column] * w));
    }
    FormShow();
}

void TInterestMainWnd::FormShow()
{
    EAmount->setFocus();
    EFirstDay->setText(DateToLocalStr(FFirstDay, false));
    ELastDay->setText(DateToLocalStr(FLastDay, false));
}

bool TInterestMainWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EAmount && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the keypad's. The event is not swallowed here;
        // the base filter's result decides whether it goes on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            BCalcClick();
    }
    return TBaseForm::eventFilter(watched, event);
}

void TInterestMainWnd::BFirstDayClick()
{
    // The picker gets the date field as well as the edit, because BCalcClick reads the field and
    // not the edit's text.
    if (Calcshell::CalendarWnd)
        Calcshell::CalendarWnd->PickDateToEditField(FFirstDay, EFirstDay);
}

void TInterestMainWnd::BLastDayClick()
{
    if (Calcshell::CalendarWnd)
        Calcshell::CalendarWnd->PickDateToEditField(FLastDay, ELastDay);
}

void TInterestMainWnd::BCalcClick()
{
    // The sign is dropped, so -1500 counts as 1500. The rounded amount is written back before the
    // check, so the edit shows the figure that is charged.
    const double amount = RoundAmount(FloatAbs(TextToFloat(EAmount->text())), 2);
    EAmount->setText(FloatToDisplayStr(amount, 2, true, false));
    // Written as a negation so that a NaN is refused along with 0. Both refusals return before the
    // panel and list are touched, which leaves the previous result on show.
    if (!(amount > 0)) {
        ErrorMsg(QStringLiteral("Wysokość zobowiązania musi być większa od 0."));
        return;
    }
    CDate first;
    CDate last;
    first.SetDateTime(FFirstDay);
    last.SetDateTime(FLastDay);
    // Equal days pass and count as one; the query needs a last day not before the first.
    if (first > last) {
        ErrorMsg(QStringLiteral("Data początkowa nie może być późniejsza od końcowej."));
        return;
    }
    // Owns the periods and frees them on return, which is possible because the list rows below
    // keep only text made from them.
    CInterestAmountsArray amounts;
    CInterestQuery query;
    query.FirstDay = first;
    query.LastDay = last;
    query.Amount = amount;
    query.Rates = ChosenRates();
    query.Amounts = &amounts;
    // This sorts the chosen table itself by start date, and its rows stay in that order
    // afterwards. For example, 1000 at 0.05 per year over 31 days of a 365-day year gives 1000 *
    // 0.05 * 31 / 365 = 4.2466.
    query.Calculate();

    // The total is summed unrounded and rounded only for display, so it can differ slightly from
    // the sum of the amounts shown in the list.
    PInterestDue->SetCaption(FloatToDisplayStr(query.Interest, 2, true, false));
    ListView->setUpdatesEnabled(false);
    ListView->clear();
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < int(amounts.Count()); ++i) {
        const CInterestAmount* period = amounts.At(i);
        // Both end days count: 1 to 31 January gives 31 - 1 + 1 = 31.
        const int days = period->EndDate.DayNumber() - period->StartDate.DayNumber() + 1;
        auto* row = new QTreeWidgetItem(QStringList{DateToLocalStr(period->StartDate.GetDateTime(), false),
                                                    DateToLocalStr(period->EndDate.GetDateTime(), false),
                                                    QString::number(days),
                                                    FloatToDisplayStr(period->Rate * 100, 4, true, false),
                                                    FloatToDisplayStr(period->Interest, 4, true, false)});
        for (int column = 2; column < 5; ++column)
            row->setTextAlignment(column, Qt::AlignCenter);
        rows << row;
    }
    // The list takes ownership of the rows here and deletes them at the next clear().
    ListView->addTopLevelItems(rows);
    ListView->setUpdatesEnabled(true);
}

void TInterestMainWnd::BAboutClick()
{
    if (Calcshell::AboutWnd)
        Calcshell::AboutWnd->ShowModal();
}

void TInterestMainWnd::BCloseClick()
{
    close();
}

bool TInterestMainWnd::CloseQuery()
{
    // The base class is asked first: if it refuses, no table is written. A false from
    // SaveRateTables keeps the window open.
    return TBaseForm::CloseQuery() && SaveRateTables();
}
