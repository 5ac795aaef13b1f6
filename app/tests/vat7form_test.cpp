#include "app/vat7form.h"

#include "app/startup.h"
#include "ledger/model/declaration.h"

#include <gtest/gtest.h>

namespace {

struct TVat7FormCase {
    int Year, Month, Day;
    TVat7Form Form;
    uint16_t TypeId;
};

TEST(Vat7FormTest, TheEditionFollowsThePeriodStartAcrossThe2016Boundaries)
{
    PrepareDataFolders(); // the object factories
    const TVat7FormCase cases[] = {
        {2015, 12, 1, TVat7Form::Vat7, 31},       {2015, 12, 31, TVat7Form::Vat7, 31},
        {2016, 1, 1, TVat7Form::Vat7_v15, 53},    {2016, 6, 1, TVat7Form::Vat7_v15, 53},
        {2016, 6, 30, TVat7Form::Vat7_v15, 53},   {2016, 7, 1, TVat7Form::Vat7_v16, 55},
        {2016, 12, 1, TVat7Form::Vat7_v16, 55},   {2016, 12, 31, TVat7Form::Vat7_v16, 55},
        {2017, 1, 1, TVat7Form::Vat7_v17, 57},    {2019, 4, 1, TVat7Form::Vat7_v17, 57},
    };
    for (const TVat7FormCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << '-' << c.Month << '-' << c.Day);
        const TVat7Form form = Vat7FormFor(EncodeDate(c.Year, c.Month, c.Day));
        EXPECT_EQ(form, c.Form);
        EXPECT_EQ(NewVat7Declaration(form)->GetTypeId(), c.TypeId);
    }
}

} // namespace
