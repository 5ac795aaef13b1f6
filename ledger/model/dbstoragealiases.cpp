// The captions the ledger store gives for its columns and queries: fixed keys of qm's
// interface texts, looked up in the current interface language on every call.
#include "ledger/model/dbstorage.h"

#include "foundation/guiglossa.h"
#include "platform/os/ansicodec.h"

#include <algorithm>
#include <iterator>

namespace Dbstorage {

namespace {

struct TAlias {
    uint32_t Number;
    const char* Key;
};

// Sorted by number.
constexpr TAlias ColumnAliases[] = {
    {202, "CUSTOMER_NAME"},
    {203, "CUSTOMER_ADDRESS"},
    {204, "CUSTOMER_VATID"},
    {233, "BOOKITEM_ITEM_POS"},
    {234, "BOOKITEM_EVENT_DATE"},
    {235, "BOOKITEM_EVENT_DESCRIPTION"},
    {236, "BOOKITEM_DOCUMENT_SEQ_NO"},
    {237, "BOOKITEM_AMOUNT"},
    {238, "BOOKITEM_ACCOUNT"},
    {240, "BOOKITEM_REMARKS"},
    {241, "BOOKITEM_FREE_COLUMN"},
    {242, "BOOKITEM_CUSTOMER"},
    {243, "BOOKITEM_UNDEFINED_CUSTOMER"},
    {245, "BOOKITEM_SELECTED_PARTNER_ONLY"},
    {246, "BOOKITEM_PARTNER"},
    {247, "BOOKITEM_INVESTMENT"},
    {248, "BOOKITEM_STOCK_TAKING"},
    {249, "BOOKITEM_STOCK_TAKING_TYPE"},
    {286, "BOOKMONTH_SALES"},
    {287, "BOOKMONTH_OTHER_REVENUES"},
    {288, "BOOKMONTH_TOTAL_REVENUES"},
    {289, "BOOKMONTH_TOTAL_COSTS"},
    {290, "BOOKMONTH_INCOME"},
    {291, "BOOKMONTH_RETIREMENT"},
    {292, "BOOKMONTH_TAXATION_BASIS"},
    {293, "BOOKMONTH_TAX"},
    {294, "BOOKMONTH_HEALTH"},
    {295, "BOOKMONTH_TAX_DUE"},
    {296, "BOOKMONTH_INSTALLMENT"},
    {302, "BOOK_YEAR"},
    {303, "BOOK_FIRST_MONTH"},
    {304, "BOOK_VAT_TAXABLE"},
    {305, "BOOK_COMPANY"},
    {317, "BOOK_SALES"},
    {318, "BOOK_OTHER_REVENUES"},
    {319, "BOOK_TOTAL_REVENUES"},
    {320, "BOOK_TOTAL_COSTS"},
    {321, "BOOK_INCOME"},
    {322, "BOOK_MONTH"},
    {482, "VATREGISTERRECORD_SERIAL_NO"},
    {483, "VATREGISTERRECORD_DATE_OF_ISSUE"},
    {485, "VATREGISTERRECORD_CUSTOMER_NAME"},
    {486, "VATREGISTERRECORD_CUSTOMER_ADDRESS"},
    {487, "VATREGISTERRECORD_CUSTOMER_NIP"},
    {488, "VATREGISTERRECORD_TAX_RATE"},
    {489, "VATREGISTERRECORD_NET_VALUE"},
    {490, "VATREGISTERRECORD_TAX_AMOUNT"},
    {491, "VATREGISTERRECORD_GROSS_VALUE"},
    {492, "VATREGISTERRECORD_TOTAL_NET"},
    {493, "VATREGISTERRECORD_TOTAL_TAX"},
    {494, "VATREGISTERRECORD_TOTAL_GROSS"},
    {495, "VATREGISTERRECORD_SALES_TYPE"},
    {496, "VATREGISTERRECORD_BOOK_ITEM_POS"},
    {498, "VATREGISTERRECORD_DATE_OF_SALE"},
    {499, "VATREGISTERRECORD_VAT_DATE"},
    {500, "VATREGISTERRECORD_RECEPTION_DATE"},
    {501, "VATREGISTERRECORD_SALES_TYPE_VALUE"},
    {662, "BASICDOCUMENTDATA_DOCUMENT_TYPE"},
    {663, "BASICDOCUMENTDATA_SEQ_NO"},
    {664, "BASICDOCUMENTDATA_ISSUE_DATE"},
    {665, "BASICDOCUMENTDATA_BOOK_ITEM"},
    {666, "BASICDOCUMENTDATA_REMARKS"},
    {702, "INTERNALRECEIPTDATA_AMOUNT"},
    {703, "INTERNALRECEIPTDATA_TITLE"},
    {704, "INTERNALRECEIPTDATA_TRANSACTION_DATE"},
    {742, "BOOKITEMTEMPLATE_NAME"},
    {743, "BOOKITEMTEMPLATE_TEMPLATE"},
    {893, "VATRECORD_VAT_DATE"},
    {895, "VATRECORD_VAT_QUALIFICATION"},
    {897, "VATRECORD_VAT_SALES_TYPE"},
    {1072, "COSTUPDATERECEIPTDATA_UPDATE_MONTH"},
    {1074, "COSTUPDATERECEIPTDATA_AMOUNT"},
    {1075, "COSTUPDATERECEIPTDATA_INVOICE"},
    {1076, "COSTUPDATERECEIPTDATA_PAYMENT_RECEIPT"},
};

const char* ColumnKey(uint32_t column)
{
    const auto found = std::lower_bound(std::begin(ColumnAliases), std::end(ColumnAliases), column,
                                        [](const TAlias& alias, uint32_t number) { return alias.Number < number; });
    return found != std::end(ColumnAliases) && found->Number == column ? found->Key : nullptr;
}

// The text comes in the ANSI code page, as the 8-bit look-up gives it, and is widened here.
QString Caption(const char* section, const char* key)
{
    return Platform::AnsiToString(QDX_LngStr(section, key));
}

} // namespace

QString TDBStorage::GetTableAlias(int) const
{
    return QString();
}

QString TDBStorage::GetQueryAlias(int queryId) const
{
    if (queryId == 24)
        return Caption("QUERYALIASES", "QRY_CUSTOMERS_CSVLIST");
    return QString();
}

QString TDBStorage::GetColumnAlias(uint32_t column) const
{
    const char* key = ColumnKey(column);
    return key ? Caption("DBALIASES", key) : QString();
}

} // namespace Dbstorage
