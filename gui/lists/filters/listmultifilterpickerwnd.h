#pragma once
// The one pop-up in which every multi-value filter lets the user tick a column's values:
// a list with check boxes, "Wszystkie", "Żaden", OK and Cancel. Only OK writes the ticks
// back into the dictionary; it opens below the button that called it, kept on the desktop.
#include "foundation/windows/baseform.h"

#include <vector>

class TMultifilterDict;
class TMultifilterDictItem;

namespace Vcl {
class TButton;
class TListView;
} // namespace Vcl

class TListMultifilterPickerWnd : public TBaseForm {
    VCL_CLASS(TListMultifilterPickerWnd)
public:
    explicit TListMultifilterPickerWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // One row per item, in dictionary order, its check box showing the tick.
    virtual void Fill(TMultifilterDict& values);

    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}

    Vcl::TListView* List;
    Vcl::TButton* BAll;
    Vcl::TButton* BNone;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
    // The screen point below the control that opens the picker, and that control's size.
    int PopupX = 0;
    int PopupY = 0;
    int AnchorWidth = 0;
    int AnchorHeight = 0;

    void FormShow();
    void FormResize();
    void ListSelectItem();
    void BAllClick();
    void BNoneClick();
    void BOKClick();
    void BCancelClick();

protected:
    void DoShow() override { FormShow(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    friend bool PickMultifilterValues(TMultifilterDict& values, QWidget& button);
    void SetAllChecks(bool checked);
    // The items of the rows, kept only while the picker is shown.
    std::vector<TMultifilterDictItem*> FItems;
};

// The program's one picker, owned by the application object, made on first use.
TListMultifilterPickerWnd* ListMultifilterPickerWnd();

// What both multi-value windows do when their button is clicked: fill the shared picker from
// the dictionary, open it modally just below the button and, when it closes with OK, split
// the dictionary anew. True on OK; any other close leaves the ticks as they were.
bool PickMultifilterValues(TMultifilterDict& values, QWidget& button);
