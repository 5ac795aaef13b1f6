/*
 * Drives an edit window from opening to closing. SetMode chooses the object, loads a stored one
 * and fills the controls. The buttons only set the modal result; FormCloseQuery then turns that
 * result into a store or a release, so no storing happens in the click handlers. SetMode reads
 * ObjectType, ObjectId, OpenReadOnly, LoadsWholeTree and BaseCaption, which must therefore be set
 * before it is called.
 */
#include "gui/framework/objectbasewndex.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectarena.h"
#include "datacore/dataserverlink.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/waitcursor.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QFont>

#include <optional>

VCL_DEFINE_CLASS(TObjectBaseWndEx, TObjectBaseWnd::StaticClass())

TObjectBaseWndEx::TObjectBaseWndEx(Vcl::TComponent* owner, QWidget* parent) : TObjectBaseWnd(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    // A dialog frame in the middle of the desktop; the caption is set by SetMode. Derived
    // windows whose frames can be sized say so themselves.
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QStringLiteral("ObjectBaseWndEx"));
    SetClientSize(527, 434);
    QFont formFont(QStringLiteral("Tahoma"));
    formFont.setPixelSize(13);
    setFont(formFont);
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(13);

    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(422, 384, 97, 33);
    BCancel->setFont(buttonFont);
    BSave = new Vcl::TButton(this);
    BSave->SetName(QStringLiteral("BSave"));
    BSave->SetCaption(QStringLiteral("Zapisz"));
    // Save ends at 319 + 97 = 416, 6 pixels before Cancel, which ends at 519, 8 short of the
    // client width of 527.
    BSave->setGeometry(319, 384, 97, 33);
    BSave->setFont(buttonFont);
    SetCancelButton(BCancel);
    connect(BSave, &QPushButton::clicked, this, [this] { BSaveClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    OnCloseQuery = [this](Vcl::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TObjectBaseWndEx::BSaveClick()
{
    SetModalResult(Vcl::mrOk);
}

void TObjectBaseWndEx::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

void TObjectBaseWndEx::FormCloseQuery(Vcl::TComponent*, bool& canClose)
{
    TWaitCursor wait;
    if (ModalResult() == Vcl::mrOk) {
        // A store that fails keeps the window open with the user's edits; the application
        // shows why.
        canClose = QueryCloseSave();
    } else {
        // A release that fails is not caught here: the application shows it and the window
        // stays open.
        canClose = QueryCloseCancel();
    }
}

bool TObjectBaseWndEx::SaveObject()
{
    // Validation comes first, so bad input stops here before anything reaches the server.
    if (!ControlsToObject(true))
        return false;
    // In the other modes the edits now sit in the opener's object, and that counts as success.
    if (Mode != 1 && Mode != 3)
        return true;
    Datacore::TDataServerLink& server = Datacore::RequireDataServerLink();
    if (ObjectId == 0) {
        // Keeping the new id makes a second save, such as one on closing after a print that saved,
        // update this object rather than insert it twice.
        ObjectId = server.InsertObject(*Object, nullptr, nullptr);
        return true;
    }
    TSmartColsRange columns = Object->GetSendColumns();
    // Column 0 joins the columns the object already sends; the extended set has to be handed back
    // before the update.
    columns.Include(0);
    Object->SetSendColumns(columns);
    server.UpdateObject(*Object, true, nullptr);
    return true;
}

void TObjectBaseWndEx::SetMode(int8_t mode)
{
    // The base goes first: it makes the empty working copy that the load below fills.
    TObjectBaseWnd::SetMode(mode);
    if (mode == 1 && ObjectId != 0) {
        // Declared outside the inner condition so that the scope, when there is one, lasts through
        // LoadObject.
        std::optional<Datacore::TDataObjectArenaScope> wholeTree;
        if (LoadsWholeTree)
            wholeTree.emplace();
        Datacore::RequireDataServerLink().LoadObject(*Object, OpenReadOnly ? 0 : 2);
    }
    // Asked only after the load, when the object is in its final state. Without an object Save
    // stays enabled, and QueryCloseSave lets the window close.
    const bool readOnly = Object && Object->IsReadOnly();
    BSave->setEnabled(!readOnly);
    ObjectToControls();
    SetCaption(readOnly ? QDX_LngStrW("OBJECTBASEWNDEX", "ReadOnlyCaption", BaseCaption) : BaseCaption);
}
