#pragma once
// The base of the ledger windows' tests. The program makes many of its windows once and keeps
// them for the whole run; a test drops those it made when it ends, so that the next test makes
// its own from what it set up, never meeting a window an earlier test has used (its rows, the
// control that last held its focus) nor one that still points at an earlier test's store.
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/framework/windowmadeonce.h"

class LedgerWindowsFixture : public WindowTestFixture {
protected:
    void TearDown() override
    {
        FreeWindowsMadeOnce();
        WindowTestFixture::TearDown();
    }
};
