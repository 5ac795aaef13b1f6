#pragma once
// The books check list: a small embedded list of books with check boxes through which the
// annual report, the VAT register, VAT-7 and JPK dialogs choose the books they cover. It
// shows a books list the host lends and stores nothing.
#include "gui/lists/objectscheckframe.h"

class TBooksFrame : public TObjectsCheckFrame {
    VCL_CLASS(TBooksFrame)
public:
    explicit TBooksFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToRow(TSmartListItem* item) override;
    // Nothing is taken back.
    bool RowToObject(TSmartListItem* item, bool check) override;
    void CreateColumns() override;
    // Only a books list (or none); any other list is ignored.
    void SetObjectList(TBasicObjectList* list) override;
    // Only books, and with VatBooksOnly only those that settle VAT with the book.
    bool ShowObject(TBasicDataObject* object) override;

    // Checks exactly the rows of the books of the year, or of the book with the id; the
    // first checked row is scrolled into view.
    virtual void CheckBooksOfYear(int year);
    virtual void CheckBook(unsigned bookId);

    bool VatBooksOnly = false;

private:
    void CheckRowsWhere(const std::function<bool(TBasicDataObject*)>& test);
};
