#pragma once
// The VAT rate lines of a book entry (net, rate, VAT, gross) edited in place. "Dodaj" adds an
// empty line with the rate the entry's qualification suggests; "Jak do księgi" replaces every
// line by one made from the entry's amount. Cell edits reach the lines only through
// ValidateRows; nothing is recomputed from another column.
#include "gui/lists/objectsframe.h"

#include <functional>

namespace Qmdataspace {
class TVatItemsList;
}

class TVatItemsFrame : public TObjectsFrame {
    VCL_CLASS(TVatItemsFrame)
public:
    using TBeforeAddEvent = std::function<void(TVatItemsFrame* sender)>;

    explicit TVatItemsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void SetEnabled(bool enabled) override;
    void ObjectToRow(TSmartListItem* item) override;
    bool RowToObject(TSmartListItem* item, bool check) override;
    void CreateColumns() override;
    // Only a VAT record's list of lines (or none) is taken; any other list is refused.
    void SetObjectList(TBasicObjectList* list) override;
    bool InitNewObject(TBasicDataObject* object) override;
    void Rebuild() override;

    void BAsInBookClick();
    void BAddClick();

    Qmdataspace::TVatItemsList* VatItems() const { return FVatItems; }
    bool AsInBook() const { return FAsInBook; }

    // Raised before either button adds a line, so the host can write the entry's amount and
    // qualification from its controls first.
    TBeforeAddEvent OnBeforeAdd;
    bool AsInBookVisible = true;
    Vcl::TButton* BAsInBook;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Qmdataspace::TVatItemsList* FVatItems = nullptr;
    bool FAsInBook = false;
};
