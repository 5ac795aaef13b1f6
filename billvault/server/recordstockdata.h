#pragma once
// The stock and fiscal data of document lines as billvault gives them: the lines' loading
// hooks ask the in-process request server through the data-access client, exactly as a client
// program would, with extended action 22 (stock of products) or 30 (fiscal data of products),
// one line at a time or a whole list in one request. A failed request raises the client's
// EDatabaseError and the lines keep what they had.
#include "invoices/model/stockdatasource.h"

namespace Network {

class TRecordStockData : public Zoreradarod::TStockDataSource {
public:
    void RefreshStockData(Zoreradarod::TStockManagingRecordBase& record) override;
    void RefreshFiscalData(Zoreradarod::TStockManagingRecordBase& record, bool updateVatRate) override;
    void RefreshStockData(Zoreradarod::TStockManagingRecordsListBase& list) override;
    void RefreshFiscalData(Zoreradarod::TStockManagingRecordsListBase& list, bool updateVatRate) override;
};

// Makes the one instance the model's stock data source (the library's attach routine).
void InstallRecordStockData();

} // namespace Network
