#pragma once
// The currency calculator's currencies: the złoty and every currency of the National Bank of
// Poland's average-rate tables A and B, read once from the program's resource IDR_CURRENCIES,
// each with the bank's rate last retrieved for it.
#include "datacore/dataobjectfactory.h"
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/itemslistbase.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

constexpr uint16_t kCurrencyObjectType = 16;

class TCurrency : public TBasicDataObject {
public:
    TCurrency();

    TVarcharProperty Name;
    TVarcharProperty NamePlural;
    TVarcharProperty NameGenitivePlural;
    TVarcharProperty EnglishName;
    TVarcharProperty ISOCode;
    TVarcharProperty Symbol;
    // "A", "B" or empty: the bank's table that lists the currency.
    TVarcharProperty NBPTable;
    // How many units the rate is the price of.
    TUnsignedIntegerProperty Denominator;
    // The price in złoty of Denominator units, as last retrieved; 0 before any retrieval.
    TDoubleProperty Rate;
    // The date the rate was retrieved for (not the table's publication date).
    TDateProperty RateDate;
};

using TCurrenciesList = TItemsListBase<TCurrency, kCurrencyObjectType, 0>;

class TCurrCalcDataObjectFactory : public TDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override;
    bool ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign) override;
    bool IsKnownSignature(const QByteArray& sign) override;
};

TCurrCalcDataObjectFactory* GetCurrCalcDataObjectFactory();

// The process's list, read from the resource on the first call; ids are the line numbers.
// The calculator's factory must be registered before (the start-up does it).
TCurrenciesList& GetCurrenciesList();
// The ISO code of the currency with the id; empty when there is none.
QString CurrencyCodeById(unsigned id);
// Fills the list from the resource's lines (UTF-8 bytes, BOM already removed). A line of
// fewer than 10 fields is skipped and its number used up.
void FillCurrenciesList(TCurrenciesList& list, const QList<QByteArray>& lines);
