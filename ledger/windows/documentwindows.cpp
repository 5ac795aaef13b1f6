#include "ledger/windows/documentwindows.h"

#include "datacore/dataobjectfactory.h"
#include "gui/framework/objectbasewndex.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/documentservices.h"
#include "ledger/model/internalreceipt.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"

#include <QWidget>

#include <memory>

namespace {

// Sets a flag for the lifetime of the object, clearing it however the scope ends.
class TPeriodFixedScope {
public:
    explicit TPeriodFixedScope(bool active) : FActive(active && bool(ReceiptWindows().SetCostUpdatePeriodFixed))
    {
        if (FActive)
            ReceiptWindows().SetCostUpdatePeriodFixed(true);
    }
    ~TPeriodFixedScope()
    {
        if (FActive)
            ReceiptWindows().SetCostUpdatePeriodFixed(false);
    }

private:
    bool FActive;
};

// A whole new receipt of the object type, as the factory builds it, of the document type.
template <class TReceipt>
std::unique_ptr<TReceipt> NewReceiptOfType(uint16_t objectType, int documentType)
{
    std::unique_ptr<TReceipt> receipt(dynamic_cast<TReceipt*>(TDataObjectFactory::CreateByType(objectType, false)));
    if (!receipt)
        receipt = std::make_unique<TReceipt>();
    if (Qmdataspace::TBasicDocumentData* data = receipt->GetDocumentData())
        data->Kind.SetValue(uint32_t(documentType));
    return receipt;
}

} // namespace

TReceiptWindows& ReceiptWindows()
{
    static TReceiptWindows windows;
    return windows;
}

bool ReceiptWindowsAvailable()
{
    const TReceiptWindows& w = ReceiptWindows();
    return w.InternalReceiptWnd && w.CostUpdateReceiptWnd;
}

unsigned ShowDocumentWnd(TBasicDataObject* document, TObjectBaseWndEx* window, QWidget* owner)
{
    const Vcl::TPopupParentLink popup(window, owner);
    window->SuppliedObject = document;
    window->ObjectId = 0;
    window->SetMode(3);
    if (window->ShowModal() != Vcl::mrOk)
        return 0;
    return document->GetId();
}

unsigned NewInternalReceipt(int documentType, QWidget* owner)
{
    if (!ReceiptWindows().InternalReceiptWnd)
        return 0;
    std::unique_ptr<Qmdataspace::TInternalReceipt> receipt = NewReceiptOfType<Qmdataspace::TInternalReceipt>(35, documentType);
    if (!PrepareNewInternalReceipt(receipt.get()))
        return 0;
    return ShowDocumentWnd(receipt.get(), ReceiptWindows().InternalReceiptWnd(), owner);
}

unsigned NewCostUpdateReceipt(int documentType, QWidget* owner, int month, int year)
{
    if (!ReceiptWindows().CostUpdateReceiptWnd)
        return 0;
    std::unique_ptr<Qmdataspace::TCostUpdateReceipt> receipt =
        NewReceiptOfType<Qmdataspace::TCostUpdateReceipt>(51, documentType);
    if (!PrepareNewCostUpdateReceipt(receipt.get(), month, year))
        return 0;
    TPeriodFixedScope fixed(month != 0 && year != 0);
    return ShowDocumentWnd(receipt.get(), ReceiptWindows().CostUpdateReceiptWnd(), owner);
}
