#include "invoices/model/stockdatasource.h"

namespace Zoreradarod {

namespace {

TStockDataSource*& InstalledStockDataSource()
{
    static TStockDataSource* source = nullptr;
    return source;
}

} // namespace

TStockDataSource::~TStockDataSource() = default;

TStockDataSource* SetStockDataSource(TStockDataSource* source)
{
    TStockDataSource* previous = InstalledStockDataSource();
    InstalledStockDataSource() = source;
    return previous;
}

TStockDataSource* StockDataSource()
{
    return InstalledStockDataSource();
}

} // namespace Zoreradarod
