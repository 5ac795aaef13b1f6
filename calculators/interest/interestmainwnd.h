#pragma once
// What the main windows of lateint and arrears share: the first and last day, the amount,
// the calculation against a rate table and its result, total and periods, and the saving of
// the tables at every attempt to close.
#include "foundation/windows/baseform.h"
#include "foundation/windows/calcs.h"
#include "foundation/datetime.h"

class QGridLayout;
namespace Vcl {
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;
class TPanel;
} // namespace Vcl
namespace Calcshell {
class TGoOnlineFrame;
}
namespace Mortaxcalc {
class CInterestRatesArray;
}

class TInterestMainWnd : public TBaseForm {
    VCL_CLASS(TInterestMainWnd)
public:
    // resultCaption: the caption of the result group, which differs between the programs.
    TInterestMainWnd(TCalcType calcType, const QString& resultCaption, Vcl::TComponent* owner = nullptr,
                     QWidget* parent = nullptr);

    void FormShow();
    void BFirstDayClick();
    void BLastDayClick();
    void BCalcClick();
    virtual void BParamsClick() = 0;
    void BAboutClick();
    void BCloseClick();

    TDateTime FFirstDay;
    TDateTime FLastDay;

    Vcl::TGroupBox* GBData;
    Vcl::TLabel* EFirstDayLabel;
    Vcl::TEdit* EFirstDay;
    Vcl::TButton* BFirstDay;
    Vcl::TLabel* ELastDayLabel;
    Vcl::TEdit* ELastDay;
    Vcl::TButton* BLastDay;
    Vcl::TLabel* EAmountLabel;
    Vcl::TEdit* EAmount;
    Vcl::TButton* BCalc;
    Vcl::TButton* BParams;
    Vcl::TButton* BAbout;
    Vcl::TButton* BClose;
    Vcl::TGroupBox* GBResult;
    Vcl::TPanel* PInterestDue;
    Vcl::TListView* ListView;
    Calcshell::TGoOnlineFrame* GoOnlineFrame;

protected:
    // The table the calculation uses.
    virtual Mortaxcalc::CInterestRatesArray* ChosenRates() = 0;
    // Writes the program's tables; false when the user chose to stay after a failed write.
    virtual bool SaveRateTables() = 0;
    // The window's FormCloseQuery: the tables are saved at every attempt to close.
    bool CloseQuery() override;
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The data group's grid: the date and amount inputs in row 0 and 1; a program adds its
    // own inputs below them.
    QGridLayout* FDataLayout;

private:
    bool FColumnsSized = false;
};
