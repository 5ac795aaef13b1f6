#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/reminder.h"
#include "invoices/model/remittanceform.h"
#include "invoices/model/stockmanagingrecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include "datacore/dataobjectfactory.h"

#include <functional>
#include <memory>

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;

// Each document kind with the same two lines typed at gross prices: 3 x 12.30 at 23 % and
// 2.5 x 10.80 at 8 %. Where VAT is shown, 36.90 holds 6.90 of VAT (30.00 net) and 27.00 holds
// 2.00 (25.00 net), line by line as from the rates' gross sums.
struct FvKindCase {
    const char* Name;
    uint16_t ObjectType;
    unsigned OwnType;
    unsigned ForeignType;
    const char* Net;
    const char* Tax;
    const char* Gross;
    unsigned RateCount;
    const char* Net23;
    const char* Tax23;
    const char* Net8;
    const char* Tax8;
};

const FvKindCase FvKindCases[] = {
    {"Receipt", 32, 7, 1, "63.90", "0", "63.90", 0, "0", "0", "0", "0"},
    {"MarginInvoice", 35, 9, 1, "63.90", "0", "63.90", 2, "36.90", "0", "27.00", "0"},
    {"DailyReport", 38, 10, 1, "55.00", "8.90", "63.90", 2, "30.00", "6.90", "25.00", "2.00"},
    {"FiscalReceipt", 86, 22, 1, "55.00", "8.90", "63.90", 2, "30.00", "6.90", "25.00", "2.00"},
    {"RRInvoice", 45, 3, 1, "55.00", "8.90", "63.90", 2, "30.00", "6.90", "25.00", "2.00"},
};

class FvDocumentKinds : public FvModelTest, public ::testing::WithParamInterface<FvKindCase> {};

TEST_P(FvDocumentKinds, KeepTheirTypeAndSumTwoRates)
{
    const FvKindCase& c = GetParam();
    std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(c.ObjectType, false));
    auto* document = dynamic_cast<Zoreradarod::TBasicInvoice*>(object.get());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetDocumentType(), c.OwnType);
    document->GetDocumentData()->DocumentType.SetValue(c.ForeignType);
    EXPECT_EQ(document->GetDocumentType(), c.OwnType);
    document->GetDocumentData()->DocumentType.SetValue(c.OwnType + 1);
    EXPECT_EQ(document->GetDocumentType(), c.OwnType);

    Zoreradarod::TStockManagingRecordsListBase* lines = document->GetRecordsList();
    ASSERT_NE(lines, nullptr);
    auto* first = dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(lines->AddNew());
    auto* second = dynamic_cast<Zoreradarod::TStockManagingRecordBase*>(lines->AddNew());
    ASSERT_TRUE(first && second);
    Fvmodeltest::SetFvLine(*first, "12.30", 23, 3, 2);
    Fvmodeltest::SetFvLine(*second, "10.80", 8, 2.5, 2);

    EXPECT_EQ(document->GetNetTotal(), FvMoney(c.Net));
    EXPECT_EQ(document->GetTaxTotal(), FvMoney(c.Tax));
    EXPECT_EQ(document->GetGrossTotal(), FvMoney(c.Gross));
    ASSERT_EQ(document->GetTaxRateCount(), c.RateCount);
    if (c.RateCount == 2) {
        EXPECT_EQ(document->GetTaxRate(0), 23.0);
        EXPECT_EQ(document->GetTaxRate(1), 8.0);
        EXPECT_EQ(document->GetGrossAtRate(23), FvMoney("36.90"));
        EXPECT_EQ(document->GetGrossAtRate(8), FvMoney("27.00"));
    }
    EXPECT_EQ(document->GetNetAtRate(23), FvMoney(c.Net23));
    EXPECT_EQ(document->GetTaxAtRate(23), FvMoney(c.Tax23));
    EXPECT_EQ(document->GetNetAtRate(8), FvMoney(c.Net8));
    EXPECT_EQ(document->GetTaxAtRate(8), FvMoney(c.Tax8));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FvDocumentKinds, ::testing::ValuesIn(FvKindCases),
                         [](const ::testing::TestParamInfo<FvKindCase>& info) { return info.param.Name; });

using Zoreradarod::TBasicDocument;

// Each document checks its own type: an accepted one passes, any other gives way to the type
// the column holds, which need not be the document's own (here a cleared column's 0).
struct FvTypeCheckCase {
    const char* Name;
    std::function<std::unique_ptr<TBasicDocument>()> Make;
    std::function<void(TBasicDocument&, uint32_t*)> Check;
    unsigned OwnType;
    unsigned OtherAccepted; // 0 when the document accepts only its own type
    unsigned Foreign;
};

template <class Document>
FvTypeCheckCase FvTypeCheck(const char* name, unsigned own, unsigned otherAccepted, unsigned foreign)
{
    return {name, [] { return std::unique_ptr<TBasicDocument>(new Document); },
            [](TBasicDocument& document, uint32_t* value) { static_cast<Document&>(document).CheckDocumentType(value); },
            own, otherAccepted, foreign};
}

class FvDocumentTypeChecks : public FvModelTest, public ::testing::WithParamInterface<FvTypeCheckCase> {};

TEST_P(FvDocumentTypeChecks, KeepAcceptedTypesAndGiveWayToTheHeldOne)
{
    const FvTypeCheckCase& c = GetParam();
    std::unique_ptr<TBasicDocument> document = c.Make();
    TUnsignedIntegerProperty& type = document->GetDocumentData()->DocumentType;
    ASSERT_EQ(document->GetDocumentType(), c.OwnType);

    uint32_t asked = c.Foreign;
    c.Check(*document, &asked);
    EXPECT_EQ(asked, c.OwnType);
    if (c.OtherAccepted) {
        type.SetValue(c.OtherAccepted);
        EXPECT_EQ(document->GetDocumentType(), c.OtherAccepted);
    }

    type.Clear();
    type.SetValue(c.Foreign);
    EXPECT_EQ(document->GetDocumentType(), 0u);
    type.SetValue(c.OwnType);
    EXPECT_EQ(document->GetDocumentType(), c.OwnType);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FvDocumentTypeChecks,
                         ::testing::Values(FvTypeCheck<Zoreradarod::TRemittanceForm>("RemittanceForm", 13, 0, 12),
                                           FvTypeCheck<Zoreradarod::TPaymentReceipt>("PaymentReceipt", 11, 12, 13),
                                           FvTypeCheck<Zoreradarod::TCrtInvoice>("CrtInvoice", 5, 0, 1),
                                           FvTypeCheck<Zoreradarod::TReminder>("Reminder", 14, 15, 16),
                                           FvTypeCheck<Zoreradarod::TInterestNote>("InterestNote", 16, 0, 14)),
                         [](const ::testing::TestParamInfo<FvTypeCheckCase>& info) { return info.param.Name; });

} // namespace
