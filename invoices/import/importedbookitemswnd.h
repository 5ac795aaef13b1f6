#pragma once
// "Dokumenty do zaksięgowania": the entries the conversion made, for the user to tick those
// that go into the month being edited.
#include "foundation/windows/baseform.h"

class TImportedBookItemsFrame;

namespace Qmdataspace {
class TBookItem;
class TBookItemsList;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TLabel;
class TPanel;
} // namespace Vcl

class TImportedBookItemsWnd : public TBaseForm {
    VCL_CLASS(TImportedBookItemsWnd)
public:
    explicit TImportedBookItemsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void ItemChecked();
    // "Importuj" only with a ticked row.
    virtual void UpdateButtons();
    virtual void ListChanged();
    virtual int GetCheckedCount();
    // Shows FBookItems, every row unticked.
    virtual void LoadItems();
    // False when no row shows the entry.
    virtual bool IsItemChecked(Qmdataspace::TBookItem* item);

    void BImportClick();
    void BCancelClick();

    // Not owned; set by the import command before LoadItems.
    Qmdataspace::TBookItemsList* FBookItems = nullptr;

    Vcl::TPanel* Panel1;
    Vcl::TLabel* Label1;
    Vcl::TPanel* Panel2;
    Vcl::TButton* BImport;
    Vcl::TButton* BCancel;
    TImportedBookItemsFrame* ImportedBookItemsFrame;

protected:
    void DoShow() override;
    void DoActivate() override;
};

// The program's one window, made on first use.
TImportedBookItemsWnd* ImportedBookItemsWnd();
