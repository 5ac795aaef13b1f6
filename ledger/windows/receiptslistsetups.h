#pragma once
// The set-ups of the receipt list and pick windows of both families.
#include "ledger/windows/receiptslistbasewnd.h"

TReceiptsListSetup InternalReceiptsListSetup();
TReceiptsListSetup CostUpdateReceiptsListSetup();
