#pragma once
// The frame of a settings dialog made of pages: the page names on the left, the selected
// page under a title bar on the right, OK and Cancel below. A derived dialog creates its
// pages; the base loads them when the dialog shows, asks every page whether its input may
// be saved and has every page write its values back when the user confirms. Writing the
// settings file afterwards is the caller's business.
#include "foundation/windows/baseform.h"

#include <QList>

class TAppSettingsFrame;
class QTreeWidgetItem;

namespace Vcl {
class TBevel;
class TButton;
class TListView;
class TPanel;
} // namespace Vcl

class TAppSettingsWndBase : public TBaseForm {
    VCL_CLASS(TAppSettingsWndBase)
public:
    explicit TAppSettingsWndBase(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual TAppSettingsFrame* GetSelectedPage();
    virtual void SelectPage(TAppSettingsFrame* page);
    // Parents the page to ContentPanel, appends it and its list item (selected on request).
    virtual void AddPage(TAppSettingsFrame* page, bool select = false);
    // Asks each page in order; the first that refuses becomes the selected page.
    virtual bool ValidatePages();
    virtual void RefreshPagesList();
    virtual void ClearPages();
    // Under the hourglass: when every page agrees, each page saves in order and the dialog
    // closes with OK; otherwise the dialog stays open.
    virtual void SavePages();
    virtual TAppSettingsFrame* GetPage(int index);
    virtual int GetPageCount();
    void OnShellLoaded() override;

    Vcl::TPanel* Panel1;
    Vcl::TBevel* Bevel1;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
    Vcl::TListView* PagesList;
    Vcl::TPanel* TitlePanel;
    Vcl::TPanel* ContentPanel;

protected:
    // The derived dialog creates its pages here (ContentPanel their owner) and adds them with
    // AddPage. A constructor cannot reach a derived class's override, so the most derived
    // constructor calls InitPages, which runs it and sets up the list.
    virtual void CreatePages() = 0;
    void InitPages();

    void DoShow() override;
    void PagesListSelectItem();
    void BOKClick();
    void BCancelClick();

    QList<TAppSettingsFrame*> FPages;

private:
    QTreeWidgetItem* AddListItem(TAppSettingsFrame* page);
    TAppSettingsFrame* PageOf(QTreeWidgetItem* item) const;
};
