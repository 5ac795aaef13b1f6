#pragma once
// The twelve months of a taxpayer's contributions in the "ZUS i PIT" window: social and
// health insurance paid, and the advance due for a month kept outside the program. A month
// before the book's first month is "n/d" unless the book continues one kept elsewhere; the
// advance of a month the program computes shows "auto".
#include "gui/lists/objectsframe.h"

namespace Qmdataspace {
class TBook;
}

class TContributionMonthsFrame : public TObjectsFrame {
    VCL_CLASS(TContributionMonthsFrame)
public:
    explicit TContributionMonthsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToRow(TSmartListItem* item) override;
    // Editable cells read leniently as money (the advance in whole złoty); the others 0.
    bool RowToObject(TSmartListItem* item, bool check) override;
    void CreateColumns() override;

    // Borrowed; its first month and its predecessor kept outside the program decide the cells.
    Qmdataspace::TBook* Book = nullptr;

private:
    bool AmountsEditable(unsigned month) const;
    bool AdvanceEditable(unsigned month) const;
};
