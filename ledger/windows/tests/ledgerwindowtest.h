#pragma once
// Ledger windows with the real glossa and Polish texts over the ledger's object types.
#include "datacore/dataobjectfactory.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "ledger/model/qmdataobjectfactory.h"

class LedgerWindowTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
    }
};
