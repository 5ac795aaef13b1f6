/*
 * Produces the customer lists, a full one for query 18 and a short one for the other numbers sent
 * here. Both declare their columns and then hand a row function to one shared walk, which follows
 * the directory, loads each customer it names and passes the rows on as it goes. Cells go into a
 * flat list, so each row function has to append them in the order in which its columns were
 * declared.
 */
#include "billvault/queries/querycatalogue.h"
#include "billvault/queries/queryframe.h"

#include "billvault/store/dbstorage.h"

#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/customer.h"
#include "invoices/model/customersdiritem.h"
#include "storage/globalcontainer.h"
#include "storage/objecttreereader.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <functional>
#include <memory>

namespace Dbstorage {

namespace {

constexpr int CustomerListCustomerType = 16;
constexpr int CustomerListDirectoryType = 18;
// The value 18 occurs twice with different meanings: above it is the table type of the directory,
// here it is a query number. Changing one must not change the other.
constexpr uint32_t CustomerListCsvQuery = 18;

// The customers the directory names, in directory order, each loaded whole with its extra
// parties, its rows passed on before the next. A directory line naming no stored customer
// gives nothing; a customer named twice comes twice.
void ForEachListedCustomer(TDBStorage& store, TQueryData& query,
                           const std::function<void(const Zoreradarod::TCustomer&)>& row)
{
    // The customer table serves only to test that an id exists; the data for the rows comes from
    // the reader. Both tables must be there, or the query ends with an error before any row.
    TGlobalContainer* customers = store.FindContainer(CustomerListCustomerType);
    TGlobalContainer* directory = store.FindContainer(CustomerListDirectoryType);
    if (!customers || !directory)
        RaiseStoreError(ErrorNoTable);
    TObjectTreeReader reader(store, CustomerListCustomerType);
    for (unsigned i = 0; i < directory->Count(); ++i) {
        const auto* entry = dynamic_cast<const Zoreradarod::TCustomersDirItem*>(directory->GetObject(i));
        if (!entry)
            continue;
        // The id is checked against the table before the reader is asked for it, so a stale
        // directory line is passed over without a load.
        const uint32_t id = entry->CustomerId.GetValue();
        if (!customers->FindById(id))
            continue;
        if (const auto* customer = dynamic_cast<const Zoreradarod::TCustomer*>(reader.Read(id)))
            row(*customer);
        // Runs for each directory line whose customer id was found, even when the object read is
        // not a customer and no cells were added.
        query.PassRows();
    }
}

// The customer's first party of the role (1 the receiver, 2 the payer), or none.
const Zoreradarod::TActualRecipient* CustomerListParty(const Zoreradarod::TCustomer& customer, uint32_t role)
{
    // A customer without a party list counts as one without the party. Any role other than 1 is
    // taken as the payer, so callers should pass just 1 or 2.
    const Zoreradarod::TActualRecipientsList* parties = customer.GetActualRecipients();
    if (!parties)
        return nullptr;
    return role == 1 ? parties->FindRole1() : parties->FindRole2();
}

// The name is empty both when there is no party and when the party has no customer attached.
QByteArray CustomerListPartyName(const Zoreradarod::TActualRecipient* party)
{
    return party && party->GetCustomer() ? party->GetCustomer()->Name.GetValue().toUtf8() : QByteArray();
}

// Name, address, NIP and use flag of a party; empty texts and "0" without one.
void AppendCustomerListParty(TQueryData& query, const Zoreradarod::TActualRecipient* party)
{
    // Takes a null customer when the party is missing and still has to fill the name, address and
    // NIP columns, so that the flag below lands in the fourth.
    AppendQueryParty(query, party ? party->GetCustomer() : nullptr);
    query.Rows.append(QueryFlagText(party && party->Use.GetValue()));
}

// Declares 23 columns: 15 for the customer, then four for the receiver and four for the payer. The
// column numbers do not rise steadily, for instance 437 is followed by 425, so the order of these
// calls and not the numbers decides where a cell belongs.
void SelectCustomersCsv(TDBStorage& store, TQueryData& query)
{
    AddQueryColumn(store, query, 421, QueryTypeUnsigned, "CUSTOMER_ID");
    AddQueryColumn(store, query, 422, QueryTypeVarchar, "CUSTOMER_NAME");
    AddQueryColumn(store, query, 423, QueryTypeText, "CUSTOMER_ADDRESS");
    AddQueryColumn(store, query, 424, QueryTypeVarchar, "CUSTOMER_NIP");
    AddQueryColumn(store, query, 432, QueryTypeVarchar, "CUSTOMER_PESEL");
    AddQueryColumn(store, query, 429, QueryTypeVarchar, "CUSTOMER_ACCOUNT");
    AddQueryColumn(store, query, 433, QueryTypeVarchar, "CUSTOMER_ID_NO");
    AddQueryColumn(store, query, 434, QueryTypeVarchar, "CUSTOMER_ID_ISSUER");
    AddQueryColumn(store, query, 435, QueryTypeDate, "CUSTOMER_ID_DATE");
    AddQueryColumn(store, query, 437, QueryTypeDouble, "CUSTOMER_DISCOUNT");
    AddQueryColumn(store, query, 425, QueryTypeVarchar, "CUSTOMER_PHONE");
    AddQueryColumn(store, query, 426, QueryTypeVarchar, "CUSTOMER_FAX");
    AddQueryColumn(store, query, 427, QueryTypeVarchar, "CUSTOMER_EMAIL");
    AddQueryColumn(store, query, 428, QueryTypeVarchar, "CUSTOMER_WEBSITE");
    AddQueryColumn(store, query, 438, QueryTypeText, "CUSTOMER_REMARKS");
    AddQueryColumn(store, query, 439, QueryTypeVarchar, "CUSTOMER_RECEIVER_NAME");
    AddQueryColumn(store, query, 440, QueryTypeText, "CUSTOMER_RECEIVER_ADDRESS");
    AddQueryColumn(store, query, 441, QueryTypeVarchar, "CUSTOMER_RECEIVER_NIP");
    AddQueryColumn(store, query, 442, QueryTypeBoolean, "CUSTOMER_RECEIVER_USE");
    AddQueryColumn(store, query, 443, QueryTypeVarchar, "CUSTOMER_PAYER_NAME");
    AddQueryColumn(store, query, 444, QueryTypeText, "CUSTOMER_PAYER_ADDRESS");
    AddQueryColumn(store, query, 445, QueryTypeVarchar, "CUSTOMER_PAYER_NIP");
    AddQueryColumn(store, query, 446, QueryTypeBoolean, "CUSTOMER_PAYER_USE");
    ForEachListedCustomer(store, query, [&](const Zoreradarod::TCustomer& customer) {
        query.Rows.append(QByteArray::number(customer.GetId()));
        query.Rows.append(customer.Name.GetValue().toUtf8());
        query.Rows.append(customer.Address.GetValue().toUtf8());
        query.Rows.append(customer.Nip.GetValue().toUtf8());
        query.Rows.append(customer.Pesel.GetValue().toUtf8());
        query.Rows.append(customer.Account.GetValue().toUtf8());
        query.Rows.append(customer.IdNo.GetValue().toUtf8());
        query.Rows.append(customer.IdIssuer.GetValue().toUtf8());
        query.Rows.append(QueryDateText(customer.IdDate.GetValue()));
        query.Rows.append(QueryFixedText(customer.Discount.GetValue()));
        query.Rows.append(customer.Phone.GetValue().toUtf8());
        query.Rows.append(customer.Fax.GetValue().toUtf8());
        query.Rows.append(customer.Email.GetValue().toUtf8());
        query.Rows.append(customer.Website.GetValue().toUtf8());
        query.Rows.append(customer.Remarks.GetValue().toUtf8());
        // Role 1 comes first because the receiver columns 439 to 442 are declared before the payer
        // columns 443 to 446. Each call adds four cells, which brings the row from 15 to 23.
        AppendCustomerListParty(query, CustomerListParty(customer, 1));
        AppendCustomerListParty(query, CustomerListParty(customer, 2));
    });
}

// 16 and 23: a first parameter that reads as a number other than 0 widens the list by the
// PESEL and the payer's and receiver's names.
void SelectCustomersShort(TDBStorage& store, TQueryData& query)
{
    // The empty test keeps index 0 from being read when no parameter was given. No parameter or
    // "0" gives four columns, "1" gives seven.
    const bool wide = !query.Parameters.isEmpty() && QueryIntParameter(query, 0) != 0;
    AddQueryColumn(store, query, 421, QueryTypeUnsigned, "CUSTOMER_ID");
    AddQueryColumn(store, query, 422, QueryTypeVarchar, "CUSTOMER_NAME");
    AddQueryColumn(store, query, 423, QueryTypeText, "CUSTOMER_ADDRESS");
    AddQueryColumn(store, query, 424, QueryTypeVarchar, "CUSTOMER_NIP");
    if (wide) {
        AddQueryColumn(store, query, 432, QueryTypeVarchar, "CUSTOMER_PESEL");
        // Here the payer comes before the receiver, the reverse of the full list, and the row
        // below asks for role 2 and then role 1 to match.
        AddQueryColumn(store, query, 443, QueryTypeVarchar, "CUSTOMER_PAYER_NAME");
        AddQueryColumn(store, query, 439, QueryTypeVarchar, "CUSTOMER_RECEIVER_NAME");
    }
    ForEachListedCustomer(store, query, [&](const Zoreradarod::TCustomer& customer) {
        query.Rows.append(QByteArray::number(customer.GetId()));
        query.Rows.append(customer.Name.GetValue().toUtf8());
        query.Rows.append(customer.Address.GetValue().toUtf8());
        query.Rows.append(customer.Nip.GetValue().toUtf8());
        // Uses the flag that chose the columns, so the three extra cells appear exactly when their
        // columns do.
        if (wide) {
            query.Rows.append(customer.Pesel.GetValue().toUtf8());
            query.Rows.append(CustomerListPartyName(CustomerListParty(customer, 2)));
            query.Rows.append(CustomerListPartyName(CustomerListParty(customer, 1)));
        }
    });
}

} // namespace

void SelectCustomers(TDBStorage& store, TQueryData& query)
{
    // Only 18 is tested, so any other number routed here gets the short list instead of an error.
    if (query.QueryId == CustomerListCsvQuery)
        SelectCustomersCsv(store, query);
    else
        SelectCustomersShort(store, query);
}

} // namespace Dbstorage
