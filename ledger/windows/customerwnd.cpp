#include "ledger/windows/customerwnd.h"

#include "datacore/dataserverlink.h"
#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "ledger/model/customer.h"
#include "ledger/windows/databasesaving.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/duplicationinfo.h"
#include "storage/storeerror.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMetaObject>

VCL_DEFINE_CLASS(TCustomerWnd, TObjectBaseWndEx::StaticClass())

namespace {

constexpr const char* kCustomerWndSection = "CUSTOMERWND";
// The dictionary's own customers are the only ones compared for duplicates (not the copies
// that book entries keep), and a new customer joins the dictionary.
constexpr int32_t kCustomerWndDictionaryScope = 1;
constexpr uint32_t kCustomerWndDictionarySave = 1;

} // namespace

TCustomerWnd::TCustomerWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("CustomerWnd"));
    ObjectType = 16;
    BaseCaption = QDX_LngStrW(kCustomerWndSection, "CustomerWnd");
    SetClientSize(409, 263);

    LName = new Vcl::TLabel(this, this);
    LName->SetName(QStringLiteral("LName"));
    LName->setGeometry(10, 10, 389, 18);
    EName = new Vcl::TEdit(this, this);
    EName->SetName(QStringLiteral("EName"));
    EName->setGeometry(10, 30, 389, 24);

    LAddress = new Vcl::TLabel(this, this);
    LAddress->SetName(QStringLiteral("LAddress"));
    LAddress->setGeometry(10, 64, 240, 18);
    MAddress = new Vcl::TMemo(this, this);
    MAddress->SetName(QStringLiteral("MAddress"));
    MAddress->setGeometry(10, 84, 240, 110);
    MAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    LNIP = new Vcl::TLabel(this, this);
    LNIP->SetName(QStringLiteral("LNIP"));
    LNIP->setGeometry(262, 64, 137, 18);
    ENIP = new Vcl::TEdit(this, this);
    ENIP->SetName(QStringLiteral("ENIP"));
    ENIP->setGeometry(262, 84, 137, 24);
    // The NIP is not selected as a whole when the field is entered: typing goes on where the
    // caret is, so a NIP is corrected rather than replaced by a slip of the key.
    ENIP->SetAutoSelect(false);

    Bevel = new Vcl::TBevel(this, this);
    Bevel->SetName(QStringLiteral("Bevel"));
    Bevel->setGeometry(10, 206, 389, 2);

    BSave->setGeometry(199, 220, 97, 33);
    BCancel->setGeometry(302, 220, 97, 33);
    setTabOrder(EName, MAddress);
    setTabOrder(MAddress, ENIP);
    setTabOrder(ENIP, BSave);
    setTabOrder(BSave, BCancel);

    // The texts of the Polish form until the window is translated.
    LName->SetCaption(QDX_LngStrW(kCustomerWndSection, "LName"));
    LAddress->SetCaption(QDX_LngStrW(kCustomerWndSection, "LAddress"));
    LNIP->SetCaption(QDX_LngStrW(kCustomerWndSection, "LNIP"));
    SetCaption(BaseCaption);
}

void TCustomerWnd::ObjectToControls()
{
    FCustomer = dynamic_cast<Qmdataspace::TCustomer*>(Object);
    if (!FCustomer)
        return;
    EName->setText(FCustomer->Name.AsString());
    MAddress->SetText(FCustomer->Address.AsString());
    ENIP->setText(FCustomer->VatId.AsString());
}

bool TCustomerWnd::ControlsToObject(bool)
{
    if (!FCustomer)
        return false;
    FCustomer->Name.SetValue(Trim(EName->text()));
    FCustomer->Address.SetValue(Trim(MAddress->Text()));
    FCustomer->VatId.SetValue(Trim(ENIP->text()));
    if (!FCustomer->IsIdentified()) {
        ErrorMsg(QDX_LngStrW(kCustomerWndSection, "ErrorRequiredData"));
        return false;
    }
    return true;
}

bool TCustomerWnd::SaveObject()
{
    if (!ControlsToObject(true))
        return false;
    if (Mode == 1 || Mode == 3) {
        Datacore::TDataServerLink& server = Datacore::RequireDataServerLink();
        Network::TDatabaseClient& client = Network::GetDatabaseClient();
        Dbstorage::TDuplicationInfo duplication;
        duplication.Duplicates = Dbstorage::TDuplicationInfo::RefuseDuplicates;
        duplication.DuplicationParam = kCustomerWndDictionaryScope;
        for (;;) {
            // The code of an earlier failure must not be taken for this request's.
            client.SetLastErrorCode(0);
            try {
                if (ObjectId == 0) {
                    ObjectId = server.InsertObject(*Object, &duplication, &kCustomerWndDictionarySave);
                } else {
                    TSmartColsRange all;
                    all.Include(0);
                    Object->SetSendColumns(all);
                    server.UpdateObject(*Object, true, &duplication);
                }
                break;
            } catch (const Network::EDatabaseError&) {
                if (client.LastErrorCode() != int(Dbstorage::ErrorDuplicatedObject))
                    throw;
                if (!ConfirmMsg(QDX_LngStrW(kCustomerWndSection, "OverwritePrompt")))
                    return false;
                // The conflicting dictionary customers go; this one is stored.
                duplication.Duplicates = Dbstorage::TDuplicationInfo::DeleteDuplicates;
            }
        }
    }
    SaveDatabaseAfterEdit(false);
    return true;
}

void TCustomerWnd::FormShow()
{
    if (EName->isEnabled() && EName->isVisible())
        EName->setFocus();
}

void TCustomerWnd::DoShow()
{
    TObjectBaseWndEx::DoShow();
    FormShow();
}

TCustomerWnd* CustomerWnd()
{
    return WindowMadeOnFirstUse<TCustomerWnd>();
}
