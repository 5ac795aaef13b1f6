#include "fvmodeltest.h"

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
#include "invoices/model/paymentdocument.h"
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
#include "invoices/model/stockitem.h"
#include "invoices/model/stockitemevent.h"
#include "invoices/model/vindicationdocumentdata.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/memodictitem.h"

#include <map>
#include <memory>
#include <typeinfo>

namespace {

using Fvmodeltest::FvModelTest;

// Whether the object is of exactly that class, not of one derived from it.
template <class T>
bool FvIsExactly(const TBasicDataObject* object)
{
    return object && typeid(*object) == typeid(T);
}

using FvClassCheck = bool (*)(const TBasicDataObject*);

// The model's type table: every id that makes an object, with its class. Every other id from
// 11 to 96 makes nothing: 12 to 15, 68, 88 and 89 are unused, 21, 23, 26 and 41 belong to
// the abstract bases. 78, the table of the notes' base, makes that base, which sets no id of
// its own and carries the base document's 21.
const std::map<uint16_t, FvClassCheck> FvTypeTable = {
    {11, &FvIsExactly<TMemoDictItem>},
    {16, &FvIsExactly<Zoreradarod::TCustomer>},
    {17, &FvIsExactly<Zoreradarod::TProduct>},
    {18, &FvIsExactly<Zoreradarod::TCustomersDirItem>},
    {19, &FvIsExactly<Zoreradarod::TProductsDirItem>},
    {20, &FvIsExactly<Zoreradarod::TBasicDocumentData>},
    {22, &FvIsExactly<Zoreradarod::TBasicInvoiceData>},
    {24, &FvIsExactly<Zoreradarod::TPaymentTerms>},
    {25, &FvIsExactly<Zoreradarod::TSaleDocumentData>},
    {27, &FvIsExactly<Zoreradarod::TRegInvoiceRecord>},
    {28, &FvIsExactly<Zoreradarod::TRegularInvoice>},
    {29, &FvIsExactly<Zoreradarod::TRegularInvoiceData>},
    {30, &FvIsExactly<Zoreradarod::TProductQuantity>},
    {31, &FvIsExactly<Zoreradarod::TCurrency>},
    {32, &FvIsExactly<Zoreradarod::TReceipt>},
    {33, &FvIsExactly<Zoreradarod::TReceiptData>},
    {34, &FvIsExactly<Zoreradarod::TReceiptRecord>},
    {35, &FvIsExactly<Zoreradarod::TMarginInvoice>},
    {36, &FvIsExactly<Zoreradarod::TMarginInvoiceData>},
    {37, &FvIsExactly<Zoreradarod::TMarginInvoiceRecord>},
    {38, &FvIsExactly<Zoreradarod::TDailyReport>},
    {39, &FvIsExactly<Zoreradarod::TDailyReportData>},
    {40, &FvIsExactly<Zoreradarod::TDailyRecord>},
    {42, &FvIsExactly<Zoreradarod::TCrtDocumentData>},
    {43, &FvIsExactly<Zoreradarod::TCrtNoteData>},
    {44, &FvIsExactly<Zoreradarod::TCrtNote>},
    {45, &FvIsExactly<Zoreradarod::TRRInvoice>},
    {46, &FvIsExactly<Zoreradarod::TRRInvoiceData>},
    {47, &FvIsExactly<Zoreradarod::TRRInvoiceRecord>},
    {48, &FvIsExactly<Zoreradarod::TPaymentDocument>},
    {49, &FvIsExactly<Zoreradarod::TPaymentDocumentData>},
    {50, &FvIsExactly<Zoreradarod::TRemittanceFormData>},
    {51, &FvIsExactly<Zoreradarod::TRemittanceForm>},
    {52, &FvIsExactly<Zoreradarod::TPaymentReceipt>},
    {53, &FvIsExactly<Zoreradarod::TSalesRegisterRecord>},
    {54, &FvIsExactly<Zoreradarod::TSalesRegister>},
    {55, &FvIsExactly<Zoreradarod::TCrtSubrecord>},
    {56, &FvIsExactly<Zoreradarod::TCrtInvoiceRecord>},
    {57, &FvIsExactly<Zoreradarod::TCrtInvoiceData>},
    {58, &FvIsExactly<Zoreradarod::TCrtInvoice>},
    {59, &FvIsExactly<Zoreradarod::TPayment>},
    {60, &FvIsExactly<Zoreradarod::TReminderRecord>},
    {61, &FvIsExactly<Zoreradarod::TReminder>},
    {62, &FvIsExactly<Zoreradarod::TReminderData>},
    {63, &FvIsExactly<Zoreradarod::TAppointedDate>},
    {64, &FvIsExactly<Zoreradarod::TInterestNoteRecord>},
    {65, &FvIsExactly<Zoreradarod::TInterestNoteData>},
    {66, &FvIsExactly<Zoreradarod::TInterestNote>},
    {67, &FvIsExactly<Zoreradarod::TVindicationDocumentData>},
    {69, &FvIsExactly<Zoreradarod::TInvoiceCycle>},
    {70, &FvIsExactly<Zoreradarod::TCustomerToCycleAssignment>},
    {71, &FvIsExactly<Zoreradarod::TAccountingNoteData>},
    {72, &FvIsExactly<Zoreradarod::TAccountingNote>},
    {73, &FvIsExactly<Zoreradarod::TAccountingNoteRecord>},
    {74, &FvIsExactly<Zoreradarod::TStockItem>},
    {75, &FvIsExactly<Zoreradarod::TStock>},
    {76, &FvIsExactly<Zoreradarod::TStockItemEvent>},
    {77, &FvIsExactly<Zoreradarod::TInventoryDocumentData>},
    {78, &FvIsExactly<Zoreradarod::TInventoryDocument>},
    {79, &FvIsExactly<Zoreradarod::TGoodsDispatchedNoteRecord>},
    {80, &FvIsExactly<Zoreradarod::TGoodsDispatchedNoteData>},
    {81, &FvIsExactly<Zoreradarod::TGoodsDispatchedNote>},
    {82, &FvIsExactly<Zoreradarod::TGoodsReceivedNoteSimpleRecord>},
    {83, &FvIsExactly<Zoreradarod::TGoodsReceivedNoteData>},
    {84, &FvIsExactly<Zoreradarod::TGoodsReceivedNote>},
    {85, &FvIsExactly<Zoreradarod::TFiscalReceiptData>},
    {86, &FvIsExactly<Zoreradarod::TFiscalReceipt>},
    {87, &FvIsExactly<Zoreradarod::TFiscalReceiptRecord>},
    {90, &FvIsExactly<Zoreradarod::TInterestRate>},
    {91, &FvIsExactly<Zoreradarod::TActualIssuer>},
    {92, &FvIsExactly<Zoreradarod::TActualRecipient>},
    {93, &FvIsExactly<Zoreradarod::TOrderItem>},
    {94, &FvIsExactly<Zoreradarod::TMaterial>},
    {95, &FvIsExactly<Zoreradarod::TOrderData>},
    {96, &FvIsExactly<Zoreradarod::TOrder>},
};

TEST_F(FvModelTest, TheWholeTypeTable)
{
    for (uint16_t type = 11; type <= 96; ++type) {
        for (bool shallow : {false, true}) {
            std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(type, shallow));
            const auto row = FvTypeTable.find(type);
            if (row == FvTypeTable.end()) {
                EXPECT_EQ(object, nullptr) << type;
                continue;
            }
            ASSERT_NE(object, nullptr) << type;
            EXPECT_EQ(object->GetTypeId(), type == 78 ? 21 : type);
            const auto& made = *object;
            EXPECT_TRUE(row->second(object.get())) << type << " is " << typeid(made).name();
        }
    }
}

} // namespace
