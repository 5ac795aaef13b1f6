#pragma once
// An employee's income card for one month ("Karta przychodów pracownika"): who the employee
// is, the gross income and its costs, the social-insurance contributions and their base, the
// income of the month and of the year so far, the tax advance, the health contribution and
// the day the advance was paid, as one table of labels and values.
#include "printing/documents/designeddocumentscript.h"

namespace Qmdataspace {
class TEmployeeContributionMonth;
}

class TEmployeeContributionMonthScript : public TDesignedDocumentScript {
public:
    TEmployeeContributionMonthScript() = default;

    // The card has no layout in the settings: it always prints in the class defaults.
    void LoadPageLayout(const TMySettings& settings) override;
    void Make(QStringList& output) override;

    // The month to print; not owned, set before Make. Its year and employee come from the
    // payroll tree it belongs to.
    Qmdataspace::TEmployeeContributionMonth* EmployeeContributionMonth() const { return FEmployeeContributionMonth; }
    void SetEmployeeContributionMonth(Qmdataspace::TEmployeeContributionMonth* value)
    {
        FEmployeeContributionMonth = value;
    }

protected:
    virtual void GenerateBody();
    // The heading, table and value-cell classes; the list is not emptied first.
    void DefineStyles();

private:
    // "Karta przychodów pracownika za miesiąc " + the month's name + " " + the year + "r.".
    QString CardHeading() const;

    Qmdataspace::TEmployeeContributionMonth* FEmployeeContributionMonth = nullptr;
};
