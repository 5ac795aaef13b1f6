#pragma once
// The twelve months of one settlement year of an employee: gross total, both parts of the
// contributions and the tax due per month. Months are neither added, moved nor removed here;
// a click on a month opens its sheet.
#include "ledger/windows/assetitemsframe.h"

#include <functional>

namespace Qmdataspace {
class TEmployeeContributionMonthsList;
}

class TEmployeeContributionMonthsFrame : public TAssetItemsFrame {
    VCL_CLASS(TEmployeeContributionMonthsFrame)
public:
    explicit TEmployeeContributionMonthsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void CreateColumns() override;
    void ObjectToRow(TSmartListItem* item) override;
    // Only a months list; none detaches the frame and empties it, any other list is ignored.
    void SetObjectList(TBasicObjectList* list) override;
    void EditItem(TSmartListItem* item) override;
    void OpenRow(TSmartListItem* item) { EditItem(item); }

    // Fired before a month sheet opens: the owner puts its settings where the month reads them.
    std::function<void()> OnBeforeOpen;
    Qmdataspace::TEmployeeContributionMonthsList* Months = nullptr;
};
