#pragma once
// The library loaded once per bench run with a generated Ordwell database of 100,000 VAT
// invoices, dated one a day through 2024 (about 8,500 in January), each sold and taxed on its
// day of issue.
namespace Billvaultapi {
class TBillvault;
}

Billvaultapi::TBillvault& QueryBenchVault();
