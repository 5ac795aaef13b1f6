#include "ledger/model/enumcaptions.h"

#include "foundation/guiglossa.h"

namespace {

struct TCaptionKey {
    int Value;
    const char* Key;
};

constexpr TCaptionKey BookAccounts[] = {
    {1, "BOOKACCOUNT_SALES"},
    {2, "BOOKACCOUNT_OTHER_REVENUES"},
    {3, "BOOKACCOUNT_GOODS_ACQUISITION"},
    {4, "BOOKACCOUNT_ACQUISITION_SIDE_COSTS"},
    {5, "BOOKACCOUNT_WAGES"},
    {6, "BOOKACCOUNT_OTHER_EXPENSES"},
    {9, "BOOKACCOUNT_RESEARCH_AND_DEVELOPMENT"},
};

constexpr TCaptionKey VatQualifications[] = {
    {1, "VATQUALIFICATION_KRAJ"},
    {2, "VATQUALIFICATION_ZAGRANICA"},
    {4, "VATQUALIFICATION_WDT"},
    {8, "VATQUALIFICATION_EKSPORT"},
    {16, "VATQUALIFICATION_WNT"},
    {32, "VATQUALIFICATION_IMPORT_TOWAROW"},
    {64, "VATQUALIFICATION_IMPORT_USLUG"},
    {128, "VATQUALIFICATION_SPRZEDAZ_PODATNIK_NABYWCA"},
    {256, "VATQUALIFICATION_NABYCIE_ST"},
    {512, "VATQUALIFICATION_NABYCIE_PODATNIK_NABYWCA"},
    {1024, "VATQUALIFICATION_NABYCIE_POZOSTALE"},
    {2048, "VATQUALIFICATION_INNE"},
};

template <std::size_t N>
QString CaptionOf(const TCaptionKey (&table)[N], int value)
{
    for (const TCaptionKey& entry : table)
        if (entry.Value == value)
            return QDX_LngStrW("DBALIASES", entry.Key);
    return QString();
}

} // namespace

QString GetBookAccountCaption(int account)
{
    return CaptionOf(BookAccounts, account);
}

QString GetVatQualificationCaption(int qualification)
{
    return CaptionOf(VatQualifications, qualification);
}
