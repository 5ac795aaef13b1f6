#pragma once

namespace Dataexchange {
class TCsvExchangeUtility;
}

namespace Qmdataspace {

// The CSV exchange of qm: customers (type 16) through query 24, with their name, VAT id and
// address columns, exported and imported. Created on the first call; lives until the process
// ends. The main window's data-exchange command hands it to the exchange window.
Dataexchange::TCsvExchangeUtility* GetCsvExchangeUtility();

} // namespace Qmdataspace
