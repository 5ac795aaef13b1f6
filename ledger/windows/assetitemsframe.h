#pragma once
// What the lists of the two asset records share: a checked list whose rows are read-only and
// open their object on a click, the row under the pointer in light orange with a hand cursor,
// rows numbered from 1 in list order (numbered anew after a deletion), and column widths kept
// as fractions of the list's width. The checked rows are deleted after the usual question.
#include "gui/lists/objectscheckframe.h"

#include <initializer_list>
#include <vector>

class TAssetItemsFrame : public TObjectsCheckFrame {
    VCL_CLASS(TAssetItemsFrame)
public:
    explicit TAssetItemsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool RowToObject(TSmartListItem* item, bool check) override;
    void DoListChanged() override;

    virtual void OnItemClick(TSmartListItem* item);
    virtual void OnItemHoverStart(TSmartListItem* item);
    virtual void OnItemHoverEnd(TSmartListItem* item);
    // Opens the row's object; on OK the row shows it again.
    virtual void EditItem(TSmartListItem* item) = 0;

protected:
    struct TColumnDef {
        const char* Key; // the caption's key in the frame's section
        int Alignment;   // TSmartListAlignment
    };
    void resizeEvent(QResizeEvent* event) override;
    // Columns anew: the row's check box, then read-only columns captioned from the section.
    void CreateReadOnlyColumns(const char* section, std::initializer_list<TColumnDef> columns);
    // The shares of the columns, applied now and on every resize.
    void SetColumnFractions(std::vector<double> fractions);
    // The row's place among the list's objects, from 1.
    int RowNumber(TSmartListItem* item) const;
    // The row shown again from its object.
    void RefreshRow(TSmartListItem* item);

private:
    std::vector<double> FFractions;
};
