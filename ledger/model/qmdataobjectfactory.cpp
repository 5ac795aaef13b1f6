#include "ledger/model/qmdataobjectfactory.h"

#include "datacore/basicobjectlist.h"
#include "datacore/publiclist.h"

#include "ledger/model/fixedassetsobjects.h"
#include "ledger/model/payrollobjects.h"

#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/booksummary.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonth.h"
#include "ledger/model/contributions.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/declaration.h"
#include "ledger/model/declarationdata.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/partner.h"
#include "ledger/model/stocktakinginfoitem.h"
#include "ledger/model/stocktakingtable.h"
#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v15data.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v16data.h"
#include "ledger/model/vat7_v17.h"
#include "ledger/model/vat7_v17data.h"
#include "ledger/model/vat7data.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatrecord.h"
#include "ledger/model/vatregister.h"
#include "ledger/model/vatregisterrecord.h"

#include <memory>

namespace Qmdataspace {

namespace {

int OrdinalIn(const QByteArrayList& signs, const QByteArray& sign)
{
    const qsizetype index = signs.indexOf(sign);
    return index < 0 ? 0 : int(index) + 1;
}

template <class T>
TBasicDataObject* Make(bool flat)
{
    return new T(nullptr, 0, flat, false);
}

} // namespace

const QByteArrayList& ContainerSigns()
{
    static const QByteArrayList signs{"QM100MOR12", "QM110MOR13", "QM120MOR13", "QM130MOR13", "QM200MOR14",
                                      "QM210MOR15", "QM300MOR16", "QM310MOR16", "QM400MOR17", "QM410MOR17",
                                      "QM420MOR17", "QM500MOR18", "QM510MOR18"};
    return signs;
}

const QByteArrayList& ArchiveSigns()
{
    static const QByteArrayList signs{"QM100MOR12_BCK", "QM110MOR13_BCK", "QM120MOR13_BCK"};
    return signs;
}

int ContainerSignOrdinal(const QByteArray& sign)
{
    return OrdinalIn(ContainerSigns(), sign);
}

int ArchiveSignOrdinal(const QByteArray& sign)
{
    return OrdinalIn(ArchiveSigns(), sign);
}

QByteArray CurrentContainerSign()
{
    return ContainerSigns().constLast();
}

QByteArray CurrentArchiveSign()
{
    return ArchiveSigns().constLast();
}

TBasicDataObject* TQmDataObjectFactory::CreateObject(uint16_t typeId, bool flat)
{
    switch (typeId) {
    case 16: return Make<TCustomer>(flat);
    case 17: return Make<TCustomersDirItem>(flat);
    case 18: return Make<TBookItem>(flat);
    case 19: return Make<TVatItem>(flat);
    case 20: return Make<TBookMonth>(flat);
    case 21: return Make<TBook>(flat);
    case 22: return Make<TCompany>(flat);
    case 23: return Make<TPartner>(flat);
    case 24: return Make<TEquipmentRecordItem>(flat);
    case 25: return Make<TEquipmentRecord>(flat);
    // The register and its rows are built whole by the register query; they have no bare form.
    case 26: return new TVatRegister;
    case 27: return new TVatRegisterRecord;
    case 28: return Make<TDeclarationData>(flat);
    case 29: return Make<TDeclaration>(flat);
    case 30: return Make<TVat7Data>(flat);
    case 31: return Make<TVat7>(flat);
    case 32: return Make<TBasicDocumentData>(flat);
    case 33: return Make<TBasicDocument>(flat);
    case 34: return Make<TInternalReceiptData>(flat);
    case 35: return Make<TInternalReceipt>(flat);
    case 36: return Make<TBookItemTemplate>(flat);
    case 37: return Make<TContributionMonth>(flat);
    case 38: return Make<TContributions>(flat);
    case 39:
    case 40:
    case 41:
    case 42: return CreateFixedAssetsObject(typeId, flat);
    case 43: return Make<TVatRecord>(flat);
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
    case 49: return CreatePayrollObject(typeId, flat);
    case 50: return Make<TCostUpdateReceiptData>(flat);
    case 51: return Make<TCostUpdateReceipt>(flat);
    case 52: return Make<TVat7_v15Data>(flat);
    case 53: return Make<TVat7_v15>(flat);
    case 54: return Make<TVat7_v16Data>(flat);
    case 55: return Make<TVat7_v16>(flat);
    case 56: return Make<TVat7_v17Data>(flat);
    case 57: return Make<TVat7_v17>(flat);
    case 58: return Make<TStockTakingInfoItem>(flat);
    case 59: return Make<TStockTakingTable>(flat);
    case 60: return Make<TBookSummary>(flat);
    default: return nullptr;
    }
}

bool TQmDataObjectFactory::ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign)
{
    if (columnSign == TemporaryColumnSign)
        return false;
    return ContainerSignOrdinal(columnSign) <= ContainerSignOrdinal(storedSign);
}

bool TQmDataObjectFactory::IsKnownSignature(const QByteArray& sign)
{
    return ContainerSignOrdinal(sign) != 0;
}

TBasicDataObject* TQmDataObjectFactory::CreatePublicList(int)
{
    return nullptr;
}

TQmDataObjectFactory* GetQmDataObjectFactory()
{
    static TQmDataObjectFactory factory;
    return &factory;
}

void InstallPublicListHook()
{
    TPublicList::SetListMaker([](uint32_t listId) -> TBasicObjectList* {
        std::unique_ptr<TBasicDataObject> made(GetQmDataObjectFactory()->CreatePublicList(int(listId)));
        auto* list = dynamic_cast<TBasicObjectList*>(made.get());
        if (list)
            made.release();
        return list;
    });
}

} // namespace Qmdataspace
