#include "invoices/model/accountingnote.h"
#include "invoices/model/accountingnotedata.h"
#include "invoices/model/accountingnoterecord.h"
#include "invoices/model/actualissuer.h"
#include "invoices/model/actualrecipient.h"
#include "invoices/model/appointeddate.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicedata.h"
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/crtnote.h"
#include "invoices/model/crtnotedata.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/currency.h"
#include "invoices/model/customer.h"
#include "invoices/model/customersdiritem.h"
#include "invoices/model/customertocycleassignment.h"
#include "invoices/model/dailyrecord.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/dailyreportdata.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fiscalreceiptrecord.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/fvsigns.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecord.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/goodsreceivednotedata.h"
#include "invoices/model/goodsreceivednotesimplerecord.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/interestnotedata.h"
#include "invoices/model/interestnoterecord.h"
#include "invoices/model/interestrate.h"
#include "invoices/model/inventorydocument.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/invoicecycle.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/margininvoicedata.h"
#include "invoices/model/margininvoicerecord.h"
#include "invoices/model/material.h"
#include "invoices/model/order.h"
#include "invoices/model/orderdata.h"
#include "invoices/model/orderitem.h"
#include "invoices/model/payment.h"
#include "invoices/model/paymentdocumentdata.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/productsdiritem.h"
#include "invoices/model/receipt.h"
#include "invoices/model/receiptdata.h"
#include "invoices/model/receiptrecord.h"
#include "invoices/model/reginvoicerecord.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicedata.h"
#include "invoices/model/reminder.h"
#include "invoices/model/reminderdata.h"
#include "invoices/model/reminderrecord.h"
#include "invoices/model/remittanceform.h"
#include "invoices/model/remittanceformdata.h"
#include "invoices/model/rrinvoice.h"
#include "invoices/model/rrinvoicedata.h"
#include "invoices/model/rrinvoicerecord.h"
#include "invoices/model/saledocumentdata.h"
#include "invoices/model/salesregister.h"
#include "invoices/model/salesregisterrecord.h"
#include "invoices/model/stock.h"
#include "invoices/model/vindicationdocumentdata.h"

