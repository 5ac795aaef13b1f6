#pragma once
// The base of the windows that edit, in place, an object living inside another object and
// stored only with it (employee, contribution month, fixed asset). The window edits the very
// object it is given; the copy taken when it opens puts everything back when the user
// cancels. It prints, previews and writes the object to PDF through the printing services.
//
// Openers: set EmbeddedObject, LoadObject(true), ShowModal; on mrOk the object holds the
// edits, on any other result it is as it was.
#include "foundation/windows/baseform.h"

#include <QStringList>

class TBasicDataObject;

namespace Vcl {
class TPopupMenu;
} // namespace Vcl

class TEmbeddedObjectBaseWnd : public TBaseForm {
    VCL_CLASS(TEmbeddedObjectBaseWnd)
public:
    explicit TEmbeddedObjectBaseWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TEmbeddedObjectBaseWnd() override;

    // OK writes the controls with validation (bad input keeps the window open); any other
    // close copies the backup back into the object. OnCloseQuery has the last word.
    bool CloseQuery() override;

    // fullLoad is LoadObject's flag: true when the window is being opened for an object.
    virtual void ObjectToControls(bool fullLoad) = 0;
    // With validate it tells the user about bad input and answers false.
    virtual bool ControlsToObject(bool validate) = 0;
    virtual void PopupMenuAtControl(Vcl::TWinControl* control, Vcl::TPopupMenu* menu);
    virtual void PrinterSetup();
    // Appends the object's printout markup; the base prints nothing.
    virtual void BuildPrintScript(QStringList& script);
    // Preview and print write the controls into the object first (without validation).
    virtual void Preview();
    virtual void PrintObject();
    // Writes the object as last written by ControlsToObject (or as loaded) to a PDF file the
    // user chooses, then opens it.
    virtual void SaveToPdf();
    virtual bool CheckPdfAvailable();
    // makeBackup: the backup is replaced by a full copy of EmbeddedObject.
    virtual void LoadObject(bool makeBackup);

    // The opener's object; it must outlive the window's use of it.
    TBasicDataObject* EmbeddedObject = nullptr;
    // Owned; replaced by the next LoadObject(true), deleted with the window.
    TBasicDataObject* BackupObject = nullptr;
};
