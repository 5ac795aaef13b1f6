/*
 * Sets up a store with a customer table, a directory that lists customers by id, and a plain
 * table, plus the factory that makes their objects by type id. Reading goes through the directory:
 * the query and the name listing take each directory item's id, put it into a fresh customer and
 * have the store fill that customer in. Adding runs the other way, storing the customer first and
 * listing it afterwards. The lookup by name skips the directory and searches the customer table
 * itself.
 */
#include "csvmodel.h"

#include "storage/globalcontainer.h"
#include "storage/querydata.h"

#include <memory>

namespace Csvmodel {

TBasicDataObject* TCsvFactory::CreateObject(uint16_t typeId, bool)
{
    switch (typeId) {
    case CustomerType: return new TCustomer();
    case DirItemType: return new TDirItem();
    case PlainType: return new TPlain();
    default: return nullptr;
    }
}

void UseCsvModel()
{
    // The static keeps the registered pointer valid after the return, and a later call hands over
    // the same object.
    static TCsvFactory factory;
    TDataObjectFactory::Register(&factory);
    TDataObjectFactory::MakeCurrent(&factory);
}

bool TCustomer::IsDuplicateOf(const TBasicDataObject& other) const
{
    const auto* customer = dynamic_cast<const TCustomer*>(&other);
    if (!customer)
        return false;
    // A VAT id on both sides decides alone: " 123" equals "123", while "123" and "124" differ even
    // under one name. A blank id on either side brings in the name.
    const QString a = VatId.AsString().trimmed();
    const QString b = customer->VatId.AsString().trimmed();
    if (!a.isEmpty() && !b.isEmpty())
        return a == b;
    return Name.AsString().toLower() == customer->Name.AsString().toLower();
}

TCsvStore::TCsvStore()
{
    SetDataSign("QM510MOR18");
    SetArchiveSign("QM120MOR13_BCK");
    TColsRange unique;
    unique.Include(NameColumn);
    RegisterContainer(CustomerType, "", QStringLiteral("customers.dat"), true, DirItemType, &unique);
    RegisterContainer(DirItemType, "", QStringLiteral("customersdir.dat"), false, 0, nullptr);
    RegisterContainer(PlainType, "", QStringLiteral("plain.dat"), false, 0, nullptr);
}

void TCsvStore::ExecuteQuery(Dbstorage::TQueryData& query)
{
    if (query.QueryId != 24)
        Dbstorage::RaiseStoreError(5);
    query.ColumnNumbers = {"1", "2301", "2302", "2303"};
    query.ColumnCaptions = {"Id", "Imię/nazwisko/nazwa", "Adres", "NIP"};
    query.ColumnTypes = {"3", "6", "10", "6"};
    Dbstorage::TGlobalContainer* directory = FindContainer(DirItemType);
    for (unsigned i = 0; i < directory->Count(); ++i) {
        TCustomer customer;
        // Property 0 is CustomerRef, the one property a directory item declares. Text that is no
        // number gives id 0.
        customer.SetId(directory->GetObject(i)->GetProperty(0)->AsString().toUInt());
        RetrieveObjectTree(customer);
        // Values are appended one after another in the order of ColumnNumbers, four per customer,
        // so the two must change together.
        query.Rows << QByteArray::number(customer.GetId()) << customer.Name.AsString().toUtf8()
                   << customer.Address.AsString().toUtf8() << customer.VatId.AsString().toUtf8();
    }
}

uint32_t TCsvStore::AddListed(const QString& name, const QString& vatId)
{
    TCustomer customer;
    customer.Name.SetAsString(name);
    customer.VatId.SetAsString(vatId);
    // Stored before it is listed, because the directory item needs the customer's id.
    InsertObjectTree(customer);
    const uint32_t noDictionarySave = 0;
    AddToDirectory(customer, &noDictionarySave);
    return customer.GetId();
}

std::vector<QString> TCsvStore::ListedNames()
{
    std::vector<QString> names;
    Dbstorage::TGlobalContainer* directory = FindContainer(DirItemType);
    for (unsigned i = 0; i < directory->Count(); ++i) {
        TCustomer customer;
        customer.SetId(directory->GetObject(i)->GetProperty(0)->AsString().toUInt());
        RetrieveObjectTree(customer);
        names.push_back(customer.Name.AsString());
    }
    return names;
}

TCustomer* TCsvStore::Listed(const QString& name)
{
    Dbstorage::TGlobalContainer* table = FindContainer(CustomerType);
    for (unsigned i = 0; i < table->Count(); ++i) {
        // The comparison is exact, letter case included; the first match is returned, or null when
        // there is none.
        auto* customer = static_cast<TCustomer*>(table->GetObject(i));
        if (customer->Name.AsString() == name)
            return customer;
    }
    return nullptr;
}

} // namespace Csvmodel
