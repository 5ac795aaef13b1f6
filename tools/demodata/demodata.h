#pragma once
// A demo company written into a data root through qm's own start-up, model and store: the
// company data in the settings, a VAT book of one year whose entries (sales and purchases)
// carry VAT records, a fixed asset with its first year planned and an employee with a year
// of payroll computed. What scripts/run-demo shows, and what the benchmarks of a large
// company open.
#include <QString>

#include <cstdint>

namespace Demodata {

struct TDemoOptions {
    // Spread over the twelve months, sales and purchases taking turns.
    uint32_t Entries = 240;
    int Year = 0; // 0: the current year
    // A partnership of two partners, each with his share, in place of a sole trader.
    bool Partnership = false;
    // The same company told at the greatest length the user's data reaches: every name,
    // address, description and document number 100 characters long with Polish letters, and
    // the amounts a billion złoty larger. What shows whether a window keeps its design over
    // texts of any length.
    bool LongTexts = false;
};

// What was written, for the tool's line and the tests.
struct TDemoSummary {
    uint32_t BookId = 0;
    uint32_t Entries = 0;
    int Year = 0;
};

// The company's display name, as the settings and the book's company carry it.
QString DemoCompanyName();

// Writes the demo company into the data root named by QM_DATA_HOME (the program's own data
// root otherwise): settings file and data file. Refuses, leaving everything as it was, when
// the data root already holds a data file; throws Exception when a write fails.
TDemoSummary WriteDemoCompany(const TDemoOptions& options);

} // namespace Demodata