namespace Zoreradarod {

namespace {

// The usual constructor of the model's record classes.
template <class T>
TBasicDataObject* MakeFvObject(bool shallow)
{
    return new T(nullptr, 0, shallow, false);
}

} // namespace

TBasicDataObject* TFvDataObjectFactory::CreateObject(uint16_t typeId, bool shallow)
{
    switch (typeId) {
    case 16:
        return MakeFvObject<TCustomer>(shallow);
    case 17:
        return MakeFvObject<TProduct>(shallow);
    case 18:
        return new TCustomersDirItem();
    case 19:
        return new TProductsDirItem();
    case 20:
        return MakeFvObject<TBasicDocumentData>(shallow);
    case 22:
        return MakeFvObject<TBasicInvoiceData>(shallow);
    case 24:
        return new TPaymentTerms(nullptr, 0);
    case 25:
        return MakeFvObject<TSaleDocumentData>(shallow);
    case 27:
        return MakeFvObject<TRegInvoiceRecord>(shallow);
    case 28:
        return MakeFvObject<TRegularInvoice>(shallow);
    case 29:
        return MakeFvObject<TRegularInvoiceData>(shallow);
    case 30:
        return new TProductQuantity(nullptr, 0);
    case 31:
        return new TCurrency();
    case 32:
        return MakeFvObject<TReceipt>(shallow);
    case 33:
        return MakeFvObject<TReceiptData>(shallow);
    case 34:
        return MakeFvObject<TReceiptRecord>(shallow);
    case 35:
        return MakeFvObject<TMarginInvoice>(shallow);
    case 36:
        return MakeFvObject<TMarginInvoiceData>(shallow);
    case 37:
        return MakeFvObject<TMarginInvoiceRecord>(shallow);
    case 38:
        return MakeFvObject<TDailyReport>(shallow);
    case 39:
        return MakeFvObject<TDailyReportData>(shallow);
    case 40:
        return MakeFvObject<TDailyRecord>(shallow);
    case 42:
        return MakeFvObject<TCrtDocumentData>(shallow);
    case 43:
        return MakeFvObject<TCrtNoteData>(shallow);
    case 44:
        return MakeFvObject<TCrtNote>(shallow);
    case 45:
        return MakeFvObject<TRRInvoice>(shallow);
    case 46:
        return MakeFvObject<TRRInvoiceData>(shallow);
    case 47:
        return MakeFvObject<TRRInvoiceRecord>(shallow);
    case 48:
        return MakeFvObject<TPaymentDocument>(shallow);
    case 49:
        return MakeFvObject<TPaymentDocumentData>(shallow);
    case 50:
        return MakeFvObject<TRemittanceFormData>(shallow);
    case 51:
        return MakeFvObject<TRemittanceForm>(shallow);
    case 52:
        return MakeFvObject<TPaymentReceipt>(shallow);
    case 53:
        return MakeFvObject<TSalesRegisterRecord>(shallow);
    case 54:
        return new TSalesRegister(nullptr, 0);
    case 55:
        return MakeFvObject<TCrtSubrecord>(shallow);
    case 56:
        return MakeFvObject<TCrtInvoiceRecord>(shallow);
    case 57:
        return MakeFvObject<TCrtInvoiceData>(shallow);
    case 58:
        return MakeFvObject<TCrtInvoice>(shallow);
    case 59:
        return MakeFvObject<TPayment>(shallow);
    case 60:
        return MakeFvObject<TReminderRecord>(shallow);
    case 61:
        return MakeFvObject<TReminder>(shallow);
    case 62:
        return MakeFvObject<TReminderData>(shallow);
    case 63:
        return MakeFvObject<TAppointedDate>(shallow);
    case 64:
        return MakeFvObject<TInterestNoteRecord>(shallow);
    case 65:
        return MakeFvObject<TInterestNoteData>(shallow);
    case 66:
        return MakeFvObject<TInterestNote>(shallow);
    case 67:
        return MakeFvObject<TVindicationDocumentData>(shallow);
    case 69:
        return MakeFvObject<TInvoiceCycle>(shallow);
    case 70:
        return MakeFvObject<TCustomerToCycleAssignment>(shallow);
    case 71:
        return MakeFvObject<TAccountingNoteData>(shallow);
    case 72:
        return MakeFvObject<TAccountingNote>(shallow);
    case 73:
        return MakeFvObject<TAccountingNoteRecord>(shallow);
    case 74:
        return MakeFvObject<TStockItem>(shallow);
    case 75:
        return MakeFvObject<TStock>(shallow);
    case 76:
        return MakeFvObject<TStockItemEvent>(shallow);
    case 77:
        return MakeFvObject<TInventoryDocumentData>(shallow);
    case 78:
        // The notes' base has a stored table of its own but no type id: it keeps 21.
        return MakeFvObject<TInventoryDocument>(shallow);
    case 79:
        return MakeFvObject<TGoodsDispatchedNoteRecord>(shallow);
    case 80:
        return MakeFvObject<TGoodsDispatchedNoteData>(shallow);
    case 81:
        return MakeFvObject<TGoodsDispatchedNote>(shallow);
    case 82:
        return MakeFvObject<TGoodsReceivedNoteSimpleRecord>(shallow);
    case 83:
        return MakeFvObject<TGoodsReceivedNoteData>(shallow);
    case 84:
        return MakeFvObject<TGoodsReceivedNote>(shallow);
    case 85:
        return MakeFvObject<TFiscalReceiptData>(shallow);
    case 86:
        return MakeFvObject<TFiscalReceipt>(shallow);
    case 87:
        return MakeFvObject<TFiscalReceiptRecord>(shallow);
    case 90:
        return MakeFvObject<TInterestRate>(shallow);
    case 91:
        return MakeFvObject<TActualIssuer>(shallow);
    case 92:
        return MakeFvObject<TActualRecipient>(shallow);
    case 93:
        return MakeFvObject<TOrderItem>(shallow);
    case 94:
        return MakeFvObject<TMaterial>(shallow);
    case 95:
        return MakeFvObject<TOrderData>(shallow);
    case 96:
        return MakeFvObject<TOrder>(shallow);
    default:
        return nullptr;
    }
}

bool TFvDataObjectFactory::ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign)
{
    if (columnSign == TemporaryColumnSign)
        return false;
    if (storedSign.isEmpty())
        return true;
    return DataSignRank(storedSign) >= DataSignRank(columnSign);
}

bool TFvDataObjectFactory::IsKnownSignature(const QByteArray& sign)
{
    return DataSignRank(sign) != 0;
}

TFvDataObjectFactory* GetFvDataObjectFactory()
{
    static TFvDataObjectFactory factory;
    return &factory;
}

} // namespace Zoreradarod
