#pragma once
// The base of most object edit windows: a form with Save and Cancel that loads the stored
// object, enables Save by the object's access, stores it on Save (insert or update) and
// releases it on Cancel. Derived forms resize the form, move the two buttons (Save left of
// Cancel) and add their controls.
#include "gui/framework/objectbasewnd.h"

namespace Vcl {
class TButton;
} // namespace Vcl

class TObjectBaseWndEx : public TObjectBaseWnd {
    VCL_CLASS(TObjectBaseWndEx)
public:
    explicit TObjectBaseWndEx(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Validates, then (modes 1 and 3) inserts a new object or updates the stored one.
    bool SaveObject() override;
    // Loads the stored object for mode 1, enables Save, fills the controls and sets the
    // caption, marking a read-only object.
    void SetMode(int8_t mode) override;

    void BSaveClick();
    void BCancelClick();
    // Save stores and closes only when storing succeeded; any other close releases the object.
    void FormCloseQuery(Vcl::TComponent* sender, bool& canClose);

    Vcl::TButton* BCancel;
    Vcl::TButton* BSave;
    // The caption for a writable object; each derived window sets it.
    QString BaseCaption;
};
