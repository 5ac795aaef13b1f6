#pragma once
// Ledger windows with the real glossa and Polish texts over the ledger's object types.
#include "datacore/dataobjectfactory.h"
#include "ledgerwindowsfixture.h"
#include "ledger/model/qmdataobjectfactory.h"

class LedgerWindowTest : public LedgerWindowsFixture {
protected:
    void SetUp() override
    {
        LedgerWindowsFixture::SetUp();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
    }
};
