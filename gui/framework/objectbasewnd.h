#pragma once
// The base of the windows that show or edit one data object as a whole (book, receipts,
// customer, payroll, VAT-7 ...). It settles which object the window works on (a working copy
// of a stored object or the opener's object), when the window may close, and printing,
// preview and PDF output through the printing services. The derived window moves data between
// the object and its controls, stores it and writes its print script.
//
// Edit modes: 0 the opener's object as it is; 1 a fresh working copy of type ObjectType with
// id ObjectId (0: a new object), stored on Save; 2 the opener's object, not stored; 3 a new
// object built by the opener, inserted on Save. Any other value behaves like 2.
#include "foundation/windows/baseform.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TBasicDataObject;
class TPrintPreviewWnd;

namespace Vcl {
class TPopupMenu;
} // namespace Vcl

class TObjectBaseWnd : public TBaseForm {
    VCL_CLASS(TObjectBaseWnd)
public:
    explicit TObjectBaseWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TObjectBaseWnd() override;

    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}

    // Stores the object after reading the controls with validation; false keeps the window open.
    virtual bool SaveObject() = 0;
    // Copies the controls into Object; with validate it tells the user about bad input and
    // answers false. The base has no controls and answers false.
    virtual bool ControlsToObject(bool validate);
    // Whether the window may close with OK: no object, or a writable one that was stored.
    virtual bool QueryCloseSave();
    // Closing any other way: a stored, writable object is released. Always true.
    virtual bool QueryCloseCancel();
    // Enables or disables every control under parent; a control that holds controls of its
    // own is walked instead, its own state left as it is.
    virtual void SetControlsEnabled(Vcl::TWinControl* parent, bool enabled);
    // Appends the renderer markup of the object's printout; the base prints nothing.
    virtual void BuildPrintScript(QStringList& script);
    // saveFirst stores the object before printing (then, with reloadAfterSave, opens it
    // afresh); otherwise the controls are read without validation.
    virtual void PrintObject(bool saveFirst, bool reloadAfterSave);
    // The preview never saves; the flags go to PrintObject when the user prints from it.
    virtual void Preview(bool saveFirst, bool reloadAfterSave);
    virtual void SaveToPdf(bool saveFirst, bool reloadAfterSave, bool asGraphics, bool sign, bool forEmail);
    // Whether PDF output can run here; tells the user when not.
    virtual bool CheckPdfAvailable(bool forEmail);
    virtual void PrinterSetup();
    // Pops the menu up with its top-left corner at the control's client-area origin.
    virtual void PopupMenuAtControl(Vcl::TWinControl* control, Vcl::TPopupMenu* menu);
    // Fills the controls from Object; the base has none.
    virtual void ObjectToControls();
    // Right after a PDF file was written, before it is signed.
    virtual void OnPdfSaved() {}
    // Right after SetMode with 1 made the working copy.
    virtual void OnWorkingCopyCreated() {}
    // Chooses the object to work on for the mode (see above) and clears OutputDone.
    virtual void SetMode(int8_t mode);

    // Whether print, preview, printer and PDF commands can run: a window disables its
    // buttons for them while no printing services are installed.
    static bool CanPrint();

protected:
    // Before an output: saves (then, with reloadAfterSave, opens the object afresh) or reads
    // the controls without validation. False stops the output; the user was told why.
    bool SaveOrReadControls(bool saveFirst, bool reloadAfterSave);

public:
    int8_t Mode = 0;
    // WorkingCopy in mode 1, SuppliedObject in every other mode.
    TBasicDataObject* Object = nullptr;
    // Owned: replaced by the next SetMode with 1, deleted with the window.
    TBasicDataObject* WorkingCopy = nullptr;
    // The opener's; it must outlive the window's use of it.
    TBasicDataObject* SuppliedObject = nullptr;
    int ObjectType = 0;
    uint32_t ObjectId = 0;
    bool OpenReadOnly = false;
    // The stored object is a tree of up to a million objects (a big year's book) that are made
    // together when it is loaded and freed together at the next opening: its load lays them in
    // the blocks a load of the store uses, rather than one by one among the program's own.
    bool LoadsWholeTree = false;
    // Printed or written to PDF since the last SetMode.
    bool OutputDone = false;
    // The name a PDF is proposed under; in e-mail mode the exact output path.
    QString PdfFileName;
    // Null: the application's shared preview window.
    TPrintPreviewWnd* PreviewWnd = nullptr;
    bool PrecisePreview = false;
};
